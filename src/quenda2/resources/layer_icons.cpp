#include "quenda2/resources/layer_icons.h"

#include "quenda2/resources/resource_ids.h"

namespace {

constexpr COLORREF kOutline = RGB(56, 56, 56);
constexpr COLORREF kMetal = RGB(190, 190, 196);

BitmapResource Bulb(COLORREF glass, COLORREF gleam)
{
    return {{{'#', kOutline}, {'o', glass}, {'+', gleam}, {'=', kMetal}},
            {
                "................",
                ".....######.....",
                "....#oooooo#....",
                "...#oo++oooo#...",
                "...#o++ooooo#...",
                "...#o+oooooo#...",
                "...#oooooooo#...",
                "...#oooooooo#...",
                "....#oooooo#....",
                ".....#oooo#.....",
                ".....#oooo#.....",
                ".....######.....",
                ".....#====#.....",
                ".....#====#.....",
                "......####......",
                "................",
            }};
}

BitmapResource Pencil()
{
    return {{{'#', kOutline}, {'o', RGB(60, 160, 80)}, {'+', RGB(245, 215, 165)}, {'=', kMetal}},
            {
                "................",
                "...........##...",
                "..........#==#..",
                ".........#====#.",
                "........#oo===#.",
                ".......#oooo=#..",
                "......#ooooo#...",
                ".....#ooooo#....",
                "....#ooooo#.....",
                "...#ooooo#......",
                "..#+oooo#.......",
                "..#++oo#........",
                ".##+++#.........",
                ".#####..........",
                ".###............",
                "................",
            }};
}

BitmapResource Padlock()
{
    return {{{'#', kOutline}, {'o', RGB(230, 140, 40)}, {'=', kMetal}},
            {
                "................",
                ".....######.....",
                "....#======#....",
                "...#==####==#...",
                "...#=#....#=#...",
                "...#=#....#=#...",
                "...#=#....#=#...",
                "..############..",
                "..#oooooooooo#..",
                "..#oooo##oooo#..",
                "..#ooo####ooo#..",
                "..#oooo##oooo#..",
                "..#oooo##oooo#..",
                "..#oooooooooo#..",
                "..############..",
                "................",
            }};
}

}  // namespace

std::map<UINT, BitmapResource> LayerIcons()
{
    return {
        {kVisibleIcon, Bulb(RGB(255, 220, 40), RGB(255, 250, 200))},
        {kHiddenIcon, Bulb(RGB(96, 108, 132), RGB(136, 148, 170))},
        {kEditableIcon, Pencil()},
        {kLockedIcon, Padlock()},
    };
}
