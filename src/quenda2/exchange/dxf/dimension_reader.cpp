// The DIMENSION entity.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "quenda2/annotations/dimensions/angle_dimension.h"
#include "quenda2/annotations/dimensions/dimension_layout.h"
#include "quenda2/annotations/dimensions/linear_dimension.h"
#include "quenda2/exchange/dxf/entity_attributes.h"
#include "quenda2/exchange/dxf/group_reader.h"
#include "quenda2/exchange/dxf/object_plane.h"
#include "quenda2/exchange/dxf/text_codes.h"
#include "quenda2/objects/arc/angle_range.h"

namespace {

enum DimensionGroup : int {
    kFifthPoint = 14,
    kSixthPoint,
    kSeventhPoint,
    kMeasurement = 42,
    kRotation = 50
};

/// The low five bits of the flags.
enum DimensionType : int {
    kRotated,
    kAligned,
    kTwoLineAngle,
    kDiameter,
    kRadius,
    kThreePointAngle
};
constexpr int kTypeCount = 32;
/// The flag of a text that the user put where it is.
constexpr int kUserPlacedText = 128;

/// In a value text, this stands for the measured value.
constexpr char kMeasuredValue[] = "<>";

/// The groups of one entity. What a point means depends on the type, so each has its group's name.
struct DimensionGroups {
    int type = kRotated;
    bool isTextPlaced = false;
    CDPoint p10, textMiddle, p13, p14, p15, p16;
    std::optional<double> rotation;
    /// The value that the writer found, if it tells: for an angle, in radians.
    std::optional<double> measurement;
    CString text;
    CString layer;
    /// The text's middle, the arc's point and the rotation are in it; the other points are the
    /// world's.
    dxf::ObjectPlane plane;

    void Take(const dxf::GroupReader& group)
    {
        if (plane.Take(group) || group.TakePoint(dxf::kFirstPoint, p10) ||
            group.TakePoint(dxf::kSecondPoint, textMiddle) ||
            group.TakePoint(dxf::kFourthPoint, p13) || group.TakePoint(kFifthPoint, p14) ||
            group.TakePoint(kSixthPoint, p15) || group.TakePoint(kSeventhPoint, p16))
            return;
        switch (group.Code()) {
            // Formatted as an MTEXT is.
            case dxf::kText: text = WithoutMtextCode(WithoutCaretForms(group.Text())); break;
            case dxf::kLayerName: layer = group.Text(); break;
            case dxf::kFlags:
                type = group.Int() % kTypeCount;
                isTextPlaced = (group.Int() & kUserPlacedText) != 0;
                break;
            case kMeasurement: measurement = group.Number(); break;
            case kRotation: rotation = group.Angle(); break;
            default: break;
        }
    }

    void TakeWorldPlaces()
    {
        textMiddle = plane.ToWorld(textMiddle);
        p16 = plane.ToWorld(p16);
        if (rotation)
            rotation = plane.ToWorld(*rotation);
    }
};

/// All but vertical counts as vertical, or the text would be turned round by a rounding error.
CDPoint LinearDirection(const DimensionGroups& groups)
{
    const CDPoint along = UnitVector(groups.type == kRotated ? groups.rotation.value_or(0)
                                                             : MyAtan(&groups.p13, &groups.p14));
    return IsAllButVertical(along) ? CDPoint(0, 1) : along;
}

/// The dimension line, from abreast of group 14 to abreast of group 13.
CVect LinearDimensionLine(const DimensionGroups& groups)
{
    const CDPoint& onLine = groups.p10;
    const CDPoint further = onLine + LinearDirection(groups);

    // Group 10 plumb or level with group 14 shows the extension line, and so the direction. That is
    // unless the dimension line itself is said to pass through both.
    const bool passesThrough = (groups.type == kAligned || groups.rotation) &&
                               GetDistLP(&onLine, &further, &groups.p14) < kPointTolerance;
    if (!passesThrough && onLine.x == groups.p14.x)
        return {onLine, {groups.p13.x, onLine.y}};
    if (!passesThrough && onLine.y == groups.p14.y)
        return {onLine, {onLine.x, groups.p13.y}};

    CVect line;
    CrossLP(&onLine, &further, &groups.p14, line.StartPoint);
    CrossLP(&onLine, &further, &groups.p13, line.EndPoint);
    return line;
}

std::unique_ptr<CSizeObj> MakeLinear(const DimensionGroups& groups)
{
    auto dimension = std::make_unique<CSizeLine>();
    const CVect line = LinearDimensionLine(groups);
    dimension->SizeS = line.StartPoint;
    dimension->SizeE = line.EndPoint;
    dimension->SubS = groups.p14;
    dimension->SubE = groups.p13;
    return dimension;
}

std::unique_ptr<CSizeObj> MakeRadial(const DimensionGroups& groups)
{
    auto dimension = std::make_unique<CSizeRadius>();
    dimension->SizeS = groups.p10;
    dimension->SizeE = groups.p15;
    if (groups.type == kDiameter) {
        // Retyping keeps the angle, and the centre mark has none.
        dimension->MarkS->ChangeMarkType(CSizeObj::defMarkSType);
        dimension->MarkS->MarkAngle = CMarkPoint(CSizeObj::defMarkSType).MarkAngle;
    }
    return dimension;
}

/// The angle counter-clockwise from the ray through `first` to the ray through `second`.
struct Sector {
    CDPoint vertex, first, second;

