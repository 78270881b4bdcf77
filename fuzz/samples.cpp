/*
 * Fills one owned list with sample drawing objects and hands it to the caller. Four helpers run in
 * turn and append to the same list; Add takes over an object and returns a pointer to it, so that
 * colours, marks and tables can be set once it is in the list. Many shapes share one five-point
 * ring or one middle point. Only the step with the blocks needs the host itself, for its line
 * types and layers.
 */
#include "samples.h"

#include "quenda2/quenda2.h"
#include "support/sample_dimensions.h"
#include "support/test_host.h"

namespace fuzz {
namespace {

constexpr CDPoint kMiddle(50, 45);

template <class Line>
std::unique_ptr<Line> Ring()
{
    auto line = std::make_unique<Line>();
    // The last point repeats the first, so the outline is closed for the open line classes as
    // well.
    line->AddPoints({{20, 20}, {35, 70}, {80, 75}, {70, 25}, {20, 20}});
    return line;
}

void AddLinesAndCurves(OwnedList& objects)
{
    objects.Add(Ring<CLine>())->SetFillColor(RGB(200, 220, 240));
    objects.Add(std::make_unique<CLine>())->AddPoints({{15, 15}, {85, 30}});
    objects.Add(Ring<CSpline>());
    objects.Add(Ring<CClosedSpline>());
    objects.Add(Ring<CBezeirCurve>());
    objects.Add(Ring<CClosedBezeirCurve>());
    objects.Add(std::make_unique<CArc>(&kMiddle, 25))->SetFillColor(RGB(240, 220, 200));
    objects.Add(std::make_unique<CArc>(&kMiddle, 25, kOpenArc, 4.5, 2));
    objects.Add(std::make_unique<CEllipse>(&kMiddle, 0.5, kFullTurn, 0, kTwoPi, 30, 12));
    objects.Add(std::make_unique<CEllipse>(&kMiddle, 0.5, kOpenArc, 5, 2, 30, 12));
}

void AddTextsAndMarks(OwnedList& objects)
{
    // Double-byte text, a line break for the multiline branch below, and a backslash followed by
    // t12, which is not a tab.
    for (const CString& string : {"表示A"_sjis, "日本\r\nABC"_sjis, CString("\\t12")}) {
        CText* text = objects.Add(std::make_unique<CText>(string, kMiddle, 5, 6, 1, 0.5, 1));
        if (text->IsMultilineText())
            text->SetMultitextLType(1, TestHost::kBlue);
    }

    CPointMark* mark = objects.Add(std::make_unique<CPointMark>());
    mark->SetPoint(0, &kMiddle);
    mark->SetMarkType(kPointMarkTriangle);

    CImageObject* image = objects.Add(std::make_unique<CImageObject>());
    image->Image.Create(3, 2, 24);
    image->SetLeftBottom({20, 30});
    image->SetRightTop({70, 60});
}

void AddAnnotations(OwnedList& objects)
{
    for (auto& dimension : SampleDimensions())
        objects.Add(std::move(dimension));

    CLine path;
    path.AddPoints({{20, 20}, {40, 50}, {70, 50}});
    objects.Add(std::make_unique<CPulloutLine>(&path, "note"));
    objects.Add(std::make_unique<CPulloutIron>(&path, 2, "note", "D", "13"));
    objects.Add(std::make_unique<CPulloutBalloon>(&path, 1, "note", "7"));
}

std::unique_ptr<CBlock> TurnedBlockOf(OwnedList members)
{
    // The members pass to a block that lives only in this function; the caller gets its clone, and
    // owns it.
    const CBlock block("block", members.release());
    return std::unique_ptr<CBlock>(block.Clone({-50, -45}, {-45, -50}, 0.3, 0.75));
}

void AddHatchAndBlocks(OwnedList& objects, TestHost& host)
{
    // The ring is a temporary, gone before Create runs on the next line.
    CHatch* hatch = objects.Add(std::make_unique<CHatch>(Ring<CLine>().get()));
    hatch->Create(nullptr, kHatchRect, 30, 40, 0);

    OwnedList inner;
    inner.Add(std::make_unique<CArc>(&kMiddle, 25, kOpenArc, 4.5, 2));
    inner.Add(std::make_unique<CText>("A", kMiddle, 5, 6, 1, 0.5, 1));
    OwnedList outer;
    outer.Add(TurnedBlockOf(std::move(inner)));
    outer.Add(Ring<CSpline>())->SetLineType(TestHost::kDashed);
    // The block made from the inner list is already a member here, so this one is a block within a
    // block.
    CBlock* block = objects.Add(TurnedBlockOf(std::move(outer)));
    block->SetLineTypeArray(&host.LineTypes());
    block->SetLayers(&host.Layers());
}

}  // namespace

OwnedList SampleObjects(TestHost& host)
{
    OwnedList objects;
    AddLinesAndCurves(objects);
    AddTextsAndMarks(objects);
    AddAnnotations(objects);
    AddHatchAndBlocks(objects, host);
    objects->SetMinMax();
    return objects;
}

}  // namespace fuzz
