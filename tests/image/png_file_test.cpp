// PNG files: what the writer stores, read back by Pillow; files Pillow and
// ImageMagick wrote, read by the reader; the table, 2-bit files and the mask
// entry kept through a round trip; and refused files with their reasons.

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "image/png_file.h"
#include "tests/image/image_fixtures.h"
#include "tests/image/pillow.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(PngWriter, PillowReadsEveryDepthWithTheTableExactly) {
    struct Case {
        const char* name;
        int depth, limit;
        PaletteLayout layout;
        int fileBits, entries;
        const char* transparency;
    };
    const Case cases[] = {
        {"1 bit", 1, 2, {}, 1, 2, "none"},
        {"4 bits", 4, 16, {}, 4, 16, "none"},
        {"8 bits", 8, 256, {}, 8, 256, "none"},
        {"a 2-bit file", 4, 4, {4, 2, {}}, 2, 4, "none"},
        {"a 2-bit file drawn past 4 colours", 4, 7, {4, 2, {}}, 4, 7, "none"},
        {"a short table", 8, 5, {5, 0, {}}, 8, 5, "none"},
        {"a short table the pixels outgrew", 8, 10, {5, 0, {}}, 8, 10, "none"},
        {"a mask entry", 4, 16, {0, 0, 3}, 4, 16, "3"},
        {"a mask entry past the table", 8, 5, {5, 0, 9}, 8, 5, "none"},
    };
    fixtures::ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gdi::BitmapPtr bmp = fixtures::limitedBitmap(13, 7, c.depth, c.limit, 7);
        if (c.layout.entries == 5) {  // duplicates stay where they are
            auto table = bmp->colorTable();
            table[3] = table[1];
            bmp->setColorTable(table);
        }
        std::string reason;
        ASSERT_TRUE(writePng(dir.file("out.png"), *bmp, c.layout, reason)) << reason;
        const pillow::Description d = pillow::describe(dir.file("out.png"));
        EXPECT_EQ(d.at("mode"), std::vector<std::string>{"P"});
        EXPECT_EQ(d.at("bits"), std::vector<std::string>{std::to_string(c.fileBits)});
        EXPECT_EQ(d.at("palette"), pillow::paletteWords(bmp->colorTable(), std::size_t(c.entries)));
        EXPECT_EQ(d.at("transparency"), std::vector<std::string>{c.transparency});
        EXPECT_EQ(d.at("values"), pillow::valueWords(*bmp));
    }
}

TEST(PngWriter, DeeperImagesAreWrittenAsRgb) {
    fixtures::ScratchDir dir;
    for (int depth : {16, 24, 32}) {
        SCOPED_TRACE(depth);
        const gdi::BitmapPtr bmp = fixtures::randomBitmap(9, 5, depth, 3);
        std::string reason;
        ASSERT_TRUE(writePng(dir.file("out.png"), *bmp, {}, reason)) << reason;
        const pillow::Description d = pillow::describe(dir.file("out.png"));
        EXPECT_EQ(d.at("mode"), std::vector<std::string>{"RGB"});
        EXPECT_EQ(d.at("rgba"), pillow::rgbaWords(*bmp));
    }
}

