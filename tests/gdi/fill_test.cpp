#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/gdi/dc.h"
#include "platform/gdi/flood_fill.h"
#include "pixel_art.h"

using namespace gdi;
using namespace gdi::test;

namespace {

// An 8-bit bitmap drawn from a picture: '#' black (index 0), '.' white (15).
BitmapPtr fromArt(const std::vector<std::string>& rows, int bits = 8) {
    auto bmp = Bitmap::create(int(rows[0].size()), int(rows.size()), bits, standard16());
    for (int y = 0; y < bmp->height(); ++y)
        for (int x = 0; x < bmp->width(); ++x)
            bmp->setPixel(x, y, rows[std::size_t(y)][std::size_t(x)] == '#' ? BLACK : WHITE);
    return bmp;
}

std::vector<std::string> fillAt(BitmapPtr bmp, Point seed, ColorRef c) {
    DC dc(bmp.get());
    dc.brush = Brush::solid(c);
    dc.floodFill(seed.x, seed.y);
    return art(*bmp, {{BLACK, '#'}, {RED, 'o'}});
}

}  // namespace

TEST(FloodFill, FourConnectedThroughTheExactSeedColour) {
    struct Case { const char* name; std::vector<std::string> in; Point seed; std::vector<std::string> out; };
    const Case cases[] = {
        {"diagonal wall stops it", {"..#.", ".#..", "#...", "...."}, {0, 0},
         {"oo#.", "o#..", "#...", "...."}},
        {"reaches round a bend", {"....", ".##.", ".#..", "...."}, {2, 2},
         {"oooo", "o##o", "o#oo", "oooo"}},
        {"fills a wall when seeded on it", {"#..#", "#..#"}, {0, 1}, {"o..#", "o..#"}},
        {"leaks under a gap", {".#...", ".#.#.", "...#."}, {0, 0},
         {"o#ooo", "o#o#o", "ooo#o"}},
    };
    for (const Case& c : cases)
        for (int bits : {4, 8, 32})
            EXPECT_EQ(fillAt(fromArt(c.in, bits), c.seed, RED), c.out) << c.name << " at " << bits << " bits";
    // Monochrome: the white area turns black.
    EXPECT_EQ(fillAt(fromArt({"..#.", ".#..", "#..."}, 1), {0, 0}, BLACK),
              (std::vector<std::string>{"###.", "##..", "#..."}));
}

TEST(FloodFill, ATableThatRepeatsTheSeedColourFillsEveryEntryOfIt) {
    // Entries 15 and 27 are both white, as in the 256-colour default table.
    std::vector<RgbQuad> table(256, toQuad(BLACK));
    table[3] = toQuad(RED);
    table[15] = table[27] = toQuad(WHITE);
    for (const bool patterned : {false, true}) {
        auto bmp = Bitmap::create(4, 2, 8, table);
        const std::uint8_t rows[2][4] = {{15, 27, 0, 27}, {27, 15, 0, 15}};
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) bmp->setValue(x, y, rows[y][x]);
        DC dc(bmp.get());
        dc.textColor = RED;
        dc.brush = patterned ? Brush::patterned({}) : Brush::solid(RED);
        dc.floodFill(0, 0);
        EXPECT_EQ(art(*bmp, {{RED, 'o'}, {BLACK, '#'}, {WHITE, '.'}}),
                  (std::vector<std::string>{"oo#.", "oo#."}))
            << (patterned ? "pattern" : "solid");
        // Filling white over white changes nothing, whichever entry the seed holds.
        dc.brush = Brush::solid(WHITE);
        dc.floodFill(3, 0);
        EXPECT_EQ(bmp->getValue(3, 0), 27u);
    }
}

TEST(FloodFill, SeedOutsideOrSameColourChangesNothing) {
    auto bmp = fromArt({"...", "..."});
    DC dc(bmp.get());
    dc.brush = Brush::solid(RED);
    EXPECT_FALSE(dc.floodFill(3, 0));
    EXPECT_FALSE(dc.floodFill(0, -1));
    dc.brush = Brush::solid(WHITE);
    EXPECT_TRUE(dc.floodFill(1, 1));
    EXPECT_EQ(art(*bmp, {{WHITE, '.'}})[0], "...");
}

TEST(FloodFill, StaysInsideTheClip) {
    auto bmp = fromArt({"......", "......", "......"});
    DC dc(bmp.get());
    dc.viewportOrigin = {1, 0};
    dc.clip = Rect{0, 0, 3, 2};  // bitmap columns 1 to 3, rows 0 and 1
    dc.brush = Brush::solid(RED);
    EXPECT_TRUE(dc.floodFill(0, 0));
    EXPECT_FALSE(dc.floodFill(3, 0));
    EXPECT_EQ(art(*bmp, {{RED, 'o'}}), (std::vector<std::string>{".ooo..", ".ooo..", "......"}));
}

