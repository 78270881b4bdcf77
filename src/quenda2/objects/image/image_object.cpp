#include "quenda2/objects/image/image_object.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/base/archive.h"
#include "platform/drawing_db/database.h"
#include "platform/graphics/scoped_selection.h"
#include "quenda2/core/geometry/point_math.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/view/view_info.h"

IMPLEMENT_SERIAL(CImageObject, CStroke, 1)

int CImageObject::bAbleSnap = 1;

namespace {

/// The vertices of the edge.
enum Corner { kLowerLeft, kLowerRight, kUpperRight, kUpperLeft, kClosing, kEdgeSize };

constexpr Blend kNormalBlend{255, true};
constexpr Blend kHighlightBlend{128, true};

struct Corners {
    CDPoint leftBottom;
    CDPoint rightTop;
};

bool IsCaptured(const CLine& edge, int corner)
{
    return corner < edge.GetSize() && edge.GetPt(corner)->flag != 0;
}

/// The corners after a drag by `d`; none when nothing follows it.
std::optional<Corners> Dragged(const CImageObject& image, const CDPoint& d, int whole)
{
    const CDPoint& low = image.LeftBottom;
    const CDPoint& high = image.RightTop;
    if (whole)
        return Corners{low + d, high + d};
    const CDPoint across(d.x, 0);
    const CDPoint up(0, d.y);
    const Corners byCorner[kEdgeSize] = {
        {low + d, high},           {low + up, high + across}, {low, high + d},
        {low + across, high + up}, {low + d, high},
    };
    for (int corner = 0; corner < kEdgeSize; ++corner) {
        if (IsCaptured(image.Edge, corner))
            return byCorner[corner];
    }
    return std::nullopt;
}

/// The device box that shows the picture upright, whichever way the device's y runs.
CRect PictureBox(const CViewInfo& info, const Corners& corners)
{
    const auto [left, right] = std::minmax(corners.leftBottom.x, corners.rightTop.x);
    const auto [bottom, top] = std::minmax(corners.leftBottom.y, corners.rightTop.y);
    return {info.PapToView(left, top), info.PapToView(right, bottom)};
}

/// The count makes no allowance for the padding of rows, so padded pictures lose their last bytes.
std::size_t StoredSize(int width, int height, int depth)
{
    return static_cast<std::size_t>(width) * height * depth / 8;
}

/// The stored form has neither a colour table nor room for rows padded to two bytes.
bool SurvivesStoring(const CImage& image)
{
    return image.ColorTable().empty() && LONGLONG{image.GetWidth()} * image.GetBPP() % 16 == 0;
}

void StorePixels(CArchive& ar, const CImage& image)
{
    ar << image.GetWidth() << image.GetHeight() << image.GetBPP();
    if (image.IsNull())
        return;
    std::vector<BYTE> bytes(StoredSize(image.GetWidth(), image.GetHeight(), image.GetBPP()));
    image.GetBitmapBits(bytes);
    ar.Write(bytes.data(), bytes.size());
}

CImage LoadPixels(CArchive& ar)
{
    int width = 0;
    int height = 0;
    int depth = 0;
    ar >> width >> height >> depth;
    CImage image;
    if (width == 0 || height == 0)
        return image;
    if (!CImage::CanCreate(width, height, depth))
        throw CArchiveException(CArchiveException::badValue);

    const std::size_t size = StoredSize(width, height, depth);
    ar.RequireItems(static_cast<LONGLONG>(size), 1);
    std::vector<BYTE> bytes(size);
    ar.ReadExactly(bytes.data(), size);
    image.Create(width, height, depth);
    image.SetBitmapBits(bytes);
    return image;
}

}  // namespace

void CImageObject::Serialize(CArchive& ar)
{
    CStroke::Serialize(ar);
    Edge.Serialize(ar);
    ar.Transfer(ImagePath, LeftBottom.x, LeftBottom.y, RightTop.x, RightTop.y, ExtraValue);
    if (ar.IsStoring()) {
        StorePixels(ar, Image);
    } else {
        Image = LoadPixels(ar);
        ResetEdgeCoord();
    }
}

int CImageObject::LoadImageA(const CString& path)
{
    ImagePath = path;
    if (!Image.Load(path))
        return 0;
    if (!SurvivesStoring(Image))
        Image.WidenTo32Bits();
    return 1;
}

void CImageObject::SetLeftBottom(CDPoint corner)
{
    LeftBottom = corner;
    ResetEdgeCoord();
}

void CImageObject::SetRightTop(CDPoint corner)
{
    RightTop = corner;
    ResetEdgeCoord();
}

