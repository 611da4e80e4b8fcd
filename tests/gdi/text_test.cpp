/*
 * Checks text drawing on small bitmaps with a block font whose cells are 3 wide and 4 high, with
 * ink in the left two columns and top three rows. Each test sets font, colours and background mode
 * on a context, draws, and compares pixels. Palette depths, a 1-bit target, clipping and a context
 * without a font are covered.
 */
#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "block_font.h"
#include "pixel_art.h"

using namespace gdi;
using namespace gdi::test;

TEST(Text, OpaqueAndTransparentAtEveryPaletteDepth) {
    BlockFont font;
    const std::vector<std::string> opaque = {".......", ".rrbrrb", ".rrbrrb", ".rrbrrb", ".bbbbbb", "......."};
    const std::vector<std::string> transparent = {".......", ".rr.rr.", ".rr.rr.", ".rr.rr.", ".......", "......."};
    for (int bits : {4, 8, 32})
        for (BkMode mode : {BkMode::Opaque, BkMode::Transparent}) {
            auto bmp = Bitmap::create(7, 6, bits, standard16());
            DC dc(bmp.get());
            dc.fillRect({0, 0, 7, 6}, Brush::solid(WHITE));
            dc.font = &font;
            dc.textColor = RED;
            dc.bkColor = BLUE;
            dc.bkMode = mode;
            dc.textOut(1, 1, "ab");
            EXPECT_EQ(art(*bmp, {{RED, 'r'}, {BLUE, 'b'}}), mode == BkMode::Opaque ? opaque : transparent)
                << bits << " bits";
        }
}

TEST(Text, MonochromeTargetTakesTheNearerOfBlackAndWhite) {
    BlockFont font;
    auto bmp = Bitmap::createMonochrome(4, 4);  // all black
    DC dc(bmp.get());
    dc.font = &font;
    dc.textColor = 0xF0F0F0;  // nearer white
    dc.bkMode = BkMode::Transparent;
    dc.textOut(0, 0, "x");
    EXPECT_EQ(art(*bmp, {{WHITE, 'w'}}), (std::vector<std::string>{"ww..", "ww..", "ww..", "...."}));
    dc.bkMode = BkMode::Opaque;
    dc.bkColor = 0x101010;
    // Black text on a near-black background turns the whole cell, columns 1 to 3, black, so of the
    // earlier "ww.." just column 0 stays white.
    dc.textColor = BLACK;
    dc.textOut(1, 0, "x");
    EXPECT_EQ(art(*bmp, {{WHITE, 'w'}})[0], "w...");
}

TEST(Text, ExtentClipAndMissingFont) {
    BlockFont font;
    auto bmp = canvas32(6, 4);
    DC dc(bmp.get());
    EXPECT_EQ(dc.textExtent("abc"), (Point{0, 0}));
    dc.textOut(0, 0, "abc");  // no font: nothing
    EXPECT_EQ(bmp->getPixel(0, 0), WHITE);
    dc.font = &font;
    EXPECT_EQ(dc.textExtent("abc"), (Point{9, 4}));
    dc.clip = Rect{0, 0, 4, 2};
    dc.textColor = BLACK;
    dc.bkMode = BkMode::Transparent;
    // From -1, "a" shows its second ink column, "b" inks columns 2 and 3, and "c" starts at 5,
    // past the clip.
    dc.textOut(-1, 0, "abc");
    EXPECT_EQ(art(*bmp, {{BLACK, '#'}}), (std::vector<std::string>{"#.##..", "#.##..", "......", "......"}));
}
