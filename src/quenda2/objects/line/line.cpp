#include "quenda2/objects/line/line.h"

#include <cmath>
#include <tuple>

#include "platform/base/archive.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/object_list.h"

IMPLEMENT_SERIAL(CLine, CStroke, 1)

int CLine::bAbleSnap = 1;
CContourSettings CLine::CntSettings;

namespace {

/// The fewest decimals, up to four, that show the interval; 0 when four are not enough.
int DecimalsOf(double interval)
{
    constexpr int kMostDecimals = 4;
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
        const double shifted = interval * std::pow(10, decimals);
        if (shifted - std::trunc(shifted + 0.01) < 0.0001)
            return decimals;
    }
    return 0;
}

template <class Mapping>
CLine* MappedCopy(const CLine& line, Mapping mapped)
{
    auto copy = std::make_unique<CLine>(&line);
    copy->GetPointArray()->Reserve(static_cast<std::size_t>(line.GetSize()));
    for (const CDPoint* vertex : line.Vertices())
        copy->AddPt(mapped(*vertex));
    return copy.release();
}

}  // namespace

void CLine::SetContourParam(const CContourSettings* settings)
{
    CntSettings = *settings;
    CntSettings.nDecimals = DecimalsOf(settings->dInterval);
}

void CLine::GetContourParam(CContourSettings* settings)
{
    const int decimals = settings->nDecimals;
    *settings = CntSettings;
    settings->nDecimals = decimals;
}

CLine::CLine()
{
    CStroke::SetProperty();
}

CLine::CLine(int lineType, int layer, int scale, int group) : CStroke(lineType, layer, scale, group)
{}

CLine::CLine(const CStroke* source)
{
    CStroke::SetProperty(source);
}

CLine::~CLine()
{
    Points.DeleteAll();
}

void CLine::Serialize(CArchive& ar)
{
    CStroke::Serialize(ar);
    int count = GetSize();
    ar.Transfer(count);
    if (ar.IsLoading()) {
        ar.RequireItems(count, 2 * sizeof(double));
        Points.DeleteAll();
        Points.Reserve(static_cast<std::size_t>(count));
        while (GetSize() < count)
            AddPt(kOrigin);
    }
    for (CDPoint* vertex : Points)
        ar.Transfer(vertex->x, vertex->y);
}

UINT CLine::GetStrokeType() const
{
    return kKindLine;
}

int CLine::SnapFilter() const
{
    return bAbleSnap;
}

void CLine::trace() {}

CDPoint* CLine::GetFirstPoint() const
{
    return Points.IsEmpty() ? nullptr : GetPt(0);
}

CDPoint* CLine::GetLastPoint() const
{
    return Points.IsEmpty() ? nullptr : GetPt(GetSize() - 1);
}

int CLine::AddPt(const CDPoint& p)
{
    auto vertex = std::make_unique<CDPoint>(p);
    const int index = Points.AddPt(vertex.get());
    std::ignore = vertex.release();
    return index;
}

void CLine::AddPoints(std::span<const CDPoint> points)
{
    for (const CDPoint& p : points)
        AddPt(p);
}

void CLine::SetPt(int index, double x, double y)
{
    if (CDPoint* vertex = GetPt(index))
        vertex->SetXY(x, y);
    else
        Points.SetPt(index, CDPoint(x, y).Copy());
}

void CLine::SetPoint(int index, const CDPoint* p)
{
    if (index < 0 || index >= GetSize())
        return;
    SetPt(index, p->x, p->y);
    GetPt(index)->flag = p->flag;
}

CStroke* CLine::Copy(const CDPoint* displacement) const
{
    const CDPoint by = displacement ? *displacement : kOrigin;
    return MappedCopy(*this, [&](const CDPoint& vertex) { return vertex - by; });
}

CStroke* CLine::CopyMagnify(CDPoint factor, const CDPoint* base, int /*adapt*/) const
{
    const CDPoint about = base ? *base : kOrigin;
    return MappedCopy(*this,
                      [&](const CDPoint& vertex) { return Magnified(vertex, factor, about); });
}

CLine* CLine::GetEdgeLine()
{
    return CopyOf(*this).release();
}

std::unique_ptr<CLine> LineThrough(std::span<const CDPoint> points, const CStroke& model)
{
    auto line = std::make_unique<CLine>(&model);
    line->AddPoints(points);
    return line;
}

std::unique_ptr<CLine> LineThrough(std::initializer_list<CDPoint> points, const CStroke& model)
{
    return LineThrough(std::span(points), model);
}

CMyObList* CStroke::TransformIntoLines()
{
    std::unique_ptr<CLine> edge(GetEdgeLine());
    if (!edge)
        return nullptr;
    edge->SetProperty(this);
    OwnedList lines;
    lines.Add(std::move(edge));
    return lines.release();
}

CLine* CVect::CreateLongLine() const
{
    constexpr double kReach = 10000;
    const double length = GetLength();
    if (!(length > 0))
        return nullptr;

    const CDPoint reach = (EndPoint - StartPoint) / length * kReach;
    auto line = std::make_unique<CLine>();
    line->AddPt(EndPoint.x - reach.x, EndPoint.y - reach.y);
    line->AddPt(StartPoint.x + reach.x, StartPoint.y + reach.y);
    return line.release();
}
