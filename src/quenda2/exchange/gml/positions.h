#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "quenda2/core/geometry/point.h"

namespace gml {

/// In degrees.
struct Position {
    double latitude;
    double longitude;
};

/// The text of a "pos": a latitude and a longitude.
std::optional<Position> ParsePosition(std::string_view text);

/// The text of a "posList": latitudes and longitudes in turn, parted by any white space. When they
/// do not pair up, the lines of the text that do are taken.
std::vector<Position> ParsePositionList(std::string_view text);

/// Chooses the plane zone of `Project`, counted from 0. False when there is no such zone, or PROJ
/// cannot provide it.
bool SelectZone(int zoneIndex);

/// Metres east and north in the plane zone; nothing for a position that the zone cannot hold.
std::optional<CDPoint> Project(const Position& position);

}  // namespace gml
