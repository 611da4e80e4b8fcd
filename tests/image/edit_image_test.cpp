// EditImage: recreate with its callers' arguments, depth changes by nearest
// colour, copyRect, and loading and saving through the program-wide image.

#include <gtest/gtest.h>

#include "image/bmp_file.h"
#include "image/edit_image.h"
#include "image/pixel_copy.h"
#include "image/row_padding.h"
#include "tests/image/image_fixtures.h"

namespace {

// Drives EditImage from creation to release: recreate makes, resizes or converts the bitmap,
// loadFromFile replaces it, copyRect cuts out a piece, and releaseBitmap drops it. After a
// successful change, imageInfo and imageDC must describe the new bitmap; after a failed one, the
// old bitmap must still be in place. Many checks read stored indices instead of colours, because
// the default 8-bit table repeats colours and an index shows which of the equal entries was taken.
// The pixel-copy test calls convertPixels and copyPixels directly and compares them with loops
// over single pixels.
std::vector<gdi::RgbQuad> quads(std::initializer_list<gdi::ColorRef> colors) {
    std::vector<gdi::RgbQuad> t;
    for (gdi::ColorRef c : colors) t.push_back(gdi::toQuad(c));
    return t;
}

// Every pixel's stored value in the w by h box at (x, y).
bool allValues(const gdi::Bitmap& bmp, gdi::Rect box, std::uint32_t v) {
    // Right and bottom are exclusive, so {48, 0, 64, 64} covers columns 48 to 63. An empty box
    // passes.
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (bmp.getValue(x, y) != v) return false;
    return true;
}

TEST(EditImage, NewImageIsWhiteWithTheDefaultTable) {
    EditImage img;
    ASSERT_TRUE(img.recreate(48, 48, 4, false, false));
    const gdi::Bitmap& b = *img.bitmap();
    EXPECT_TRUE(allValues(b, {0, 0, 48, 48}, 15));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(gdi::toColorRef(b.colorTable()[i]), STANDARD_COLORS[i]) << i;
    EXPECT_EQ(img.imageInfo.width, 48);
    EXPECT_EQ(img.imageInfo.height, 48);
    // 48 pixels of 4 bits are 192 bits, or 24 bytes, already a multiple of four.
    EXPECT_EQ(img.imageInfo.rowBytes, 24);
    EXPECT_EQ(img.imageInfo.planes, 1);
    EXPECT_EQ(img.imageInfo.bitsPerPixel, 4);
    EXPECT_EQ(img.imageInfo.bits, b.bits());
    EXPECT_EQ(img.imageDC.bitmap(), img.bitmap());
}

TEST(EditImage, NewEightBitImageHasTheStandardColoursThenBlack) {
    EditImage img;
    ASSERT_TRUE(img.recreate(4, 4, 8, false, false));
    const auto& t = img.bitmap()->colorTable();
    ASSERT_EQ(t.size(), 256u);
    for (int i = 0; i < 28; ++i) EXPECT_EQ(gdi::toColorRef(t[i]), STANDARD_COLORS[i]) << i;
    for (int i = 28; i < 256; ++i) EXPECT_EQ(gdi::toColorRef(t[i]), gdi::BLACK) << i;
    // Index 15 is white, and so is 27; a new image takes the first of them.
    EXPECT_TRUE(allValues(*img.bitmap(), {0, 0, 4, 4}, 15));
}

TEST(EditImage, KeepingPixelsPutsThemTopLeftAndWhiteBeyond) {
    EditImage img;
    ASSERT_TRUE(img.recreate(48, 48, 4, false, false));
    img.bitmap()->setValue(0, 0, 3);
    img.bitmap()->setValue(47, 47, 9);
    ASSERT_TRUE(img.recreate(64, 64, 4, true, false));
    EXPECT_EQ(img.bitmap()->getValue(0, 0), 3u);
    EXPECT_EQ(img.bitmap()->getValue(47, 47), 9u);
    EXPECT_TRUE(allValues(*img.bitmap(), {48, 0, 64, 64}, 15));
    EXPECT_TRUE(allValues(*img.bitmap(), {0, 48, 64, 64}, 15));
    // Shrinking without stretching crops: the 9 at (47, 47) falls outside and must leave no trace.
    ASSERT_TRUE(img.recreate(40, 30, 4, true, false));
    EXPECT_EQ(img.bitmap()->width(), 40);
    EXPECT_EQ(img.bitmap()->getValue(0, 0), 3u);
    EXPECT_TRUE(allValues(*img.bitmap(), {1, 1, 40, 30}, 15));
}

TEST(EditImage, DepthChangesKeepColoursByNearestEntry) {
    EditImage img;
    ASSERT_TRUE(img.recreate(16, 1, 4, false, false));
    for (int i = 0; i < 16; ++i) img.bitmap()->setValue(i, 0, std::uint32_t(i));

    ASSERT_TRUE(img.recreate(16, 1, 8, true, false));  // 4 -> 8: same colours and indices
    const auto& t8 = img.bitmap()->colorTable();
    for (int i = 0; i < 28; ++i) EXPECT_EQ(gdi::toColorRef(t8[i]), STANDARD_COLORS[i]) << i;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(img.bitmap()->getValue(i, 0), std::uint32_t(i)) << i;

    // The source is now the 8-bit image. Going to 1 bit swaps in a black and white table, whereas
    // going from 8 to 4 keeps the leading entries, so the pixels have to be matched again by
    // colour.
    ASSERT_TRUE(img.recreate(16, 1, 1, true, false));  // -> 1: black or white
    EXPECT_EQ(img.bitmap()->colorTable(), quads({gdi::BLACK, gdi::WHITE}));
    // Grey 128 lies nearer to white; pure red, green and blue nearer to black.
    const std::uint32_t expected1[16] = {0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(img.bitmap()->getValue(i, 0), expected1[i]) << i;
}

TEST(EditImage, GrowingTheTableKeepsOldEntriesThenTheDefaults) {
    EditImage img;
    ASSERT_TRUE(img.loadFromFile(fixtures::suiteFile("g/pal1bg.bmp")));  // blue-ish, green-ish
    const std::uint64_t colours = fixtures::colorDigest(*img.bitmap());
    ASSERT_TRUE(img.recreate(127, 64, 4, true, false));
    const auto& t = img.bitmap()->colorTable();
    EXPECT_EQ(gdi::toColorRef(t[0]), gdi::rgb(0x40, 0x40, 0xFF));
    EXPECT_EQ(gdi::toColorRef(t[1]), gdi::rgb(0x40, 0xFF, 0x40));
    // New slots take the standard colour of their own index: entry 2 gets STANDARD_COLORS[2], not
    // the first one.
    for (int i = 2; i < 16; ++i) EXPECT_EQ(gdi::toColorRef(t[i]), STANDARD_COLORS[i]) << i;
    EXPECT_EQ(fixtures::colorDigest(*img.bitmap()), colours);
}

TEST(EditImage, EightToFourKeepsTheFirstSixteenEntries) {
    EditImage img;
    ASSERT_TRUE(img.recreate(3, 1, 8, false, false));
    img.bitmap()->setColorTable(quads({0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0, 0, 0, 0, 0, 0, 0,
                                       0, 0, 0, 0, 0, 0x0000F0, 0x10F010}));
    for (std::uint32_t x : {0u, 1u, 2u}) img.bitmap()->setValue(int(x), 0, x * 8 + 1);  // 1, 9, 17
    ASSERT_TRUE(img.recreate(3, 1, 4, true, false));
    EXPECT_EQ(gdi::toColorRef(img.bitmap()->colorTable()[2]), 0xFF0000u);
    EXPECT_EQ(img.bitmap()->getValue(0, 0), 1u);  // its own entry
    // Entry 9 survives and is still black, yet the result is 4: the search goes by colour, and the
    // first of equal entries wins.
    EXPECT_EQ(img.bitmap()->getValue(1, 0), 4u);  // black: first black entry
    EXPECT_EQ(img.bitmap()->getValue(2, 0), 1u);  // 0x10F010 is nearest to green
}

TEST(EditImage, StretchRepeatsWhenEnlargingAndKeepsDarkWhenShrinking) {
    EditImage img;
    ASSERT_TRUE(img.recreate(2, 1, 1, false, false));
    img.bitmap()->setValue(0, 0, 0);  // black, white
    ASSERT_TRUE(img.recreate(4, 2, 1, true, true));
    EXPECT_TRUE(allValues(*img.bitmap(), {0, 0, 2, 2}, 0));
    EXPECT_TRUE(allValues(*img.bitmap(), {2, 0, 4, 2}, 1));
    // Four black and four white pixels collapse into one, and black wins.
    ASSERT_TRUE(img.recreate(1, 1, 1, true, true));
    EXPECT_EQ(img.bitmap()->getValue(0, 0), 0u);
}

// Padding is zero whether the pixels are kept, stretched or new, so that
// the same picture always saves as the same bytes.
TEST(EditImage, RecreateLeavesRowPaddingZero) {
    fixtures::ScratchDir dir;
    struct Case { int w, h, depth; bool keep, stretch; };
    for (const Case c : {Case{9, 3, 1, false, false}, {5, 3, 4, false, false}, {3, 3, 8, false, false},
                         {13, 2, 1, true, false}, {7, 4, 4, true, true}, {6, 2, 8, true, false},
                         {3, 2, 16, true, false}, {3, 2, 24, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "x" << c.depth << (c.keep ? " keep" : "")
                                        << (c.stretch ? " stretch" : ""));
        EditImage img;
        // An 11-pixel source makes the kept rows end inside the 13-pixel target and get cut by the
        // 6-pixel one.
        ASSERT_TRUE(img.recreate(11, 5, 8, false, false));
        ASSERT_TRUE(img.recreate(c.w, c.h, c.depth, c.keep, c.stretch));
        const gdi::Bitmap& made = *img.bitmap();
        EXPECT_TRUE(rowPaddingClear(made));

        // The reference is a newly created bitmap filled pixel by pixel. Its encoding is compared
        // byte for byte, padding included: a 9-pixel row at 1 bit uses 9 of 32 bits, which leaves
        // 23 that must be zero.
        gdi::BitmapPtr drawn = gdi::Bitmap::create(c.w, c.h, c.depth, made.colorTable());
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) drawn->setValue(x, y, made.getValue(x, y));
        ASSERT_TRUE(img.saveToFile(dir.file("made.bmp")));
        EXPECT_EQ(fixtures::fileBytes(dir.file("made.bmp")), encodeBmp(*drawn));
    }
}

TEST(EditImage, RecreateBeyondTheLimitFailsAndKeepsTheImage) {
    EditImage img;
    ASSERT_TRUE(img.recreate(5, 5, 4, false, false));
    img.bitmap()->setValue(2, 2, 3);
    const gdi::Bitmap* before = img.bitmap();
    struct Case { int w, h, depth; };
    // Zero and negative sides, a side over 65535, a total that is too large although both sides
    // are allowed, and the depths 3 and 0, which are not accepted.
    for (const Case c : {Case{0, 5, 4}, {5, 0, 4}, {-3, 5, 4}, {5, -1, 4}, {65536, 1, 1},
                         {1, 65536, 1}, {65535, 65535, 8}, {5, 5, 3}, {5, 5, 0}}) {
        EXPECT_FALSE(img.recreate(c.w, c.h, c.depth, true, false)) << c.w << "x" << c.h << "x" << c.depth;
        EXPECT_EQ(img.bitmap(), before);
    }
    EXPECT_EQ(img.bitmap()->getValue(2, 2), 3u);
    EXPECT_EQ(img.imageInfo.width, 5);
    // A row of 65535 one-byte pixels is padded to 65536 bytes. 4096 rows make 256 MiB, which is
    // allowed; 16385 rows make 64 KiB more than 1 GiB, which is not.
    EXPECT_TRUE(imageSizeAllowed(65535, 4096, 8));
    EXPECT_FALSE(imageSizeAllowed(65535, 16385, 8));
}

TEST(EditImage, CopyRectKeepsValuesAndTheImagesOwnTable) {
    EditImage img;
    ASSERT_TRUE(img.recreate(10, 10, 8, false, false));
    // A copy by colour would turn 27 into 15, the first white entry.
    img.bitmap()->setValue(3, 4, 27);  // the second white
    const gdi::BitmapPtr part = img.copyRect(2, 3, 4, 4);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->getValue(1, 1), 27u);
    EXPECT_EQ(part->getValue(0, 0), 15u);
    EXPECT_EQ(part->colorTable(), img.bitmap()->colorTable());

    ASSERT_TRUE(img.loadFromFile(fixtures::suiteFile("g/pal1bg.bmp")));  // a two-colour table
    const gdi::BitmapPtr mono = img.copyRect(0, 0, 8, 8);
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->colorTable(), img.bitmap()->colorTable());
    EXPECT_EQ(mono->getPixel(0, 0), img.bitmap()->getPixel(0, 0));
}

