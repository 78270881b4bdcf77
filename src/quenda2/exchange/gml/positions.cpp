/*
 * Reads latitudes and longitudes from the text of GML elements and projects them to metres.
 * `ParsePairs` is strict and gives up the whole text at one bad field; `ParsePositionList` then
 * falls back on reading line by line. `Project` uses the zone last chosen with `SelectZone`, which
 * must have succeeded before. That choice lives in the shared projection objects and so holds for
 * the whole process.
 */
#include "quenda2/exchange/gml/positions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/numbers.h"
#include "quenda2/core/geometry/constants.h"
#include "quenda2/exchange/gml/projections.h"

namespace gml {
namespace {

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

/// Removes the first field from `text` and returns it; empty when there is none.
std::string_view TakeField(std::string_view& text)
{
    // " 35.1 139.2" returns "35.1" and leaves " 139.2". Both are views into the caller's
    // characters, with nothing copied.
    const auto* first = std::ranges::find_if_not(text, IsWhiteSpace);
    const auto* last = std::find_if(first, text.end(), IsWhiteSpace);
    text = {last, text.end()};
    return {first, last};
}

/// A field that is wholly a finite number, such as "35.7" or "+1.5e1", and not "35,7" or "35.7x".
std::optional<double> ReadNumber(std::string_view field)
{
    // `from_chars` takes no leading plus. The one in "+-5" stays, so that the field is refused and
    // not read as -5.
    if (field.starts_with('+') && !field.starts_with("+-"))
        field.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // `from_chars` also accepts "inf" and "nan", hence the test for finiteness.
    if (field.empty() || error != std::errc() || end != field.data() + field.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// No plane zone lies near either zero line.
bool IsPlausible(const Position& position)
{
    // The limit on latitude also catches a swapped pair such as "139 35".
    return position.latitude != 0 && position.longitude != 0 && std::abs(position.latitude) <= 90;
}

/// Empty unless all of the text is positions.
std::vector<Position> ParsePairs(std::string_view text)
{
    std::vector<Position> positions;
    for (std::string_view field = TakeField(text); !field.empty(); field = TakeField(text)) {
        const std::optional<double> latitude = ReadNumber(field);
        // With an odd number of fields the last longitude is empty, which is no number, so "35 139
        // 36" gives nothing at all.
        const std::optional<double> longitude = ReadNumber(TakeField(text));
        if (!latitude || !longitude || !IsPlausible({*latitude, *longitude}))
            return {};
        positions.push_back({*latitude, *longitude});
    }
    return positions;
}

std::vector<Position> ParseSoundLines(std::string_view text)
{
    std::vector<Position> positions;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further line break the end is the text's size, and the `start` that follows
        // ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // Of the lines "35 139", "35.1" and "35.2 139.2" the first and third are kept.
        for (const Position& position : ParsePairs(text.substr(start, end - start)))
            positions.push_back(position);
        start = end + 1;
    }
    return positions;
}

}  // namespace

std::optional<Position> ParsePosition(std::string_view text)
{
    const std::vector<Position> positions = ParsePairs(text);
    return positions.size() == 1 ? std::optional(positions.front()) : std::nullopt;
}

std::vector<Position> ParsePositionList(std::string_view text)
{
    // The whole text goes first because a pair may be split over two lines, which reading by line
    // would lose.
    std::vector<Position> positions = ParsePairs(text);
    if (positions.empty())
        return ParseSoundLines(text);
    return positions;
}

bool SelectZone(int zoneIndex)
{
    CPlaneProj& plane = CPlaneProj::Instance();
    // Index 0 is zone 1. Adding 1 to the largest `int` saturates, and `SetZone` then refuses it.
    // The handles are tested as well, since `SetZone` succeeds even when PROJ has refused the
    // definition.
    return plane.SetZone(SaturatingAdd(zoneIndex, 1)) && plane.GetHandle() &&
           CLatLonProj::Instance().GetHandle();
}

std::optional<CDPoint> Project(const Position& position)
{
    // PROJ wants radians, with longitude as x.
    double x = ToRadians(position.longitude);
    double y = ToRadians(position.latitude);
    double z = 0;
    if (ProjTransform(&CLatLonProj::Instance(), &CPlaneProj::Instance(), &x, &y, &z) != 0)
        return std::nullopt;
    return CDPoint(x, y);
}

}  // namespace gml
