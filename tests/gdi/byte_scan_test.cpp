#include <gtest/gtest.h>

#include <algorithm>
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

// The filling scans against a plain search and store: a stretch of old with
// one other byte at every place (or none), from starts and to bounds on and
// off the 64- and 16-byte steps. Exactly the bytes passed change.
TEST(ByteScan, FillingScansStoreOverExactlyTheBytesTheyPass) {
    const int n = 200;
    const std::uint8_t old = 5, value = 3;
    for (int other = 0; other <= n; ++other) {
        std::vector<std::uint8_t> row(n, old);
        if (other < n) row[std::size_t(other)] = 9;
        for (const int from : {0, 1, 63, 70, n - 1})
            for (const int bound : {0, 17, 150, n}) {
                if (from <= bound) {
                    std::vector<std::uint8_t> got = row, want = row;
                    const int stop = findForward(row.data(), from, bound, old, false);
                    std::fill(want.begin() + from, want.begin() + stop, value);
                    ASSERT_EQ(fillForward(got.data(), from, bound, old, value), stop) << other << " " << from;
                    ASSERT_EQ(got, want) << "forward " << other << " " << from << " " << bound;
                }
                if (bound <= from) {
                    std::vector<std::uint8_t> got = row, want = row;
                    const int stop = findBackward(row.data(), from, bound, old, false);
                    std::fill(want.begin() + stop + 1, want.begin() + from + 1, value);
                    ASSERT_EQ(fillBackward(got.data(), from, bound, old, value), stop) << other << " " << from;
                    ASSERT_EQ(got, want) << "backward " << other << " " << from << " " << bound;
                }
            }
    }
}
