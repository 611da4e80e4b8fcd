// The atomic save's writing: the pieces of a file land in order whatever their
// sizes and however they fall against the 2 MiB steps the writer hands to the
// disk.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "image/atomic_file.h"
#include "tests/image/image_fixtures.h"

namespace {

constexpr std::size_t MIB2 = std::size_t(2) << 20;

TEST(ReplaceFile, PiecesAroundTheWriteStepsLandInOrder) {
    struct Case { const char* what; std::vector<std::size_t> sizes; };
    std::vector<std::size_t> many(20, 7);
    many.push_back(MIB2);
    const Case cases[] = {
        {"no pieces", {}},
        {"empty pieces only", {0, 0}},
        {"headers before rows over several steps", {54, 3 * MIB2 + 1000}},
        {"a piece ending on a step, then an empty one", {MIB2, 0, 5}},
        {"pieces either side of a step", {MIB2 - 1, 2, MIB2}},
        {"more pieces than one write takes", many},
    };
    fixtures::ScratchDir dir;
    const std::string path = dir.file("out.bin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<std::uint8_t>> bytes;
        std::vector<std::span<const std::uint8_t>> pieces;
        std::vector<std::uint8_t> whole;
        std::mt19937 rng(7);  // random bytes: a piece out of place or cut short shows
        for (std::size_t size : c.sizes) {
            std::vector<std::uint8_t>& b = bytes.emplace_back(size);
            for (std::uint8_t& v : b) v = std::uint8_t(rng());
            whole.insert(whole.end(), b.begin(), b.end());
        }
        for (const auto& b : bytes) pieces.emplace_back(b);
        ASSERT_TRUE(replaceFile(path, pieces));
        EXPECT_EQ(fixtures::fileBytes(path), whole);
        EXPECT_EQ(dir.entries(), 1u);
    }
}

}  // namespace
