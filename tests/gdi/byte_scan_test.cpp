#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gdi/byte_scan.h"

using namespace gdi;

// Both scans against a byte-by-byte search, from every start over rows
// with long stretches of one value (crossing the 64- and 16-byte steps) and
// single other bytes.
TEST(ByteScan, FindsTheSameByteAsThePlainSearch) {
    std::mt19937 rng(7);
    std::vector<std::uint8_t> row(300, 5);
    for (int k = 0; k < 6; ++k) row[rng() % row.size()] = std::uint8_t(rng() % 2 ? 9 : 7);
    for (std::size_t i = 200; i < 230; ++i) row[i] = std::uint8_t(rng() % 3 + 4);
    const int n = int(row.size());
    for (const bool equal : {true, false})
        for (const std::uint8_t v : {std::uint8_t(5), std::uint8_t(9)})
            for (int x = 0; x < n; ++x)
                for (const int bound : {0, x / 3, x, n / 2, n}) {
                    if (x <= bound) {
                        int want = x;
                        while (want < bound && (row[std::size_t(want)] == v) != equal) ++want;
                        ASSERT_EQ(findForward(row.data(), x, bound, v, equal), want)
                            << "forward " << equal << " " << int(v) << " " << x << " " << bound;
                    }
                    if (bound <= x) {
                        int back = x;
                        while (back >= bound && (row[std::size_t(back)] == v) != equal) --back;
                        ASSERT_EQ(findBackward(row.data(), x, bound, v, equal), back)
                            << "backward " << equal << " " << int(v) << " " << x << " " << bound;
                    }
                }
}
