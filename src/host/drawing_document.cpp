/*
 * Gives a new drawing its sheet and line type, and works out which line type an object is drawn
 * with and how far the drawing reaches. The extents build on one another: the box of one object,
 * the union over the visible ones, and the sheet as the fallback.
 */
#include "host/drawing_document.h"

#include <memory>

namespace host {
namespace {

constexpr double kA3Width = 420;
constexpr double kA3Height = 297;

/// A box that reaches the sentinel stands for "everywhere", and says nothing about the drawing.
bool IsBounded(const Extent& box)
{
    // One side at the sentinel is enough to reject the whole box, since the comparisons are
    // strict.
    return box.minX > -kFarAway && box.minY > -kFarAway && box.maxX < kFarAway &&
           box.maxY < kFarAway;
}

}  // namespace

CPaperSpec A3SheetAround(const CDPoint& centre)
{
    CPaperSpec sheet;
    sheet.Name = "A3";
    sheet.Width = kA3Width;
    sheet.Height = kA3Height;
    // The constructor passes (210, 148.5), so a new sheet has its origin at (0, 0).
    sheet.OriginX = centre.x - kA3Width / 2;
    sheet.OriginY = centre.y - kA3Height / 2;
    return sheet;
}

DrawingDocument::DrawingDocument() : Sheet(A3SheetAround({kA3Width / 2, kA3Height / 2}))
{
    LineTypes.Adopt(std::make_unique<CLineType2>("実線"_sjis, kStyleSolid, 1, kBlack, kWhite, 0));
}

DrawingDocument::~DrawingDocument()
{
    LineTypes.InitLType();
}

CLineType2* DrawingDocument::LineTypeOfLayer(int layer) const
{
    const CLayer* found = Layers.GetLayer(layer);
    return found ? LineTypes.At(found->GetDependLinetypeId()) : nullptr;
}

CLineType2* DrawingDocument::LineTypeOf(const CStroke& object) const
{
    CLineType2* own = LineTypes.At(object.GetLineType());
    // The object's own line type goes first; an index without an entry falls back to the layer's.
    return own ? own : LineTypeOfLayer(object.GetProperty(kPropLayer));
}

Extent DrawingDocument::ExtentOfVisibleObjects() const
{
    Extent extent;
    for (CStroke* object : Store.StrokeList)
        extent.Add(VisibleExtentOf(*object));
    return extent;
}

Extent DrawingDocument::VisibleExtentOf(CStroke& object) const
{
    if (!Layers.IsVisible(object.GetProperty(kPropLayer)))
        return {};
    const Extent box = Extent::Of(object.GetMinMax());
    return IsBounded(box) ? box : Extent();
}

Extent DrawingDocument::VisibleExtent() const
{
    const Extent extent = ExtentOfVisibleObjects();
    if (!extent.IsEmpty())
        return extent;
    return {Sheet.OriginX, Sheet.OriginY, Sheet.OriginX + Sheet.Width,
            Sheet.OriginY + Sheet.Height};
}

void DrawingDocument::CentreSheetOnObjects()
{
    const Extent extent = VisibleExtent();
    // With objects from x 1000 to 1100 and a width of 420 the origin becomes 840, and the sheet
    // spans 840 to 1260 round 1050. Without visible objects the extent is the sheet itself, which
    // then stays where it is.
    Sheet.OriginX = (extent.minX + extent.maxX - Sheet.Width) / 2;
    Sheet.OriginY = (extent.minY + extent.maxY - Sheet.Height) / 2;
}

}  // namespace host
