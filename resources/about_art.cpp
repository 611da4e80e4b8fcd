// The About box picture, 66 by 66: a sheet of magnified pixels with a heart
// being drawn and the pencil that draws it.

#include "resources/bitmaps.h"

namespace res::art {
namespace {

// The background is the dialog face grey, so the picture sits in the box
// without a visible edge.
constexpr ArtColor ABOUT_COLORS[] = {
    {'.', 0xC0C0C0}, {'g', 0x808080}, {'w', 0xFFFFFF}, {'k', 0x000000},
    {'s', 0xA0A0A0},           {'S', 0xE0E0E0}, {'R', 0x0000E0}, {'P', 0x6060FF},
    {'e', 0x8CC8F0},           {'o', 0x0096C8}, {'y', 0x00DCFF}, {'Y', 0x96F5FF},
    {'p', 0xA080F0},
};

// One character is one pixel, so each row must stay 66 characters long and use only letters listed
// in ABOUT_COLORS. The sheet covers rows and columns 2 to 47; its shadow is that square moved 3
// right and 3 down, so g shows at 48 to 50. Seven cells of 5 pixels and eight grid lines take 7 *
// 5 + 8 = 43 pixels, 4 to 46, and cell n starts at 5 + 6n. The pencil point at row 42, column 25
// lies in cell 3 (23 to 27) of the bottom row, the one the heart still lacks. The pencil reaches
// row 65, leaving no margin below.
constexpr const char* ABOUT_ROWS[] = {
    "..................................................................",
    "..................................................................",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk..................",
    "..kwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwk..................",
    "..kwsssssssssssssssssssssssssssssssssssssssssssk..................",
    "..kwswwwwwsRRRRRsRRRRRswwwwwsRRRRRsRRRRRswwwwwskggg...............",
    "..kwswwwwwsRPPRRsRPPRRswwwwwsRPPRRsRPPRRswwwwwskggg...............",
    "..kwswwwwwsRPRRRsRPRRRswwwwwsRPRRRsRPRRRswwwwwskggg...............",
    "..kwswwwwwsRRRRRsRRRRRswwwwwsRRRRRsRRRRRswwwwwskggg...............",
    "..kwswwwwwsRRRRRsRRRRRswwwwwsRRRRRsRRRRRswwwwwskggg...............",
    "..kwssssssssssssssssssssssssssssssssssssssssssskggg...............",
    "..kwsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRskggg...............",
    "..kwsRPPRRsRPPRRsRPPRRsRPPRRsRPPRRsRPPRRsRPPRRskggg...............",
    "..kwsRPRRRsRPRRRsRPRRRsRPRRRsRPRRRsRPRRRsRPRRRskggg...............",
    "..kwsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRskggg...............",
    "..kwsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRskggg...............",
    "..kwssssssssssssssssssssssssssssssssssssssssssskggg...............",
    "..kwsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRskggg...............",
    "..kwsRPPRRsRPPRRsRPPRRsRPPRRsRPPRRsRPPRRsRPPRRskggg...............",
    "..kwsRPRRRsRPRRRsRPRRRsRPRRRsRPRRRsRPRRRsRPRRRskggg...............",
    "..kwsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRskggg...............",
    "..kwsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRskggg...............",
    "..kwssssssssssssssssssssssssssssssssssssssssssskggg...............",
    "..kwsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRskggg...............",
    "..kwsRPPRRsRPPRRsRPPRRsRPPRRsRPPRRsRPPRRsRPPRRskggg...............",
    "..kwsRPRRRsRPRRRsRPRRRsRPRRRsRPRRRsRPRRRsRPRRRskggg...............",
    "..kwsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRskggg...............",
    "..kwsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRskggg...............",
    "..kwssssssssssssssssssssssssssssssssssssssssssskggg...............",
    "..kwswwwwwsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRswwwwwskggg...............",
    "..kwswwwwwsRPPRRsRPPRRsRPPRRsRPPRRsRPPRRswwwwwskggg...............",
    "..kwswwwwwsRPRRRsRPRRRsRPRRRsRPRRRsRPRRRswwwwwskggg...............",
    "..kwswwwwwsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRswwwwwskggg...............",
    "..kwswwwwwsRRRRRsRRRRRsRRRRRsRRRRRsRRRRRswwwwwskggg...............",
    "..kwssssssssssssssssssssssssssssssssssssssssssskggg...............",
    "..kwswwwwwswwwwwsRRRRRsRRRRRsRRRRRswwwwwswwwwwskggg...............",
    "..kwswwwwwswwwwwsRPPRRsRPPRRsRPPRRswwwwwswwwwwskggg...............",
    "..kwswwwwwswwwwwsRPRRRsRPRRRsRPRRRswwwwwswwwwwskggg...............",
    "..kwswwwwwswwwwwsRRRRRsRRRRRsRRRRRswwwwwswwwwwskggg...............",
    "..kwswwwwwswwwwwsRRRRRsRRRRRsRRRRRswwwwwswwwwwskggg...............",
    "..kwssssssssssssssssssssssssssssssssssssssssssskggg...............",
    "..kwswwwwwswwwwwswwwwwswwwwwswwwwwswwwwwswwwwwskggg...............",
    "..kwswwwwwswwwwwswwwwwswwkwwswwwwwswwwwwswwwwwskggg...............",
    "..kwswwwwwswwwwwswwwwwswkkkkkkkkkkkkkkwwswwwwwskggg...............",
    "..kwswwwwwswwwwwswwwwwswwkkkkeeeeeeeeYkkswwwwwskggg...............",
    "..kwswwwwwswwwwwswwwwwswwwkkeeeeeeeeeYYYkkwwwwskggg...............",
    "..kwssssssssssssssssssssssskeeeeeeeeYYYYYYkkssskggg...............",
    "..kkkkkkkkkkkkkkkkkkkkkkkkkkkeeeeeeeyYYYYYYYkkkkggg...............",
    ".....ggggggggggggggggggggggggkeeeeeyyyyYYYYYYYkkggg...............",
    ".....gggggggggggggggggggggggggkeeeeyyyyyyYYYYYYYkkg...............",
    ".....ggggggggggggggggggggggggggkeeooyyyyyyyYYYYYYYkk..............",
    "...............................keeooooyyyyyyyYYYYYYYkk............",
    "................................koooooooyyyyyyyYYYYYYYkk..........",
    ".................................kkoooooooyyyyyyyYYYYYSSkk........",
    "...................................kkoooooooyyyyyyyYYYSSSSkk......",
    ".....................................kkoooooooyyyyyyySSSSSppkk....",
    ".......................................kkoooooooyyyyySSSSpppppk...",
    ".........................................kkoooooooyyssSSSpppppk...",
    "...........................................kkooooooosssspppppk....",
    ".............................................kkoooossssspppppk....",
    "...............................................kkoosssspppppk.....",
    ".................................................kksssspppppk.....",
    "...................................................kkspppppk......",
    ".....................................................kkppppk......",
    ".......................................................kkpk.......",
    ".........................................................k........",
};

}  // namespace

// A constexpr variable at namespace scope has internal linkage unless an earlier declaration says
// otherwise; here the extern one in bitmaps.h does. The table in bitmaps.cpp takes this address
// for IDB_ABOUT, so without that include, or with the definition inside the unnamed namespace, the
// program would not link. The rows and colours can stay private because they are reached through
// this object. Colours hold red in the low byte, as in GDI: the heart's R, 0x0000E0, is red 224
// without green or blue, and the pencil's y, 0x00DCFF, is red 255, green 220, blue 0.
constexpr PixelArt ABOUT_PICTURE = {66, 66, ABOUT_ROWS, ABOUT_COLORS};
// The compiler runs this check, so art that wellFormed rejects stops the build instead of showing
// up in the About box. That works only while the picture, its rows and its colours are all
// constexpr; a plain const array of row pointers could not be read here. It has to follow the
// definition, since the extern declaration in bitmaps.h gives no value to test.
static_assert(wellFormed(ABOUT_PICTURE));

}  // namespace res::art
