// ICO files: what the writer stores, read back by Pillow and by the reader
// (masks included); icons Pillow wrote, with PNG and with bitmap entries;
// one entry replaced in place; broken directories refused.

#include <gtest/gtest.h>

#include "image/ico_file.h"
#include "tests/image/image_fixtures.h"
#include "tests/image/pillow.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The bitmap is owned here. The mask is a stored pixel value, not a colour: every pixel holding it
// counts as transparent, and an empty mask means the picture has none.
struct Sample {
    gdi::BitmapPtr bitmap;
    std::optional<int> mask;
};

// No two samples share a size or depth, so either one identifies an entry. The limits make each
// mask the highest value in use: limit 6 leaves values 0 to 5, so mask 5 never collides with the
// visible values 0 to 4.
std::vector<Sample> samples() {
    std::vector<Sample> s;
    s.push_back({fixtures::limitedBitmap(16, 16, 1, 2, 1), 1});
    s.push_back({fixtures::limitedBitmap(24, 15, 4, 6, 2), 5});
    s.push_back({fixtures::limitedBitmap(32, 32, 8, 40, 3), {}});
    s.push_back({fixtures::randomBitmap(20, 10, 24, 4), {}});
    return s;
}

// The results point into the samples without owning them, so the vector passed in must outlive
// every use of the returned list.
std::vector<IconImage> icons(const std::vector<Sample>& s) {
    std::vector<IconImage> out;
    for (const Sample& x : s) out.push_back({x.bitmap.get(), x.mask});
    return out;
}

TEST(IcoWriter, PillowSeesEachPictureWithItsMask) {
    const std::vector<Sample> s = samples();
    std::string reason;
    const Bytes file = encodeIco(icons(s), reason);
    ASSERT_FALSE(file.empty()) << reason;
    fixtures::ScratchDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before Pillow opens it.
    std::ofstream(dir.file("out.ico"), std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                                 std::streamsize(file.size()));
    for (const Sample& x : s) {
        const gdi::Bitmap& b = *x.bitmap;
        SCOPED_TRACE(b.bitsPerPixel());
        // Size and depth tell Pillow which of the file's entries to describe.
        const auto d = pillow::describe(dir.file("out.ico") + " " + std::to_string(b.width()) + " " +
                                        std::to_string(b.height()) + " " + std::to_string(b.bitsPerPixel()));
        ASSERT_EQ(d.at("size"), (std::vector<std::string>{std::to_string(b.width()), std::to_string(b.height())}));
        // Under the mask Pillow shows the darkest entry, which the writer stores there.
        const gdi::RgbQuad dark = b.colorTable().empty() ? gdi::RgbQuad{} : b.colorTable()[std::size_t(
                                                               gdi::nearestIndex(b.colorTable(), gdi::BLACK))];
        std::vector<std::string> expected = pillow::rgbaWords(b, [&](int px, int py) {
            return x.mask && b.getValue(px, py) == std::uint32_t(*x.mask);
        });
        // Each word is RRGGBBAA in hex. A masked pixel still carries its old colour here, so words
        // ending in 00 get the darkest entry's colour instead: for a darkest entry of 16, 32, 48
        // the word becomes 10203000.
        for (std::string& w : expected) {
            if (w.substr(6) != "00") continue;
            char s8[10];
            std::snprintf(s8, sizeof s8, "%02X%02X%02X00", dark.red, dark.green, dark.blue);
            w = s8;
        }
        EXPECT_EQ(d.at("rgba"), expected);
    }
}

TEST(IcoReader, ReadsBackEveryEntryAndItsMask) {
    const std::vector<Sample> s = samples();
    std::string reason;
    const Bytes file = encodeIco(icons(s), reason);
    std::vector<IcoEntry> entries;
    ASSERT_TRUE(listIcoEntries(file, entries, reason)) << reason;
    ASSERT_EQ(entries.size(), s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const gdi::Bitmap& b = *s[i].bitmap;
        SCOPED_TRACE(b.bitsPerPixel());
        EXPECT_EQ(entries[i].width, b.width());
        EXPECT_EQ(entries[i].height, b.height());
        EXPECT_EQ(entries[i].bitsPerPixel, b.bitsPerPixel());
        const PictureRead back = decodeIcoEntry(file, int(i));
        ASSERT_TRUE(back.bitmap) << back.reason;
        EXPECT_EQ(back.bitmap->colorTable(), b.colorTable());
        EXPECT_EQ(back.layout.maskIndex.has_value(), s[i].mask.has_value());
        // The masked pixels hold the mask colour again; every other pixel is as it was.
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                // The reader may pick a different index for the mask than the sample used, so
                // masked pixels are checked against the index it reports and the others against
                // their original value.
                const bool masked = s[i].mask && b.getValue(x, y) == std::uint32_t(*s[i].mask);
                const std::uint32_t want = masked ? std::uint32_t(*back.layout.maskIndex) : b.getValue(x, y);
                ASSERT_EQ(back.bitmap->getValue(x, y), want) << x << "," << y;
            }
    }
}