void CImageObject::ResetEdgeCoord()
{
    CDPoint outline[kEdgeSize] = {
        LeftBottom, {RightTop.x, LeftBottom.y}, RightTop, {LeftBottom.x, RightTop.y}, LeftBottom,
    };
    for (int i = 0; i < kEdgeSize; ++i)
        outline[i].flag = i < Edge.GetSize() ? Edge.GetPt(i)->flag : 0;
    Edge.DeleteAllPoints();
    for (const CDPoint& corner : outline)
        Edge.AddPt(corner);
}

UINT CImageObject::GetStrokeType() const
{
    return kKindImage;
}

CVect CImageObject::GetMinMax()
{
    return {LeftBottom, RightTop};
}

int CImageObject::SnapFilter() const
{
    return bAbleSnap;
}

CDPoint CImageObject::GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                                    CVect* segment, int& index)
{
    return CurrentEdge().GetOnlineNear(p, hit, distance, onSegment, segment, index);
}

CDPoint CImageObject::GetOldPoint(const CDPoint* p, int& index, double& distance)
{
    return CurrentEdge().GetOldPoint(p, index, distance);
}

int CImageObject::IsStrokeRgnRect(CVect* box, int whole)
{
    return CurrentEdge().IsStrokeRgnRect(box, whole);
}

int CImageObject::IsStrokeRgnPoly(CLine* polygon, int whole)
{
    return CurrentEdge().IsStrokeRgnPoly(polygon, whole);
}

void CImageObject::SetPoint(int index, const CDPoint* p)
{
    (index == 0 ? LeftBottom : RightTop) = *p;
}

void CImageObject::Offset(const CDPoint* displacement, int whole)
{
    if (const auto moved = Dragged(*this, -*displacement, whole)) {
        LeftBottom = moved->leftBottom;
        RightTop = moved->rightTop;
    }
    ResetEdgeCoord();
}

CStroke* CImageObject::Copy(const CDPoint* displacement) const
{
    auto copy = std::make_unique<CImageObject>();
    copy->LineTypeId = LineTypeId;
    copy->LayerIndex = LayerIndex;
    copy->Scale = Scale;
    copy->GroupID = GroupID;
    copy->Snap = Snap;
    copy->Spare2 = Spare2;
    copy->SpareText = SpareText;
    copy->Image = Image;
    copy->ImagePath = ImagePath;
    copy->LeftBottom = LeftBottom;
    copy->RightTop = RightTop;
    for (const CDPoint* corner : Edge.Vertices())
        copy->Edge.AddPt(*corner);
    copy->Offset(displacement, 1);
    return copy.release();
}

CStroke* CImageObject::CopyMagnify(CDPoint factor, const CDPoint* base, int /*adapt*/) const
{
    const CDPoint about = base ? *base : kOrigin;
    auto copy = CopyOf(*this);
    copy->SetLeftBottom(Magnified(LeftBottom, factor, about));
    copy->SetRightTop(Magnified(RightTop, factor, about));
    return copy.release();
}

CLine* CImageObject::GetEdgeLine()
{
    return CopyOf(CurrentEdge()).release();
}

void CImageObject::Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole)
{
    const CViewInfo* info = GetViewInfo(view);
    if (!info)
        return;
    SelectPen(dc, view, mode);
    const auto corners = Dragged(*this, offset ? *offset : kOrigin, whole);
    if (!corners)
        return;
    const CRect box = PictureBox(*info, *corners);
    if (mode == kDrawPreview) {
        dc->Rectangle(box);
    } else if (mode == kDrawHighlighted) {
        dc->AlphaBlend(box, Image, kHighlightBlend);
        const CPen* pen = PenOf(view, kDrawHighlighted, GetLineType());
        const ScopedSelection hatching(
            dc, CBrush(HS_BDIAGONAL, (pen ? pen : dc->GetCurrentPen())->Color()));
        dc->SetBkMode(TRANSPARENT);
        dc->Rectangle(box);
    }
}

void CImageObject::Fill(CDC* dc, CWnd* view)
{
    const CViewInfo* info = GetViewInfo(view);
    if (!info)
        return;
    const CRect box = PictureBox(*info, {LeftBottom, RightTop});
    if (dc->IsPrinting())
        dc->StretchBlt(box, Image);
    else
        dc->AlphaBlend(box, Image, kNormalBlend);
}

void CImageObject::WriteDxf(OdSmartPtr<OdDbDatabase> /*database*/, double /*scale*/,
                            const CDPoint* /*origin*/, const CDPoint* /*base*/,
                            const CString& /*layer*/, CPen* /*pen*/, CLineType2* /*lineType*/)
{}

CLine& CImageObject::CurrentEdge()
{
    ResetEdgeCoord();
    return Edge;
}