TEST(FloodFill, PatternAndNotXorFillsCoverTheSameArea) {
    const std::vector<std::string> maze = {"...#....", ".#.#.##.", ".#...#..", ".####.#.", "......#."};
    auto solid = fromArt(maze, 32);
    DC ds(solid.get());
    ds.brush = Brush::solid(RED);
    ds.floodFill(0, 0);
    auto inverted = fromArt(maze, 32);
    DC di(inverted.get());
    di.mix = MixMode::NotXorPen;
    di.brush = Brush::solid(BLACK);
    di.floodFill(0, 0);
    auto patterned = fromArt(maze, 32);
    DC dp(patterned.get());
    dp.textColor = RED;
    dp.brush = Brush::patterned({});  // all zero bits: the text colour
    dp.floodFill(0, 0);
    const auto expected = art(*solid, {{RED, 'x'}});
    EXPECT_EQ(art(*patterned, {{RED, 'x'}}), expected);
    // White inverted is black; the walls stay black too.
    EXPECT_EQ(art(*inverted, {{WHITE, '.'}, {BLACK, 'x'}}), art(*solid, {{WHITE, '.'}, {RED, 'x'}, {BLACK, 'x'}}));
}

TEST(FloodFill, PackedScansAgreeWithThePixelByPixelScan) {
    // The same random maze at every depth must fill the same pixels as at 16
    // bits, which is scanned pixel by pixel. Odd rows have short runs, even
    // rows long ones that the packed scans cross in whole words; the width
    // leaves partial words at both ends.
    std::mt19937 rng(11);
    const int w = 203, h = 61;
    std::vector<bool> wall(std::size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) wall[std::size_t(y * w + x)] = rng() % (y % 2 ? 3 : 97) == 0;
    wall[std::size_t(30 * w + 100)] = false;
    const auto filledAt = [&](int bits) {
        auto bmp = bits == 1 ? Bitmap::createMonochrome(w, h) : Bitmap::create(w, h, bits, standard16());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) bmp->setPixel(x, y, wall[std::size_t(y * w + x)] ? BLACK : WHITE);
        const auto before = bmp->clone();
        floodFillValue(*bmp, {100, 30}, {0, 0, w, h}, bmp->getValue(100, 30) ^ 1);
        std::vector<bool> changed;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) changed.push_back(bmp->getValue(x, y) != before->getValue(x, y));
        return changed;
    };
    const std::vector<bool> reference = filledAt(16);
    EXPECT_GT(std::count(reference.begin(), reference.end(), true), 1000);
    for (int bits : {1, 4, 8, 24, 32}) EXPECT_EQ(filledAt(bits), reference) << bits << " bits";
}

TEST(FloodFill, RepeatedColourScansAgreeWithTheMaskedReference) {
    // A random maze of two white entries and black walls: the packed scans
    // over the set of white entries must take the same pixels as the plain
    // fill that keeps a mask (the one pattern fills use).
    std::vector<RgbQuad> table(256, toQuad(BLACK));
    table[5] = table[9] = toQuad(WHITE);
    std::mt19937 rng(5);
    const int w = 203, h = 61;
    for (int bits : {4, 8}) {
        auto bmp = Bitmap::create(w, h, bits, table);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned r = rng() % (y % 2 ? 4 : 64);
                bmp->setValue(x, y, r == 0 ? 0 : (r % 2 ? 5 : 9));
            }
        bmp->setValue(100, 30, 5);
        std::vector<std::string> masked(std::size_t(h), std::string(std::size_t(w), '.'));
        floodFillSpans(*bmp, {100, 30}, {0, 0, w, h}, [&](int y, int x0, int x1) {
            for (int x = x0; x < x1; ++x) masked[std::size_t(y)][std::size_t(x)] = 'o';
        });
        floodFillValue(*bmp, {100, 30}, {0, 0, w, h}, 3);
        std::vector<std::string> filled(std::size_t(h), std::string(std::size_t(w), '.'));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (bmp->getValue(x, y) == 3) filled[std::size_t(y)][std::size_t(x)] = 'o';
        EXPECT_EQ(filled, masked) << bits << " bits";
        EXPECT_GT(std::count(filled[30].begin(), filled[30].end(), 'o'), 20) << bits << " bits";
    }
}

