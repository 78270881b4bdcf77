// The neutral answers of an object that does not support an operation.

#include "quenda2/core/geometry/vect.h"
#include "quenda2/core/stroke.h"

int CStroke::Get2ndProperty(UINT) const
{
    // The value equals `kByLayer`, so a caller that asks for the line type cannot tell from it
    // alone whether the object has second properties.
    return -1;
}

void CStroke::Set2ndProperty(UINT, int) {}

UINT CStroke::GetStrokeType() const
{
    return kKindNone;
}

int CStroke::IsPolygon() const
{
    return 0;
}

CString CStroke::GetFontName() const
{
    return {};
}

void CStroke::trace() {}

void CStroke::Draw(CDC*, CWnd*, int, const CDPoint*, int) {}

void CStroke::DrawRot(CDC*, CWnd*, const CDPoint*, double, int) {}

void CStroke::DrawMirror(CDC*, CWnd*, const CVect*, int) {}

void CStroke::Fill(CDC*, CWnd*) {}

CVect CStroke::GetMinMax()
{
    // The box covers everything rather than nothing, so a test against it does not rule out an
    // object whose class gives no extent. Joined with other boxes, it swallows them.
    return {-kFarAway, -kFarAway, kFarAway, kFarAway};
}

CDPoint CStroke::GetMidPoint() const
{
    return kOrigin;
}

CDPoint CStroke::GetOnlineNear(const CDPoint* p, int&, double&, int&, CVect*, int&)
{
    // The point comes back as its own nearest one and the results stay untouched, so `hit` has to
    // be 0 before the call for a miss to read as one.
    return *p;
}

CDPoint CStroke::GetCutableNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                                CVect* segment, int& index)
{
    // The call is virtual, so a class that overrides only `GetOnlineNear` is answered by its own
    // version here too.
    return GetOnlineNear(p, hit, distance, onSegment, segment, index);
}

CDPoint CStroke::GetOldPoint(const CDPoint* p, int&, double&)
{
    return *p;
}

CDPoint CStroke::BunkatuP(double, const CDPoint* p) const
{
    return *p;
}

int CStroke::GetOnlineAtDistance(double, CDPoint*) const
{
    // `out` is not written, so the result has to be looked at before the point.
    return -1;
}

double CStroke::GetLengthAtPoint(const CDPoint*)
{
    return 0;
}

int CStroke::SnapFilter() const
{
    return bAbleSnap;
}

int CStroke::IsStrokeCross(const CVect*, double) const
{
    return 0;
}

int CStroke::IsStrokeRgnRect(CVect*, int)
{
    return 0;
}

int CStroke::IsStrokeRgnPoly(CLine*, int)
{
    return 0;
}

CDPArray* CStroke::MakeCrossPointArray(CStroke*)
{
    return nullptr;
}

void CStroke::Offset(const CDPoint*, int) {}

void CStroke::Rot(const CDPoint*, double) {}

void CStroke::Mirror(const CVect*) {}

void CStroke::Stretch(double, double, int) {}

void CStroke::SetPoint(int, const CDPoint*) {}

int CStroke::SetPointCapture(const CDPoint*)
{
    return 0;
}

void CStroke::ResetPointCapture() {}

void CStroke::MakePara(CStroke*, const CDPoint*, CObject*, const double*) {}

CStroke* CStroke::Copy(const CDPoint*) const
{
    // `CopyOf` turns this into an empty pointer, so its callers have to expect one for a class
    // without a copy.
    return nullptr;
}

CStroke* CStroke::CopyMagnify(CDPoint, const CDPoint*, int) const
{
    return nullptr;
}

void CStroke::MakeCut(int, CStroke*& first, CStroke*& second)
{
    // Both are cleared, whatever they held before the call.
    first = second = nullptr;
}

CMyObList* CStroke::Cut(CDPArray*)
{
    return nullptr;
}

CObject* CStroke::SectionPicup(const CDPoint*)
{
    return nullptr;
}

CVect* CStroke::GetVect(int, int) const
{
    return nullptr;
}

CLine* CStroke::GetEdgeLine()
{
    return nullptr;
}

CLine* CStroke::CreateHari(double)
{
    return nullptr;
}

int CStroke::SetFromDxf(CStdioFile*, dxfLTypes*, CString&)
{
    // Neither the file nor the keyword has moved on, so a loop over entities has to advance by
    // itself.
    return -1;
}
