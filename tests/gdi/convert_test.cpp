#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/gdi/convert.h"

using namespace gdi;

// The packing of a depth change to 4 bits, at lengths that end inside and
// past the wide steps (odd and even) and at every alignment, against the
// plain formula. Every source value passes through the wide steps, and the
// table's high bits must not leak into the result.
TEST(PackThroughTable, MatchesThePlainLookupAtEveryLengthAndOffset) {
    std::mt19937 rng(3);
    std::vector<std::uint8_t> src;
    for (int copy = 0; copy < 3; ++copy)
        for (int v = 0; v < 256; ++v) src.push_back(std::uint8_t(v));
    std::shuffle(src.begin(), src.end(), rng);
    std::vector<int> lengths;
    for (int n = 0; n <= 140; ++n) lengths.push_back(n);
    for (int n : {255, 256, 257, 383, 384, 511, 512, 513, 700, 765}) lengths.push_back(n);
    for (int round = 0; round < 4; ++round) {
        std::array<std::uint8_t, 256> lut{};
        for (auto& v : lut) v = std::uint8_t(round == 0 ? rng() & 0xF : rng());
        for (int offset = 0; offset < 3; ++offset)
            for (int n : lengths) {
                std::vector<std::uint8_t> dst(400, 0xA5), want = dst;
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

// The table a palettised source is converted through, built from the colour
// table for 24- and 32-bit targets, against the generic encode of each
// entry's colour, for every kind of target: window surfaces (pad bits set),
// other masks, 16 bits and a palettised target with a table of its own.
TEST(ValueConverter, TableMatchesTheEncodedColourOfEveryEntry) {
    std::mt19937 rng(11);
    std::vector<RgbQuad> table(256), other(256);
    for (auto& q : table) q = toQuad(rng() & 0xFFFFFF);
    for (auto& q : other) q = toQuad(rng() & 0xFFFFFF);
    struct Target { const char* name; BitmapPtr bmp; };
    std::vector<Target> targets;
    targets.push_back({"32", Bitmap::create(2, 2, 32)});
    targets.push_back({"32 top-down", Bitmap::createTopDown(2, 2, WHITE)});
    targets.push_back({"32 swapped masks", Bitmap::create(2, 2, 32)});
    targets.back().bmp->setMasks({0x0000FF, 0x00FF00, 0xFF0000});
    targets.push_back({"24", Bitmap::create(2, 2, 24)});
    targets.push_back({"16", Bitmap::create(2, 2, 16)});
    targets.push_back({"8, other table", Bitmap::create(2, 2, 8, other)});
    for (int bits : {1, 4, 8}) {
        const BitmapPtr src = Bitmap::create(2, 2, bits, table);
        for (Target& t : targets) {
            ValueConverter convert(*src, *t.bmp);
            std::vector<std::uint32_t> values(std::size_t(1) << bits);
            for (std::uint32_t v = 0; v < values.size(); ++v) values[v] = v;
            convert.convert(values.data(), int(values.size()));
            for (std::uint32_t v = 0; v < values.size(); ++v) {
                const std::uint32_t want = t.bmp->encode(src->decode(v));
                ASSERT_EQ(convert(v), want) << bits << " bits to " << t.name << ", value " << v;
                ASSERT_EQ(values[v], want) << bits << " bits to " << t.name << ", value " << v;
            }
        }
    }
}
