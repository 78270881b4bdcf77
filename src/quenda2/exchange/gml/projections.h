#pragma once

#include <memory>

#include "platform/base/string.h"
#include "platform/projection/projection.h"

/// The Japanese plane rectangular coordinate system has the zones 1 to this.
constexpr int kLastPlaneZone = 19;

/// PROJ's definition of a plane zone, which has to exist.
CString GetZoneProjString(int zone);

/// The path that the data file `name` has in the folder of the host's executable. It is valid until
/// the next call.
const char* ProjFileFinder(const char* name);
/// Has PROJ look there first. Only the first call does anything.
void InitProjFinder();

/// Owns a coordinate system of PROJ.
class ProjHolder {
public:
    /// Null when PROJ has refused the definition.
    projPJ GetHandle() const { return handle_.get(); }

protected:
    void Define(const CString& definition);

private:
    std::unique_ptr<Projection, decltype(&pj_free)> handle_{nullptr, pj_free};
};

/// Latitude and longitude in JGD2000.
class CLatLonProj : public ProjHolder {
public:
    /// That of the process. It is made on first use, so a host that imports no map never starts
    /// PROJ.
    static CLatLonProj& Instance();

    CLatLonProj() { Init(); }
    void Init();
};

/// A plane zone; zone 1 at first.
class CPlaneProj : public ProjHolder {
public:
    /// That of the process, made on first use.
    static CPlaneProj& Instance();

    CPlaneProj() { SetZone(1); }
    /// False, and nothing changes, when there is no such zone.
    bool SetZone(int zone);

private:
    int zone_ = 0;
};

/// Turns longitude `x` and latitude `y`, in radians, into metres east and north. Returns 0, or else
/// PROJ's error.
int ProjTransform(const CLatLonProj* source, const CPlaneProj* target, double* x, double* y,
                  double* z);
