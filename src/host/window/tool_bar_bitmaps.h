#pragma once

struct ResourceTable;

namespace host {

/// Adds the picture of each tool-bar button under the number of its command.
void AddToolBarBitmaps(ResourceTable& table);

}  // namespace host
