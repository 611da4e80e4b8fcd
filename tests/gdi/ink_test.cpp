/*
 * Checks how colours reach the stored bits: the row routines that fill, pack and unpack runs, the
 * not-xor mix, pattern brushes, clipping of fills, and the search for the nearest table entry. The
 * row tests call their routines directly on a bitmap; the others mostly draw through a DC and read
 * the bitmap back. Random data comes from fixed seeds, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/gdi/convert.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/rows.h"
#include "pixel_art.h"

using namespace gdi;
using namespace gdi::test;

// Both bitmaps take the same 200 overlapping fills, and the whole image is compared, so a write
// outside the run shows up too. x1 ranges from x0 to 77, which includes empty runs.
TEST(Rows, FastFillMatchesThePixelByPixelReference) {
    std::mt19937 rng(7);
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        auto fast = Bitmap::create(77, 3, bits), slow = Bitmap::create(77, 3, bits);
        for (int i = 0; i < 200; ++i) {
            const int x0 = int(rng() % 77), x1 = x0 + int(rng() % (78 - x0)), y = int(rng() % 3);
            // Shifting a 32-bit one by 32 is undefined, so the 32-bit mask is written out.
            const std::uint32_t v = rng() & ((bits == 32) ? 0xFFFFFFFFu : (1u << bits) - 1);
            fillRow(*fast, y, x0, x1, v);
            fillRowReference(*slow, y, x0, x1, v);
        }
        EXPECT_EQ(0, std::memcmp(fast->bits(), slow->bits(), fast->imageBytes())) << bits;
    }
}

// Columns 5 to 17 start and end inside a byte at 1 bit (bits 5 to 7, a full byte, then two bits),
// and column 5 is the second half of a byte at 4 bits. The neighbours, columns 4 and 18, must stay
// zero.
TEST(Rows, UnpackAndPackRoundTripAtEveryDepth) {
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        auto bmp = Bitmap::create(19, 2, bits);
        std::vector<std::uint32_t> in(13), out(13);
        for (std::size_t i = 0; i < in.size(); ++i)
            in[i] = std::uint32_t(i * 2654435761u) & (bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1);
        packRow(*bmp, 1, 5, 13, in.data());
        unpackRow(*bmp, 1, 5, 13, out.data());
        EXPECT_EQ(in, out) << bits;
        EXPECT_EQ(bmp->getValue(4, 1), 0u) << bits;
        EXPECT_EQ(bmp->getValue(18, 1), 0u) << bits;
        for (int x = 5; x < 18; ++x) EXPECT_EQ(bmp->getValue(x, 1), in[std::size_t(x - 5)]) << bits;
    }
}

// Not-xor stores ~(d ^ p), and applying it again gives ~(~(d ^ p) ^ p) = d. That holds only if the
// result is stored exactly, so the 4- and 8-bit depths are left out.
TEST(Ink, NotXorTwiceIsTheIdentityWhereColoursAreExact) {
    std::mt19937 rng(3);
    const ColorRef inks[] = {BLACK, RED, 0x123456};
    for (int bits : {1, 16, 24, 32}) {
        auto bmp = Bitmap::create(16, 16, bits);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) bmp->setPixel(x, y, rng() & 0xFFFFFF);
        // Copied after the random colours were stored, so their rounding to 1 or 16 bits does not
        // count as a change.
        const auto before = bmp->clone();
        DC dc(bmp.get());
        dc.mix = MixMode::NotXorPen;
        for (ColorRef ink : inks) {
            dc.brush = Brush::solid(ink);
            dc.fillRect({1, 2, 15, 13}, dc.brush);
            dc.fillRect({1, 2, 15, 13}, dc.brush);
        }
        EXPECT_EQ(0, std::memcmp(bmp->bits(), before->bits(), bmp->imageBytes())) << bits;
    }
}

// With black ink the result is the plain inverse: 0x204080 gives 0xDFBF7F. For 0xC0C0C0 it is
// 0x3F3F3F, 63 away from black in each channel but 65 from 0x808080, so black wins.
TEST(Ink, NotXorWithBlackInvertsAndPalettesTakeTheNearestColour) {
    struct Case { int bits; ColorRef start, expected; };
    const Case cases[] = {
        {32, 0x204080, 0xDFBF7F},
        {24, WHITE, BLACK},
        {1, BLACK, WHITE},
        {4, RED, 0xFFFF00},         // cyan is in the standard table
        {4, 0xC0C0C0, BLACK},       // 0x3F3F3F is not: its nearest entry
    };
    const auto table = standard16();
    for (const Case& c : cases) {
        auto bmp = c.bits == 1 ? Bitmap::createMonochrome(2, 1) : Bitmap::create(2, 1, c.bits, table);
        bmp->setPixel(0, 0, c.start);
        DC dc(bmp.get());
        dc.mix = MixMode::NotXorPen;
        dc.pen = {PenStyle::Solid, 1, BLACK};
        dc.moveTo(0, 0);
        // The end is excluded, so this inks just pixel (0, 0), and only once.
        dc.lineTo(1, 0);
        EXPECT_EQ(bmp->getPixel(0, 0), c.expected) << c.bits;
    }
}

// Zero bits take the text colour, and the high bit is the leftmost pixel: 0x77 has zeros at
// columns 0 and 4, 0xDD at columns 2 and 6. The origin turns the box into bitmap (0, 0)-(16, 10);
// a pattern that moved with it would put its first dot at (3, 1).
TEST(Ink, FramePatternPutsItsDotsWhereTheCanvasExpects) {
    const std::array<std::uint8_t, 8> framePattern = {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF};
    for (int bits : {4, 32}) {
        auto bmp = Bitmap::create(16, 10, bits, standard16());
        DC dc(bmp.get());
        dc.viewportOrigin = {3, 1};  // the pattern stays put on the bitmap
        dc.fillRect({-3, -1, 13, 9}, Brush::patterned(framePattern));
        std::vector<Point> dots;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (bmp->getPixel(x, y) == BLACK) dots.push_back({x, y});
                else EXPECT_EQ(bmp->getPixel(x, y), WHITE);
        const std::vector<Point> expected = {{0, 0}, {4, 0}, {2, 2}, {6, 2}, {0, 4}, {4, 4}, {2, 6}, {6, 6}};
        EXPECT_EQ(dots, expected) << bits;
        EXPECT_EQ(bmp->getPixel(8, 0), BLACK) << bits;   // the next tile
        EXPECT_EQ(bmp->getPixel(12, 8), BLACK) << bits;  // row 8 of the bitmap
    }
}

TEST(Ink, PatternTakesTextAndBackgroundColours) {
    auto bmp = canvas32(8, 1);
    DC dc(bmp.get());
    dc.textColor = RED;
    dc.bkColor = BLUE;
    // 0x0F has its four zero bits on the left, hence four red pixels and then four blue.
    dc.fillRect({0, 0, 8, 1}, Brush::patterned({0x0F, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(art(*bmp, {{RED, 'r'}, {BLUE, 'b'}})[0], "rrrrbbbb");
}

TEST(Ink, FillRectClipsAndIgnoresInvertedBoxes) {
    auto bmp = canvas32(6, 4);
    DC dc(bmp.get());
    dc.clip = Rect{1, 0, 5, 4};
    dc.fillRect({-10, 1, 100, 2}, Brush::solid(BLACK));
    dc.fillRect({4, 3, 2, 1}, Brush::solid(BLACK));
    dc.fillRect({0, 3, 6, 4}, Brush::hollow());
    EXPECT_EQ(art(*bmp, {{BLACK, '#'}}), (std::vector<std::string>{"......", ".####.", "......", "......"}));
    // An empty clip lets nothing through; it does not mean that clipping is off.
    dc.clip = Rect{3, 3, 3, 3};
    dc.fillRect({0, 0, 6, 4}, Brush::solid(BLACK));
    EXPECT_EQ(bmp->getPixel(0, 0), WHITE);
}

// 0x0000F0 is stored as index 3, pure red, so reading it back gives the entry's colour and not the
// one passed in. Reading outside the bitmap returns white.
TEST(Ink, SetPixelStoresTheNearestColourAndGetPixelReadsTheTable) {
    auto bmp = Bitmap::create(3, 1, 4, standard16());
    DC dc(bmp.get());
    dc.setPixel(0, 0, 0x0000F0);  // near red
    dc.setPixel(9, 0, BLACK);     // outside: ignored
    EXPECT_EQ(bmp->getValue(0, 0), 3u);
    EXPECT_EQ(dc.getPixel(0, 0), RED);
    EXPECT_EQ(dc.getPixel(-1, 0), WHITE);
}

TEST(Ink, RememberedNearestColoursAgreeWithTheSearch) {
    // Many colours through one encoder: slots are shared, answers must not be.
    std::mt19937 rng(5);
    std::vector<RgbQuad> table;
    for (int i = 0; i < 256; ++i) table.push_back(toQuad(rng() & 0xFFFFFF));
    auto bmp = Bitmap::create(1, 1, 8, table);
    ColorEncoder encode(*bmp);
    for (int i = 0; i < 20000; ++i) {
        // Even rounds draw from just 4096 colours, so their 10000 lookups must repeat some and ask
        // for remembered answers; odd rounds draw from the full range and compete for the same
        // slots.
        const ColorRef c = rng() & (i % 2 ? 0xFFFFFF : 0x0F0F0F);
        ASSERT_EQ(encode(c), std::uint32_t(nearestIndex(table, c))) << std::hex << c;
    }
}
