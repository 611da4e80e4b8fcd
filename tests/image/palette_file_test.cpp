// Palette files: each format written and read back exactly, files as other
// programs write them, and a table of malformed files with the fault and
// the line each one names.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "image/palette_file.h"
#include "image/standard_colors.h"
#include "tests/image/image_fixtures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The copy follows the view's length, so zero bytes inside the text are kept and the terminating
// zero of a literal is left out.
Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Colours are given with red in the low byte: 0x0005753F is red 0x3F = 63, green 0x75 = 117, blue
// 5. The quad stores the same channels with blue first.
std::vector<gdi::RgbQuad> quads(std::initializer_list<gdi::ColorRef> colors) {
    std::vector<gdi::RgbQuad> q;
    for (gdi::ColorRef c : colors) q.push_back(gdi::toQuad(c));
    return q;
}

TEST(PaletteFile, FormatByExtension) {
    // Letter case in the extension does not matter.
    EXPECT_EQ(paletteFormatOf("/a/b.GPL"), PaletteFormat::Gimp);
    EXPECT_EQ(paletteFormatOf("/a/b.Pal"), PaletteFormat::Jasc);
    EXPECT_EQ(paletteFormatOf("b.act"), PaletteFormat::Act);
    // The dot belongs to the folder, so the file has no extension and gets the GIMP format, the
    // fallback. isPaletteFileName has no such fallback and refuses names of this sort below.
    EXPECT_EQ(paletteFormatOf("/a.act/b"), PaletteFormat::Gimp);
    EXPECT_TRUE(isPaletteFileName("x.PAL"));
    for (const char* other : {"x.bmp", "x", "/a.gpl/x", "gpl"}) EXPECT_FALSE(isPaletteFileName(other)) << other;
}

// Every depth's table size through every format comes back entry for entry.
TEST(PaletteFile, RoundTripOfEachFormatAndSize) {
    fixtures::ScratchDir dir;
    // The small tables matter most for .act, whose colour area has 256 slots at any size: 2 or 16
    // entries come back as such only if the stored count is written and honoured.
    for (int depth : {1, 4, 8}) {
        std::vector<gdi::RgbQuad> table = defaultColorTable(depth);
        table.back() = {1, 2, 3, 0};  // blue 1, green 2, red 3: the channel order shows
        for (const char* ext : {".gpl", ".pal", ".act"}) {
            SCOPED_TRACE(std::to_string(depth) + ext);
            const std::string path = dir.file("t" + std::to_string(depth) + ext);
            // No format is passed, so the path's extension alone selects it for both writing and
            // reading.
            ASSERT_TRUE(writePaletteFile(path, table));
            const PaletteReadResult r = readPaletteFile(path);
            ASSERT_TRUE(r.ok()) << r.fault.kind << " line " << r.fault.line;
            EXPECT_EQ(r.colors, table);
        }
    }
}

TEST(PaletteFile, WrittenLayouts) {
    const std::vector<gdi::RgbQuad> table = quads({0x00000000, 0x0005753F});
    const Bytes gimp = encodePalette(table, PaletteFormat::Gimp, "icons");
    EXPECT_EQ(std::string(gimp.begin(), gimp.end()),
              "GIMP Palette\nName: icons\nColumns: 16\n#\n  0   0   0\tIndex 0\n 63 117   5\tIndex 1\n");
    // The name passed here appears nowhere in the expected bytes; the third line is the entry
    // count.
    const Bytes jasc = encodePalette(table, PaletteFormat::Jasc, "icons");
    EXPECT_EQ(std::string(jasc.begin(), jasc.end()), "JASC-PAL\r\n0100\r\n2\r\n0 0 0\r\n63 117 5\r\n");
    const Bytes act = encodePalette(table, PaletteFormat::Act, "icons");
    // 256 slots of three bytes make 768, and four more bytes follow because the table is shorter
    // than 256.
    ASSERT_EQ(act.size(), 772u);
    // Entry 1 starts at byte 3, stored red, green, blue.
    EXPECT_EQ(Bytes(act.begin() + 3, act.begin() + 6), (Bytes{63, 117, 5}));
    // The count is stored high byte first: 0, 2 means two entries.
    EXPECT_EQ(Bytes(act.begin() + 768, act.end()), (Bytes{0, 2, 0xFF, 0xFF}));
    // A full table needs no count, so the file ends right after the colours.
    EXPECT_EQ(encodePalette(defaultColorTable(8), PaletteFormat::Act, "").size(), 768u);
    // A line feed in the name would end the Name line.
    const Bytes named = encodePalette(table, PaletteFormat::Gimp, "a\nb");
    EXPECT_NE(std::string(named.begin(), named.end()).find("Name: a b\n"), std::string::npos);
}

