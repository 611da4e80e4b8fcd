// Top-down 32-bit bitmaps (window surfaces): every operation gives the same
// pixels as on an ordinary bottom-up bitmap, and every stored pixel keeps its
// opacity byte set.

#include <gtest/gtest.h>

#include <functional>

#include "block_font.h"
#include "pixel_art.h"
#include "platform/gdi/dc.h"

using namespace gdi;
using namespace gdi::test;

namespace {

constexpr int W = 23, H = 17;

// A source with a different colour in every pixel, bottom-up at the given depth.
BitmapPtr gradient(int bits) {
    BitmapPtr b = Bitmap::create(9, 7, bits, standard16());
    // At the far corner (8, 6) the channels are 224, 216 and 63, so the formula stays inside a
    // byte over the whole 9 by 7 area.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) b->setPixel(x, y, rgb(x * 28, y * 36, 255 - x * y * 4));
    return b;
}

// One drawing to be replayed on both kinds of bitmap; the name identifies it in a failure message.
struct Case {
    const char* name;
    std::function<void(DC&)> draw;
};

std::vector<Case> cases() {
    // Static, so the captureless lambdas can reach them and they outlive the returned vector. The
    // font is handed to the context by address.
    static const BlockFont font;
    static const BitmapPtr source32 = gradient(32), source4 = gradient(4);
    return {
        {"fill", [](DC& dc) { dc.fillRect({2, 3, 17, 9}, Brush::solid(RED)); }},
        {"inverted fill", [](DC& dc) {
             // With a black pen this mix inverts what is there. Inverting all 32 stored bits would
             // turn the opacity byte from 0xFF to 0, which the test would catch.
             dc.fillRect({0, 0, 9, 9}, Brush::solid(BLUE));
             dc.mix = MixMode::NotXorPen;
             dc.fillRect({4, 2, 20, 14}, Brush::solid(BLACK));
         }},
        {"lines", [](DC& dc) {
             dc.moveTo(0, 0);
             // Each line leaves the position at its end, so the wide one runs from (22, 16) to (3,
             // 12).
             dc.lineTo(22, 16);
             dc.pen = {PenStyle::Solid, 3, BLUE};
             dc.lineTo(3, 12);
         }},
        {"patterned ellipse", [](DC& dc) {
             dc.brush = Brush::patterned({0xAA, 0x55, 0xF0, 0x0F, 0xCC, 0x33, 0xFF, 0x00});
             dc.ellipse({1, 2, 21, 15});
         }},
        {"flood fill", [](DC& dc) {
             // The hollow brush leaves the inside of the box untouched, so the flood from (5, 5)
             // starts on bare canvas within the outline.
             dc.brush = Brush::hollow();
             dc.rectangle({3, 3, 15, 12});
             dc.brush = Brush::solid(RED);
             dc.floodFill(5, 5);
         }},
        {"blit 32", [](DC& dc) { dc.bitBlt(-2, 3, 9, 7, DC(source32.get()), 0, 0); }},
        {"blit 4", [](DC& dc) { dc.bitBlt(12, 11, 9, 7, DC(source4.get()), 0, 0); }},
        {"stretch up and down", [](DC& dc) {
             // The first call doubles both axes, the second shrinks 9 by 7 to 5 by 4; the two
             // targets meet at column 18 without overlapping.
             dc.stretchBlt({0, 0, 18, 14}, DC(source32.get()), {0, 0, 9, 7});
             dc.stretchBlt({18, 0, 23, 4}, DC(source4.get()), {0, 0, 9, 7});
         }},
        {"text", [](DC& dc) {
             dc.font = &font;
             dc.bkColor = BLUE;
             dc.textOut(3, 5, "abc");
         }},
        {"copy within", [](DC& dc) {
             dc.fillRect({0, 0, 5, 5}, Brush::solid(RED));
             // Source and target overlap, and rows that follow each other downwards lie in
             // opposite memory order in the two layouts, so a copy order that suits one could
             // overwrite unread rows in the other.
             dc.bitBlt(3, 2, 10, 10, dc, 0, 0);
         }},
    };
}

}  // namespace

TEST(TopDown, OperationsGiveTheSamePixelsAsOnABottomUpBitmapAndStayOpaque) {
    for (const Case& c : cases()) {
        BitmapPtr bottomUp = canvas32(W, H), topDown = Bitmap::createTopDown(W, H, WHITE);
        ASSERT_TRUE(topDown);
        for (Bitmap* b : {bottomUp.get(), topDown.get()}) {
            DC dc(b);
            c.draw(dc);
        }
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Compared by coordinates, not by memory, since row order and the top byte differ
                // between the two. The first mismatch ends the whole test.
                ASSERT_EQ(topDown->getPixel(x, y), bottomUp->getPixel(x, y)) << c.name << " " << x << "," << y;
                ASSERT_EQ(topDown->getValue(x, y) >> 24, 0xFFu) << c.name << " " << x << "," << y;
            }
    }
}

TEST(TopDown, RowsRunFromTheFirstStoredRowAndCopiesKeepTheOrder) {
    BitmapPtr b = Bitmap::createTopDown(5, 3, RED);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->topDown());
    EXPECT_FALSE(Bitmap::create(5, 3, 32)->topDown());
    // Top-down means row y starts y * rowBytes() after the start of the storage.
    EXPECT_EQ(b->row(0), b->bits());
    EXPECT_EQ(b->row(2), b->bits() + 2 * b->rowBytes());
    b->setPixel(1, 0, BLUE);
    const BitmapPtr copy = b->clone();
    EXPECT_TRUE(copy->topDown());
    EXPECT_EQ(copy->getPixel(1, 0), BLUE);
    EXPECT_EQ(copy->getPixel(1, 2), RED);
    // Copied out into an ordinary bitmap the pixels lose the opacity byte, as
    // a bitmap file stores them.
    BitmapPtr out = Bitmap::create(5, 3, 32);
    DC(out.get()).bitBlt(0, 0, 5, 3, DC(b.get()), 0, 0);
    EXPECT_EQ(out->getPixel(1, 0), BLUE);
    // getValue gives the stored number, so it shows the zero top byte directly.
    EXPECT_EQ(out->getValue(1, 0), 0x0000FFu);
    EXPECT_FALSE(Bitmap::createTopDown(0, 3, RED));
}
