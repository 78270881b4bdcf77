/*
 * Collects the layer, colour, line style, width and visibility that DXF entities state, and turns
 * them into line types. `EntityAttributes` gathers them group by group and, when destroyed, hands
 * them to the listener that `tables->Looks` points to, if there is one. A colour or style is kept
 * with its source, since one that goes by block or by layer "0" is known only at the insert.
 * `Settled` works out such looks for one insert, and `Apply` then sets the layer and line type of
 * the copy. With nested inserts this happens once at each level, from the inside out.
 */
#include "quenda2/exchange/dxf/entity_attributes.h"

#include <string_view>

#include "quenda2/core/stroke.h"
#include "quenda2/core/tables/dxf_line_type_names.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/exchange/dxf/group_reader.h"

namespace dxf {
namespace {

constexpr int kColourByBlock = 0;
constexpr int kColourByLayer = 256;
constexpr int kVisibility = 60;

/// DXF's white is "whatever shows on the background", which on paper is black.
std::unique_ptr<CLineType2> InkLineType(int style, int widthIndex, COLORREF colour)
{
    // Black and white both give the pair black and white; another colour, such as red, fills both
    // places.
    const bool isInk = colour == kBlack || colour == kWhite;
    return std::make_unique<CLineType2>("", style, widthIndex, isInk ? kBlack : colour,
                                        isInk ? kWhite : colour, 0);
}

const CLayer* LayerAt(const dxfLTypes* tables, int index)
{
    return tables && tables->Layers ? tables->Layers->GetLayer(index) : nullptr;
}

/// The colour that a layer lends, by way of its DXF colour index as the export sees it.
COLORREF ColourOfLayer(const dxfLTypes* tables, int index)
{
    const CLayer* layer = LayerAt(tables, index);
    // Without a layer, the colour is that of index 0.
    return CLineType::GetLColorFromDxf(layer ? layer->GetColorCode(tables) : 0);
}

int StyleOfLayer(const dxfLTypes* tables, int index)
{
    const CLayer* layer = LayerAt(tables, index);
    // A layer is found only through the tables, so `tables` is not null once `layer` is set.
    const CLineType2* lineType =
        layer && tables->LineTypes ? tables->LineTypes->At(layer->GetDependLinetypeId()) : nullptr;
    return lineType && lineType->Type > kStyleSolid ? lineType->Type : kStyleSolid;
}

bool TakeVisibility(const GroupReader& group, DxfLooks& looks)
{
    if (group.Code() != kVisibility)
        return false;
    looks.isInvisible = group.Int() != 0;
    return true;
}

/// Gives the colour or the pattern of `settled` what the insert that places it lends: when it goes
/// by block, the insert's own; when it goes by the layer "0", that of the insert's layer. What goes
/// by a layer other than its own is given outright, but for the layer "0", which is the next
/// insert's to give.
template <class Value>
void SettleByBlock(DxfLooks& settled, const DxfLooks& insert, DxfSource DxfLooks::*source,
                   Value DxfLooks::*value, Value (*ofLayer)(const dxfLTypes*, int),
                   const dxfLTypes* tables)
{
    if (settled.*source == DxfSource::kBlock) {
        // The insert may itself go by block; the source then stays so, and the next insert outward
        // settles it.
        settled.*source = insert.*source;
        settled.*value = insert.*value;
    } else if (settled.*source == DxfSource::kLayerZero) {
        // Treated as by layer for the moment, so that the test below compares the layers and
        // fetches the colour or pattern of the insert's layer.
        settled.*source = DxfSource::kLayer;
    } else {
        return;
    }
    // An object on the insert's own layer can go on following it, so nothing needs to be fixed.
    if (settled.*source != DxfSource::kLayer || settled.layer == insert.layer)
        return;
    settled.*source = insert.isOnLayerZero ? DxfSource::kLayerZero : DxfSource::kOwn;
    settled.*value = ofLayer(tables, insert.layer);
}

}  // namespace

bool LineTypeGroups::Take(const GroupReader& group)
{
    if (group.Code() == kLineTypeName)
        style_ = StyleNamed(group.Text(), tables_);
    else if (group.Code() == kColour)
        SetColourIndex(group.Int());
    else
        return false;
    return true;
}

void LineTypeGroups::SetColourIndex(int index)
{
    colour_ = CLineType::GetLColorFromDxf(index);
}

// Null when neither group was read. If only one was, the other falls back to solid or black.
std::unique_ptr<CLineType2> LineTypeGroups::MakeLineType() const
{
    if (!style_ && !colour_)
        return nullptr;
    return InkLineType(style_.value_or(kStyleSolid), 1, colour_.value_or(kBlack));
}

// Starts from what the listener already holds, so that presets such as a block's layer "0" last
// until a group overrides them.
EntityAttributes::EntityAttributes(CStroke& object, dxfLTypes* tables)
    : object_(object),
      tables_(tables),
      looks_(tables && tables->Looks ? *tables->Looks : DxfLooks())
{}

EntityAttributes::~EntityAttributes()
{
    if (!tables_ || !tables_->Looks)
        return;
    *tables_->Looks = looks_;
    // The object knows its layer by index, and group 8 may have changed it at any time, so the
    // index is read at the end. The object must therefore outlive this one.
    tables_->Looks->layer = object_.GetProperty(kPropLayer);
}

bool EntityAttributes::Take(const GroupReader& group)
{
    switch (group.Code()) {
        case kLayerName:
            // Noted by name here, because the layer index that is kept later does not show whether
            // the layer was "0".
            looks_.isOnLayerZero = group.Text() == "0";
            object_.SetDxfLayer(tables_, group.Text());
            break;
        case kLineTypeName:
            looks_.style = StyleNamed(group.Text(), tables_);
            // The style is stored even for BYLAYER and BYBLOCK, but `LineTypeOf` uses it only when
            // the source is the object's own or layer "0".
            looks_.styleSource = IsDxfName(group.Text().View(), "BYLAYER")   ? DxfSource::kLayer
                                 : IsDxfName(group.Text().View(), "BYBLOCK") ? DxfSource::kBlock
                                                                             : DxfSource::kOwn;
            break;
        case kColour:
            looks_.colour = CLineType::GetLColorFromDxf(group.Int());
            looks_.colourSource = group.Int() == kColourByLayer   ? DxfSource::kLayer
                                  : group.Int() == kColourByBlock ? DxfSource::kBlock
                                                                  : DxfSource::kOwn;
            break;
        case kLineWeight: looks_.widthIndex = CLineType::GetLWeightFromDxf(group.Text()); break;
        default: return TakeVisibility(group, looks_);
    }
    return true;
}

std::unique_ptr<CLineType2> EntityAttributes::MakeLineType() const
{
    DxfLooks looks = looks_;
    // The layer in `looks_` is not kept up while the groups are read, so the object's present one
    // is used.
    looks.layer = object_.GetProperty(kPropLayer);
    return LineTypeOf(looks, tables_);
}

void EntityAttributes::ApplyLineType() const
{
    object_.SetLineType(tables_, MakeLineType().release());
}

void EntityAttributes::ApplyLineTypeIfGiven() const
{
    if (looks_.HasOwnLineType())
        ApplyLineType();
}

int StyleNamed(const CString& name, const dxfLTypes* tables)
{
    const int style = CLineType::GetLTypeFromDxf(name);
    // Solid is not taken as the final answer: the file's own line type names are asked too, and
    // solid stays if they have no style for the name.
    if (style != kStyleSolid || !tables || !tables->LineTypeNames)
        return style;
    return tables->LineTypeNames->StyleOf(name).value_or(kStyleSolid);
}

bool TakeVisibility(const GroupReader& group, dxfLTypes* tables)
{
    // Without a listener the group still counts as taken, and its value is dropped.
    DxfLooks unheard;
    return TakeVisibility(group, tables && tables->Looks ? *tables->Looks : unheard);
}

std::unique_ptr<CLineType2> LineTypeOf(const DxfLooks& looks, const dxfLTypes* tables)
{
    if (!looks.HasOwnLineType())
        return nullptr;
    // What still goes by block here has no insert to give it a look, so it becomes black and
    // solid.
    const COLORREF colour = looks.colourSource == DxfSource::kLayer
                                ? ColourOfLayer(tables, looks.layer)
                            : looks.colourSource == DxfSource::kBlock ? kBlack
                                                                      : looks.colour;
    const int style = looks.styleSource == DxfSource::kLayer   ? StyleOfLayer(tables, looks.layer)
                      : looks.styleSource == DxfSource::kBlock ? kStyleSolid
                                                               : looks.style;
    return InkLineType(style, looks.widthIndex, colour);
}

DxfLooks Settled(const DxfLooks& member, const DxfLooks& insert, const dxfLTypes* tables)
{
    // Where no reader said how the member looks, it stays as it was read.
    if (member.layer < 0)
        return member;
    DxfLooks settled = member;
    // The layer changes before the colour and the style are settled, because `SettleByBlock`
    // compares it with the insert's.
    if (member.isOnLayerZero) {
        settled.layer = insert.layer;
        settled.isOnLayerZero = insert.isOnLayerZero;
    }
    SettleByBlock(settled, insert, &DxfLooks::colourSource, &DxfLooks::colour, ColourOfLayer,
                  tables);
    SettleByBlock(settled, insert, &DxfLooks::styleSource, &DxfLooks::style, StyleOfLayer, tables);
    settled.isInvisible = member.isInvisible || insert.isInvisible;
    return settled;
}

// Changes a copy from the looks its member stated to the settled ones. A negative layer means that
// no reader told one, and the copy keeps the layer it has.
void Apply(const DxfLooks& said, const DxfLooks& settled, CStroke& object, dxfLTypes* tables)
{
    if (settled.layer >= 0)
        object.SetProperty(kPropLayer, settled.layer);
    // What went by block had a line type of its own, which may now go by layer.
    if (settled.HasOwnLineType() || said.HasOwnLineType())
        object.SetLineType(tables, LineTypeOf(settled, tables).release());
}

}  // namespace dxf
