#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/drawing_db/database.h"
#include "platform/drawing_db/private/dxf_output.h"
#include "platform/drawing_db/private/symbol_names.h"

/// The layers, line types and text styles of a file: those that its database defines, and any other
/// that is asked for before `Write`.
class DxfTables {
public:
    static constexpr std::string_view kByLayer = "BYLAYER";

    explicit DxfTables(const OdDbDatabase& database);

    // Each returns the name that the entry has in the file.
    std::string_view Layer(const OdString& name);
    std::string_view Linetype(const OdString& name);
    std::string_view TextStyle(const OdDbObjectId& style) const;

    /// An upper bound of the handles that the three tables take.
    std::size_t RecordCount() const { return layers_.size() + linetypes_.size() + styles_.size(); }

    /// Writes the three tables.
    void Write(DxfOutput& out, DxfOutput::Handle plotStyle) const;

private:
    std::string_view Define(OdDbLayer layer);

    SymbolNames layerNames_;
    SymbolNames linetypeNames_;
    std::vector<OdDbLayer> layers_;  // with the names that the file gives them
    std::vector<std::string> linetypes_;
    std::vector<std::pair<const OdDbTextStyleTableRecord*, std::string>> styles_;
};

/// Begins a table of `count` records and returns their owner.
DxfOutput::Handle BeginTable(DxfOutput& out, std::string_view type, std::size_t count);
void EndTable(DxfOutput& out);
/// The groups that follow the handles of every table record.
void NameTableRecord(DxfOutput& out, std::string_view subclass, std::string_view name,
                     int flags = 0);