    AngleRange Range() const { return {MyAtan(&vertex, &first), MyAtan(&vertex, &second)}; }
};

/// Of the sectors into which `rays` divide the turn about `vertex`, the one that holds `p`.
Sector SectorRound(const CDPoint& p, const CDPoint& vertex, std::initializer_list<CDPoint> rays)
{
    const auto turnFromP = [&](const CDPoint& ray) {
        return NormalizeAngle(GetSubAngle(&vertex, &p, &ray));
    };
    const auto [next, last] = std::ranges::minmax_element(rays, {}, turnFromP);
    return {vertex, *last, *next};
}

/// Most writers mean the sector that holds the arc point, which is the one that the drawing shows;
/// some mean the angle in the order of their points. Where the file gives the measurement, it
/// tells them apart.
std::unique_ptr<CSizeObj> MakeAngular(const DimensionGroups& groups, const Sector& inOrder,
                                      const Sector& roundArc, const CDPoint& onArc)
{
    constexpr double kSameAngle = 1e-4;
    const auto isMeasured = [&](const Sector& sector) {
        return groups.measurement &&
               std::abs(sector.Range().Sweep() - *groups.measurement) < kSameAngle;
    };
    const Sector& sector = isMeasured(inOrder) && !isMeasured(roundArc) ? inOrder : roundArc;

    auto dimension = std::make_unique<CSizeAngle>();
    dimension->SubS = sector.first;
    dimension->SubE = sector.second;
    CArc* arc = dimension->SizeArc;
    arc->Ori = sector.vertex;
    arc->AngleS = sector.Range().start;
    arc->AngleE = sector.Range().end;
    dimension->SetRad(Hypot(sector.vertex, onArc), arc);
    return dimension;
}

std::unique_ptr<CSizeObj> MakeThreePointAngular(const DimensionGroups& groups)
{
    return MakeAngular(groups, {groups.p15, groups.p13, groups.p14},
                       SectorRound(groups.p10, groups.p15, {groups.p13, groups.p14}), groups.p10);
}

/// A point on each of the two rays that the line from `start` to `end` makes at `vertex`.
std::pair<CDPoint, CDPoint> RaysOf(const CDPoint& start, const CDPoint& end, const CDPoint& vertex)
{
    // A line that ends at the vertex shows its direction by its other end.
    const CDPoint& ahead = end == vertex ? start : end;
    if (start != vertex && Dot(start - vertex, ahead - vertex) < 0)
        return {ahead, start};
    // Where the line does not go, its extension line begins right by the vertex.
    constexpr double kJustBehind = -0.1;
    return {ahead, Polar(vertex, kJustBehind, MyAtan(&vertex, &ahead))};
}

/// Null for parallel lines, which have no vertex.
std::unique_ptr<CSizeObj> MakeTwoLineAngular(const DimensionGroups& groups)
{
    CDPoint vertex;
    if (CrossLL(0, &groups.p10, &groups.p15, &groups.p14, &groups.p13, vertex) == kParallel)
        return nullptr;
    const auto [first, behindFirst] = RaysOf(groups.p13, groups.p14, vertex);
    const auto [second, behindSecond] = RaysOf(groups.p15, groups.p10, vertex);
    return MakeAngular(groups, {vertex, first, second},
                       SectorRound(groups.p16, vertex, {first, second, behindFirst, behindSecond}),
                       groups.p16);
}

std::unique_ptr<CSizeObj> MakeDimension(const DimensionGroups& groups)
{
    switch (groups.type) {
        case kRotated:
        case kAligned: return MakeLinear(groups);
        case kTwoLineAngle: return MakeTwoLineAngular(groups);
        case kDiameter:
        case kRadius: return MakeRadial(groups);
        case kThreePointAngle: return MakeThreePointAngular(groups);
        default: return nullptr;
    }
}

void TakeText(CSizeObj& dimension, const DimensionGroups& groups)
{
    CString text = groups.text.IsEmpty() ? CString(kMeasuredValue) : groups.text;
    dimension.SetIsAuto(text == kMeasuredValue);
    text.Replace(kMeasuredValue, dimension.GetScaleStr().GetString());
    dimension.SizeText->SetString(text);
    dimension.SizeText->SetOrg(groups.textMiddle);
    if (!groups.isTextPlaced)
        return;
    // The layout turns the text as the dimension line runs; the file says where its middle is.
    dimension.GetMinMax();
    dimension.TextPos = kTextFree;
    dimension.SizeText->SetPosition(kAlignCentre | kAlignMiddle);
    dimension.SizeText->SetOrg(groups.textMiddle);
}

int DxfKindOf(const CSizeObj& dimension)
{
    switch (dimension.GetSizeType()) {
        case kDimensionRadius: return kDxfRadial;
        case kDimensionLinear: return kDxfLinear;
        default: return kDxfAngular;
    }
}

}  // namespace

CSizeObj* CSizeObj::GetSizeObjFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword,
                                      int& kind)
{
    kind = kDxfNoDimension;
    CStroke newObject;
    newObject.SetProperty();
    DimensionGroups groups;
    for (dxf::GroupReader group(file, keyword, newObject.GetScale()); group.NextOfEntity();) {
        if (!dxf::TakeVisibility(group, tables))
            groups.Take(group);
    }
    groups.TakeWorldPlaces();

    std::unique_ptr<CSizeObj> dimension = MakeDimension(groups);
    if (!dimension)
        return nullptr;
    TakeText(*dimension, groups);
    dimension->SetDxfLayer(tables, groups.layer);
    kind = DxfKindOf(*dimension);
    return dimension.release();
}
