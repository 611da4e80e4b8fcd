// The library panel's add-row and add-column buttons, 20 by 20. Their image
// lists take black as the transparent colour, so ' ' is black and nothing
// else is: a grid of cells with the new row or column marked and a plus.

#include "resources/bitmaps.h"

namespace res::art {
namespace {

constexpr ArtColor BUTTON_COLORS[] = {
    {' ', 0x000000}, {'g', 0x808080}, {'w', 0xFFFFFF},
    {'y', 0x80FFFF}, {'r', 0x0000FF}, {'n', 0x00A000},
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

}  // namespace

constexpr PixelArt ADD_ROW_BUTTON = {20, 20, ADD_ROW_ROWS, BUTTON_COLORS};
constexpr PixelArt ADD_COLUMN_BUTTON = {20, 20, ADD_COLUMN_ROWS, BUTTON_COLORS};
static_assert(wellFormed(ADD_ROW_BUTTON) && wellFormed(ADD_COLUMN_BUTTON));

}  // namespace res::art
