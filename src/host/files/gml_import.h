#pragma once

#include <filesystem>
#include <span>

#include "host/files/import_options.h"
#include "host/files/report.h"

namespace host {

class DrawingDocument;

/// The denominator of the scale of a map, unless the user gives another.
constexpr int kMapScale = 2500;

/// Reads FG-GML files into a new document, each on a layer of its own, and reports the objects by
/// kind. The drawing's real coordinates are the metres of the plane zone. Raises `FileError`.
Report ImportGml(DrawingDocument& document, std::span<const std::filesystem::path> files,
                 const ImportOptions& options, const Progress& progress);

}  // namespace host
