// bmptool's pipeline verbs run as a program: split then assemble gives the
// strip back, assemble maps foreign colours and says so, convert changes
// depth and table by nearest colour, ico makes one icon file; usage, help
// and bad input give their exit status, and a failed verb leaves its output
// as it was.

#include <gtest/gtest.h>

#include "image/bmp_file.h"
#include "image/edit_image.h"
#include "image/ico_file.h"
#include "image/image_file.h"
#include "image/png_file.h"
#include "tests/image/image_fixtures.h"
#include "tests/image/tool_run.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Strips that divide into their cells and strips that leave a narrower last
// column and a shorter last row, at each indexed depth, as BMP and PNG.
TEST(BmpToolPipeline, SplitThenAssembleGivesTheStripBackByteForByte) {
    struct Case {
        int width, height, depth;
        const char* format;
    };
    // With 16 by 15 cells, 128 x 15 gives 8 full cells and 48 x 30 gives 3 columns of 2. 35 x 17
    // gives 3 columns by 2 rows, the last column 3 wide and the last row 2 high; 40 x 45 narrows
    // only its last column, to 8.
    const Case cases[] = {{128, 15, 4, "bmp"}, {48, 30, 8, "png"}, {35, 17, 1, "bmp"},
                          {35, 17, 4, "png"}, {40, 45, 8, "bmp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "x" + std::to_string(c.depth));
        // Made anew for each case, so that cell-* below cannot pick up cells left by an earlier
        // strip.
        fixtures::ScratchDir dir;
        const std::string strip = dir.file(std::string("strip.") + c.format);
        std::string reason;
        ASSERT_TRUE(writeImageFile(strip, *fixtures::randomBitmap(c.width, c.height, c.depth, 9),
                                   {formatForName(strip), {}, {}}, reason));
        const std::string png = std::string(c.format) == "png" ? " --png" : "";
        ASSERT_EQ(bmptool("split " + strip + " 16 15 " + dir.file("cells") + png).status, 0);
        const std::string again = dir.file(std::string("again.") + c.format);
        // Rounded up so that a narrower last column counts: 35 wide gives 50 / 16 = 3, while 128
        // gives 143 / 16 = 8.
        const int columns = (c.width + 15) / 16;
        // The pixels are random, so the bytes match only if the cells named by the pattern arrive
        // in the order they had in the strip, row by row.
        const ToolRun r = bmptool("assemble 16 15 " + std::to_string(columns) + " " + again + " " +
                                  dir.file("cells") + "/cell-*");
        ASSERT_EQ(r.status, 0) << r.out;
        // The cells carry the strip's own colours, so no line about mapped colours may appear.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(fixtures::fileBytes(again), fixtures::fileBytes(strip));
    }
}

// The first cell has a 4-bit table and the second is 24-bit, so the output takes depth and table
// from the first and the second has to be matched to it.
TEST(BmpToolPipeline, AssembleMapsEveryCellToTheFirstOnesTableAndSaysSo) {
    fixtures::ScratchDir dir;
    gdi::BitmapPtr first = gdi::Bitmap::create(16, 15, 4, defaultColorTable(4));
    gdi::BitmapPtr foreign = gdi::Bitmap::create(16, 15, 24);
    const gdi::ColorRef colours[] = {gdi::rgb(255, 0, 0), gdi::rgb(250, 5, 5), gdi::rgb(1, 2, 3), gdi::rgb(0, 0, 0)};
    // Each colour comes four times in the top row, yet the message expected below says 2: it
    // counts distinct colours, not pixels.
    for (int x = 0; x < 16; ++x) foreign->setPixel(x, 0, colours[x % 4]);
    ASSERT_TRUE(writeBmp(dir.file("a.bmp"), *first) && writeBmp(dir.file("b.bmp"), *foreign));
    const ToolRun r = bmptool("assemble 16 15 2 " + dir.file("out.bmp") + " " + dir.file("a.bmp") + " " +
                              dir.file("b.bmp"));
    ASSERT_EQ(r.status, 0) << r.out;
    // Red and black are in the table; the two near colours are not.
    EXPECT_EQ(r.out, "b.bmp: 2 colours mapped\n");
    const gdi::BitmapPtr out = readBmp(dir.file("out.bmp"));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->bitsPerPixel(), 4);
    // The second cell starts at x = 16. Its pixel 1 was (250, 5, 5) and becomes red; its pixel 2
    // was (1, 2, 3) and becomes black.
    EXPECT_EQ(out->getPixel(16 + 1, 0), gdi::rgb(255, 0, 0));
    EXPECT_EQ(out->getPixel(16 + 2, 0), gdi::BLACK);
}

