/*
 * Draws the visible objects of a document to a one-page PDF or to a PNG picture. Both functions
 * make a temporary OutputView, fit the drawing to the output and hand a device context to OnDraw,
 * which collects the visible objects and has the library draw them. Editing marks are governed by
 * static flags of the object classes and pens belong to the document's line types, so both are
 * changed only for a scope.
 */
#include "host/files/printing.h"

#include <algorithm>
#include <stdexcept>

#include "host/drawing_document.h"
#include "host/drawing_view.h"
#include "platform/base/items_as.h"
#include "platform/base/scoped_value.h"
#include "platform/graphics/memory_dc.h"
#include "platform/graphics/printer_dc.h"
#include "quenda2/core/geometry/constants.h"
#include "quenda2/core/host_link/view_messages.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/ellipse/ellipse.h"

namespace host {
namespace {

// At 150 pixels to the inch, 420 mm make 420 / 25.4 * 150 = 2480 pixels and 297 mm make 1754.
constexpr CSize kPictureSize(2480, 1754);
constexpr double kMarginMm = 10;

/// A view for one output, without the aids to editing: highlights, vertices and centres.
class OutputView : public DrawingView {
public:
    using DrawingView::DrawingView;

    void OnDraw(CDC* dc) override
    {
        CMyObList visible;
        for (CStroke* object : Document().Store.StrokeList) {
            if (Document().Layers.IsVisible(object->GetProperty(kPropLayer)))
                visible.AddTail(object);
        }
        visible.SetStop(0);
        const ScopedValue noVertices(CStroke::bShowVertex, 0);
        const ScopedValue noArcCentres(CArc::m_bDrawSymbol, 0);
        const ScopedValue noEllipseCentres(CEllipse::m_bDrawSymbol, 0);
        // Gaps in broken lines and the ground behind text then leave what is already drawn in
        // view.
        dc->SetBkMode(TRANSPARENT);
        if (visible.Draw(dc, this, &kOrigin, kDrawNormal, 0) != 0)
            throw std::runtime_error("the drawing could not be drawn to its end");
    }

private:
    // Whatever state a request for a pen names, it is answered as for a normal object, so
    // highlighting does not reach the output.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DrawingView::WindowProc(message, message == WM_GETPEN ? WPARAM{kDrawNormal} : wParam,
                                       lParam);
    }
};

/// Gives the line types pens of their real widths for a scope.
class ScopedRealWidths {
public:
    explicit ScopedRealWidths(CLTypeArray& table) : table_(table) { MakePens(1); }
    // This sets the pens to mode 0 and not to a remembered state, so an inner scope would end the
    // real widths of an outer one.
    ~ScopedRealWidths() { MakePens(0); }
    ScopedRealWidths(const ScopedRealWidths&) = delete;
    ScopedRealWidths& operator=(const ScopedRealWidths&) = delete;

private:
    void MakePens(int geometric)
    {
        for (CLineType2* lineType : ItemsAs<CLineType2>(table_))
            lineType->CreatePenDirect(geometric);
    }

    CLTypeArray& table_;
};

double FactorToFit(const Extent& extent, const CPaperSpec& sheet)
{
    // A lone point or a straight level line has no width or no height; the tolerance keeps the
    // divisions below from dividing by zero.
    const double width = std::max(extent.maxX - extent.minX, kPointTolerance);
    const double height = std::max(extent.maxY - extent.minY, kPointTolerance);
    // The smaller factor lets both directions fit. On a sheet of 420 by 297, an extent of 800 by
    // 277 gives 400 / 800 = 0.5 and 277 / 277 = 1, so 0.5 is taken.
    return std::min((sheet.Width - 2 * kMarginMm) / width, (sheet.Height - 2 * kMarginMm) / height);
}

}  // namespace

void PrintToPdf(DrawingDocument& document, const CString& path)
{
    const Extent extent = document.VisibleExtent();
    CPaperSpec sheet =
        A3SheetAround({(extent.minX + extent.maxX) / 2, (extent.minY + extent.maxY) / 2});
    OutputView view(document);
    // The view keeps only the address, so the sheet is declared first and outlives it.
    view.ViewInfo().Paper = &sheet;
    view.ViewInfo().SetDcType(kDevicePrinter);
    view.ViewInfo().SetPrintScale(FactorToFit(extent, sheet));

    // Being declared before the printer, this is destroyed after it, and the real widths last
    // until the printer is gone.
    const ScopedRealWidths widths(document.LineTypes);
    PrinterDC printer(path, sheet.Width, sheet.Height);
    view.OnDraw(&printer);
    printer.EndDoc();
}

void DrawToPng(DrawingDocument& document, const CString& path)
{
    OutputView view(document);
    // The view is fitted to the same size as the bitmap made next; the two must agree for the
    // drawing to fill the picture.
    view.ZoomToFit(kPictureSize);
    MemoryDC picture(kPictureSize);
    view.OnDraw(&picture);
    picture.SavePng(path);
}

}  // namespace host
