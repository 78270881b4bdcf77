#pragma once

#include <filesystem>
#include <span>

#include "host/files/import_options.h"
#include "host/files/report.h"

// Drawings in and out, in the format that the name of the file tells. A view of the document must
// be the current one. Every failure raises `FileError`.

namespace host {

class DrawingDocument;

enum class Format { kUnknown, kDocument, kDxf, kGml, kPng, kPdf };

/// By the extension, in either case.
Format FormatOf(const std::filesystem::path& file);

/// Whether the files together are one drawing that can be opened: one .qnd, one .dxf, or FG-GML
/// .xml files.
bool CanOpen(std::span<const std::filesystem::path> files);
bool CanSave(const std::filesystem::path& file);

/// Fills a new document. After a failure it holds a part of the drawing, and is of no use.
Report OpenDrawing(DrawingDocument& document, std::span<const std::filesystem::path> files,
                   const ImportOptions& options, const Progress& progress = IgnoreProgress);

/// Returns what the format could not take. After a failure an older file is still as it was.
Tally SaveDrawing(DrawingDocument& document, const std::filesystem::path& file,
                  const Progress& progress = IgnoreProgress);

}  // namespace host
