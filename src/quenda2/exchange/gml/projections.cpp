/*
 * Holds the two PROJ coordinate systems that the map import converts between: geographic
 * coordinates, and one plane zone at a time. `ProjHolder::Define` builds a handle from a
 * definition string, and `ProjTransform` converts a point from one system to the other. Both
 * systems are single instances for the process, so changing the zone affects all later
 * conversions.
 */
#include "quenda2/exchange/gml/projections.h"

#include <array>
#include <utility>

#include "quenda2/core/host_link/host_functions.h"

namespace {

// Has the same ellipsoid and zero datum shift as the zones, so a conversion between them is purely
// a projection.
constexpr const char* kGeographicDefinition =
    "+init=epsg:4612 +proj=longlat +ellps=GRS80 +towgs84=0,0,0,0,0,0,0 +no_defs no_defs";

// Six decimals put an origin at 10, 20 or 50 minutes 3 cm from its true place. Maps that users have
// imported lie there, and new ones have to meet them.
constexpr const char* kZoneDefinition =
    "+init=epsg:%d +proj=tmerc +lat_0=%lf +lon_0=%lf +k=0.999900 +x_0=0 +y_0=0 +ellps=GRS80 "
    "+towgs84=0,0,0,0,0,0,0 +units=m +no_defs no_defs";

// The codes run on with the zones: zone 9 is 2443 + 9 - 1 = 2451.
constexpr int kEpsgCodeOfZone1 = 2443;

struct ZoneOrigin {
    double latitude;
    double longitudeDegrees;
    double longitudeMinutes;
};

constexpr std::array<ZoneOrigin, kLastPlaneZone> kZoneOrigins = {{
    {33, 129, 30}, {33, 131, 0},  {36, 132, 10}, {33, 133, 30}, {36, 134, 20},
    {36, 136, 0},  {36, 137, 10}, {36, 138, 30}, {36, 139, 50}, {40, 140, 50},
    {44, 140, 15}, {44, 142, 15}, {44, 144, 15}, {26, 142, 0},  {26, 127, 30},
    {26, 124, 0},  {26, 131, 0},  {20, 136, 0},  {26, 154, 0},
}};

}  // namespace

CString GetZoneProjString(int zone)
{
    // `at` throws for a zone outside the table. Zone 0 wraps round to a huge index and throws too.
    const ZoneOrigin& origin = kZoneOrigins.at(static_cast<std::size_t>(zone) - 1);
    return CString::Formatted(kZoneDefinition, kEpsgCodeOfZone1 + zone - 1, origin.latitude,
                              origin.longitudeDegrees + origin.longitudeMinutes / 60);
}

const char* ProjFileFinder(const char* name)
{
    // Static because the pointer returned has to outlive the call.
    static CString path;
    path = _GetAppPath() + name;
    return path;
}

void InitProjFinder()
{
    static bool isInstalled = false;
    if (!std::exchange(isInstalled, true))
        pj_set_finder(ProjFileFinder);
}

void ProjHolder::Define(const CString& definition)
{
    // Has to come before `pj_init_plus`, as "+init=epsg" makes PROJ look for a data file. A
    // refused definition leaves the handle null, and the one held before is freed.
    InitProjFinder();
    handle_.reset(pj_init_plus(definition));
}

CLatLonProj& CLatLonProj::Instance()
{
    static CLatLonProj instance;
    return instance;
}

void CLatLonProj::Init()
{
    Define(kGeographicDefinition);
}

CPlaneProj& CPlaneProj::Instance()
{
    static CPlaneProj instance;
    return instance;
}

bool CPlaneProj::SetZone(int zone)
{
    if (zone < 1 || zone > kLastPlaneZone)
        return false;
    // Selecting the current zone again costs nothing, unless its definition failed, when it is
    // tried once more.
    if (zone != zone_ || !GetHandle())
        Define(GetZoneProjString(zone));
    zone_ = zone;
    return true;
}

int ProjTransform(const CLatLonProj* source, const CPlaneProj* target, double* x, double* y,
                  double* z)
{
    // Converts one point in place. Both handles have to exist, which `gml::SelectZone` checks.
    return pj_transform(source->GetHandle(), target->GetHandle(), 1, 1, x, y, z);
}
