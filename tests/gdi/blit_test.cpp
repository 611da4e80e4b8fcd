/*
 * Draws small source bitmaps into targets through drawing contexts and reads the pixels back, for
 * plain, combined and masked copies. Expected results come from the target's own encode and decode
 * or from rows worked out by hand. A context is given a bare pointer to its bitmap, so the bitmap
 * has to outlive it.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/gdi/dc.h"
#include "pixel_art.h"

using namespace gdi;
using namespace gdi::test;

namespace {

// A given seed yields the same table and pixels on every run, so a failure can be repeated.
BitmapPtr randomBitmap(int w, int h, int bits, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<RgbQuad> table;
    for (int i = 0; i < 256; ++i) table.push_back(toQuad(rng() & 0xFFFFFF));
    auto bmp = Bitmap::create(w, h, bits, table);
    // Values are cut to what the depth can store, for example (1 << 4) - 1 = 15 at 4 bits. 32 bits
    // has its own branch because it leaves the top byte zero.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bmp->setValue(x, y, rng() & (bits == 32 ? 0xFFFFFF : (1u << std::min(bits, 24)) - 1));
    return bmp;
}

}  // namespace

TEST(BitBlt, CopiesValuesOrConvertsByNearestColour) {
    for (int srcBits : {1, 4, 8, 24, 32})
        for (int dstBits : {1, 4, 8, 16, 32}) {
            auto src = randomBitmap(21, 9, srcBits, 5);
            auto dst = Bitmap::create(25, 12, dstBits, src->colorTable());
            DC s(src.get()), d(dst.get());
            d.bitBlt(3, 2, 21, 9, s, 0, 0);
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 21; ++x) {
                    const ColorRef c = src->getPixel(x, y);
                    // A round trip through the target's encoding gives the colour it can really
                    // show, so lossy pairs such as 24 to 1 bit are compared fairly.
                    const ColorRef expected = dst->decode(dst->encode(c));
                    ASSERT_EQ(dst->getPixel(x + 3, y + 2), expected) << srcBits << "->" << dstBits;
                }
            // The copy covers columns 3 to 23 and rows 2 to 10; these two pixels lie just outside
            // it and must keep the zero they were created with.
            EXPECT_EQ(dst->getValue(2, 2), 0u);
            EXPECT_EQ(dst->getValue(24, 11), 0u);
        }
}

TEST(BitBlt, CutsToTheClipAndToTheSource) {
    auto src = canvas32(4, 4);
    auto dst = canvas32(8, 4);
    DC s(src.get()), d(dst.get());
    s.fillRect({0, 0, 4, 4}, Brush::solid(BLACK));
    d.clip = Rect{0, 0, 6, 4};
    // Target column -1 pairs with source column 1 and is cut off. Columns 0 and 1 take source
    // columns 2 and 3, and from column 2 on the source has run out.
    d.bitBlt(-1, 1, 10, 2, s, 1, 0);  // source columns 1 to 3 exist, the rest is skipped
    EXPECT_EQ(art(*dst, {{BLACK, '#'}}), (std::vector<std::string>{"........", "##......", "##......", "........"}));
}

TEST(BitBlt, OverlappingCopyWithinOneBitmap) {
    auto bmp = Bitmap::create(6, 1, 8);
    for (int x = 0; x < 6; ++x) bmp->setValue(x, 0, std::uint32_t(x + 1));
    DC dc(bmp.get());
    // Source and target overlap by four pixels. A plain left-to-right copy would read pixels it
    // had already written and smear the first 1 over the whole row.
    dc.bitBlt(1, 0, 5, 1, dc, 0, 0);
    std::vector<std::uint32_t> v;
    for (int x = 0; x < 6; ++x) v.push_back(bmp->getValue(x, 0));
    EXPECT_EQ(v, (std::vector<std::uint32_t>{1, 1, 2, 3, 4, 5}));
}

TEST(BitBlt, RasterOperationsWorkOnColours) {
    struct Case { Rop rop; ColorRef src, dst, expected; };
    // The operations act bit by bit on colours: white without the bits of 0x0000FF leaves
    // 0xFFFF00. MaskFillBrush shows the brush where the source is black and keeps the target where
    // it is white.
    const Case cases[] = {
        {Rop::SrcCopy, RED, BLUE, RED},
        {Rop::SrcAnd, 0x00FFFF, 0xFF00FF, 0x0000FF},
        {Rop::SrcPaint, RED, BLUE, 0xFF00FF},
        {Rop::DstAndNotSrc, 0x0000FF, WHITE, 0xFFFF00},
        {Rop::MaskFillBrush, BLACK, BLUE, 0x00FF00},
        {Rop::MaskFillBrush, WHITE, BLUE, BLUE},
    };
    for (const Case& c : cases) {
        auto src = canvas32(1, 1), dst = canvas32(1, 1);
        src->setPixel(0, 0, c.src);
        dst->setPixel(0, 0, c.dst);
        DC s(src.get()), d(dst.get());
        d.brush = Brush::solid(0x00FF00);
        d.bitBlt(0, 0, 1, 1, s, 0, 0, c.rop);
        EXPECT_EQ(dst->getPixel(0, 0), c.expected) << int(c.rop);
    }
}

TEST(MaskComposites, StatedResultsHoldOnAPaletteWithoutBlack) {
    // A table without black: composites built from AND and OR on indices or
    // through intermediate black would go wrong here.
    const RgbQuad table[4] = {toQuad(0x00FF00), toQuad(RED), toQuad(BLUE), toQuad(WHITE)};
    // A new monochrome bitmap is black, so only the two white pixels need setting.
    auto mask = Bitmap::createMonochrome(4, 1);
    DC m(mask.get());
    m.setPixel(1, 0, WHITE);
    m.setPixel(3, 0, WHITE);  // mask: black, white, black, white
    auto target = Bitmap::create(4, 1, 4, table);
    DC t(target.get());
    t.fillRect({0, 0, 4, 1}, Brush::solid(BLUE));
    // Cut-out filled with a colour: the black part of the mask takes the brush.
    t.brush = Brush::solid(RED);
    t.bitBlt(0, 0, 4, 1, m, 0, 0, Rop::MaskFillBrush);
    EXPECT_EQ(art(*target, {{RED, 'r'}, {BLUE, 'b'}})[0], "rbrb");
    // Transparent stamp: the selection's pixel where the mask is black.
    auto selection = Bitmap::create(4, 1, 4, table);
    DC s(selection.get());
    s.fillRect({0, 0, 4, 1}, Brush::solid(0x00FF00));
    // This works on the rbrb row left by the fill above: columns 0 and 2, black in the mask, turn
    // green and the blue ones stay.
    t.maskedBlt(0, 0, 4, 1, s, 0, 0, m, 0, 0);
    EXPECT_EQ(art(*target, {{0x00FF00, 'g'}, {BLUE, 'b'}})[0], "gbgb");
}

TEST(MaskComposites, MaskedBltCutsToMaskAndSource) {
    auto target = canvas32(5, 1);
    auto selection = canvas32(2, 1);
    auto mask = Bitmap::createMonochrome(3, 1);  // all black
    DC t(target.get()), s(selection.get()), m(mask.get());
    s.fillRect({0, 0, 2, 1}, Brush::solid(RED));
    // Four columns are asked for, the mask has three and the source two, so the shortest decides
    // and only columns 1 and 2 change.
    t.maskedBlt(1, 0, 4, 1, s, 0, 0, m, 0, 0);
    EXPECT_EQ(art(*target, {{RED, 'r'}})[0], ".rr..");
}

// Rows longer than the conversion's buffer, at source and target offsets that
// fall inside bytes of packed rows, into a window surface and a 1-bit bitmap.
TEST(BitBlt, ConvertsRowsWiderThanItsBufferWhole) {
    const int w = 1100;
    for (int dstBits : {32, 1}) {
        auto src = randomBitmap(w + 7, 3, 4, 9);
        auto dst = dstBits == 32 ? Bitmap::createTopDown(w + 9, 3, WHITE) : Bitmap::create(w + 9, 3, 1);
        DC s(src.get()), d(dst.get());
        // Source pixel 3 is the low half of a byte at 4 bits, and target pixel 5 is a bit inside
        // the first byte at 1 bit, so neither row starts on a byte boundary.
        d.bitBlt(5, 0, w, 3, s, 3, 0);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(dst->getValue(x + 5, y), dst->encode(src->getPixel(x + 3, y)))
                    << dstBits << " bits, pixel " << x << "," << y;
    }
}
