// The two pictures of the selection background page and their masks, 35 by
// 23. ' ' is where a picture lets the page show through: black in the
// picture, white in its mask. Each mask is its picture's rows read through a
// table that makes every drawn pixel black, so the two cannot disagree.

#include "resources/bitmaps.h"

namespace res::art {
namespace {

constexpr int WIDTH = 35;
constexpr int HEIGHT = 23;

constexpr ArtColor PICTURE_COLORS[] = {
    {' ', ART_TRANSPARENT}, {'k', 0x000000}, {'w', 0xFFFFFF},
    {'r', 0x0000FF},        {'y', 0x00FFFF}, {'g', 0x00A000},
};
constexpr ArtColor MASK_COLORS[] = {
    {' ', 0xFFFFFF}, {'k', 0x000000}, {'w', 0x000000},
    {'r', 0x000000}, {'y', 0x000000}, {'g', 0x000000},
};

// A red disc, a green square and a yellow triangle on a white sheet.
constexpr const char* OPAQUE_ROWS[] = {
    "                                   ",
    " kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk ",
    " kwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwk ",
    " kwwwwwwwwwwwwwwwwwwwwwwkwwwwwwwwk ",
    " kwwwwwwkkkkwwwwwwwwwwwkykwwwwwwwk ",
    " kwwwwkkrrrrkkwwwwwwwwwkykwwwwwwwk ",
    " kwwwkrrrrrrrrkwwwwwwwkyyykwwwwwwk ",
    " kwwkrrrrrrrrrrkwwwwwwkyyykwwwwwwk ",
    " kwwkrrrrrrrrrrkwwwwwkyyyyykwwwwwk ",
    " kwkrrrrrrrrrrrrkwwwwkyyyyykwwwwwk ",
    " kwkrrrrrrrrrrrrkwwwkyyyyyyykwwwwk ",
    " kwkrrrrrrrkkkkkkkkkkkyyyyyykwwwwk ",
    " kwkrrrrrrkgggggggggggkyyyyyykwwwk ",
    " kwwkrrrrrkgggggggggggkyyyyyykwwwk ",
    " kwwkrrrrrkgggggggggggkyyyyyyykwwk ",
    " kwwwkrrrrkgggggggggggkyyyyyyykwwk ",
    " kwwwwkkrrkgggggggggggkyyyyyyyykwk ",
    " kwwwwwwkkkgggggggggggkyyyyyyyykwk ",
    " kwwwwwwwwkgggggggggggkkkkkkkkkwwk ",
    " kwwwwwwwwkgggggggggggkwwwwwwwwwwk ",
    " kwwwwwwwwwkkkkkkkkkkkwwwwwwwwwwwk ",
    " kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk ",
    "                                   ",
};
// The same shapes without the sheet.
constexpr const char* TRANSPARENT_ROWS[] = {
    "                                   ",
    "                                   ",
    "                                   ",
    "                        k          ",
    "        kkkk           kyk         ",
    "      kkrrrrkk         kyk         ",
    "     krrrrrrrrk       kyyyk        ",
    "    krrrrrrrrrrk      kyyyk        ",
    "    krrrrrrrrrrk     kyyyyyk       ",
    "   krrrrrrrrrrrrk    kyyyyyk       ",
    "   krrrrrrrrrrrrk   kyyyyyyyk      ",
    "   krrrrrrrkkkkkkkkkkkyyyyyyk      ",
    "   krrrrrrkgggggggggggkyyyyyyk     ",
    "    krrrrrkgggggggggggkyyyyyyk     ",
    "    krrrrrkgggggggggggkyyyyyyyk    ",
    "     krrrrkgggggggggggkyyyyyyyk    ",
    "      kkrrkgggggggggggkyyyyyyyyk   ",
    "        kkkgggggggggggkyyyyyyyyk   ",
    "          kgggggggggggkkkkkkkkk    ",
    "          kgggggggggggk            ",
    "           kkkkkkkkkkk             ",
    "                                   ",
    "                                   ",
};

}  // namespace

constexpr PixelArt OPAQUE_PICTURE = {WIDTH, HEIGHT, OPAQUE_ROWS, PICTURE_COLORS};
constexpr PixelArt TRANSPARENT_PICTURE = {WIDTH, HEIGHT, TRANSPARENT_ROWS, PICTURE_COLORS};
constexpr PixelArt OPAQUE_MASK = {WIDTH, HEIGHT, OPAQUE_ROWS, MASK_COLORS};
constexpr PixelArt TRANSPARENT_MASK = {WIDTH, HEIGHT, TRANSPARENT_ROWS, MASK_COLORS};
static_assert(wellFormed(OPAQUE_PICTURE) && wellFormed(TRANSPARENT_PICTURE));
static_assert(wellFormed(OPAQUE_MASK) && wellFormed(TRANSPARENT_MASK));

}  // namespace res::art
