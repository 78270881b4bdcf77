#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "host/files/drawing_files.h"

// Each gives nothing when the user cancels. `nearby` is a file in the folder to start in, or empty.

namespace host {

/// One .qnd or .dxf.
std::vector<std::filesystem::path> AskForDrawing(const std::filesystem::path& nearby);
/// FG-GML files, and then the zone and the scale for them, which go into `options`.
std::vector<std::filesystem::path> AskForMaps(const std::filesystem::path& nearby,
                                              ImportOptions& options);
/// A file of that format to write, with the name of `nearby` to begin with. The user has agreed to
/// replace it if it exists.
std::optional<std::filesystem::path> AskForTarget(Format format, std::filesystem::path nearby);

}  // namespace host
