// The reader against the shared conformance corpus. Expected pixels and
// tables come from an independent BMP decoder (digests of what it shows);
// 16-bit files are compared on the channel bits they actually store.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "image/bmp_file.h"
#include "tests/image/image_fixtures.h"

namespace {

// Holds the BMP reader to a corpus kept in three folders: g, b and q. A GOOD row gives a file's
// expected size, depth and digests; one test reads the rows through readBmp and compares, and a
// second walks the g folder so that no file there lacks a row. The files in b and q may be
// refused, but a bitmap that does come back must keep to the size limits and let its pixels be
// read. Two short lists then pin down b files that must be refused and b files that must be read
// in spite of their defect.
constexpr std::uint32_t ALL = 0xFFFFFF, RGB555 = 0xF8F8F8, RGB565 = 0xF8FCF8;

struct GoodCase {
    const char* file;
    int width, height, bits;
    // Zero above 8 bits, where the table checks are skipped. It can be smaller than the table the
    // reader returns: pal4.bmp declares 12 entries, but its bitmap has 16.
    std::size_t colors;  // table entries the file declares
    std::uint64_t pixels, table;
    // ANDed into each pixel's 0xRRGGBB word before hashing. F8 keeps a channel's top five bits and
    // FC the top six, so the way a decoder fills the low bits of a 16-bit pixel does not change
    // the digest.
    std::uint32_t mask = ALL;
};

// Shared because several files hold the same picture in another form, such as compressed, top-down
// or under a different header. The table digest depends on how many entries are hashed, so files
// declaring 252 and 256 colours need separate values.
constexpr std::uint64_t PAL8_PIXELS = 0xc68e1bf4e7df6fd6ULL, PAL8_TABLE = 0x898f20ad1b3463bfULL,
                        PAL8_TABLE_256 = 0x963e3d6c2d523b7fULL, RGB24 = 0x9040977225e50d3dULL,
                        NO_TABLE = 0;

const GoodCase GOOD[] = {
    // Two-colour tables in file order (black, white; white, black; blue, green):
    // the independent decoder reorders them, so these digests are of the lists.
    {"pal1.bmp", 127, 64, 1, 2, 0x08e6945238d34aa3ULL, 0x6b971978cec2f20eULL},
    {"pal1bg.bmp", 127, 64, 1, 2, 0xb8f29f7105c4db1bULL, 0x59a89aa2ddf875d9ULL},
    {"pal1wb.bmp", 127, 64, 1, 2, 0x08e6945238d34aa3ULL, 0x7d574a48c785439eULL},
    {"pal4.bmp", 127, 64, 4, 12, 0x6ed746d245af2013ULL, 0xeaba980ac7f79727ULL},
    {"pal4gs.bmp", 127, 64, 4, 12, 0x86f1024cca6999b4ULL, 0x6dcde89c65c0e0ebULL},
    {"pal4rle.bmp", 127, 64, 4, 12, 0x6ed746d245af2013ULL, 0xeaba980ac7f79727ULL},
    {"pal8-0.bmp", 127, 64, 8, 256, PAL8_PIXELS, PAL8_TABLE_256},
    {"pal8.bmp", 127, 64, 8, 252, PAL8_PIXELS, PAL8_TABLE},
    {"pal8gs.bmp", 127, 64, 8, 252, 0x4d42e30947707d3dULL, 0x95c8f9a484d40093ULL},
    {"pal8nonsquare.bmp", 127, 32, 8, 252, 0xc0a3cfe8431c7256ULL, PAL8_TABLE},
    {"pal8os2.bmp", 127, 64, 8, 256, PAL8_PIXELS, PAL8_TABLE_256},
    {"pal8rle.bmp", 127, 64, 8, 252, PAL8_PIXELS, PAL8_TABLE},
    {"pal8topdown.bmp", 127, 64, 8, 252, PAL8_PIXELS, PAL8_TABLE},
    {"pal8v4.bmp", 127, 64, 8, 252, PAL8_PIXELS, PAL8_TABLE},
    {"pal8v5.bmp", 127, 64, 8, 252, PAL8_PIXELS, PAL8_TABLE},
    {"pal8w124.bmp", 124, 61, 8, 252, 0x002899b0f6717077ULL, PAL8_TABLE},
    {"pal8w125.bmp", 125, 62, 8, 252, 0x943f190d55373389ULL, PAL8_TABLE},
    {"pal8w126.bmp", 126, 63, 8, 252, 0xb774998638dc4c37ULL, PAL8_TABLE},
    {"rgb16-565.bmp", 127, 64, 16, 0, 0x384d212e9ad18e6fULL, NO_TABLE, RGB565},
    {"rgb16-565pal.bmp", 127, 64, 16, 0, 0x384d212e9ad18e6fULL, NO_TABLE, RGB565},
    {"rgb16.bmp", 127, 64, 16, 0, 0x2785443a7805f5d3ULL, NO_TABLE, RGB555},
    {"rgb16bfdef.bmp", 127, 64, 16, 0, 0x2785443a7805f5d3ULL, NO_TABLE, RGB555},
    {"rgb24.bmp", 127, 64, 24, 0, RGB24, NO_TABLE},
    {"rgb24pal.bmp", 127, 64, 24, 0, RGB24, NO_TABLE},
    {"rgb32.bmp", 127, 64, 32, 0, RGB24, NO_TABLE},
    {"rgb32bf.bmp", 127, 64, 32, 0, RGB24, NO_TABLE},
    {"rgb32bfdef.bmp", 127, 64, 32, 0, RGB24, NO_TABLE},
};

TEST(BmpSuite, EveryGoodFileReadsAsTheIndependentDecoderShowsIt) {
    for (const GoodCase& c : GOOD) {
        SCOPED_TRACE(c.file);
        const gdi::BitmapPtr bmp = readBmp(fixtures::suiteFile(std::string("g/") + c.file));
        ASSERT_TRUE(bmp);
        EXPECT_EQ(bmp->width(), c.width);
        EXPECT_EQ(bmp->height(), c.height);
        EXPECT_EQ(bmp->bitsPerPixel(), c.bits);
        if (c.bits <= 8) {
            EXPECT_EQ(bmp->colorTable().size(), std::size_t(1) << c.bits);
            EXPECT_EQ(fixtures::tableDigest(bmp->colorTable(), c.colors), c.table);
        }
        EXPECT_EQ(fixtures::colorDigest(*bmp, c.mask), c.pixels);
    }
}

TEST(BmpSuite, TheTableCoversEveryGoodFile) {
    // Strings rather than the char pointers of the rows, so that count() compares the text of the
    // names.
    std::set<std::string> listed;
    for (const GoodCase& c : GOOD) listed.insert(c.file);
    for (const auto& e : std::filesystem::directory_iterator(fixtures::suiteFile("g")))
        EXPECT_TRUE(listed.count(e.path().filename().string())) << e.path();
}

TEST(BmpSuite, BadAndQuestionableFilesAreReadOrRefusedSafely) {
    for (const char* folder : {"b", "q"}) {
        for (const auto& e : std::filesystem::directory_iterator(fixtures::suiteFile(folder))) {
            SCOPED_TRACE(e.path().string());
            const gdi::BitmapPtr bmp = readBmp(e.path().string());
            // Refusal is a valid outcome here; the checks below are for files that were accepted.
            if (!bmp) continue;
            EXPECT_GT(bmp->width(), 0);
            EXPECT_LE(bmp->width(), gdi::MAX_BITMAP_SIDE);
            EXPECT_LE(bmp->height(), gdi::MAX_BITMAP_SIDE);
            fixtures::colorDigest(*bmp);  // every pixel readable
        }
    }
}

TEST(BmpSuite, StructurallyImpossibleFilesAreRefused) {
    for (const char* name : {"badbitcount", "badheadersize", "badwidth", "reallybig", "shortfile",
                             "badplanes", "badpalettesize", "rletopdown"}) {
        EXPECT_FALSE(readBmp(fixtures::suiteFile(std::string("b/") + name + ".bmp"))) << name;
    }
}

TEST(BmpSuite, HarmlessDefectsAreTolerated) {
    for (const char* name : {"badfilesize", "baddens1", "baddens2", "badbitssize", "pal8badindex"}) {
        EXPECT_TRUE(readBmp(fixtures::suiteFile(std::string("b/") + name + ".bmp"))) << name;
    }
}

}  // namespace
