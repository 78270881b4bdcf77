/*
 * Puts a document through what a program does with a drawing, one stage after another on the same
 * host. Most results are dropped, because the aim is that the calls come back without a crash.
 * Promises are checked where files are read again, in hosts of their own, so that the document
 * under test is not altered by what it wrote.
 */
#include "exercise.h"

#include <memory>

#include "host/drawing_view.h"
#include "host/files/document_file.h"
#include "host/files/dxf_export.h"
#include "host/files/dxf_import.h"
#include "host/files/printing.h"
#include "host/windowless_host.h"
#include "platform/base/file.h"
#include "platform/graphics/memory_dc.h"
#include "quenda2/objects/line/line.h"
#include "support/test_host.h"
#include "target.h"

namespace fuzz {
namespace {

constexpr CSize kScreen(160, 120);
constexpr CDPoint kPointer(50, 45);

void Measure(CStroke& object)
{
    int hit = 0;
    int onSegment = 0;
    int index = 0;
    double distance = 0;
    CVect segment;
    CVect box(0, 0, 60, 60);
    object.GetMinMax();
    object.GetMidPoint();
    object.GetOldPoint(&kPointer, index, distance);
    // The nearest point, which the object itself computed, is the input of the next two calls.
    CDPoint nearest = object.GetOnlineNear(&kPointer, hit, distance, onSegment, &segment, index);
    object.GetLengthAtPoint(&nearest);
    object.GetOnlineAtDistance(1, &nearest);
    object.IsStrokeCross(&box, 1);
    object.IsStrokeRgnRect(&box, 1);
}

void DrawAtThreeZooms(CMyObList& objects, TestHost& host)
{
    constexpr double kCloser = 1000;
    MemoryDC screen(kScreen);
    const auto draw = [&](int mode) { objects.Draw(&screen, host.View(), &kOrigin, mode, 0); };

    // The fit depends on how far the objects reach, so one remote object can shrink the others to
    // almost nothing. The second zoom goes a thousand times closer around the middle of the
    // screen, at 80, 60.
    host.HostView().ZoomToFit(kScreen);
    draw(kDrawNormal);
    host.ViewInfo().Zoom(kCloser, {kScreen.cx / 2, kScreen.cy / 2});
    draw(kDrawHighlighted);
    // However far off some object may be, the usual ones are in view now.
    host.ViewInfo().ZoomModelArea(kOrigin, kPointer * 2);
    draw(kDrawNormal);
    draw(kDrawPreview);
}

void Draw(TestHost& host)
{
    host.Store().StrokeList.SetStop(0);
    DrawAtThreeZooms(host.Store().StrokeList, host);

    // The line type is set on a copy, so the stages after this one still get the objects as they
    // were loaded.
    const OwnedList dashed(host.Store().StrokeList.Copy(&kOrigin));
    // The count before the addition serves as the number of the new line type, both in its
    // constructor and in the property set below.
    const int lineType = host.LineTypes().GetSize();
    host.LineTypes().Adopt(
        std::make_unique<CLineType2>("dashed", kStyleDashed, 1, kBlack, kWhite, lineType));
    dashed->SetProperty(kPropLineType, lineType);
    dashed->SetStop(0);
    DrawAtThreeZooms(*dashed, host);
}

void Explode(CStroke& object)
{
    // The loop keeps the temporary list alive until its end, so the pieces stay valid while they
    // are measured.
    for (CStroke* piece : OwnedList(object.TransformIntoLines()))
        piece->GetMinMax();
    const std::unique_ptr<CLine> edge(object.GetEdgeLine());
}

void ExportAndImport(host::DrawingDocument& document)
{
    const CString path = ScratchPath("exported.dxf");
    host::ExportDxf(document, path, host::IgnoreProgress);
    // An ellipse can become thousands of vertices, and reading them all would show nothing new.
    constexpr ULONGLONG kMostBytesToImport = 1 << 16;
    // The export has been exercised by now; just the import is left out. A file of exactly 65536
    // bytes is still read.
    if (CFile(path, CFile::modeRead).GetLength() > kMostBytesToImport)
        return;
    host::WindowlessHost other;
    host::ImportDxf(other.Document(), path, {}, host::IgnoreProgress);
}

void StoreAndLoad(host::DrawingDocument& document)
{
    const CString path = ScratchPath("stored.qnd");
    host::StoreDocument(document, path);
    host::WindowlessHost other;
    host::LoadDocument(other.Document(), path);
    // For a document of an older version it is enough that loading comes back; the number of
    // objects is compared from the newest version on.
    if (document.Version >= kVersionNewest) {
        Require(
            other.Document().Store.StrokeList.GetCount() == document.Store.StrokeList.GetCount(),
            "every object that was stored loads again");
    }
}

}  // namespace

void Exercise(TestHost& host, std::string_view input)
{
    constexpr std::size_t kInputsPerPrint = 8;
    for (CStroke* object : host.Store().StrokeList)
        Measure(*object);
    Draw(host);
    // The choice depends on the bytes and not on a counter, so an input that failed while printing
    // is printed again when it is run alone.
    if (std::hash<std::string_view>()(input) % kInputsPerPrint == 0)
        host::PrintToPdf(host.Document(), ScratchPath("printed.pdf"));
    for (CStroke* object : host.Store().StrokeList)
        Explode(*object);
    ExportAndImport(host.Document());
    StoreAndLoad(host.Document());
}

}  // namespace fuzz
