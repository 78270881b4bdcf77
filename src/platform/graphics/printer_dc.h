#pragma once

#include "platform/graphics/device_context.h"

/// A device context that prints one sheet to a vector PDF file. Its units are 0.1 mm, with the
/// origin at the centre of the sheet and y upwards. It needs no display.
class PLATFORM_API PrinterDC : public CDC {
public:
    /// Raises `CFileException` when the file cannot be made, and `CInvalidArgException` for a size
    /// that no sheet has.
    PrinterDC(const CString& path, double widthMm, double heightMm);

    /// Completes the file; later drawing has no effect. Raises `CFileException` when any of the
    /// file could not be written.
    void EndDoc();
};
