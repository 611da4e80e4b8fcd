#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gdi/convert.h"

using namespace gdi;

// The packing of a depth change to 4 bits, at lengths that end inside and
// past the wide steps and at every alignment, against the plain formula.
// The table's high bits must not leak into the result.
TEST(PackThroughTable, MatchesThePlainLookupAtEveryLengthAndOffset) {
    std::mt19937 rng(3);
    for (int round = 0; round < 4; ++round) {
        std::array<std::uint8_t, 256> lut{};
        for (auto& v : lut) v = std::uint8_t(round == 0 ? rng() & 0xF : rng());
        std::vector<std::uint8_t> src(400);
        for (auto& v : src) v = std::uint8_t(rng());
        for (int offset = 0; offset < 3; ++offset)
            for (int n = 0; n <= 300; n += (n < 70 ? 1 : 37)) {
                std::vector<std::uint8_t> dst(160, 0xA5), want = dst;
                for (int x = 0; x < n; ++x) {
                    const int shift = x % 2 ? 0 : 4;
                    std::uint8_t& b = want[std::size_t(x / 2)];
                    b = std::uint8_t((b & ~(0xF << shift)) | (lut[src[std::size_t(offset + x)]] & 0xF) << shift);
                }
                packThroughTable(src.data() + offset, n, lut, dst.data());
                ASSERT_EQ(dst, want) << "round " << round << " offset " << offset << " n " << n;
            }
    }
}
