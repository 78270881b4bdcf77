// Covering a hatch's boundary with the tile of a pattern.

#include <cmath>
#include <optional>

#include "platform/base/numbers.h"
#include "quenda2/document/clipper.h"
#include "quenda2/objects/block/members.h"
#include "quenda2/objects/hatch/hatch.h"
#include "quenda2/progress/progress_dialog.h"
#include "quenda2/resources/host_resource_ids.h"

namespace {

enum class TilePlace { kOutside, kCrossing, kInside };

// Sorts the tiles so that only those on the outline pay for clipping. In doubt kCrossing is the
// harmless answer, since clipping then decides what stays.
TilePlace CrossCheckRectToPoly(const Extent& rect, planar::Region& polygon, const Extent& polyBox)
{
    // A polygon that lies within the rectangle need not touch its sides, and the corner test below
    // would then call the tile outside. With a rectangle from 0 to 10 and a polygon from 2 to 5,
    // that part of the pattern would be lost.
    if (rect.minX <= polyBox.minX && rect.minY <= polyBox.minY && rect.maxX >= polyBox.maxX &&
        rect.maxY >= polyBox.maxY)
        return TilePlace::kCrossing;
    const CDPoint corners[] = {{rect.minX, rect.minY},
                               {rect.maxX, rect.minY},
                               {rect.maxX, rect.maxY},
                               {rect.minX, rect.maxY}};
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        if (!polygon.ContactsOf({corners[i], corners[(i + 1) % std::size(corners)]}).empty())
            return TilePlace::kCrossing;
    }
    // The outline stays clear of the rectangle, so one corner speaks for all of it.
    return polygon.Locate(corners[0]) == planar::Region::Place::kOutside ? TilePlace::kOutside
                                                                         : TilePlace::kInside;
}

/// The tiles that cover a box from its lower left corner, row by row.
struct TileGrid {
    Extent box;
    CDPoint size;
    int columns;
    int rows;

    /// Nothing when the size is unsound, or tiles of that weight would be too many.
    static std::optional<TileGrid> Over(const Extent& box, const CDPoint& size, double weight)
    {
        if (box.IsEmpty() || !IsFinite(size) || !(size.x > 0 && size.y > 0))
            return std::nullopt;
        const double columns = std::ceil((box.maxX - box.minX) / size.x);
        const double rows = std::ceil((box.maxY - box.minY) / size.y);
        // A tile lighter than one line counts as one, so the number of tiles itself stays within
        // `kMaxLines` too.
        const double linesEach = std::max(weight / members::kWeightOfALine, 1.0);
        // Compared as doubles, before anything becomes an int, so that a huge grid is refused here
        // and cannot overflow in `Count`.
        if (!(columns * rows * linesEach <= CHatch::kMaxLines))
            return std::nullopt;
        return TileGrid{box, size, TruncateToInt(columns), TruncateToInt(rows)};
    }

    int Count() const { return columns * rows; }

    Extent At(int index) const
    {
        // With 3 columns, index 4 is column 1 of row 1: for a box at (0, 0) and tiles of 10 by 10
        // it spans 10 to 20 both ways.
        const int row = index / columns;
        const CDPoint corner = CDPoint(box.minX, box.minY) + size * CDPoint(index % columns, row);
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
};

/// What the tile adds to the hatch when it lies at `rect`.
OwnedList PiecesAt(const Extent& rect, const CMyObList& tile, Clipper& clipper, const Extent& box)
{
    const TilePlace place = CrossCheckRectToPoly(rect, clipper.Region(), box);
    if (place == TilePlace::kOutside)
        return {};
    OwnedList placed = members::Copied(tile, {-rect.minX, -rect.minY});
    if (place == TilePlace::kInside)
        return placed;
    for (CStroke* object : placed)
        clipper.Clip(*object);
    // Empties the shared clipper, so that no part is carried over into the next tile.
    return clipper.TakeKept();
}

}  // namespace

CHatch::Outcome CHatch::LayTiles(const CMyObList& tile, const CDPoint& size, const CDPoint& shift,
                                 double scale, bool showProgress)
{
    const std::unique_ptr<CLine> outline = Outline();
    const Extent box = Extent::Of(outline->GetMinMax());
    // A negative size times a negative scale would pass for a sound size, so the scale is tested
    // by itself as well.
    const std::optional<TileGrid> grid = TileGrid::Over(box, size * scale, members::WeightOf(tile));
    if (!(scale > 0) || !grid)
        return Outcome::kRefused;

    CProgressDlg dialog(kHatchProgressString);
    const bool isShown = showProgress && dialog.Create();
    if (isShown) {
        dialog.SetStatus("ﾊﾟﾀｰﾝ・ﾊｯﾁ 作成中..."_sjis);
        dialog.SetRange(0, grid->Count());
        dialog.SetPos(0);
    }

    // Moved before it is scaled, so the shift is in the pattern's own units: a shift of 2 at scale
    // 3 moves the tile by 6.
    const OwnedList scaled =
        members::Magnified(*members::Copied(tile, -shift), {scale, scale}, kOrigin, 1);
    Clipper clipper(*outline);
    OwnedList pieces;
    for (int index = 0; index < grid->Count(); ++index) {
        if (isShown && dialog.CheckCancelButton())
            return Outcome::kLeftEmpty;
        pieces.Append(PiecesAt(grid->At(index), *scaled, clipper, box));
        if (isShown)
            dialog.SetPos(index + 1);
    }
    // Handed over only at the end, so that cancelling leaves `HatchLines` as it was.
    pieces.MoveTo(*HatchLines);
    return Outcome::kDone;
}
