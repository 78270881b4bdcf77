// Reads the LTYPE table.

#include "quenda2/exchange/dxf/line_type_reader.h"

#include "quenda2/core/tables/line_type.h"
#include "quenda2/exchange/dxf/group_reader.h"

namespace dxf {
namespace {

constexpr char kLineTypeKeyword[] = "LTYPE";
/// The length of one element of the pattern: a dash when positive, a gap when negative, a dot
/// when 0.
constexpr int kElement = 49;

/// What one round of a pattern holds.
struct PatternShape {
    int dashes = 0;
    int dots = 0;

    void Take(double element)
    {
        if (element > 0)
            ++dashes;
        else if (element == 0)
            ++dots;
    }

    int Style() const
    {
        if (dots == 0)
            return dashes == 0 ? kStyleSolid : kStyleDashed;
        if (dashes == 0)
            return kStyleDotted;
        return dots == 1 ? kStyleDashDot : kStyleDashDotDot;
    }
};

}  // namespace

void ReadLineTypes(CStdioFile* file, CString& keyword, DxfLineTypeNames& names)
{
    GroupReader group(file, keyword);
    group.SkipEntity();
    while (keyword == kLineTypeKeyword) {
        CString name;
        PatternShape shape;
        while (group.NextOfEntity()) {
            if (group.Code() == kName)
                name = group.Text();
            else if (group.Code() == kElement)
                shape.Take(group.Number());
        }
        names.Add(name, shape.Style());
    }
}

}  // namespace dxf
