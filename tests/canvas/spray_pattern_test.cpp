// The spray's generator and dabs: the generator's known sequence, dots
// only inside the disc, and one pattern per calendar second.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/spray_pattern.h"
#include "platform/kit/core/loop.h"

namespace {

TEST(SprayRandom, FollowsTheLinearCongruentialSequence) {
    SprayRandom r(1);
    const std::vector<int> expected = {41, 18467, 6334, 26500, 19169};
    std::vector<int> drawn;
    for (std::size_t i = 0; i < expected.size(); ++i) drawn.push_back(r.next());
    EXPECT_EQ(drawn, expected);
}

// The pixels a dab of radius 8 at (10, 10) sets on a white 20 by 20 bitmap.
std::vector<bool> dabPixels(std::uint32_t seed, bool fromClock = false) {
    gdi::BitmapPtr b = gdi::Bitmap::create(20, 20, 24);
    gdi::DC dc(b.get());
    dc.fillRect({0, 0, 20, 20}, gdi::Brush::solid(gdi::WHITE));
    if (fromClock) sprayDab(dc, 10, 10, 8, gdi::BLACK);
    else sprayDab(dc, 10, 10, 8, gdi::BLACK, seed);
    std::vector<bool> set;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) set.push_back(b->getPixel(x, y) == gdi::BLACK);
    return set;
}

TEST(SprayDab, PaintsAboutAThirdOfTheDiscAndOnePatternPerSecond) {
    const std::vector<bool> dots = dabPixels(7);
    int count = 0, outside = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (!dots[std::size_t(y * 20 + x)]) continue;
            ++count;
            // Doubled distances from the centre of the 16 by 16 box at (2, 2).
            const int dx = 2 * x + 1 - 20, dy = 2 * y + 1 - 20;
            if (dx * dx + dy * dy > 17 * 17) ++outside;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(count, 50);  // a disc of about 200 pixels
    EXPECT_LT(count, 110);
    EXPECT_NE(dabPixels(8), dots);

    kit::setCalendarClock([] { return std::int64_t(1700000000); });
    EXPECT_EQ(dabPixels(0, true), dabPixels(1700000000u));
    EXPECT_EQ(dabPixels(0, true), dabPixels(0, true));
    kit::setCalendarClock({});
}

}  // namespace
