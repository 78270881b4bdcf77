#pragma once

#include "platform/graphics/image.h"
#include "quenda2/objects/line/line.h"

/// A raster picture, stretched into an upright rectangle of the drawing and stored with its pixels.
///
/// It is never rotated or mirrored: corners that have changed sides still show it the right way
/// round.
class QUENDA2_API CImageObject : public CStroke {
public:
    DECLARE_SERIAL(CImageObject)

    static int bAbleSnap;

    CDPoint LeftBottom;
    CDPoint RightTop;
    CImage Image;
    /// Where the picture came from. It is never read again.
    CString ImagePath;
    /// The outline, counter-clockwise from `LeftBottom`. Its flags mark the captured corners.
    CLine Edge;
    /// Stored for the host.
    double ExtraValue = 0;

    // All three make an empty image with the properties of a bare `CStroke`.
    CImageObject() = default;
    explicit CImageObject(const CImageObject* /*unused*/) {}
    CImageObject(int /*unused*/, int /*unused*/, int /*unused*/, int /*unused*/) {}
    void init() {}

    void Serialize(CArchive& ar) override;

    /// Reads a picture file. A failure returns 0 and keeps the picture, but not the path.
    int LoadImageA(const CString& path);
    int GetSrcImageWidth() const { return Image.GetWidth(); }
    int GetSrcImageHeight() const { return Image.GetHeight(); }

    void SetLeftBottom(CDPoint corner);
    void SetRightTop(CDPoint corner);
    /// Brings `Edge` to the corners, and keeps its flags.
    void ResetEdgeCoord();

    UINT GetStrokeType() const override;
    CVect GetMinMax() override;
    int SnapFilter() const override;
    CDPoint GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                          CVect* segment, int& index) override;
    CDPoint GetOldPoint(const CDPoint* p, int& index, double& distance) override;
    int IsStrokeRgnRect(CVect* box, int whole) override;
    int IsStrokeRgnPoly(CLine* polygon, int whole) override;

    /// Index 0 is `LeftBottom`, any other `RightTop`.
    void SetPoint(int index, const CDPoint* p) override;
    /// With `whole` 0 it moves the first captured corner.
    void Offset(const CDPoint* displacement, int whole) override;
    void Rot(const CDPoint* /*centre*/, double /*angle*/) override {}
    void Mirror(const CVect* /*axis*/) override {}

    CStroke* Copy(const CDPoint* displacement) const override;
    CStroke* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const override;
    CLine* GetEdgeLine() override;
    CMyObList* TransformIntoLines() override { return nullptr; }

    /// The picture is drawn by `Fill`, under all lines. This draws the preview and the highlight.
    void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole) override;
    void Fill(CDC* dc, CWnd* view) override;
    void DrawRot(CDC* /*dc*/, CWnd* /*view*/, const CDPoint* /*centre*/, double /*angle*/,
                 int /*whole*/) override
    {}
    void DrawMirror(CDC* /*dc*/, CWnd* /*view*/, const CVect* /*axis*/, int /*whole*/) override {}

    /// Images are not exported.
    void WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                  const CDPoint* base, const CString& layer, CPen* pen,
                  CLineType2* lineType) override;

private:
    CLine& CurrentEdge();
};
