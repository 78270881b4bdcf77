#pragma once

struct ResourceTable;

/// The library's own dialogs, bitmaps and strings.
const ResourceTable& LibraryResources();
