#pragma once

#include "platform/base/string.h"

/// The attributes of an exported entity. One that is empty or negative is left to the database.
struct LINE_DATA {
    CString Layer;
    /// A DXF colour index, 0 to 255.
    int Color = -1;
    double LineTypeScale = -1;
    CString LineType;
    /// In hundredths of a millimetre.
    int LineWeight = -1;
};
