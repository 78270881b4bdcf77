#pragma once

#include "platform/base/file.h"
#include "platform/base/numbers.h"
#include "quenda2/core/geometry/constants.h"
#include "quenda2/core/geometry/geometry.h"

namespace dxf {

/// The group codes that mean the same in every entity.
enum GroupCode : int {
    kKeyword = 0,  ///< Starts an entity, a table entry or a section, and so ends the one before.
    kText = 1,
    kName = 2,
    kLineTypeName = 6,
    kLayerName = 8,
    kFirstPoint = 10,  ///< The code of a point is that of its x; its y has the code 10 higher.
    kSecondPoint = 11,
    kThirdPoint = 12,
    kFourthPoint = 13,
    kColour = 62,
    kFlags = 70,
    kEmbeddedObject = 101,  ///< Starts an object of its own, which lasts to the entity's end.
    kLineWeight = 370,
};

/// The bit of `kFlags` that closes a POLYLINE or a SPLINE.
constexpr int kClosedFlag = 1;

/// The code of the y that belongs to the x of `pointCode`.
constexpr int YCodeOf(int pointCode)
{
    return pointCode + 10;
}

/// Reads a text DXF file group by group: a line with a code, then a line with its value.
///
///     dxf::GroupReader group(file, keyword, GetScale());
///     while (group.NextOfEntity()) {
///         if (group.Code() == kRadius)
///             Rad = group.Length();
///     }
///
/// It reads nothing ahead, so several readers may take turns on one file.
class GroupReader {
public:
    /// Each value is read into `value`. That is the `keyword` argument of the DXF readers, which
    /// so holds the next keyword when an entity ends, and nothing when the file does. `scale` is
    /// the scale denominator of the object being read. A null file is an empty one.
    GroupReader(CStdioFile* file, CString& value, int scale = 1)
        : file_(file), value_(value), scale_(scale), millimetresPerUnit_(_dxf_mm_m())
    {}

    /// Reads a group. False at the end of the file.
    bool Next()
    {
        if (file_ && file_->ReadString(value_)) {
            code_ = ParseInt(value_.View());
            if (file_->ReadString(value_))
                return true;
        }
        code_ = kEndOfFile;
        value_.Empty();
        return false;
    }

    /// Reads a group. False when it is the next keyword, and at the end of the file. It passes over
    /// an embedded object, whose groups have the codes of the entity's but other meanings.
    bool NextOfEntity()
    {
        if (Next() && code_ == kEmbeddedObject)
            SkipEntity();
        return IsInEntity();
    }

    /// Passes over what is left of the entity.
    void SkipEntity()
    {
        while (Next() && IsInEntity()) {
        }
    }

    bool AtEndOfFile() const { return code_ == kEndOfFile; }
    int Code() const { return code_; }

    // The value of the group. A number that cannot be read is 0.

    const CString& Text() const { return value_; }
    int Int() const { return ParseInt(value_.View()); }
    double Number() const { return ParseDouble(value_.View()); }
    /// A coordinate or a length, in paper millimetres.
    double Length() const { return Number() * millimetresPerUnit_ / scale_; }
    /// An angle that the file gives in degrees, in radians.
    double Angle() const { return ToRadians(Number()); }

    /// When the group is the x or the y of the point `pointCode`, puts it into `point` in paper
    /// millimetres and returns true.
    bool TakePoint(int pointCode, CDPoint& point) const
    {
        if (code_ != pointCode && code_ != YCodeOf(pointCode))
            return false;
        (code_ == pointCode ? point.x : point.y) = Length();
        return true;
    }

private:
    static constexpr int kEndOfFile = std::numeric_limits<int>::min();

    bool IsInEntity() const { return code_ != kKeyword && code_ != kEndOfFile; }

    CStdioFile* file_;
    CString& value_;
    double scale_;
    double millimetresPerUnit_;
    int code_ = kKeyword;
};

}  // namespace dxf
