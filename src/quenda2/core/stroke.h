#pragma once

#include <memory>

#include "platform/base/object.h"
#include "platform/base/string.h"
#include "quenda2/core/geometry/point.h"
#include "quenda2/export.h"

class CDC;
class CDPArray;
class CLine;
class CLineType2;
class CMyObList;
class CPen;
class CStdioFile;
class CVect;
class CViewInfo;
class CWnd;
class OdDbDatabase;
template <class T>
class OdSmartPtr;
struct dxfLTypes;
struct LINE_DATA;

/// The answers of `CStroke::GetStrokeType`.
enum StrokeKind : UINT {
    kKindNone,  ///< A bare `CStroke`, a `CVect` or an end mark.
    kKindLine,
    kKindArc,
    kKindEllipse,
    kKindCurve,
    kKindText,
    kKindLeader,
    kKindDimension,
    kKindHatch,
    kKindPointMark,
    kKindBlock,
    kKindImage,
};

enum DrawMode : int { kDrawNormal, kDrawPreview, kDrawHighlighted };

/// The properties of `CStroke::GetProperty` and `SetProperty`.
enum StrokeProperty : UINT {
    kPropLineType,  ///< An index into the line-type table; negative for the layer's line type.
    kPropLayer,     ///< An index into the layer table.
    kPropScale,     ///< The denominator of the scale at which the object was drawn.
    kPropGroup,     ///< Objects with the same positive number form a group.
};

/// The line type of an object that takes its layer's.
constexpr int kByLayer = -1;

/// The sets of `CStroke::IsAreaKangaeruka`.
enum StrokeSet : int {
    kSetAll,
    kSetSelected,  ///< At the given level; at any level for 0.
    kSetAddedBy,   ///< By the given operation.
    kSetDeletedBy,
};

/// The base of every drawing object, and all that lists and the store know of one.
///
/// Positions are paper millimetres and angles radians. Every object, list or array that an
/// operation returns is new and belongs to the caller, with all it holds. The base class answers
/// each operation with a neutral result. Queries that are not const may bring an object's derived
/// data up to date.
///
/// `Offset` and `Copy` subtract their displacement; `Draw` adds it. With `whole` 0 a displacement
/// acts only on the points that are captured.
class QUENDA2_API CStroke : public CObject {
public:
    DECLARE_SERIAL(CStroke)

    /// Whether classes without a switch of their own offer snap points.
    static int bAbleSnap;
    /// Whether objects draw a square at each defining point.
    static int bShowVertex;
    /// The document version when there is no current view.
    static int current_version_use_for_ocx;
    /// The window that `GetDependLineTypeId` asks when there is no current view.
    static CWnd* viewpointer_use_for_ocx;

    static int IsShowVertex() { return bShowVertex; }
    static void SetShowVertex(int show) { bShowVertex = show; }
    static void SetViewPtr_forOCX(CWnd* view) { viewpointer_use_for_ocx = view; }

    /// Whether a drawing object lives at that address now. It reads nothing there.
    static bool IsAlive(const CObject* address);

    // Kept for the host; never stored.
    int Spare1 = -1;
    int Spare2 = -1;
    CString SpareText;

    /// Line type 0, layer 0, scale 100. It asks the host nothing.
    CStroke();
    CStroke(int lineType, int layer, int scale, int group);
    ~CStroke() override;

    /// The part that every object stores ahead of its own fields.
    void Serialize(CArchive& ar) override;

    // Properties

    /// 0 for an unknown property.
    int GetProperty(UINT property) const;
    /// Keeps the layer at 0 or above and the scale at 1 or above.
    virtual void SetProperty(UINT property, int value);
    /// Takes the line type, layer and scale that the current view has for new objects.
    virtual void SetProperty();
    /// Takes the four properties, the fill colour and the entity name.
    virtual void SetProperty(const CStroke* from);
    virtual void CopyData(const CStroke& from);
    /// The properties of the texts and marks inside a dimension or leader; -1 for other objects.
    virtual int Get2ndProperty(UINT property) const;
    virtual void Set2ndProperty(UINT property, int value);