// Pillow acts as the independent writer and then as the reference reader, so each entry is
// compared with Pillow's own view of the same file.
TEST(IcoReader, ReadsIconsPillowWroteWithPngAndBitmapEntries) {
    fixtures::ScratchDir dir;
    pillow::run("make " + dir.path());
    for (const char* name : {"three.ico", "three-bmp.ico"}) {
        SCOPED_TRACE(name);
        const Bytes file = fixtures::fileBytes(dir.file(name));
        std::vector<IcoEntry> entries;
        std::string reason;
        ASSERT_TRUE(listIcoEntries(file, entries, reason)) << reason;
        ASSERT_EQ(entries.size(), 3u);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const PictureRead img = decodeIcoEntry(file, int(i));
            ASSERT_TRUE(img.bitmap) << img.reason;
            const auto d = pillow::describe(dir.file(name) + " " + std::to_string(entries[i].width) + " " +
                                            std::to_string(entries[i].height) + " 32");
            std::vector<std::string> theirs = d.at("rgba");
            // Alpha is forced to opaque on Pillow's side, which leaves only the colours to
            // compare, including those beneath transparent pixels.
            for (std::string& w : theirs) w.replace(6, 2, "FF");
            EXPECT_EQ(pillow::rgbaWords(*img.bitmap), theirs);
        }
    }
}

// Entry 1 goes from a masked 24 by 15 picture to an unmasked 12 by 12 one. Its data may change
// length and shift later entries, so each kept entry is located through its own file's directory.
// The four-iterator comparison also fails when the lengths differ.
TEST(IcoWriter, ReplacingAnEntryKeepsTheOthersBytes) {
    const std::vector<Sample> s = samples();
    std::string reason;
    const Bytes file = encodeIco(icons(s), reason);
    const gdi::BitmapPtr other = fixtures::limitedBitmap(12, 12, 4, 16, 9);
    const Bytes changed = replaceIcoEntry(file, 1, {other.get(), {}}, reason);
    ASSERT_FALSE(changed.empty()) << reason;
    std::vector<IcoEntry> before, after;
    ASSERT_TRUE(listIcoEntries(file, before, reason) && listIcoEntries(changed, after, reason));
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i : {0u, 2u, 3u})
        EXPECT_TRUE(std::equal(file.begin() + before[i].offset, file.begin() + before[i].offset + before[i].size,
                               changed.begin() + after[i].offset, changed.begin() + after[i].offset + after[i].size));
    const PictureRead replaced = decodeIcoEntry(changed, 1);
    ASSERT_TRUE(replaced.bitmap);
    EXPECT_TRUE(fixtures::samePixels(*replaced.bitmap, *other));
}

// Each damaged copy changes one thing in a good file, and decoding must give both no bitmap and a
// reason.
TEST(IcoFiles, BrokenDirectoriesAndOversizedPicturesAreRefused) {
    const std::vector<Sample> s = samples();
    std::string reason;
    const Bytes good = encodeIco(icons(s), reason);
    Bytes tooMany = good, farOffset = good, badHeader = good;
    // Byte 4 is the low byte of the entry count. With 16 bytes per entry after a 6-byte header,
    // 200 entries would reach byte 3206, while the four real ones end at byte 70.
    tooMany[4] = 200;
    // Offsets are little-endian, so this top byte alone puts the offset at 0x7F000000 or beyond.
    farOffset[6 + 12 + 3] = 0x7F;  // the first entry's offset past the end
    // The low two bytes of the first offset are enough to find the picture in a file this small.
    badHeader[good[6 + 12] | good[6 + 13] << 8] = 3;  // an information header of 3 bytes
    // Forty bytes end inside the third directory entry, which starts at byte 38.
    for (const Bytes& b : {tooMany, farOffset, badHeader, Bytes(good.begin(), good.begin() + 40)}) {
        const PictureRead img = decodeIcoEntry(b, 0);
        EXPECT_FALSE(img.bitmap);
        EXPECT_FALSE(img.reason.empty());
    }
    // Only the width breaks the limit of 256; the height and depth are acceptable, so the refusal
    // must come from the width.
    const gdi::BitmapPtr big = gdi::Bitmap::create(300, 16, 8);
    const IconImage one[] = {{big.get(), {}}};
    EXPECT_TRUE(encodeIco(one, reason).empty());
    EXPECT_NE(reason.find("256"), std::string::npos);
}

}  // namespace
