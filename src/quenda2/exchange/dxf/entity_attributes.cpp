#include "quenda2/exchange/dxf/entity_attributes.h"

#include "quenda2/core/stroke.h"
#include "quenda2/core/tables/line_type.h"
#include "quenda2/exchange/dxf/group_reader.h"

namespace dxf {

bool LineTypeGroups::Take(const GroupReader& group)
{
    if (group.Code() == kLineTypeName)
        style_ = CLineType::GetLTypeFromDxf(group.Text());
    else if (group.Code() == kColour)
        SetColourIndex(group.Int());
    else
        return false;
    return true;
}

bool LineTypeGroups::TakeWeight(const GroupReader& group)
{
    if (group.Code() != kLineWeight)
        return false;
    widthIndex_ = CLineType::GetLWeightFromDxf(group.Text());
    return true;
}

void LineTypeGroups::SetColourIndex(int index)
{
    colour_ = CLineType::GetLColorFromDxf(index);
}

std::unique_ptr<CLineType2> LineTypeGroups::MakeLineType() const
{
    if (!HasStyle() && !HasColour())
        return nullptr;
    // DXF's white is "whatever shows on the background", which on paper is black.
    const COLORREF colour = colour_.value_or(kBlack);
    const bool isInk = colour == kBlack || colour == kWhite;
    return std::make_unique<CLineType2>("", style_.value_or(kStyleSolid), widthIndex_,
                                        isInk ? kBlack : colour, isInk ? kWhite : colour, 0);
}

bool EntityAttributes::Take(const GroupReader& group)
{
    if (group.Code() != kLayerName)
        return LineTypeGroups::Take(group);
    layerName_ = group.Text();
    object_.SetDxfLayer(tables_, layerName_);
    return true;
}

void EntityAttributes::ApplyLineType() const
{
    object_.SetLineType(tables_, MakeLineType().release());
}

void EntityAttributes::ApplyLineTypeIfGiven() const
{
    if (HasStyle() || HasColour())
        ApplyLineType();
}

}  // namespace dxf