    int GetLineType() const { return LineTypeId; }
    void SetLineType(int lineType) { LineTypeId = lineType; }
    int GetScale() const { return Scale; }
    void SetScale(int scale) { Scale = scale < 1 ? 1 : scale; }
    int GetGroupID() const { return GroupID; }
    void SetGroupID(int group) { GroupID = group; }
    CString GetEntName() const { return EntName; }
    void SetEntName(const CString& name) { EntName = name; }
    /// `kNoColor` for no fill, which is all that an object that is no polygon takes.
    COLORREF GetFillColor() const { return FillColor; }
    void SetFillColor(COLORREF colour);
    /// The line type that really applies: the layer's for one that is negative or not in the table.
    int GetDependLineTypeId() const;

    virtual UINT GetStrokeType() const;
    virtual int IsPolygon() const;
    virtual CString GetFontName() const;
    /// Mends what it can; returns 0 for an object that is not worth keeping.
    virtual int Correct();
    /// A place for a breakpoint.
    virtual void trace();

    // Selection and undo

    /// The level at which the object is selected, or 0.
    int GetSnap() const { return Snap; }
    /// Level 0 also lets go of the captured points.
    void SetSnap(int level);
    /// The object's place in the store when it was deleted.
    int GetIndex() const { return ListIndex; }
    void SetIndex(int index) { ListIndex = index; }
    /// The low 16 bits of the numbers of the operations that added and deleted the object, or 0.
    int GetAddID() const { return AddID; }
    int GetDelID() const { return DelID; }
    void SetAddID(int operation) { AddID = static_cast<WORD>(operation); }
    void SetDelID(int operation) { DelID = static_cast<WORD>(operation); }
    /// Whether the object belongs to a `StrokeSet`.
    int IsAreaKangaeruka(int set, int value) const;

    // Drawing. `view` is the window that is asked for pens, tables and the view transform.

