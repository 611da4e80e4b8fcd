#pragma once
// The built-in colours and the default colour table of each depth.

#include <array>
#include <vector>

#include "platform/gdi/types.h"

// The 28 built-in colours (0x00BBGGRR). Entries 0..15 are the 16-colour
// default table and the palette cells; all 28 begin the 256-colour table.
constexpr std::array<gdi::ColorRef, 28> STANDARD_COLORS = {
    0x00000000, 0x00C0C0C0, 0x00808080, 0x000000FF, 0x00000080, 0x0000FFFF, 0x00008080,
    0x0000FF00, 0x00008000, 0x00FFFF00, 0x00808000, 0x00FF0000, 0x00800000, 0x00FF00FF,
    0x00800080, 0x00FFFFFF, 0x00408080, 0x0080FF00, 0x00404000, 0x00FFFF80, 0x00FF8000,
    0x00FF8080, 0x00804000, 0x008000FF, 0x00800040, 0x004080FF, 0x00004080, 0x00FFFFFF,
};

// The table a new image of this depth gets: black and white for 1 bit, the
// first 16 standard colours for 4 bits, the 28 standard colours padded with
// black to 256 entries for 8 bits, and no table above 8 bits.
std::vector<gdi::RgbQuad> defaultColorTable(int depth);
