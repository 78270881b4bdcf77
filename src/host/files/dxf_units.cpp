/*
 * Converts between DXF unit codes and millimetres by searching one table, and changes the
 * library's own unit setting for the length of a scope.
 */
#include "host/files/dxf_units.h"

#include "quenda2/core/geometry/geometry.h"

namespace host {
namespace {

struct Unit {
    int code;
    double millimetres;
};

constexpr Unit kUnits[] = {
    {1, 25.4},        // inch
    {2, 304.8},       // foot
    {3, 1'609'344},   // mile
    {4, 1},           // millimetre
    {5, 10},          // centimetre
    {6, 1000},        // metre
    {7, 1'000'000},   // kilometre
    {8, 0.0000254},   // microinch
    {9, 0.0254},      // mil
    {10, 914.4},      // yard
    {11, 0.0000001},  // angstrom
    {12, 0.000001},   // nanometre
    {13, 0.001},      // micrometre
    {14, 100},        // decimetre
    {15, 10'000},     // decametre
    {16, 100'000},    // hectometre
};

}  // namespace

std::optional<double> MillimetresOfUnit(int unitCode)
{
    for (const Unit& unit : kUnits) {
        if (unit.code == unitCode)
            return unit.millimetres;
    }
    return std::nullopt;
}

int UnitCodeOf(double millimetres)
{
    for (const Unit& unit : kUnits) {
        // The match is exact: 25.4 gives 1, while 25.4001 matches no entry and gives 0.
        if (unit.millimetres == millimetres)
            return unit.code;
    }
    return 0;
}

// The old unit is read before the body sets the new one. Nested scopes thus restore their units in
// turn, the innermost first.
ScopedDxfUnit::ScopedDxfUnit(double millimetres) : saved_(_dxf_mm_m())
{
    _set_dxf_mm_m(millimetres);
}

ScopedDxfUnit::~ScopedDxfUnit()
{
    _set_dxf_mm_m(saved_);
}

}  // namespace host
