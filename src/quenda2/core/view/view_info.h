#pragma once

#include "platform/base/device_geometry.h"
#include "quenda2/core/geometry/point.h"

class CPaperSpec;
class CUserFieldArray;
class CVect;
struct Extent;

/// The values of `CViewInfo::DcType`. Any other value is the screen too.
enum DeviceKind : UINT {
    kDeviceScreen,   ///< Pixels with y downwards, zoomed and scrolled.
    kDevicePrinter,  ///< 0.1 mm from the centre of the sheet with y upwards, times `PrintScale`.
    kDeviceYDown,    ///< 0.1 mm from the paper's origin with y downwards.
    kDeviceYUp,      ///< 0.1 mm from the paper's origin with y upwards.
};

/// Maps paper millimetres to the units of one device, and to metres in the real world.
///
/// The host keeps one for each view and owns what the pointers point to. A missing origin counts as
/// (0, 0). Device coordinates beyond the range of int saturate.
class QUENDA2_API CViewInfo {
public:
    /// The unit of every device but the screen is 0.1 mm.
    static constexpr double kUnitsPerMm = 10;
    /// Tells `SetScrollPosition` to leave a coordinate alone.
    static constexpr int kKeepScroll = -99999;

    /// In pixels.
    CSize ClientSize;
    /// The paper point at the lower-left corner of the client area.
    CDPoint Origin;
    /// Pixels per paper millimetre on the screen.
    double ZoomRate = 0;
    /// The active sheet.
    CPaperSpec* Paper = nullptr;
    /// The denominator of the drawing scale.
    double Scale = 1;
    double PrintScale = 1;
    UINT DcType = kDeviceScreen;
    /// Carried for the host.
    int PenPlotter = 0;
    /// The paper point that lies at `RealOrigin` in the real world.
    CDPoint* PaperOrigin = nullptr;
    CDPoint* RealOrigin = nullptr;

    CPoint PapToView(double x, double y) const
    {
        if (MapsToTenths())
            return PapToTenths(x, y);
        return {TruncateToInt((x - Origin.x) * ZoomRate),
                TruncateToInt(ClientSize.cy - (y - Origin.y) * ZoomRate)};
    }
    CPoint PapToView(const CDPoint& p) const { return PapToView(p.x, p.y); }
    CPoint PapToView(const CDPoint* p) const { return PapToView(*p); }
    /// The ordered rectangle of the two ends.
    CRect PapToView(const CVect* v) const;
    /// The inverse for the screen, whatever `DcType` is.
    CDPoint ViewToPap(const CPoint* p) const;
    /// The box on the paper that `area` of this kind of device shows. Everything, when the mapping
    /// has no inverse.
    Extent PaperUnder(const CRect& area) const;
    /// Device units per paper millimetre on this kind of device.
    double UnitsPerMm() const;

    CDPoint PapToReal(double x, double y) const;
    CDPoint RealToPap(double x, double y) const;
    CPoint RealToView(double x, double y) const { return PapToView(RealToPap(x, y)); }
    CDPoint ViewToReal(const CPoint* p) const;

    // Fitting centres a box in the client area, which it fills to 95 %. Nothing is fitted into a
    // client area of no size.

    /// Takes the client size and fits the active sheet, if there is one.
    void InitZoom(CSize size);
    /// Takes the client size and fits all the sheets, if there are any.
    void InitZoomAllField(CSize size, const CUserFieldArray* sheets);
    void ZoomModelArea(CDPoint lowerLeft, CDPoint upperRight);
    /// Keeps the paper point under `at` where it is.
    void Zoom(double factor, CPoint at);

    /// In scroll units: 2000 to the width or height of the active sheet, with y downwards.
    CPoint GetScrollPosition() const;
    /// Returns the new `Origin`.
    CDPoint SetScrollPosition(int x, int y);
    /// The size of the client area in paper millimetres.
    CDPoint GetScrollRanges() const;

    UINT GetDcType() const { return DcType; }
    void SetDcType(UINT kind) { DcType = kind; }
    int GetPenPlotter() const { return PenPlotter; }
    void SetPenPlotter(int on) { PenPlotter = on; }
    double GetPrintScale() const { return PrintScale; }
    void SetPrintScale(double scale) { PrintScale = scale; }

private:
    bool MapsToTenths() const { return DcType >= kDevicePrinter && DcType <= kDeviceYUp; }
    CPoint PapToTenths(double x, double y) const;
    void Fit(const CDPoint& corner, double width, double height);
};