    virtual void Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole);
    /// The previews of `Rot` and `Mirror`.
    virtual void DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole);
    virtual void DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int whole);
    /// The pass that goes before the outlines.
    virtual void Fill(CDC* dc, CWnd* view);
    /// Selects the object and draws it so; the other undoes both.
    void Hilight(CDC* dc, CWnd* view, int level);
    void CancelHilight(CDC* dc, CWnd* view);
    /// Selects the view's pen for the object; for a text, makes its colour the text colour too.
    void SelectPen(CDC* dc, CWnd* view, int mode) const;
    /// Both results are the host's, and null when it has none.
    CViewInfo* GetViewInfo(CWnd* view) const;
    CLineType2* GetLineTypeObj(CWnd* view) const;

    // Measuring and picking

    virtual CVect GetMinMax();
    virtual CDPoint GetMidPoint() const;
    /// The nearest point on the object. `hit` is 1 when there is one; `onSegment` says that it
    /// lies on the straight piece put into `segment`; `index` tells the part, by the class's rule.
    virtual CDPoint GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                                  CVect* segment, int& index);
    virtual CDPoint GetCutableNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                                   CVect* segment, int& index);
    /// The nearest defining point, and its index for `SetPoint`.
    virtual CDPoint GetOldPoint(const CDPoint* p, int& index, double& distance);
    /// Of the points that divide the object into equal `parts`, the one nearest to `p`.
    virtual CDPoint BunkatuP(double parts, const CDPoint* p) const;
    /// The point `distance` along the object; -1 when the class has none.
    virtual int GetOnlineAtDistance(double distance, CDPoint* out) const;
    virtual double GetLengthAtPoint(const CDPoint* p);
    /// Whether the class offers snap points at present.
    virtual int SnapFilter() const;
    virtual int IsStrokeCross(const CVect* segment, double tolerance) const;
    /// Whether the object lies in the region. With `whole` 0 a part is enough, and is captured.
    virtual int IsStrokeRgnRect(CVect* box, int whole);
    virtual int IsStrokeRgnPoly(CLine* polygon, int whole);
    /// The crossings with `other`; null or empty when there are none.
    virtual CDPArray* MakeCrossPointArray(CStroke* other);

    // Editing in place

    virtual void Offset(const CDPoint* displacement, int whole);
    virtual void Rot(const CDPoint* centre, double angle);
    virtual void Mirror(const CVect* axis);
    /// Scales about the origin.
    virtual void Stretch(double xFactor, double yFactor, int flag);
    virtual void SetPoint(int index, const CDPoint* p);
    /// Captures the defining point nearest to `p`, for dragging.
    virtual int SetPointCapture(const CDPoint* p);
    virtual void ResetPointCapture();
    /// Makes this object, a copy of `source`, its parallel: through a point, or at a distance.
    virtual void MakePara(CStroke* source, const CDPoint* through, CObject* reference,
                          const double* distance);

    // New objects from this one; null when the class has none to give

    virtual CStroke* Copy(const CDPoint* displacement) const;
    /// With `adapt` set, texts and marks change their size too.
    virtual CStroke* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const;
    /// The two halves at a vertex.
    virtual void MakeCut(int index, CStroke*& first, CStroke*& second);
    /// The pieces between `points`, which it puts in order.
    virtual CMyObList* Cut(CDPArray* points);
    /// The section at `p`.
    virtual CObject* SectionPicup(const CDPoint* p);
    /// The chord over `count` of the object's pieces from `index` on; null past the end.
    virtual CVect* GetVect(int index, int count) const;
    virtual CLine* GetEdgeLine();
    /// The closed band of that width round the object.
    virtual CLine* CreateHari(double width);
    /// The object as simpler ones: by default its edge line.
    virtual CMyObList* TransformIntoLines();

    // DXF

    /// Reads the entity that `keyword` names, up to the next one, whose name it leaves there.
    /// A negative result means that the object is to be discarded.
    virtual int SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword);
    /// Adds the object to the model space, a point p at (p - origin) * scale / unit + base. By
    /// default it writes the pieces of `TransformIntoLines`.
    virtual void WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                          const CDPoint* base, const CString& layer, CPen* pen,
                          CLineType2* lineType);
    /// Fills `data` with the attributes of the object's entity. Returns 1.
    int WriteDxfLayerAndLinetype(LINE_DATA* data, const CString& layer, CPen* pen, double scale,
                                 CLineType2* lineType) const;
    /// Puts the object on the layer of that export name, or else on the last one.
    void SetDxfLayer(dxfLTypes* tables, const CString& name);
    /// Gives the object a line type read from a file, which this call takes over; null is by layer.
    void SetLineType(dxfLTypes* tables, CLineType2* lineType);
    /// The DXF name of a pattern style; with `withCode` 1, as the two lines of its group.
    static CString GetLinTypeToDxf(int style, int withCode);
    static COLORREF GetLColorFromDxf(int index);
    static long GetRGBToDxf(UINT colour);

protected:
    /// For `CVect`, a value that comes and goes too often to be tracked by `IsAlive`.
    struct NeverListed {};
    explicit CStroke(NeverListed) : tracked_(false) {}

    int LayerIndex = 0;
    int Snap = 0;
    int ListIndex = 0;
    WORD AddID = 0;
    WORD DelID = 0;
    int GroupID = 0;
    int LineTypeId = 0;
    int Scale = 100;
    COLORREF FillColor = kNoColor;
    CString EntName;

private:
    int ResolveLineType(int lineType, CWnd* view) const;

    bool tracked_ = true;
};

/// A copy in the same place. `T` is the object's class or one of its bases.
template <class T>
std::unique_ptr<T> CopyOf(const T& stroke)
{
    return std::unique_ptr<T>(static_cast<T*>(stroke.Copy(&kOrigin)));
}