TEST(FloodFill, HugeSerpentineAreaNeedsNoRecursion) {
    // 4096 by 4096 with walls that force a path through every column: a
    // recursive fill would go millions of calls deep.
    const int n = 4096;
    auto bmp = Bitmap::create(n, n, 8, standard16());
    DC dc(bmp.get());
    dc.fillRect({0, 0, n, n}, Brush::solid(WHITE));
    for (int x = 1; x < n; x += 2) {
        dc.fillRect({x, 0, x + 1, n}, Brush::solid(BLACK));
        const int gap = (x / 2) % 2 ? n - 1 : 0;
        dc.setPixel(x, gap, WHITE);
    }
    dc.brush = Brush::solid(RED);
    EXPECT_TRUE(dc.floodFill(0, 0));
    EXPECT_EQ(bmp->getPixel(n - 2, n / 2), RED);
    EXPECT_EQ(bmp->getPixel(n - 1, n / 2), BLACK);
    EXPECT_EQ(bmp->getPixel(1, n - 1), BLACK);
    EXPECT_EQ(bmp->getPixel(3, n - 1), RED);
}

TEST(FloodFill, LargeAreaOfNarrowColumnsFillsTheSameOnATransposedCopy) {
    // Paths two pixels wide running down a 1030 by 1030 image, joined by
    // random openings and crossed by a few random walls: a fill this large
    // that keeps walking narrow columns finishes on a transposed copy. It
    // must take exactly the pixels the 16-bit fill takes pixel by pixel,
    // inside bounds that start off the image's corner, with the seed's
    // colour once in the table and twice.
    const int n = 1030;
    const Rect bounds{3, 5, 1027, 1029};
    std::mt19937 rng(17);
    std::vector<bool> wall(std::size_t(n * n));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            wall[std::size_t(y * n + x)] = (x % 3 == 2 && rng() % 60 != 0) || rng() % 4000 == 0;
    const Point seed{400, 500};
    wall[std::size_t(seed.y * n + seed.x)] = false;
    const auto changedAt = [&](int bits, bool twice) {
        std::vector<RgbQuad> table = standard16();
        table.resize(256, toQuad(BLACK));
        if (twice) table[200] = toQuad(WHITE);
        auto bmp = Bitmap::create(n, n, bits, table);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const bool w = wall[std::size_t(y * n + x)];
                if (bits == 8) bmp->setValue(x, y, w ? 0 : (twice && (x + y) % 7 == 0 ? 200 : 15));
                else bmp->setPixel(x, y, w ? BLACK : WHITE);
            }
        floodFillValue(*bmp, seed, bounds, bits == 8 ? 3 : bmp->encode(RED));
        std::vector<bool> changed;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) changed.push_back(bmp->getPixel(x, y) == RED);
        return changed;
    };
    const std::vector<bool> reference = changedAt(16, false);
    EXPECT_GT(std::count(reference.begin(), reference.end(), true), n * n / 2);
    EXPECT_EQ(changedAt(8, false), reference);
    EXPECT_EQ(changedAt(8, true), reference);
}

TEST(FloodFill, WideRunsFilledAsTheyAreScannedStopAtAnyOtherPixel) {
    // A white area 300 wide. The seed's run walks up and down into a row
    // holding one other pixel (a black wall, or white under a second table
    // entry), and the row past that is wall but for one opening at an end:
    // the area beyond is reached only through the pixels the walk had
    // stored before it met the other one. The 8-bit fill must take exactly
    // the pixels the 16-bit fill takes pixel by pixel.
    const int w = 300, h = 9, seedRow = 4;
    std::vector<RgbQuad> table = standard16();
    table.resize(256, toQuad(BLACK));
    table[200] = toQuad(WHITE);
    const auto filled = [&](int bits, int other, int at, int opening) {
        auto bmp = Bitmap::create(w, h, bits, table);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool wall = (y == seedRow - 2 || y == seedRow + 2) && x != opening;
                const bool odd = (y == seedRow - 1 || y == seedRow + 1) && x == at;
                if (bits == 8) bmp->setValue(x, y, wall ? 0 : odd ? std::uint32_t(other) : 15);
                else bmp->setPixel(x, y, wall || (odd && other == 0) ? BLACK : WHITE);
            }
        floodFillValue(*bmp, {w / 2, seedRow}, {0, 0, w, h}, bits == 8 ? 3 : bmp->encode(RED));
        std::vector<std::string> out = art(*bmp, {{RED, 'o'}, {BLACK, '#'}});
        return out;
    };
    for (const int other : {0, 200})
        for (const int opening : {0, w - 1})
            for (const int at : {0, 1, 63, 64, 100, 236, 298, 299})
                EXPECT_EQ(filled(8, other, at, opening), filled(16, other, at, opening))
                    << "other " << other << " at " << at << ", opening " << opening;
}
