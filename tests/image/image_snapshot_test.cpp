// Whole-image snapshots for Undo: every depth and an odd width comes back
// byte for byte, from memory and from a temporary file.

#include <gtest/gtest.h>

#include <vector>

#include "image/image_snapshot.h"
#include "tests/image/image_fixtures.h"

namespace {

std::vector<std::uint8_t> rows(const gdi::Bitmap& b) { return {b.bits(), b.bits() + b.imageBytes()}; }

TEST(ImageSnapshot, GivesBackEveryDepthByteForByteFromMemoryAndFromDisk) {
    for (const std::size_t limit : {std::size_t(256) << 20, std::size_t(0)}) {
        ImageSnapshot::setMemoryLimit(limit);
        for (const int depth : {1, 4, 8, 16, 24, 32}) {
            const gdi::BitmapPtr image = fixtures::randomBitmap(37, 5, depth, unsigned(depth));
            const std::unique_ptr<ImageSnapshot> s = ImageSnapshot::take(*image);
            ASSERT_TRUE(s) << depth;
            EXPECT_EQ(s->diskBytes() > 0, limit == 0) << depth;
            const gdi::BitmapPtr back = s->restore();
            ASSERT_TRUE(back) << depth;
            EXPECT_EQ(back->width(), 37);
            EXPECT_EQ(back->bitsPerPixel(), depth);
            EXPECT_EQ(back->colorTable(), image->colorTable()) << depth;
            EXPECT_EQ(back->masks(), image->masks()) << depth;
            EXPECT_EQ(rows(*back), rows(*image)) << depth << " at limit " << limit;
        }
        EXPECT_EQ(ImageSnapshot::memoryInUse(), 0u) << "released with the snapshots";
    }
    ImageSnapshot::setMemoryLimit(std::size_t(256) << 20);
}

// A flat picture costs far less than its pixels.
TEST(ImageSnapshot, AFlatPictureShrinks) {
    const gdi::BitmapPtr white = gdi::Bitmap::create(512, 512, 8);
    const std::unique_ptr<ImageSnapshot> s = ImageSnapshot::take(*white);
    ASSERT_TRUE(s);
    EXPECT_LT(s->memoryBytes(), white->imageBytes() / 100);
}

}  // namespace