// Each file the probe makes, the depth it opens at and what its layout says
// (ImageMagick chooses its own table: not checked), and the file whose
// colours Pillow gives for it (its own but for 16-bit grey, which Pillow
// clips to white where the reader keeps the high byte).
TEST(PngReader, ReadsWhatPillowAndImageMagickWroteAndWritesItBack) {
    struct Case {
        const char* file;
        int depth;
        std::optional<PaletteLayout> layout;
        const char* colorsOf = nullptr;
    };
    const Case cases[] = {
        {"pal1.png", 1, PaletteLayout{2, 0, {}}},      {"pal2.png", 4, PaletteLayout{4, 2, {}}},
        {"pal4.png", 4, PaletteLayout{16, 0, {}}},     {"pal8.png", 8, PaletteLayout{256, 0, {}}},
        {"pal4-mask.png", 4, PaletteLayout{16, 0, 2}}, {"grey1.png", 1, PaletteLayout{}},
        {"grey8.png", 8, PaletteLayout{}},             {"grey8-mask.png", 8, PaletteLayout{0, 0, 7}},
        {"rgb.png", 24, PaletteLayout{}},              {"rgba.png", 24, PaletteLayout{}},
        {"la.png", 24, PaletteLayout{}},               {"grey16.png", 24, PaletteLayout{}, "grey8.png"},
        {"rgb-interlaced.png", 24, {}},                {"pal4-interlaced.png", 8, {}},
    };
    fixtures::ScratchDir dir;
    const std::string made = pillow::run("make " + dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_NE(made.find(c.file), std::string::npos) << made;
        const PictureRead png = readPng(dir.file(c.file));
        ASSERT_TRUE(png.bitmap) << png.reason;
        EXPECT_EQ(png.bitmap->bitsPerPixel(), c.depth);
        if (c.layout) {
            EXPECT_EQ(png.layout, *c.layout);
        }
        // Pillow's opaque colours, ours opaque everywhere: compare colour only.
        std::vector<std::string> theirs = pillow::describe(dir.file(c.colorsOf ? c.colorsOf : c.file)).at("rgba");
        for (std::string& w : theirs) w.replace(6, 2, "FF");
        EXPECT_EQ(pillow::rgbaWords(*png.bitmap), theirs);

        std::string reason;
        const Bytes again = encodePng(*png.bitmap, png.layout, reason);
        const PictureRead back = decodePng(again);
        ASSERT_TRUE(back.bitmap) << back.reason;
        EXPECT_TRUE(fixtures::samePixels(*png.bitmap, *back.bitmap));
        EXPECT_EQ(back.bitmap->colorTable(), png.bitmap->colorTable());
        EXPECT_EQ(back.layout.maskIndex, png.layout.maskIndex);
        if (png.bitmap->bitsPerPixel() <= 8) {
            EXPECT_EQ(back.layout.fileBits, png.layout.fileBits);
        }
    }
}

// ---- Refused files ----------------------------------------------------------

std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

void putBe32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (24 - 8 * i));
}

// A new width and height in the header, its checksum made right again.
Bytes withSize(Bytes png, std::uint32_t w, std::uint32_t h) {
    putBe32(png, 16, w);
    putBe32(png, 20, h);
    putBe32(png, 29, crc32(png.data() + 12, 17));
    return png;
}

TEST(PngReader, RefusesBrokenAndHugeFilesWithAReason) {
    std::string reason;
    const Bytes good = encodePng(*fixtures::limitedBitmap(40, 30, 8, 256, 5), {}, reason);
    ASSERT_TRUE(decodePng(good).bitmap);
    Bytes badCrc = good;
    badCrc[20] ^= 1;
    // After the header, a text chunk that declares 1.8 GB in a file of a few
    // hundred bytes: refused before anything is taken for it.
    Bytes hugeText(good.begin(), good.begin() + 33);
    const Bytes chunkStart = {0x6E, 0x00, 0x00, 0x25, 't', 'E', 'X', 't', 'a', 'b', 'c'};
    hugeText.insert(hugeText.end(), chunkStart.begin(), chunkStart.end());
    hugeText.insert(hugeText.end(), good.begin() + 33, good.end());
    struct Case {
        const char* name;
        Bytes file;
        const char* reasonPart;
    };
    const Case cases[] = {
        {"not a PNG", Bytes(good.begin() + 1, good.end()), "not a PNG"},
        {"cut inside the pixels", Bytes(good.begin(), good.end() - 200), "ends"},
        {"a wrong checksum", badCrc, "CRC"},
        {"a text chunk past the end of the file", hugeText, "inside chunk tEXt"},
        {"wider than any image", withSize(good, 70000, 30), "IHDR"},
        {"more bytes than any image", withSize(good, 60000, 60000), "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureRead png = decodePng(c.file);
        EXPECT_FALSE(png.bitmap);
        EXPECT_NE(png.reason.find(c.reasonPart), std::string::npos) << png.reason;
    }
}

}  // namespace
