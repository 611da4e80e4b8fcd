/*
 * Holds the program icon as character art at two sizes and finds it by number. Both sizes share
 * one colour table, and the compiler checks them before findIcon can hand them out as a span over
 * static data.
 */
#include "resources/icons.h"

namespace res {
namespace {

// A heart drawn on a pixel grid: a pictogram being edited.
constexpr ArtColor ICON_COLORS[] = {
    {' ', ART_TRANSPARENT}, {'k', 0x000000}, {'w', 0xFFFFFF},
    {'s', 0xC0C0C0},        {'R', 0x0000FF},
};

// Seven cells of 3 pixels, each followed by a 1-pixel grid line, make 7 * 4 = 28; a black frame
// and a transparent margin on both sides bring it to 32.
constexpr const char* ICON_32[] = {
    "                                ",
    " kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk ",
    " kwwwsRRRsRRRswwwsRRRsRRRswwwsk ",
    " kwwwsRRRsRRRswwwsRRRsRRRswwwsk ",
    " kwwwsRRRsRRRswwwsRRRsRRRswwwsk ",
    " kssssssssssssssssssssssssssssk ",
    " kRRRsRRRsRRRsRRRsRRRsRRRsRRRsk ",
    " kRRRsRRRsRRRsRRRsRRRsRRRsRRRsk ",
    " kRRRsRRRsRRRsRRRsRRRsRRRsRRRsk ",
    " kssssssssssssssssssssssssssssk ",
    " kRRRsRRRsRRRsRRRsRRRsRRRsRRRsk ",
    " kRRRsRRRsRRRsRRRsRRRsRRRsRRRsk ",
    " kRRRsRRRsRRRsRRRsRRRsRRRsRRRsk ",
    " kssssssssssssssssssssssssssssk ",
    " kRRRsRRRsRRRsRRRsRRRsRRRsRRRsk ",
    " kRRRsRRRsRRRsRRRsRRRsRRRsRRRsk ",
    " kRRRsRRRsRRRsRRRsRRRsRRRsRRRsk ",
    " kssssssssssssssssssssssssssssk ",
    " kwwwsRRRsRRRsRRRsRRRsRRRswwwsk ",
    " kwwwsRRRsRRRsRRRsRRRsRRRswwwsk ",
    " kwwwsRRRsRRRsRRRsRRRsRRRswwwsk ",
    " kssssssssssssssssssssssssssssk ",
    " kwwwswwwsRRRsRRRsRRRswwwswwwsk ",
    " kwwwswwwsRRRsRRRsRRRswwwswwwsk ",
    " kwwwswwwsRRRsRRRsRRRswwwswwwsk ",
    " kssssssssssssssssssssssssssssk ",
    " kwwwswwwswwwsRRRswwwswwwswwwsk ",
    " kwwwswwwswwwsRRRswwwswwwswwwsk ",
    " kwwwswwwswwwsRRRswwwswwwswwwsk ",
    " kssssssssssssssssssssssssssssk ",
    " kkkkkkkkkkkkkkkkkkkkkkkkkkkkkk ",
    "                                ",
};
// The same seven by seven cells without grid lines or margin: 7 * 2 = 14, plus the frame, gives
// 16.
constexpr const char* ICON_16[] = {
    "kkkkkkkkkkkkkkkk",
    "kwwRRRRwwRRRRwwk",
    "kwwRRRRwwRRRRwwk",
    "kRRRRRRRRRRRRRRk",
    "kRRRRRRRRRRRRRRk",
    "kRRRRRRRRRRRRRRk",
    "kRRRRRRRRRRRRRRk",
    "kRRRRRRRRRRRRRRk",
    "kRRRRRRRRRRRRRRk",
    "kwwRRRRRRRRRRwwk",
    "kwwRRRRRRRRRRwwk",
    "kwwwwRRRRRRwwwwk",
    "kwwwwRRRRRRwwwwk",
    "kwwwwwwRRwwwwwwk",
    "kwwwwwwRRwwwwwwk",
    "kkkkkkkkkkkkkkkk",
};

// Callers receive the images in this order, so a new size belongs at its place from largest to
// smallest.
constexpr PixelArt MAIN_ICON_IMAGES[] = {
    {32, 32, ICON_32, ICON_COLORS},
    {16, 16, ICON_16, ICON_COLORS},
};
// The check matters because artPixel indexes a row by the stated width; a shorter row would be
// read past its end.
static_assert(wellFormed(MAIN_ICON_IMAGES[0]) && wellFormed(MAIN_ICON_IMAGES[1]));

}  // namespace

std::span<const PixelArt> findIcon(int id) {
    if (id == IDI_MAIN_ICON) return MAIN_ICON_IMAGES;
    return {};
}

}  // namespace res
