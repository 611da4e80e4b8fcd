// The library panel's buttons, 20 by 20. Their image lists take black as
// the transparent colour, so ' ' is black and nothing else is: add-row and
// add-column show a grid of cells with the new row or column marked and a
// plus; the preview's look button a strip of three pictograms on a light
// and on a dark background.

#include "resources/bitmaps.h"

namespace res::art {
namespace {

constexpr ArtColor BUTTON_COLORS[] = {
    {' ', 0x000000}, {'g', 0x808080}, {'w', 0xFFFFFF},
    {'y', 0x80FFFF}, {'r', 0x0000FF}, {'n', 0x00A000},
    {'d', 0x2B2B2B}, {'b', 0xD77800},
};

constexpr const char* ADD_ROW_ROWS[] = {
    "                    ",
    "  gggggggggggggggg  ",
    "  gwwwwgwwwwgwwwwg  ",
    "  gwwwwgwwwwgwwwwg  ",
    "  gwwwwgwwwwgwwwwg  ",
    "  gggggggggggggggg  ",
    "  gwwwwgwwwwgwwwwg  ",
    "  gwwwwgwwwwgwwwwg  ",
    "  gwwwwgwwwwgwwwwg  ",
    "  rrrrrrrrrrrrrrrr  ",
    "  ryyyyryyyyryyyyr  ",
    "  ryyyyryyyyryyyyr  ",
    "  ryyyyryyyyryyyyr  ",
    "  rrrrrrrrrrrrrrrr  ",
    "         nn         ",
    "         nn         ",
    "       nnnnnn       ",
    "       nnnnnn       ",
    "         nn         ",
    "         nn         ",
};
// The same picture turned on its side.
constexpr const char* ADD_COLUMN_ROWS[] = {
    "                    ",
    "                    ",
    " ggggggggrrrrr      ",
    " gwwwgwwwryyyr      ",
    " gwwwgwwwryyyr      ",
    " gwwwgwwwryyyr      ",
    " gwwwgwwwryyyr      ",
    " ggggggggrrrrr  nn  ",
    " gwwwgwwwryyyr  nn  ",
    " gwwwgwwwryyyrnnnnnn",
    " gwwwgwwwryyyrnnnnnn",
    " gwwwgwwwryyyr  nn  ",
    " ggggggggrrrrr  nn  ",
    " gwwwgwwwryyyr      ",
    " gwwwgwwwryyyr      ",
    " gwwwgwwwryyyr      ",
    " gwwwgwwwryyyr      ",
    " ggggggggrrrrr      ",
    "                    ",
    "                    ",
};
constexpr const char* PREVIEW_LOOK_ROWS[] = {
    "                    ",
    "                    ",
    "                    ",
    "  gggggggggggggggg  ",
    "  gwwwwwwwwwwwwwwg  ",
    "  gwrrrwnnnwbbbwwg  ",
    "  gwrrrwnnnwbbbwwg  ",
    "  gwrrrwnnnwbbbwwg  ",
    "  gwwwwwwwwwwwwwwg  ",
    "  gggggggggggggggg  ",
    "  gddddddddddddddg  ",
    "  gdrrrdnnndbbbddg  ",
    "  gdrrrdnnndbbbddg  ",
    "  gdrrrdnnndbbbddg  ",
    "  gddddddddddddddg  ",
    "  gggggggggggggggg  ",
    "                    ",
    "                    ",
    "                    ",
    "                    ",
};

}  // namespace

constexpr PixelArt ADD_ROW_BUTTON = {20, 20, ADD_ROW_ROWS, BUTTON_COLORS};
constexpr PixelArt ADD_COLUMN_BUTTON = {20, 20, ADD_COLUMN_ROWS, BUTTON_COLORS};
constexpr PixelArt PREVIEW_LOOK_BUTTON = {20, 20, PREVIEW_LOOK_ROWS, BUTTON_COLORS};
static_assert(wellFormed(ADD_ROW_BUTTON) && wellFormed(ADD_COLUMN_BUTTON) && wellFormed(PREVIEW_LOOK_BUTTON));

}  // namespace res::art
