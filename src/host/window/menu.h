#pragma once

struct ResourceTable;

namespace host {

/// The menu of the main frame, and the dialog that asks how FG-GML is to be read.
void AddMenuResources(ResourceTable& table);

}  // namespace host