TEST(EditImage, CopyRectOutsideTheImageAndOfNoSize) {
    EditImage img;
    EXPECT_FALSE(img.copyRect(0, 0, 2, 2));  // no image yet
    ASSERT_TRUE(img.recreate(4, 4, 4, false, false));
    // Columns 0 and 1 of the piece lie left of the image, and its rows 1 and 2 lie below. What
    // remains is row 0 of columns 2 and 3, taken from image row 3; the rest is 0.
    const gdi::BitmapPtr part = img.copyRect(-2, 3, 4, 3);
    ASSERT_TRUE(part);
    EXPECT_TRUE(allValues(*part, {0, 0, 2, 3}, 0));
    EXPECT_TRUE(allValues(*part, {2, 0, 4, 1}, 15));
    EXPECT_TRUE(allValues(*part, {0, 1, 4, 3}, 0));
    EXPECT_FALSE(img.copyRect(0, 0, 0, 3));
}

// The conversion's packed paths against a pixel-by-pixel reference, on odd
// widths and unaligned positions.
TEST(PixelCopy, FastPathsMatchTheReference) {
    struct Case { int from, to; };
    for (const Case c : {Case{8, 4}, {8, 1}, {4, 1}, {4, 8}, {1, 4}, {1, 8}, {8, 24}, {24, 4}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        const gdi::BitmapPtr src = fixtures::randomBitmap(37, 5, c.from, unsigned(c.from * 10 + c.to));
        // The target starts with random pixels, so one that the conversion skips is very likely to
        // differ from the reference.
        const gdi::BitmapPtr dst = fixtures::randomBitmap(37, 5, c.to, 99);
        convertPixels(*src, *dst);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 37; ++x)
                ASSERT_EQ(dst->getValue(x, y), dst->encode(src->getPixel(x, y))) << x << "," << y;
    }
    // Raw copies: unaligned (pixel by pixel) and byte-aligned (packed) offsets.
    struct Copy { int bits, sx, dx; };
    // 21 pixels end inside a byte at 1 and 4 bits: 21 bits are two bytes and five bits, so even
    // the aligned copies must leave the rest of the last byte alone.
    for (const Copy c : {Copy{1, 3, 5}, {1, 8, 16}, {4, 3, 5}, {4, 8, 16}, {8, 3, 5}, {24, 3, 5}}) {
        SCOPED_TRACE(std::to_string(c.bits) + " bits from " + std::to_string(c.sx));
        const gdi::BitmapPtr src = fixtures::randomBitmap(40, 6, c.bits, 5);
        const gdi::BitmapPtr dst = fixtures::randomBitmap(40, 6, c.bits, 6);
        const gdi::BitmapPtr before = dst->clone();
        copyPixels(*src, c.sx, 1, *dst, c.dx, 2, 21, 10);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 40; ++x) {
                // The height of 10 runs past both bitmaps. Rows 2 to 5 of the target receive rows
                // 1 to 4 of the source, so no lower edge is tested.
                const bool inside = x >= c.dx && x < c.dx + 21 && y >= 2;
                const std::uint32_t want =
                    inside ? src->getValue(x - c.dx + c.sx, y - 1) : before->getValue(x, y);
                ASSERT_EQ(dst->getValue(x, y), want) << x << "," << y;
            }
    }
}

