/*
 * Implements a drawing object that consists of a single point: storing, measuring, capturing and
 * moving all work on that point. The capture tests leave their result in the point's flag, which a
 * later partial move or drawing reads, so the capture has to come first.
 */
#include "quenda2/objects/point_mark/point_mark.h"

#include "platform/base/archive.h"
#include "quenda2/core/document_version.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/line/line.h"

IMPLEMENT_SERIAL(CPointMark, CStroke, 1)

int CPointMark::bAbleSnap = 1;
int CPointMark::defaultMarkType = kPointMarkCross;
int CPointMark::defMarkSize10 = 10;

CPointMark::CPointMark()
{
    SetProperty();
}

CPointMark::CPointMark(const CPointMark* source)
    : Point(source->Point), MarkType(source->MarkType), MarkSize10(source->MarkSize10)
{
    SetProperty(source);
}

CPointMark::CPointMark(int lineType, int layer, int scale, int group)
    : CStroke(lineType, layer, scale, group)
{}

void CPointMark::Serialize(CArchive& ar)
{
    // Returns before the base class is called, because even its share would shift the reading of a
    // document that stores nothing for a mark.
    if (CurrentDocumentVersion() < kVersionFillsAndPointMarks)
        return;
    CStroke::Serialize(ar);
    ar.Transfer(MarkType, MarkSize10, Point.x, Point.y);
}

CVect CPointMark::GetMinMax()
{
    // Leaves room for each symbol: with a MarkSize10 of 10 the box reaches 2.5 from the point,
    // while the corners of the square lie about 1.77 away.
    constexpr double kExtentPerSize = 2.5;
    const double reach = Size() * kExtentPerSize;
    return {Point.x - reach, Point.y - reach, Point.x + reach, Point.y + reach};
}

CDPoint CPointMark::GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                                  CVect* /*segment*/, int& index)
{
    // A single point is a hit at any distance, so the caller has to judge by `distance`.
    hit = 1;
    onSegment = 0;
    return GetOldPoint(p, index, distance);
}

CDPoint CPointMark::GetOldPoint(const CDPoint* p, int& index, double& distance)
{
    index = 0;
    distance = Hypot(*p, Point);
    return Point;
}

int CPointMark::IsStrokeRgnRect(CVect* box, int whole)
{
    return Capture(box->VectRgn(&Point), whole);
}

int CPointMark::IsStrokeRgnPoly(CLine* polygon, int whole)
{
    return Capture(polygon->PolyRgn(&Point), whole);
}

int CPointMark::Capture(int inside, int whole)
{
    // A partial test rewrites the flag on a miss too, which ends an earlier capture; a whole test
    // leaves it alone.
    if (!whole)
        Point.SetFlag(inside);
    return inside;
}

void CPointMark::Offset(const CDPoint* displacement, int whole)
{
    if (whole || Point.GetFlag())
        Point -= *displacement;
}

void CPointMark::Rot(const CDPoint* centre, double angle)
{
    Point = Rotated(Point, angle, *centre);
}

void CPointMark::Mirror(const CVect* axis)
{
    MirrorPoint(axis, Point);
}

CStroke* CPointMark::Copy(const CDPoint* displacement) const
{
    auto copy = std::make_unique<CPointMark>(this);
    copy->Offset(displacement, 1);
    return copy.release();
}

CStroke* CPointMark::CopyMagnify(CDPoint factor, const CDPoint* base, int /*adapt*/) const
{
    auto copy = std::make_unique<CPointMark>(this);
    copy->Point = Magnified(Point, factor, *base);
    return copy.release();
}
