/*
 * Builds small undo histories and pixel blocks and checks them through their public calls. Records
 * go on top and come off newest first, and a group is one more record laid over those it binds, so
 * the history tests push, group and then read back by popping, by count or by id. The block tests
 * copy a rectangle out of a bitmap, overwrite the bitmap and put the block back, comparing pixels
 * with a computed pattern. Each test makes its own history or bitmaps, so none depends on another
 * having run.
 */
#include "image/undo_history.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(UndoHistory, PopsRecordsNewestFirstWithTheirFields) {
    UndoHistory h;
    ASSERT_TRUE(h.pushEmpty());
    ASSERT_TRUE(h.pushPixel(3, 4, 0x123456));
    const gdi::BitmapPtr bmp = gdi::Bitmap::create(4, 4, 4);
    ASSERT_TRUE(h.pushRegion({1, 2, 3, 4}, PixelBlock::copyOf(*bmp, {1, 2, 3, 4})));
    ASSERT_TRUE(h.groupLast(3));
    EXPECT_EQ(h.count(), 4u);

    UndoRecord g = h.popLast();
    EXPECT_EQ(g.kind, UndoGroup);
    EXPECT_EQ(g.count, 3);
    UndoRecord region = h.popLast();
    EXPECT_EQ(region.kind, UndoRegion);
    EXPECT_EQ(region.rect, (gdi::Rect{1, 2, 3, 4}));
    EXPECT_EQ(region.pixels.rect(), (gdi::Rect{1, 2, 3, 4})) << "the taker receives the record's pixels";
    UndoRecord pixel = h.popLast();
    EXPECT_EQ(pixel.kind, UndoPixel);
    EXPECT_EQ(pixel.rect.left, 3);
    EXPECT_EQ(pixel.rect.top, 4);
    EXPECT_EQ(pixel.value, 0x123456u);
    // This is the record pushed first. An empty history also pops as UndoEmpty, so the kind alone
    // cannot tell the two apart; empty() or count() can.
    EXPECT_EQ(h.popLast().kind, UndoEmpty);
    EXPECT_TRUE(h.empty());
}

TEST(UndoHistory, GroupLastNeedsEnoughRecords) {
    struct Case { int records, n; bool grouped; };
    // A group needs n from 1 up to the number of records held: with 3 records, 3 is accepted and 5
    // refused. A refusal must leave the count as it was.
    const Case cases[] = {
        {3, 5, false}, {3, 3, true}, {3, 2, true}, {0, 1, false}, {2, 0, false}, {2, -1, false},
    };
    for (const Case& c : cases) {
        UndoHistory h;
        for (int i = 0; i < c.records; ++i) h.pushPixel(i, 0, 0);
        EXPECT_EQ(h.groupLast(c.n), c.grouped) << c.records << " records, groupLast(" << c.n << ")";
        EXPECT_EQ(h.count(), std::size_t(c.records + (c.grouped ? 1 : 0)));
        if (c.grouped) {
            EXPECT_EQ(h.last().kind, UndoGroup);
        }
    }
}

// Groups side by side fit; a group over a group does not.
TEST(UndoHistory, GroupsFitWhenFlat) {
    UndoHistory h;
    for (int i = 0; i < 2; ++i) h.pushPixel(i, 0, 0);
    ASSERT_TRUE(h.groupLast(2));
    h.pushPixel(2, 0, 0);
    ASSERT_TRUE(h.groupLast(1));
    EXPECT_TRUE(h.groupsFit());
    // The two newest records are now a pixel and the group over it, so this group covers another
    // group. groupLast still accepts it; groupsFit is what notices the nesting.
    ASSERT_TRUE(h.groupLast(2));
    EXPECT_FALSE(h.groupsFit());
}

// Ids tell a run of records from one that merely has as many: a record
// taken off and another pushed in its place breaks the run.
TEST(UndoHistory, NewestRunIsFoundByTheRecordsIds) {
    UndoHistory h;
    EXPECT_EQ(h.lastId(), 0u);
    h.pushEmpty();
    const std::uint64_t below = h.lastId();
    h.pushPixel(0, 0, 0);
    const std::uint64_t first = h.lastId();
    h.pushPixel(1, 0, 0);
    const std::uint64_t last = h.lastId();
    struct Case { std::uint64_t first, last; std::size_t n; bool run; };
    // Both end ids belong to the run and n must match exactly: below to last spans 3 records, so 2
    // and 4 both fail.
    const Case cases[] = {
        {first, last, 2, true}, {below, last, 3, true}, {first, last, 3, false},
        {below, last, 2, false}, {last, last, 1, true}, {first, last, 0, false}, {below, last, 4, false},
    };
    for (const Case& c : cases) EXPECT_EQ(h.newestRun(c.first, c.last, c.n), c.run) << c.first << ".." << c.last << " " << c.n;
    h.popLast();
    h.pushPixel(1, 0, 0);
    EXPECT_NE(h.lastId(), last);
    EXPECT_FALSE(h.newestRun(first, last, 2));
    h.clear();
    h.pushEmpty();
    EXPECT_GT(h.lastId(), last) << "ids are not given again after a clear";
}