TEST(BmpToolPipeline, ConvertChangesDepthAndTableByNearestColour) {
    fixtures::ScratchDir dir;
    gdi::BitmapPtr in = fixtures::randomBitmap(20, 10, 8, 4);
    ASSERT_TRUE(writeBmp(dir.file("in.bmp"), *in));
    // Only the two-entry table of this picture matters to the test; its single row of pixels is
    // never compared.
    gdi::BitmapPtr pal = gdi::Bitmap::create(2, 1, 1, std::vector<gdi::RgbQuad>{{0, 0, 255, 0}, {255, 255, 0, 0}});
    std::string reason;
    ASSERT_TRUE(writePng(dir.file("pal.png"), *pal, {}, reason));
    struct Case {
        const char* options;
        int depth;
        std::vector<gdi::RgbQuad> table;
    };
    // Without --table the expected table is one recreated from the input picture. Without --depth
    // the 8-bit input comes out at 1 bit, the depth of the table picture.
    const Case cases[] = {{"--depth 4 --table standard", 4, defaultColorTable(4)},
                          {"--depth 4", 4, recreatedTable(4, in.get())},
                          {"--table PAL", 1, pal->colorTable()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        std::string options = c.options;
        // PAL stands for a path known only once the scratch directory exists; the 3 is the length
        // of that word.
        if (const auto at = options.find("PAL"); at != std::string::npos) options.replace(at, 3, dir.file("pal.png"));
        // All cases write the same out.png, so from the second one on convert has to replace an
        // existing file.
        ASSERT_EQ(bmptool("convert " + dir.file("in.bmp") + " " + dir.file("out.png") + " " + options).status, 0);
        const PictureRead out = readPng(dir.file("out.png"));
        ASSERT_TRUE(out.bitmap);
        // The expected picture is built in this process from the same input, so the test checks
        // that the options reach the conversion, not the nearest-colour search itself.
        const gdi::BitmapPtr expected = rebuildImage(*in, 20, 10, c.depth, c.table, false);
        EXPECT_TRUE(fixtures::samePixels(*out.bitmap, *expected));
        EXPECT_EQ(out.bitmap->colorTable(), expected->colorTable());
    }
}

TEST(BmpToolPipeline, IcoWritesEveryFileAsOnePicture) {
    fixtures::ScratchDir dir;
    std::string files;
    for (int depth : {1, 4, 8}) {
        const std::string name = dir.file("c" + std::to_string(depth) + ".bmp");
        // The depth doubles as the seed, which gives each file different pixels.
        ASSERT_TRUE(writeBmp(name, *fixtures::randomBitmap(16, 15, depth, unsigned(depth))));
        files += " " + name;
    }
    ASSERT_EQ(bmptool("ico " + dir.file("out.ico") + files).status, 0);
    const Bytes ico = fixtures::fileBytes(dir.file("out.ico"));
    std::vector<IcoEntry> entries;
    std::string reason;
    ASSERT_TRUE(listIcoEntries(ico, entries, reason)) << reason;
    ASSERT_EQ(entries.size(), 3u);
    // Entries keep the order of the command line (1, 4, 8 bits), so entry 1 is the 4-bit picture
    // and entry 2 the 8-bit one.
    EXPECT_EQ(entries[1].bitsPerPixel, 4);
    EXPECT_TRUE(fixtures::samePixels(*decodeIcoEntry(ico, 2).bitmap, *readBmp(dir.file("c8.bmp"))));
}

// Each verb: --help, a wrong word count, and a missing input; a failed
// verb leaves the file it was to write as it was.
TEST(BmpToolPipeline, HelpUsageAndBadInputGiveTheirStatus) {
    fixtures::ScratchDir dir;
    // A valid picture, so that it can stand as an input word as well as the output that must
    // survive.
    ASSERT_TRUE(writeBmp(dir.file("out"), *fixtures::randomBitmap(4, 4, 8, 1)));
    const Bytes before = fixtures::fileBytes(dir.file("out"));
    const std::string out = dir.file("out"), none = dir.file("none.png");
    struct Case {
        const char* verb;
        std::string usageError, badInput;
    };
    // The usage errors are too few words, except for assemble: there the count is right and the x
    // in place of the column number is what gets refused.
    const Case cases[] = {
        {"convert", out, none + " " + out + " --depth 4"},
        {"split", none + " 16 15", none + " 16 15 " + dir.file("cells")},
        {"assemble", "16 15 x " + out + " " + none, "16 15 2 " + out + " " + none},
        {"ico", out, out + " " + none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        const ToolRun help = bmptool(std::string(c.verb) + " --help");
        EXPECT_EQ(help.status, 0);
        // rfind from position 0 can match only at the start, so this asks whether the output
        // begins with the usage line.
        EXPECT_EQ(help.out.rfind(std::string("usage: bmptool ") + c.verb, 0), 0u) << help.out;
        const ToolRun usage = bmptool(std::string(c.verb) + " " + c.usageError);
        EXPECT_EQ(usage.status, 2);
        EXPECT_EQ(usage.out.rfind(std::string("usage: bmptool ") + c.verb, 0), 0u) << usage.out;
        const ToolRun bad = bmptool(std::string(c.verb) + " " + c.badInput);
        // Status 1 is for a well-formed command whose file cannot be read; 2 is kept for a command
        // that is itself wrong.
        EXPECT_EQ(bad.status, 1);
        EXPECT_EQ(bad.out, "bmptool: " + none + ": No such file or directory\n");
        EXPECT_EQ(fixtures::fileBytes(out), before);
    }
    // An unknown verb counts as a usage error, while help without a verb succeeds.
    EXPECT_EQ(bmptool("frobnicate").status, 2);
    EXPECT_EQ(bmptool("--help").status, 0);
}

}  // namespace
