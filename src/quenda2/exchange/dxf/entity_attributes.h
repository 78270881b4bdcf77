#pragma once

#include <memory>
#include <optional>

#include "platform/base/string.h"
#include "platform/base/types.h"

class CLineType2;
class CStroke;
struct dxfLTypes;

namespace dxf {

class GroupReader;

/// Collects the groups that say how something is drawn, and makes the line type they describe.
class LineTypeGroups {
public:
    /// Takes the group when it is a line-type name or a colour, and tells whether it did.
    bool Take(const GroupReader& group);
    /// The same for a line weight. A weight alone makes no line type.
    bool TakeWeight(const GroupReader& group);

    bool HasColour() const { return colour_.has_value(); }
    bool HasStyle() const { return style_.has_value(); }
    /// Acts as a colour group with that DXF colour index.
    void SetColourIndex(int index);

    /// A line type without a name, or null when neither a line-type name nor a colour was taken.
    /// Black, white and no colour all give black, with white as the reverse colour.
    std::unique_ptr<CLineType2> MakeLineType() const;

private:
    std::optional<int> style_;
    std::optional<COLORREF> colour_;
    int widthIndex_ = 1;
};

/// Collects the layer and the line type of an entity for the object that it is read into.
///
///     dxf::EntityAttributes attributes(*this, tables);
///     while (group.NextOfEntity()) {
///         if (attributes.Take(group))
///             continue;
///         ...
///     }
///     attributes.ApplyLineTypeIfGiven();
class EntityAttributes : public LineTypeGroups {
public:
    EntityAttributes(CStroke& object, dxfLTypes* tables) : object_(object), tables_(tables) {}

    /// Takes the group when it is a line-type name, a colour or a layer name, and tells whether
    /// it did. A layer name moves the object to that layer at once.
    bool Take(const GroupReader& group);
    /// Empty until a layer name was taken.
    const CString& LayerName() const { return layerName_; }

    /// Gives the object the entity's line type; when the entity has none, that of its layer.
    void ApplyLineType() const;
    /// Gives the object the entity's line type; when the entity has none, it keeps its own.
    void ApplyLineTypeIfGiven() const;

private:
    CStroke& object_;
    dxfLTypes* tables_;
    CString layerName_;
};

}  // namespace dxf
