/*
 * Checks block stretching between bitmaps, mostly on pictures written as rows of characters, which
 * are turned into a bitmap, stretched through two drawing contexts and read back as characters.
 * The expected rows show pixels repeated where an axis grows and ANDed together where it shrinks.
 * One test works below the contexts and compares the fast routine with a reference routine byte
 * for byte. The last one adds a moved viewport and a source whose pixels are table indices.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/gdi/dc.h"
#include "platform/gdi/stretch.h"
#include "pixel_art.h"

using namespace gdi;
using namespace gdi::test;

namespace {

// The first row sets the width, so the picture needs at least one row, and no later row may be
// shorter. Characters other than '#' and 'r' become white.
BitmapPtr fromArt(const std::vector<std::string>& rows, int bits) {
    auto bmp = bits == 1 ? Bitmap::createMonochrome(int(rows[0].size()), int(rows.size()))
                         : Bitmap::create(int(rows[0].size()), int(rows.size()), bits, standard16());
    for (int y = 0; y < bmp->height(); ++y)
        for (int x = 0; x < bmp->width(); ++x) {
            const char c = rows[std::size_t(y)][std::size_t(x)];
            bmp->setPixel(x, y, c == '#' ? BLACK : c == 'r' ? RED : WHITE);
        }
    return bmp;
}

std::vector<std::string> stretched(const std::vector<std::string>& in, int bits, int w, int h) {
    auto src = fromArt(in, bits);
    auto dst = Bitmap::create(w, h, bits, standard16());
    DC s(src.get()), d(dst.get());
    d.stretchBlt({0, 0, w, h}, s, {0, 0, src->width(), src->height()});
    return art(*dst, {{BLACK, '#'}, {RED, 'r'}});
}

}  // namespace

TEST(Stretch, EnlargingRepeatsEachPixel) {
    const std::vector<std::string> expected = {"##....", "##....", "....rr", "....rr"};
    for (int bits : {4, 8, 32}) EXPECT_EQ(stretched({"#..", "..r"}, bits, 6, 4), expected) << bits;
    EXPECT_EQ(stretched({"#.", ".#"}, 1, 4, 2), (std::vector<std::string>{"##..", "..##"}));
}

// From 4 by 2 to 2 by 1, each result pixel gathers a 2 by 2 square. One black pixel decides it,
// because black is zero in every channel and white is all ones.
TEST(Stretch, ShrinkingKeepsDarkPixelsByAnd) {
    struct Case { std::vector<std::string> in; int w, h; std::vector<std::string> out; };
    const Case cases[] = {
        {{"#...", "...."}, 2, 1, {"#."}},
        {{"....", "...#"}, 2, 1, {".#"}},
        {{".#..", "....", "....", "..#."}, 2, 2, {"#.", ".#"}},
        {{"r...", "...."}, 1, 1, {"r"}},          // red AND white is red
        {{"r#..", "...."}, 1, 1, {"#"}},          // red AND black is black
        {{"#", ".", ".", "."}, 3, 2, {"###", "..."}},  // wider but lower: mixed
    };
    for (const Case& c : cases)
        for (int bits : {1, 8, 32}) {
            // Red would not survive in a 1-bit bitmap, so those pictures run at the deeper depths.
            if (bits == 1 && c.in[0].find('r') != std::string::npos) continue;
            EXPECT_EQ(stretched(c.in, bits, c.w, c.h), c.out) << c.in[0] << " at " << bits;
        }
}

TEST(Stretch, FastEnlargeMatchesTheReference) {
    std::mt19937 rng(9);
    std::vector<RgbQuad> table;
    for (int i = 0; i < 256; ++i) table.push_back(toQuad(rng() & 0xFFFFFF));
    auto src = Bitmap::create(37, 23, 8, table);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) src->setValue(x, y, rng() & 0xFF);
    struct Case { int bits; Rect dst, src, bounds; };
    const Case cases[] = {
        {32, {6, 6, 6 + 370, 6 + 230}, {0, 0, 37, 23}, {0, 0, 400, 300}},
        {32, {-50, -40, 320, 200}, {3, 2, 33, 22}, {10, 5, 390, 180}},
        {8, {0, 0, 111, 70}, {0, 0, 37, 23}, {0, 0, 400, 300}},
        {4, {1, 1, 80, 51}, {0, 0, 37, 23}, {0, 0, 400, 300}},
        {32, {0, 0, 90, 90}, {30, 18, 45, 33}, {0, 0, 400, 300}},  // partly past the source
    };
    for (const Case& c : cases) {
        auto fast = Bitmap::create(400, 300, c.bits, standard16());
        auto slow = Bitmap::create(400, 300, c.bits, standard16());
        // Both routines get the same arguments, and the comparison takes in the whole image, so a
        // stray write outside the bounds by one of them shows too.
        stretchBlock(*fast, c.dst, c.bounds, *src, c.src, Rop::SrcCopy, 0);
        stretchBlockReference(*slow, c.dst, c.bounds, *src, c.src, Rop::SrcCopy, 0);
        EXPECT_EQ(0, std::memcmp(fast->bits(), slow->bits(), fast->imageBytes()))
            << c.bits << " bits into " << c.dst.left << "," << c.dst.top;
    }
}

TEST(Stretch, EightBitSourceIntoThirtyTwoBitsShowsTheTableColours) {
    auto src = fromArt({"#r", ".#"}, 8);
    auto dst = canvas32(40, 40);
    DC s(src.get()), d(dst.get());
    // Logical 6 to 26 lands on device 2 to 22, so each source pixel covers 10 device pixels: 2 to
    // 11, then 12 to 21.
    d.viewportOrigin = {-4, -4};  // a scrolled view
    d.stretchBlt({6, 6, 26, 26}, s, {0, 0, 2, 2});
    EXPECT_EQ(dst->getPixel(2, 2), BLACK);
    EXPECT_EQ(dst->getPixel(11, 11), BLACK);
    EXPECT_EQ(dst->getPixel(12, 2), RED);
    EXPECT_EQ(dst->getPixel(21, 11), RED);
    EXPECT_EQ(dst->getPixel(2, 12), WHITE);
    EXPECT_EQ(dst->getPixel(22, 22), WHITE);  // past the destination box
    EXPECT_EQ(dst->getPixel(21, 21), BLACK);
}
