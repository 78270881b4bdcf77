#pragma once

#include <optional>

namespace host {

/// The millimetres of the unit that `$INSUNITS` names; none for a drawing without units.
std::optional<double> MillimetresOfUnit(int unitCode);
/// The `$INSUNITS` of the unit of that many millimetres; 0 when there is none.
int UnitCodeOf(double millimetres);

/// Makes `millimetres` the unit of the library's DXF readers and writers for a scope.
class ScopedDxfUnit {
public:
    explicit ScopedDxfUnit(double millimetres);
    ~ScopedDxfUnit();
    ScopedDxfUnit(const ScopedDxfUnit&) = delete;
    ScopedDxfUnit& operator=(const ScopedDxfUnit&) = delete;

private:
    double saved_;
};

}  // namespace host
