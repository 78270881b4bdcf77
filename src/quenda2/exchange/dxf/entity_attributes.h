#pragma once

#include <memory>
#include <optional>

#include "platform/base/string.h"
#include "platform/base/types.h"
#include "quenda2/core/tables/dxf_tables.h"

class CLineType2;
class CStroke;

namespace dxf {

class GroupReader;

/// Collects the groups that give a table entry its colour and its pattern, and makes the line type
/// they describe.
class LineTypeGroups {
public:
    /// `tables`, if given, tells the line types that the file defines.
    explicit LineTypeGroups(const dxfLTypes* tables = nullptr) : tables_(tables) {}

    /// Takes the group when it is a line-type name or a colour, and tells whether it did.
    bool Take(const GroupReader& group);

    /// Acts as a colour group with that DXF colour index.
    void SetColourIndex(int index);

    /// A line type without a name, or null when neither a line-type name nor a colour was taken.
    /// Black, white and no colour all give black, with white as the reverse colour.
    std::unique_ptr<CLineType2> MakeLineType() const;

private:
    const dxfLTypes* tables_;
    std::optional<int> style_;
    std::optional<COLORREF> colour_;
};

/// Collects the layer, the line type and the visibility of an entity for the object that it is
/// read into, and tells the tables' `Looks` what they were when it is done.
///
///     dxf::EntityAttributes attributes(*this, tables);
///     while (group.NextOfEntity()) {
///         if (attributes.Take(group))
///             continue;
///         ...
///     }
///     attributes.ApplyLineTypeIfGiven();
class EntityAttributes {
public:
    EntityAttributes(CStroke& object, dxfLTypes* tables);
    ~EntityAttributes();
    EntityAttributes(const EntityAttributes&) = delete;
    EntityAttributes& operator=(const EntityAttributes&) = delete;

    /// Takes the group when it is a line-type name, a colour, a line weight, a layer name or the
    /// visibility, and tells whether it did. A layer name moves the object to that layer at once.
    /// A line weight alone gives the entity no line type of its own.
    bool Take(const GroupReader& group);

    /// The entity's line type, with what it takes from the object's layer; null when it goes by
    /// its layer in both colour and pattern.
    std::unique_ptr<CLineType2> MakeLineType() const;
    /// Gives the object the entity's line type; when the entity has none, that of its layer.
    void ApplyLineType() const;
    /// Gives the object the entity's line type; when the entity has none, it keeps its own.
    void ApplyLineTypeIfGiven() const;

private:
    CStroke& object_;
    dxfLTypes* tables_;
    DxfLooks looks_;
};

/// The style of a line-type name: that of a standard name, or else that of the pattern that the
/// file gives the name in `tables`, if it does.
int StyleNamed(const CString& name, const dxfLTypes* tables);

/// For the readers that take no line type from the entity: when the group is its visibility,
/// notes in the tables' `Looks` whether it is invisible, and returns true.
bool TakeVisibility(const GroupReader& group, dxfLTypes* tables);

/// The line type that an object on the layer `looks.layer` gets from `looks`; null when it goes by
/// that layer in both colour and pattern. What goes by block is drawn black and solid.
std::unique_ptr<CLineType2> LineTypeOf(const DxfLooks& looks, const dxfLTypes* tables);

/// How a member of a block looks when an insert that looks like `insert` places it: on layer "0"
/// it goes onto the insert's layer, and what goes by block is the insert's.
DxfLooks Settled(const DxfLooks& member, const DxfLooks& insert, const dxfLTypes* tables);

/// Gives an object read with the looks that the entity `said` the looks that they have `settled`
/// into: their layer, when they name one, and their line type, when either has one of its own.
void Apply(const DxfLooks& said, const DxfLooks& settled, CStroke& object, dxfLTypes* tables);

}  // namespace dxf
