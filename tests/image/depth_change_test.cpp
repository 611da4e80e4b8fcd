#include <gtest/gtest.h>

#include <random>

#include "image/pixel_copy.h"
#include "tests/image/image_fixtures.h"

// 8 bits to 4 over rows long enough for the wide steps and with odd ends,
// random tables on both sides: every pixel becomes the entry the plain
// nearest-colour search picks for its colour.
TEST(DepthChange, EightToFourTakesThePlainSearchsNearestEntry) {
    std::mt19937 rng(21);
    for (const int w : {203, 64, 1}) {
        const gdi::BitmapPtr src = fixtures::randomBitmap(w, 7, 8, rng());
        const gdi::BitmapPtr dst = fixtures::randomBitmap(w, 7, 4, rng());
        convertPixels(*src, *dst);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < w; ++x) {
                const int want = gdi::nearestIndex(dst->colorTable(), src->getPixel(x, y));
                ASSERT_EQ(dst->getValue(x, y), std::uint32_t(want)) << w << " wide, at " << x << "," << y;
            }
    }
}
