/*
 * Holds the main tool bar as constant data: button pictures drawn as characters, the button order,
 * and the record that joins them. Pictures exist only for real buttons, not for separators, so a
 * button's position and its picture index differ after the first separator. imageIndexOf turns a
 * command into the picture index by counting the buttons before it. findToolBar returns the static
 * record, which nobody has to free.
 */
#include "resources/tool_bars.h"

#include "resources/commands.h"

namespace res {
namespace {

// '.' is the mask colour, light grey.
constexpr ArtColor BUTTON_COLORS[] = {
    {'.', TOOLBAR_MASK_COLOR}, {'k', 0x000000}, {'w', 0xFFFFFF}, {'g', 0x808080},
    {'y', 0x00FFFF},           {'o', 0x008080}, {'b', 0x800000}, {'r', 0x000080},
};

constexpr const char* ART_NEW[] = {
    "................",
    "..kkkkkkkk......",
    "..kwwwwwwkk.....",
    "..kwwwwwwkwk....",
    "..kwwwwwwkkkk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kkkkkkkkkkk...",
    "................",
};
constexpr const char* ART_OPEN[] = {
    "................",
    "..........kkk...",
    ".........k...k.k",
    "..............kk",
    ".kkk.........kkk",
    "kyyykkkkkkk.....",
    "kyyyyyyyyyk.....",
    "kyyyykkkkkkkkk..",
    "kyyykoooooooook.",
    "kyykoooooooook..",
    "kyykooooooook...",
    "kykoooooooook...",
    "kkoooooooook....",
    "kkkkkkkkkkk.....",
    "................",
};
constexpr const char* ART_SAVE[] = {
    "................",
    ".kkkkkkkkkkkkkk.",
    ".kbkwwwwwwwwkbk.",
    ".kbkwwwwwwwwkbk.",
    ".kbkwwwwwwwwkbk.",
    ".kbkwwwwwwwwkbk.",
    ".kbbkkkkkkkkbbk.",
    ".kbbbbbbbbbbbbk.",
    ".kbbkkkkkkkkbbk.",
    ".kbbkggkwwwkbbk.",
    ".kbbkggkwwwkbbk.",
    ".kbbkggkwwwkbbk.",
    ".kbbkkkkkkkkkbk.",
    "..kkkkkkkkkkkkk.",
    "................",
};
constexpr const char* ART_CUT[] = {
    "................",
    "....k.....k.....",
    "....k.....k.....",
    "....k.....k.....",
    "....kk...kk.....",
    ".....k...k......",
    ".....kk.kk......",
    "......kkk.......",
    ".......k........",
    "......rkr.......",
    "....rrr.rrr.....",
    "...r..r.r..r....",
    "...r..r.r..r....",
    "...r..r.r..r....",
    "....rr...rr.....",
};
constexpr const char* ART_COPY[] = {
    "................",
    "kkkkkk..........",
    "kwwwwkk.........",
    "kwkkwkwk........",
    "kwwwwkkkkkk.....",
    "kwkkkwkwwwkk....",
    "kwwwwwkwkkkwk...",
    "kwkkkkkwwwwkkk..",
    "kwwwwwkwkkkwwk..",
    "kkkkkkkwwwwwwk..",
    "......kwkkkkwk..",
    "......kwwwwwwk..",
    "......kwkkkkwk..",
    "......kwwwwwwk..",
    "......kkkkkkkk..",
};
constexpr const char* ART_PASTE[] = {
    "................",
    ".....kkkkk......",
    ".kkkkgwwwgkkkk..",
    ".koookkkkkoook..",
    ".koooooooooook..",
    ".koookkkkkkkkk..",
    ".koookwwwwwwkwk.",
    ".koookwkkkkwkkkk",
    ".koookwwwwwwwwwk",
    ".koookwkkkkkkwwk",
    ".koookwwwwwwwwwk",
    ".koookwkkkkkkkwk",
    ".kkkkkwwwwwwwwwk",
    ".....kkkkkkkkkkk",
    "................",
};
constexpr const char* ART_UNDO[] = {
    "................",
    "................",
    "....k...........",
    "...kk...........",
    "..kbkkkkkkk.....",
    ".kbbbbbbbbbkk...",
    "..kbkkkkkkbbbk..",
    "...kk.....kkbbk.",
    "....k......kbbk.",
    "............kbk.",
    "............kbk.",
    "...........kbk..",
    "..........kbk...",
    ".........kkk....",
    "................",
};
// This is ART_UNDO mirrored left to right, row by row, so a change to one arrow needs the mirrored
// change in the other to keep them a pair.
constexpr const char* ART_REDO[] = {
    "................",
    "................",
    "...........k....",
    "...........kk...",
    ".....kkkkkkkbk..",
    "...kkbbbbbbbbbk.",
    "..kbbbkkkkkkbk..",
    ".kbbkk.....kk...",
    ".kbbk......k....",
    ".kbk............",
    ".kbk............",
    "..kbk...........",
    "...kbk..........",
    "....kkk.........",
    "................",
};

// Taking the array by reference with its size makes a picture with more or fewer than 15 rows fail
// to compile. The width of 16 is not part of the type and is checked by the assertion below.
constexpr PixelArt art(const char* const (&rows)[15]) {
    return {16, 15, rows, BUTTON_COLORS};
}

// The order must follow the commands in MAIN_BUTTONS with the separators left out, since a picture
// is found only by its index.
constexpr PixelArt MAIN_IMAGES[] = {
    art(ART_NEW), art(ART_OPEN), art(ART_SAVE), art(ART_CUT),
    art(ART_COPY), art(ART_PASTE), art(ART_UNDO), art(ART_REDO),
};
// The lambda runs during compilation and goes over the whole array, so a picture added to
// MAIN_IMAGES is checked without further changes.
static_assert([] {
    for (const PixelArt& a : MAIN_IMAGES) {
        if (!wellFormed(a)) return false;
    }
    return true;
}());

// Ten entries, two of them separators, match the eight pictures. A new button needs its picture at
// the corresponding place in MAIN_IMAGES.
constexpr int MAIN_BUTTONS[] = {
    CMD_NEW, CMD_OPEN, CMD_SAVE, TOOLBAR_SEPARATOR, CMD_CUT, CMD_COPY, CMD_PASTE,
    TOOLBAR_SEPARATOR, CMD_UNDO, CMD_REDO,
};

// The 16 and 15 repeat the size set in art(), so the two places have to change together.
constexpr ToolBarResource MAIN_TOOLBAR = {IDR_MAIN_TOOLBAR, 16, 15, MAIN_BUTTONS, MAIN_IMAGES};

}  // namespace

const ToolBarResource* findToolBar(int id) {
    return id == IDR_MAIN_TOOLBAR ? &MAIN_TOOLBAR : nullptr;
}

// CMD_CUT is at position 4 in MAIN_BUTTONS, but one separator comes before it, so its picture
// index is 3. CMD_UNDO, at position 8 behind two separators, gets 6.
int imageIndexOf(const ToolBarResource& bar, int command) {
    int index = 0;
    for (int button : bar.buttons) {
        if (button == command) return index;
        // Separators take no picture, so the index stands still on them.
        if (button != TOOLBAR_SEPARATOR) ++index;
    }
    return -1;
}

}  // namespace res