TEST(EditImage, LoadAndSave) {
    fixtures::ScratchDir dir;
    EditImage img;
    EXPECT_FALSE(img.saveToFile(dir.file("none.bmp")));  // no image yet
    ASSERT_TRUE(img.recreate(7, 3, 8, false, false));
    img.bitmap()->setValue(6, 2, 200);
    ASSERT_TRUE(img.saveToFile(dir.file("a.bmp")));
    const gdi::Bitmap* kept = img.bitmap();
    // The pointer is compared, so the refused file must be recognised before the current bitmap is
    // dropped.
    EXPECT_FALSE(img.loadFromFile(fixtures::suiteFile("b/badwidth.bmp")));
    EXPECT_EQ(img.bitmap(), kept);

    ASSERT_TRUE(img.loadFromFile(fixtures::suiteFile("g/rgb24.bmp")));
    EXPECT_EQ(img.imageInfo.bitsPerPixel, 24);
    EXPECT_EQ(img.imageInfo.width, 127);
    EXPECT_EQ(img.imageDC.bitmap(), img.bitmap());
    ASSERT_TRUE(img.saveToFile(dir.file("b.bmp")));
    const gdi::BitmapPtr saved = readBmp(dir.file("b.bmp"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->bitsPerPixel(), 24);
    EXPECT_EQ(fixtures::colorDigest(*saved), fixtures::colorDigest(*img.bitmap()));
    // A row of 127 three-byte pixels is 381 bytes, padded to 384; 70 bytes come before the 64
    // rows.
    EXPECT_EQ(std::filesystem::file_size(dir.file("b.bmp")), 70u + 384u * 64u);
    ASSERT_TRUE(img.loadFromFile(dir.file("a.bmp")));
    // The entry at 200 is black like many others, so getting 200 back shows that indices are
    // stored as they are.
    EXPECT_EQ(img.bitmap()->getValue(6, 2), 200u);
    img.releaseBitmap();
    EXPECT_FALSE(img.bitmap());
    EXPECT_EQ(img.imageInfo.width, 0);
}

}  // namespace
