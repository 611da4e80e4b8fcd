// bmptool run as a program: its info lines, its refusal and its copy.

#include <gtest/gtest.h>

#include <algorithm>

#include "image/bmp_file.h"
#include "tests/image/image_fixtures.h"
#include "tests/image/tool_run.h"

namespace {

TEST(BmpTool, InfoPrintsSizeTableAndDigest) {
    const ToolRun r = bmptool("info " + fixtures::suiteFile("g/pal1bg.bmp"));
    EXPECT_EQ(r.status, 0);
    // Everything before the first colour line is compared whole, so an extra or reordered line
    // fails here. Without any colour line, find gives npos, substr returns the full output, and a
    // missing table shows up in the next check.
    EXPECT_EQ(r.out.substr(0, r.out.find("color[0]")),
              "width: 127\nheight: 64\nbitsPerPixel: 1\ncolors: 2\n");
    EXPECT_NE(r.out.find("color[0]: 0x4040FF\ncolor[1]: 0x40FF40\n"), std::string::npos);
    // SHA-256 of the pixel words of the black-and-white version, from an
    // independent decoder.
    const ToolRun bw = bmptool("info " + fixtures::suiteFile("g/pal1.bmp"));
    EXPECT_NE(bw.out.find("pixels: aef53c4874c65037e77ebddcd419839593aaba780faf545d20e86b3de304785c\n"),
              std::string::npos)
        << bw.out;
}

TEST(BmpTool, RefusedFileGivesOneLineNamingTheReasonAndExitOne) {
    for (const char* command : {"info", "copy"}) {
        SCOPED_TRACE(command);
        fixtures::ScratchDir dir;
        const std::string in = fixtures::suiteFile("b/badwidth.bmp");
        // Only copy takes an output name; info gets the input alone.
        const std::string out = std::string(command) == "copy" ? " " + dir.file("out.bmp") : "";
        const ToolRun r = bmptool(std::string(command) + " " + in + out);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "bmptool: " + in + ": width -127 is not positive\n");
        // Counted after the run, so a refused copy may not leave even an empty or partial output
        // file behind.
        EXPECT_EQ(dir.entries(), 0u);
    }
}

TEST(BmpTool, CopyWritesWhatTheWriterWrites) {
    fixtures::ScratchDir dir;
    const std::string in = fixtures::suiteFile("g/pal8rle.bmp");
    ASSERT_EQ(bmptool("copy " + in + " " + dir.file("out.bmp")).status, 0);
    // Both files go through the same reader and are compared as pixels and table, not as bytes,
    // since the copy need not be stored the way its source was.
    const gdi::BitmapPtr original = readBmp(in), copy = readBmp(dir.file("out.bmp"));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(fixtures::samePixels(*original, *copy));
    EXPECT_EQ(copy->colorTable(), original->colorTable());
}

}  // namespace
