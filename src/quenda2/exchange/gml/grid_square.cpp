#include "quenda2/exchange/gml/grid_square.h"

#include "platform/base/numbers.h"

namespace {

constexpr int kFirstLevelLength = 4;
constexpr int kSecondLevelLength = 6;
constexpr int kThirdLevelLength = 9;

// A first-level square is this high and one degree wide. It has 8 by 8 second-level squares, and
// each of those 10 by 10 third-level ones.
constexpr double kFirstLevelHeight = 2.0 / 3;
constexpr double kWesternmostLongitude = 100;

}  // namespace

bool MeshCodeToLatLon(const CString& code, double* latitude, double* longitude)
{
    const int length = code.GetLength();
    if (length != kFirstLevelLength && length != kSecondLevelLength && length != kThirdLevelLength)
        return false;

    // Digits beyond the end of a shorter code read as 0.
    const CString digits = length == kThirdLevelLength ? code.Left(4) + code.Mid(5) : code;
    const auto number = [&](int first, int count) {
        return ParseInt(digits.Mid(first, count).View());
    };
    *latitude = number(0, 2) * kFirstLevelHeight + number(4, 1) * (kFirstLevelHeight / 8) +
                number(6, 1) * (kFirstLevelHeight / 80);
    *longitude =
        kWesternmostLongitude + number(2, 2) + number(5, 1) / 8.0 + number(7, 1) * (1.0 / 80);
    return true;
}
