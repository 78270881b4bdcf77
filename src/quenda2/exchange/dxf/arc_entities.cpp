// The CIRCLE, ARC and ELLIPSE entities.

#include <cmath>

#include "quenda2/exchange/dxf/entity_attributes.h"
#include "quenda2/exchange/dxf/entity_writer.h"
#include "quenda2/exchange/dxf/group_reader.h"
#include "quenda2/exchange/dxf/object_plane.h"
#include "quenda2/objects/arc/angle_range.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/ellipse/ellipse.h"

namespace {

enum ArcGroup : int { kRadius = 40, kStartAngle = 50, kEndAngle = 51 };
enum EllipseGroup : int { kAxisRatio = 40, kStartParameter = 41, kEndParameter = 42 };
enum ArcResult : int { kReadCircle = 1, kReadArc };

// Files give 2 pi to more digits than `kTwoPi` has.
constexpr double kParameterTolerance = 1e-8;

// Ends that coincide and ends one turn apart both mean the whole ellipse, so 0 to 0 counts as well
// as 0 to `kTwoPi`. A range that falls from `kTwoPi` to 0 does not.
bool IsWholeEllipse(const AngleRange& range)
{
    return std::abs(range.end - range.start) < kParameterTolerance ||
           std::abs(range.end - (range.start + kTwoPi)) < kParameterTolerance;
}

template <class Entity>
OdSmartPtr<Entity> AppendRound(const dxf::EntityWriter& writer, const CArc& arc)
{
    OdSmartPtr<Entity> entity = writer.Append<Entity>();
    entity->setCenter(writer.Point<OdGePoint3d>(arc.Ori));
    entity->setRadius(writer.Length(arc.Rad));
    return entity;
}

}  // namespace

int CArc::SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword)
{
    // The keyword must be looked at first, since the group reader below takes it by reference and
    // moves it on to the next entity.
    Kind = keyword == "CIRCLE" ? kFullTurn : kOpenArc;
    // A circle keeps this empty range, because its angle groups are ignored below.
    SetRange({});
    dxf::EntityAttributes attributes(*this, tables);
    dxf::ObjectPlane plane;
    for (dxf::GroupReader group(file, keyword, GetScale()); group.NextOfEntity();) {
        if (attributes.Take(group) || plane.Take(group) || group.TakePoint(dxf::kFirstPoint, Ori))
            continue;
        if (group.Code() == kRadius)
            Rad = group.Length();
        else if (group.Code() == kStartAngle && Kind == kOpenArc)
            AngleS = group.Angle();
        else if (group.Code() == kEndAngle && Kind == kOpenArc)
            AngleE = group.Angle();
    }
    // The plane's groups may come after the centre, so the centre and the angles are turned into
    // the world's only when the whole entity is read.
    Ori = plane.ToWorld(Ori);
    if (Kind == kOpenArc)
        SetRange(plane.ToWorld(ArcShape::Range()));
    // Works from the finished centre, radius and angles, so it has to follow the change to world
    // places.
    Calc3Points();
    attributes.ApplyLineTypeIfGiven();
    return Kind == kFullTurn ? kReadCircle : kReadArc;
}

void CArc::WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                    const CDPoint* base, const CString& layer, CPen* pen, CLineType2* lineType)
{
    const dxf::EntityWriter writer(*this, database, scale, origin, base, layer, pen, lineType);
    if (Kind == kFullTurn) {
        AppendRound<OdDbCircle>(writer, *this);
        return;
    }
    const AngleRange range = Range().Rising();
    const OdDbArcPtr arc = AppendRound<OdDbArc>(writer, *this);
    arc->setStartAngle(range.start);
    arc->setEndAngle(range.end);
}

int CEllipse::SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword)
{
    CDPoint majorAxis;
    double ratio = 1;
    // A parameter that the file leaves out keeps the value that the object already has.
    AngleRange range = Range();
    dxf::EntityAttributes attributes(*this, tables);
    dxf::ObjectPlane plane;
    for (dxf::GroupReader group(file, keyword, GetScale()); group.NextOfEntity();) {
        if (attributes.Take(group) || plane.Take(group) || group.TakePoint(dxf::kFirstPoint, Ori) ||
            group.TakePoint(dxf::kSecondPoint, majorAxis))
            continue;
        if (group.Code() == kAxisRatio)
            ratio = group.Number();
        else if (group.Code() == kStartParameter)
            range.start = group.Number();
        else if (group.Code() == kEndParameter)
            range.end = group.Number();
    }

    // Decided on the parameters as the file gives them, before a mirrored plane reflects them.
    Kind = IsWholeEllipse(range) ? kFullTurn : kOpenArc;
    if (Kind == kFullTurn)
        range = {};
    else if (plane.IsMirrored())
        // The centre and the axis are the world's, but the minor axis points the other way, so
        // that the parameter runs clockwise.
        range = range.Reflected(0);
    // The file gives the major axis as a vector from the centre, so its length and its direction
    // are taken from the origin. An axis of (3, 4) with a ratio of 0.5 gives radii of 5 and 2.5.
    RadA = Hypot(kOrigin, majorAxis);
    RadB = RadA * ratio;
    AngleO = MyAtan(&kOrigin, &majorAxis);
    SetStart(range.start);
    SetEnd(range.end);
    GetMid();
    attributes.ApplyLineTypeIfGiven();
    return 1;
}
