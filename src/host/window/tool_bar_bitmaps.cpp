/*
 * Draws the tool-bar buttons as text, one character for each pixel, and files them in the resource
 * table. Each picture is 16 rows of 16 characters, and Coloured joins it with the palette that
 * gives the characters their colours. AddToolBarBitmaps stores the results under the command
 * numbers, where the buttons look for them.
 */
#include "host/window/tool_bar_bitmaps.h"

#include <array>

#include "host/window/resources.h"
#include "platform/windows/resources.h"

namespace host {
namespace {

using Picture = std::array<std::string_view, 16>;

// clang-format off
constexpr Picture kOpen = {
    "................",
    "................",
    ".#####..........",
    "#yyyyy#.........",
    "#yyyyyy######...",
    "#yyyyyyyyyyyy#..",
    "#yyyyyyyyyyyy#..",
    "#yy#############",
    "#yy#yyyyyyyyyyy#",
    "#y#yyyyyyyyyyy#.",
    "#y#yyyyyyyyyyy#.",
    "##yyyyyyyyyyy#..",
    "##yyyyyyyyyyy#..",
    ".############...",
    "................",
    "................",
};
// The white block at the top is the shutter of a floppy disk, and the one below is its label, with
// two dark lines of writing.
constexpr Picture kSave = {
    "................",
    ".############...",
    ".#bbwwwwwwbbb#..",
    ".#bbwwww#wbbbb#.",
    ".#bbwwww#wbbbb#.",
    ".#bbwwwwwwbbbb#.",
    ".#bbbbbbbbbbbb#.",
    ".#bbbbbbbbbbbb#.",
    ".#bwwwwwwwwwwb#.",
    ".#bw########wb#.",
    ".#bwwwwwwwwwwb#.",
    ".#bw########wb#.",
    ".#bwwwwwwwwwwb#.",
    ".#bwwwwwwwwwwb#.",
    ".##############.",
    "................",
};
// An arrow that points left and curls back underneath. It uses one colour only.
constexpr Picture kUndo = {
    "................",
    ".....b..........",
    "....bb..........",
    "...bbb..........",
    "..bbbbbbbbb.....",
    ".bbbbbbbbbbbb...",
    "..bbbbbbbbbbbb..",
    "...bbb.....bbb..",
    "....bb......bbb.",
    ".....b......bbb.",
    "............bbb.",
    "...........bbb..",
    ".......bbbbbbb..",
    ".......bbbbbb...",
    ".......bbbb.....",
    "................",
};
// The exact mirror image of kUndo, row by row: a b in column 5 there is in column 10 here, as 15 -
// 5 = 10. Change the two together, or the pair no longer matches.
constexpr Picture kRedo = {
    "................",
    "..........b.....",
    "..........bb....",
    "..........bbb...",
    ".....bbbbbbbbb..",
    "...bbbbbbbbbbbb.",
    "..bbbbbbbbbbbb..",
    "..bbb.....bbb...",
    ".bbb......bb....",
    ".bbb......b.....",
    ".bbb............",
    "..bbb...........",
    "..bbbbbbb.......",
    "...bbbbbb.......",
    ".....bbbb.......",
    "................",
};
// Four corner brackets around a white sheet. The picture is the same when mirrored either way, so
// a change in one corner belongs in all four.
constexpr Picture kFit = {
    "................",
    ".####......####.",
    ".##..........##.",
    ".#.#........#.#.",
    ".#............#.",
    "....bbbbbbbb....",
    "....bwwwwwwb....",
    "....bwwwwwwb....",
    "....bwwwwwwb....",
    "....bwwwwwwb....",
    "....bbbbbbbb....",
    ".#............#.",
    ".#.#........#.#.",
    ".##..........##.",
    ".####......####.",
    "................",
};
// Three strokes, each two pixels thick and 14 wide: solid, dashed as 4 + 1 + 4 + 1 + 4, and
// dash-dot as 5 + 1 + 2 + 1 + 5. This is the only picture that uses r.
constexpr Picture kLineTypes = {
    "................",
    "................",
    ".##############.",
    ".##############.",
    "................",
    "................",
    "................",
    ".bbbb.bbbb.bbbb.",
    ".bbbb.bbbb.bbbb.",
    "................",
    "................",
    "................",
    ".rrrrr.rr.rrrrr.",
    ".rrrrr.rr.rrrrr.",
    "................",
    "................",
};
// Three sliders, with a knob of 3 by 4 pixels at a different place on each track.
constexpr Picture kSettings = {
    "................",
    "....bbb.........",
    ".###bbb########.",
    "....bbb.........",
    "....bbb.........",
    "................",
    "..........bbb...",
    ".#########bbb##.",
    "..........bbb...",
    "..........bbb...",
    "................",
    "......bbb.......",
    ".#####bbb######.",
    "......bbb.......",
    "......bbb.......",
    "................",
};
// clang-format on

BitmapResource Coloured(const Picture& picture)
{
    // The dot has no entry, as it marks the pixels that no colour covers. A new character in a
    // picture needs an entry here. The compiler does not check the drawings: a row left out leaves
    // an empty string at the end of the array, and a row's width is not tested.
    return {{{'#', RGB(64, 64, 64)},
             {'w', kWhite},
             {'b', RGB(40, 100, 180)},
             {'r', RGB(200, 50, 50)},
             {'y', RGB(250, 210, 100)}},
            {picture.begin(), picture.end()}};
}

}  // namespace

void AddToolBarBitmaps(ResourceTable& table)
{
    // One entry for each command that MakeResources passes to Button, seven in all. Assigning
    // again under the same number would replace the picture.
    table.bitmaps[kOpenCommand] = Coloured(kOpen);
    table.bitmaps[kSaveCommand] = Coloured(kSave);
    table.bitmaps[kUndoCommand] = Coloured(kUndo);
    table.bitmaps[kRedoCommand] = Coloured(kRedo);
    table.bitmaps[kFitCommand] = Coloured(kFit);
    table.bitmaps[kLineTypesCommand] = Coloured(kLineTypes);
    table.bitmaps[kSettingsCommand] = Coloured(kSettings);
}

}  // namespace host