// Files as other programs write them: GIMP's comments, names and entries
// without names, CR LF ends, a byte-order mark, trailing blank lines.
TEST(PaletteFile, ReadsWhatOthersWrite) {
    struct Case {
        const char* name;
        std::string_view text;
        std::vector<gdi::RgbQuad> colors;
    };
    const Case cases[] = {
        {"gimp", "GIMP Palette\nName: Ega\nColumns: 16\n#\n  0   0   0\tgrey0\n168   0 168\n\n# end\n",
         quads({0x00000000, 0x00A800A8})},
        {"gimp crlf bom", "\xEF\xBB\xBFGIMP Palette\r\n#\r\n255 255 255\tWhite Smoke 2\r\n", quads({0x00FFFFFF})},
        {"jasc", "JASC-PAL\r\n0100\r\n2\r\n255 0 0\r\n0 0 255\r\n\r\n", quads({0x000000FF, 0x00FF0000})},
        {"jasc lf", "JASC-PAL\n0100\n1\n1 2 3", quads({0x00030201})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PaletteReadResult r = parseTextPalette(bytesOf(c.text));
        // A failed ASSERT leaves the whole test, so the cases after it do not run; the trace names
        // the one that stopped it.
        ASSERT_TRUE(r.ok()) << r.fault.kind << " line " << r.fault.line;
        EXPECT_EQ(r.colors, c.colors);
    }
}

TEST(PaletteFile, MalformedFilesNameTheFaultAndLine) {
    struct Case {
        const char* name;
        std::string_view text;
        PaletteFault::Kind kind;
        int line;
    };
    using F = PaletteFault;
    const Case cases[] = {
        {"empty", "", F::BadHeader, 1},
        {"binary", std::string_view("GIMP Palette\n0 0 0\n\x01\x02\x00", 22), F::NotText, 3},
        {"wrong header", "GIMP Palete\n0 0 0\n", F::BadHeader, 1},
        {"riff pal", "RIFF\x10\x00", F::NotText, 1},
        {"gimp value past 255", "GIMP Palette\n0 0 0\n12 256 0\n", F::BadValue, 3},
        {"gimp negative", "GIMP Palette\n-1 0 0\n", F::BadValue, 2},
        {"gimp two numbers", "GIMP Palette\n#\n10 20\n", F::BadEntry, 3},
        {"gimp word", "GIMP Palette\nred green blue\n", F::BadEntry, 2},
        {"gimp number glued", "GIMP Palette\n1 2 3x\n", F::BadEntry, 2},
        {"gimp huge number", "GIMP Palette\n99999999999999999999 0 0\n", F::BadValue, 2},
        {"gimp no entries", "GIMP Palette\nName: x\n#\n", F::NoEntries, 3},
        {"jasc bad version", "JASC-PAL\n0200\n1\n0 0 0\n", F::BadHeader, 2},
        {"jasc no count", "JASC-PAL\n0100\n", F::BadCount, 3},
        {"jasc count word", "JASC-PAL\n0100\nmany\n", F::BadCount, 3},
        {"jasc zero", "JASC-PAL\n0100\n0\n", F::NoEntries, 3},
        {"jasc short", "JASC-PAL\n0100\n3\n0 0 0\n1 1 1\n", F::BadCount, 6},
        {"jasc huge count", "JASC-PAL\n0100\n4000000000\n0 0 0\n", F::BadCount, 5},
        {"jasc value", "JASC-PAL\n0100\n2\n0 0 0\n0 300 0\n", F::BadValue, 5},
        {"jasc name", "JASC-PAL\n0100\n1\n0 0 0 black\n", F::BadEntry, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PaletteReadResult r = parseTextPalette(bytesOf(c.text));
        EXPECT_EQ(r.fault.kind, c.kind);
        EXPECT_EQ(r.fault.line, c.line);
        // A fault leaves no partial table, even where good entries came before it, as in "jasc
        // value".
        EXPECT_TRUE(r.colors.empty());
    }
}

TEST(PaletteFile, ColourTableSizes) {
    Bytes act(768, 0);
    // Byte 0 is the red of entry 0 and byte 767, at 255 * 3 + 2, the blue of entry 255. In the
    // quads expected below, blue comes first and red third.
    act[0] = 10;
    act[767] = 20;
    PaletteReadResult r = parseActPalette(act);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.colors.size(), 256u);
    EXPECT_EQ(r.colors[0], (gdi::RgbQuad{0, 0, 10, 0}));
    EXPECT_EQ(r.colors[255], (gdi::RgbQuad{20, 0, 0, 0}));
    // Both tails give the right length of 772 bytes but a count out of range: 0, 0 is no entries,
    // and 1, 1 is 257, one more than the slots.
    for (const Bytes& tail : {Bytes{0, 0, 0xFF, 0xFF}, Bytes{1, 1, 0, 0}}) {
        Bytes counted = act;
        counted.insert(counted.end(), tail.begin(), tail.end());
        EXPECT_EQ(parseActPalette(counted).fault.kind, PaletteFault::BadSize);
    }
    // Sizes just beside 768 are refused, as are an empty file and 1024 bytes, which would be 256
    // entries of four bytes.
    for (std::size_t size : {0u, 767u, 769u, 1024u}) {
        EXPECT_EQ(parseActPalette(Bytes(size, 0)).fault.kind, PaletteFault::BadSize) << size;
    }
}

TEST(PaletteFile, FilesTooLargeOrMissing) {
    fixtures::ScratchDir dir;
    EXPECT_EQ(readPaletteFile(dir.file("none.gpl")).fault.kind, PaletteFault::CannotOpen);
    // Ten megabytes of text-looking garbage: refused at its first line.
    const std::string garbage = dir.file("garbage.gpl");
    {
        // The inner block closes the stream, so all bytes are in the file before it is read.
        std::ofstream out(garbage, std::ios::binary);
        const std::string block(1 << 20, 'z');
        for (int i = 0; i < 10; ++i) out << block;
    }
    // BadHeader rather than TooLarge also shows that ten megabytes is within the size limit.
    EXPECT_EQ(readPaletteFile(garbage).fault.kind, PaletteFault::BadHeader);
    const std::string large = dir.file("large.pal");
    {
        std::ofstream out(large, std::ios::binary);
        // One byte past the limit. Blank lines alone would also fail as a header, so TooLarge
        // shows that the size is judged first.
        out << std::string(MAX_PALETTE_FILE_BYTES + 1, '\n');
    }
    EXPECT_EQ(readPaletteFile(large).fault.kind, PaletteFault::TooLarge);
}

}  // namespace
