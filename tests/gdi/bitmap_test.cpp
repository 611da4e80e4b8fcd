#include <gtest/gtest.h>

#include "platform/gdi/bitmap.h"

using namespace gdi;

TEST(Bitmap, StoresEveryDepthAndReadsColoursBack) {
    const RgbQuad table[4] = {toQuad(BLACK), toQuad(WHITE), toQuad(rgb(255, 0, 0)), toQuad(rgb(0, 0, 255))};
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        auto bmp = Bitmap::create(13, 5, bits, table);
        ASSERT_TRUE(bmp) << bits;
        EXPECT_EQ(bmp->rowBytes(), rowBytesFor(13, bits)) << bits;
        // Column 12 lies inside the second byte of a 1-bit row and in the high half of the seventh
        // byte at 4 bits.
        bmp->setPixel(12, 4, WHITE);
        bmp->setPixel(0, 0, WHITE);
        EXPECT_EQ(bmp->getPixel(12, 4), WHITE) << bits;
        EXPECT_EQ(bmp->getPixel(0, 0), WHITE) << bits;
        EXPECT_EQ(bmp->getPixel(1, 0), BLACK) << bits;
        // Row 0 from the top is the last stored row.
        EXPECT_EQ(bmp->row(0), bmp->bits() + 4 * bmp->rowBytes()) << bits;
    }
}

TEST(Bitmap, NearestColourPrefersTheLowestIndexOnTies) {
    const RgbQuad table[3] = {toQuad(rgb(0, 0, 0)), toQuad(rgb(20, 0, 0)), toQuad(rgb(0, 20, 0))};
    EXPECT_EQ(nearestIndex(table, rgb(10, 0, 0)), 0);
    // By squared distance all three entries are 200 away, so index 0 wins.
    EXPECT_EQ(nearestIndex(table, rgb(10, 10, 0)), 0);
    EXPECT_EQ(nearestIndex(table, rgb(11, 10, 0)), 1);
    EXPECT_EQ(nearestIndex(table, rgb(12, 14, 0)), 2);
}

TEST(Bitmap, RefusesImpossibleSizes) {
    EXPECT_FALSE(Bitmap::create(0, 5, 8));
    EXPECT_FALSE(Bitmap::create(5, -1, 8));
    // One past the longest side, though a 1-bit row this wide needs only 8192 bytes.
    EXPECT_FALSE(Bitmap::create(65536, 1, 1));
    EXPECT_FALSE(Bitmap::create(65535, 65535, 32));  // past the byte limit
    EXPECT_FALSE(Bitmap::create(5, 5, 7));
}

// Clones and bitmaps made like another share its table until one is given a
// new table, which must leave the others as they were. Sizes on both sides of
// the buffer kept inside the bitmap's own block.
TEST(Bitmap, SharedTableChangesOnlyForTheBitmapGivenANewOne) {
    const RgbQuad table[2] = {toQuad(rgb(10, 20, 30)), toQuad(rgb(200, 100, 50))};
    for (const int side : {3, 64, 300}) {
        auto original = Bitmap::create(side, side, 8, table);
        ASSERT_TRUE(original) << side;
        original->setValue(side - 1, side - 1, 1);
        auto copy = original->clone();
        auto like = Bitmap::createUninitializedLike(side, 2, *original);
        ASSERT_TRUE(copy && like) << side;
        EXPECT_TRUE(copy->sharesColorTable(*original) && like->sharesColorTable(*original)) << side;
        EXPECT_EQ(like->bitsPerPixel(), 8) << side;
        EXPECT_EQ(copy->getValue(side - 1, side - 1), 1u) << side;

        const RgbQuad other[1] = {toQuad(WHITE)};
        copy->setColorTable(other);
        EXPECT_FALSE(sameColorTable(*copy, *original)) << side;
        EXPECT_EQ(original->getPixel(side - 1, side - 1), rgb(200, 100, 50)) << side;
        EXPECT_EQ(like->colorTable(), original->colorTable()) << side;
        EXPECT_EQ(copy->getPixel(0, 0), WHITE) << side;
    }
}