TEST(UndoHistory, ClearReleasesEverythingAndPopOfEmptyIsHarmless) {
    UndoHistory h;
    const gdi::BitmapPtr bmp = gdi::Bitmap::create(8, 8, 8);
    for (int i = 0; i < 100; ++i) h.pushRegion({0, 0, 8, 8}, PixelBlock::copyOf(*bmp, {0, 0, 8, 8}));
    h.pushRegion({0, 0, 1, 1}, PixelBlock{});  // a copy that failed when it was made
    // One 8 by 8 region at 8 bits is 64 bytes of pixels, so a hundred need at least 6400.
    EXPECT_GE(h.memoryBytes(), 100u * 64u);
    h.clear();
    EXPECT_EQ(h.count(), 0u);
    const UndoRecord r = h.popLast();
    EXPECT_EQ(r.kind, UndoEmpty);
    EXPECT_TRUE(r.pixels.empty());
    EXPECT_EQ(h.memoryBytes(), 0u);
}

// A region keeps the stored values of its rectangle only: each reads back
// as it was, and putting them back restores exactly the rectangle, at every
// depth, and leaves the pixels that share its edge bytes alone.
TEST(PixelBlock, PutsBackExactlyItsRectangleAtEveryDepth) {
    struct Case { int bits; gdi::Rect rect; };
    // At 1 bit, x 3 to 13 starts and ends inside a byte while 8 to 16 fills exactly one. The last
    // rectangle hangs over the 17 by 8 bitmap.
    const Case cases[] = {
        {1, {3, 1, 13, 4}}, {1, {5, 0, 6, 1}}, {1, {8, 2, 16, 3}}, {4, {1, 1, 6, 5}},
        {4, {2, 0, 3, 2}},  {8, {2, 3, 9, 7}}, {24, {0, 0, 5, 2}}, {8, {15, 7, 30, 30}},
    };
    for (const Case& c : cases) {
        const gdi::BitmapPtr bmp = gdi::Bitmap::create(17, 8, c.bits);
        const std::uint32_t maxValue = c.bits >= 24 ? 0xFFFFFF : (1u << c.bits) - 1;
        // The salts 0 and 5 give different values at every depth, even at 1 bit: (3, 1) sums to 34
        // and 39, which mask to 0 and 1. A pixel wrongly restored or wrongly left therefore always
        // shows.
        const auto pattern = [&](int x, int y, int salt) {
            return std::uint32_t(x * 7 + y * 13 + salt) & maxValue;
        };
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 17; ++x) bmp->setValue(x, y, pattern(x, y, 0));
        const PixelBlock block = PixelBlock::copyOf(*bmp, c.rect);
        const gdi::Rect kept = block.rect();
        // The depth condition makes this loop run zero times at 24 bits, where only the put-back
        // below checks the block.
        for (int y = kept.top; y < kept.bottom && c.bits <= 8; ++y)
            for (int x = kept.left; x < kept.right; ++x)
                ASSERT_EQ(block.valueAt(x, y), pattern(x, y, 0)) << c.bits << " bits, value at " << x << "," << y;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 17; ++x) bmp->setValue(x, y, pattern(x, y, 5));
        ASSERT_TRUE(block.putInto(*bmp)) << c.bits << " bits";
        // Clipped from the case and not taken from block.rect(), so a block that kept the wrong
        // area fails. The overhanging {15, 7, 30, 30} becomes {15, 7, 17, 8}, two pixels.
        const gdi::Rect inside = c.rect.intersect({0, 0, 17, 8});
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 17; ++x) {
                const int salt = inside.contains({x, y}) ? 0 : 5;
                ASSERT_EQ(bmp->getValue(x, y), pattern(x, y, salt))
                    << c.bits << " bits, rect " << c.rect.left << "," << c.rect.top << " at " << x << "," << y;
            }
        }
    }
}

TEST(PixelBlock, HoldsOnlyThePixelBytesAndRefusesAnotherDepth) {
    const gdi::BitmapPtr bmp8 = gdi::Bitmap::create(64, 64, 8);
    const PixelBlock one = PixelBlock::copyOf(*bmp8, {10, 10, 11, 11});
    EXPECT_LT(one.byteCount(), 64u) << "no colour table rides along";
    EXPECT_TRUE(PixelBlock::copyOf(*bmp8, {70, 0, 80, 10}).empty()) << "wholly outside";
    const gdi::BitmapPtr bmp4 = gdi::Bitmap::create(64, 64, 4);
    EXPECT_FALSE(one.putInto(*bmp4));
    const gdi::BitmapPtr small = gdi::Bitmap::create(8, 8, 8);
    // The depth matches here, so only the position of pixel (10, 10) can cause the refusal.
    EXPECT_FALSE(one.putInto(*small)) << "the rectangle lies outside";
}

}  // namespace
