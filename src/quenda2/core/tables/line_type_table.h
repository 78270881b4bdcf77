#pragma once

#include <memory>

#include "platform/base/array.h"
#include "quenda2/core/tables/line_type.h"

/// The line types of a drawing, as `CLineType2*` on the heap. Objects name them by index.
///
/// Destroying the table leaves the line types alive; their owner calls `InitLType` first. Searches
/// return the first index that fits, or -1, and compare lengths exactly.
class QUENDA2_API CLTypeArray : public CObArray {
public:
    int Current = 0;

    void SetCurrent(int index) { Current = index; }
    /// The current line type. When there is none, that of the active layer of the current view;
    /// failing that, null.
    CLineType2* GetLtype() const;
    /// Makes `index` current first.
    CLineType2* GetLtype(int index);
    /// The line type at `index`, or null: no layer is asked and the current index stays.
    CLineType2* At(int index) const
    {
        return index >= 0 && index < GetSize() ? static_cast<CLineType2*>(GetAt(index)) : nullptr;
    }

    /// Returns the index of the line type.
    int Adopt(std::unique_ptr<CLineType2> lineType);
    /// Deletes the line types and empties the table.
    void InitLType();
    /// Makes each `Id` the line type's index.
    void SetSequentialID();
    /// A table of copies; the caller owns both. The last line type becomes current in both tables.
    CLTypeArray* Copy();

    /// By colours, width, style and pattern.
    int SerchIndex2(const CLineType2* like) const;
    /// By colours, width and style from `start` on; by name too when `withName` is 1.
    int SerchIndex(const CLineType2* like, int start, int withPattern, int withName) const;
    int SerchIndex(int id, int /*unused*/) const;
    /// Fills `table` with the index here of each line type of `other`, found by colours, width,
    /// style and number of lengths.
    void MakeConvertTable(const CLTypeArray* other, int* table) const;

    // These three leave the last line type that they looked at current.

    /// By the colour of the pen, or of the reverse pen.
    int find_samecolor_linetype(COLORREF colour, int reverse);
    /// By the colour of the pen (white counts as black), the width and `pairs` dashes and gaps.
    int find_same_linetype(const CString& /*name*/, COLORREF colour, double widthMm, int pairs,
                           const double* dashes, const double* gaps);
    /// The same for the first three pairs, but appends a line type when there is none.
    int RegistLineType(const CString& name, COLORREF colour, double widthMm, int pairs,
                       const double* dashes, const double* gaps);
};
