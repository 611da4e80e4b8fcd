#include <gtest/gtest.h>

#include <random>

#include "platform/gdi/transpose.h"

using namespace gdi;

// Blocks of every size class (inside one 8 by 8 block, across whole blocks
// and partial ones, across tiles) at odd offsets, against the definition;
// what lies outside the target block stays as it was.
TEST(TransposeBytes, TurnsTheBlockOverItsDiagonalAndNothingElse) {
    std::mt19937 rng(2);
    struct Case { int w, h, sx, sy, dx, dy; };
    for (const Case c : {Case{1, 1, 0, 0, 0, 0}, {5, 3, 1, 2, 3, 0}, {8, 8, 0, 0, 0, 0},
                         {16, 24, 3, 5, 7, 1}, {70, 131, 2, 1, 5, 9}, {129, 66, 0, 3, 1, 0}}) {
        auto src = Bitmap::create(c.sx + c.w + 3, c.sy + c.h + 2, 8);
        auto dst = Bitmap::create(c.dx + c.h + 4, c.dy + c.w + 1, 8);
        for (std::size_t i = 0; i < src->imageBytes(); ++i) src->bits()[i] = std::uint8_t(rng());
        for (std::size_t i = 0; i < dst->imageBytes(); ++i) dst->bits()[i] = std::uint8_t(rng());
        const auto before = dst->clone();
        transposeBytes(*src, c.sx, c.sy, c.w, c.h, *dst, c.dx, c.dy);
        for (int y = 0; y < dst->height(); ++y)
            for (int x = 0; x < dst->width(); ++x) {
                const int i = y - c.dy, j = x - c.dx;
                const bool inside = i >= 0 && i < c.w && j >= 0 && j < c.h;
                const std::uint32_t want = inside ? src->getValue(c.sx + i, c.sy + j) : before->getValue(x, y);
                ASSERT_EQ(dst->getValue(x, y), want) << c.w << "x" << c.h << " at " << x << "," << y;
            }
    }
}
