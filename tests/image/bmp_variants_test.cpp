// BMP files as other programs write them: run-length streams that leave the
// row or the image, or are cut short; pixel offsets that point at the colour
// table or the masks; 24-bit bit fields; files ending inside the last row's
// padding; the 64-byte header of the other system's second version; and the
// size guard for run-length files.

#include <gtest/gtest.h>

#include "image/bmp_file.h"
#include "tests/image/image_fixtures.h"

namespace {

using fixtures::Bytes;
using fixtures::le32;
using fixtures::put16;
using fixtures::put32;

// A run-length file of the given depth and size around a hand-made stream
// (a negative height makes it top-down); the image-size field holds the
// stream's length unless sizeField is given.
Bytes rleFile(int bits, int width, int height, const Bytes& stream, std::uint32_t sizeField = 0) {
    Bytes f = encodeBmp(*gdi::Bitmap::create(1, 1, bits, std::vector<gdi::RgbQuad>(16)));
    f.resize(le32(f, 10));
    f.insert(f.end(), stream.begin(), stream.end());
    put32(f, 2, std::uint32_t(f.size()));
    put32(f, 18, std::uint32_t(width));
    put32(f, 22, std::uint32_t(height));
    put32(f, 30, bits == 8 ? 1 : 2);
    put32(f, 34, sizeField ? sizeField : std::uint32_t(stream.size()));
    return f;
}

// Stored values, rows from the top.
std::vector<std::uint32_t> values(const gdi::Bitmap& bmp) {
    std::vector<std::uint32_t> v;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) v.push_back(bmp.getValue(x, y));
    return v;
}

TEST(BmpVariants, RunLengthStreamsReadAsTheCommonReadersReadThem) {
    struct Case {
        const char* what;
        int bits, width, height;
        Bytes stream;
        std::vector<std::uint32_t> top;  // the rows from the top
        std::uint32_t sizeField = 0;
    };
    const Case cases[] = {
        {"runs and a literal", 8, 4, 2, {3, 1, 1, 2, 0, 0, 0, 3, 5, 6, 7, 0, 1, 8, 0, 1},
         {5, 6, 7, 8, 1, 1, 1, 2}},
        {"jump", 8, 4, 2, {0, 2, 2, 1, 2, 9, 0, 1}, {0, 0, 9, 9, 0, 0, 0, 0}},
        {"4-bit nibbles", 4, 4, 2, {4, 0x12, 0, 0, 0, 3, 0xAB, 0xC0, 1, 0x50, 0, 1},
         {10, 11, 12, 5, 1, 2, 1, 2}},
        // Rows encoded at their padded length, as a widely used converter writes them.
        {"rows of 5 encoded as 8", 8, 5, 3, {8, 1, 0, 0, 8, 2, 0, 0, 8, 3, 0, 0, 0, 1},
         {3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1}},
        {"literal past the row", 8, 4, 2, {0, 6, 1, 2, 3, 4, 5, 6, 0, 0, 4, 7, 0, 1},
         {7, 7, 7, 7, 1, 2, 3, 4}},
        {"4-bit literal past the row", 4, 4, 2, {0, 5, 0x12, 0x34, 0x50, 0, 0, 0, 4, 0x66, 0, 1},
         {6, 6, 6, 6, 1, 2, 3, 4}},
        {"4-bit run past the row", 4, 4, 2, {6, 0x12, 0, 0, 4, 0x34, 0, 1}, {3, 4, 3, 4, 1, 2, 1, 2}},
        {"jump past the right edge", 8, 4, 2, {2, 1, 0, 2, 5, 0, 2, 3, 0, 0, 4, 9, 0, 1},
         {9, 9, 9, 9, 1, 1, 0, 0}},
        {"jump past the top", 8, 4, 2, {4, 1, 0, 2, 0, 5, 4, 2, 0, 1}, {0, 0, 0, 0, 1, 1, 1, 1}},
        {"rows past the top", 8, 4, 2, {4, 1, 0, 0, 4, 2, 0, 0, 0, 0, 4, 3, 0, 1}, {2, 2, 2, 2, 1, 1, 1, 1}},
        {"end mark before the last row", 8, 4, 2, {4, 1, 0, 1}, {0, 0, 0, 0, 1, 1, 1, 1}},
        {"no end mark after the last pixel", 8, 4, 2, {4, 1, 0, 0, 4, 2}, {2, 2, 2, 2, 1, 1, 1, 1}},
        {"image-size field shorter than the stream", 8, 4, 2, {4, 1, 0, 0, 4, 2, 0, 1},
         {2, 2, 2, 2, 1, 1, 1, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImageRead read = decodeBmpFile(rleFile(c.bits, c.width, c.height, c.stream, c.sizeField));
        ASSERT_TRUE(read.bitmap) << read.reason;
        EXPECT_EQ(values(*read.bitmap), c.top);
    }
}

TEST(BmpVariants, RefusesRunLengthStreamsCutShortOrTopDown) {
    struct Case { const char* what; Bytes stream; int height; const char* reason; };
    const Case cases[] = {
        {"no end mark", {4, 3}, 2, "run-length stream is cut at row 0"},
        {"cut in the top row", {4, 1, 0, 0, 2, 2}, 2, "run-length stream is cut at row 0"},
        {"literal past the stream", {0, 4, 1, 2}, 2, "run-length stream is cut at row 1"},
        {"jump cut", {0, 2, 1}, 2, "run-length stream is cut at row 1"},
        {"top-down", {4, 1, 0, 1}, -2, "run-length rows cannot run top-down"},
    };
    for (const Case& c : cases) {
        const ImageRead read = decodeBmpFile(rleFile(8, 4, c.height, c.stream));
        EXPECT_FALSE(read.bitmap) << c.what;
        EXPECT_EQ(read.reason, c.reason) << c.what;
    }
}

// 16 runs of 255 and one of 17 per row, then the end of the line.
Bytes fullRows(int rows) {
    Bytes row;
    for (int i = 0; i < 16; ++i) row.insert(row.end(), {255, 7});
    row.insert(row.end(), {17, 7, 0, 0});
    Bytes stream;
    for (int y = 0; y < rows; ++y) stream.insert(stream.end(), row.begin(), row.end());
    return stream;
}

TEST(BmpVariants, LargeRunLengthPictureNeedsAStreamThatCanCoverIt) {
    const Bytes endMark = {0, 1};
    Bytes kilobyte(1022, 0);  // end-of-line marks
    kilobyte.insert(kilobyte.end(), endMark.begin(), endMark.end());
    const ImageRead huge = decodeBmpFile(rleFile(8, 32768, 32768, kilobyte));
    EXPECT_FALSE(huge.bitmap);
    EXPECT_EQ(huge.reason, "run-length stream of 1024 bytes cannot cover 32768 x 32768 pixels");
    // Just past 16 Mi pixels: a stream that sets every pixel is read, an end
    // mark alone is not; at 16 Mi pixels any stream is.
    const ImageRead full = decodeBmpFile(rleFile(8, 4097, 4096, fullRows(4096)));
    ASSERT_TRUE(full.bitmap) << full.reason;
    EXPECT_EQ(full.bitmap->getValue(4096, 0), 7u);
    EXPECT_FALSE(decodeBmpFile(rleFile(8, 4097, 4096, endMark)).bitmap);
    const ImageRead sparse = decodeBmpFile(rleFile(4, 4096, 4096, endMark));
    ASSERT_TRUE(sparse.bitmap) << sparse.reason;
    EXPECT_EQ(sparse.bitmap->getValue(4095, 4095), 0u);
}

TEST(BmpVariants, PixelOffsetAtTheColourTableOrTheMasksMeansThePixelsAfterThem) {
    for (int bits : {1, 4, 8, 16}) {
        SCOPED_TRACE(bits);
        gdi::BitmapPtr bmp = fixtures::randomBitmap(5, 3, bits, 21);
        if (bits == 16) bmp->setMasks({0xF800, 0x07E0, 0x001F});
        Bytes f = encodeBmp(*bmp);
        put32(f, 10, 54);
        const gdi::BitmapPtr back = decodeBmp(f);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->colorTable(), bmp->colorTable());
        EXPECT_EQ(back->masks(), bmp->masks());
        EXPECT_TRUE(fixtures::samePixels(*back, *bmp));
    }
}

// f with its 40-byte header grown to size bytes (zeros after the first 40),
// the pixel offset moved to match.
Bytes withHeaderSize(Bytes f, std::uint32_t size) {
    f.insert(f.begin() + 54, size - 40, 0);
    put32(f, 14, size);
    put32(f, 10, le32(f, 10) + size - 40);
    return f;
}

TEST(BmpVariants, TwentyFourBitsWithTheStandardMasksAsBitFieldsReadAsPlainRows) {
    const gdi::BitmapPtr bmp = fixtures::randomBitmap(5, 3, 24, 8);
    struct Case { std::uint32_t header, red; bool read; };
    for (const Case c : {Case{108, 0xFF0000, true}, {124, 0xFF0000, true}, {108, 0xFE0000, false}}) {
        SCOPED_TRACE(testing::Message() << c.header << " " << std::hex << c.red);
        Bytes f = withHeaderSize(encodeBmp(*bmp), c.header);
        put32(f, 30, 3);
        put32(f, 54, c.red);
        put32(f, 58, 0x00FF00);
        put32(f, 62, 0x0000FF);
        const ImageRead read = decodeBmpFile(f);
        ASSERT_EQ(bool(read.bitmap), c.read) << read.reason;
        if (c.read)
            EXPECT_TRUE(fixtures::samePixels(*read.bitmap, *bmp));
        else
            EXPECT_EQ(read.reason, "bit-field compression does not go with 24 bits per pixel");
    }
}

TEST(BmpVariants, FileEndingInsideTheLastRowsPaddingIsRead) {
    struct Case { int bits, padding; };  // width 5
    for (const Case c : {Case{1, 3}, {8, 3}, {24, 1}}) {
        SCOPED_TRACE(c.bits);
        const gdi::BitmapPtr bmp = fixtures::randomBitmap(5, 3, c.bits, 9);
        const Bytes whole = encodeBmp(*bmp);
        for (int cut = 1; cut <= c.padding; ++cut) {
            const gdi::BitmapPtr back = decodeBmp(Bytes(whole.begin(), whole.end() - cut));
            ASSERT_TRUE(back) << cut;
            EXPECT_EQ(encodeBmp(*back), whole) << cut;
        }
        const ImageRead short1 = decodeBmpFile(Bytes(whole.begin(), whole.end() - c.padding - 1));
        EXPECT_FALSE(short1.bitmap);
        EXPECT_EQ(short1.reason, "pixel data ends 1 byte early");
    }
}

TEST(BmpVariants, SixtyFourByteHeaderReadsAsTheFortyByteOne) {
    const gdi::BitmapPtr bmp = fixtures::randomBitmap(5, 3, 8, 12);
    const Bytes f = withHeaderSize(encodeBmp(*bmp), 64);
    const gdi::BitmapPtr back = decodeBmp(f);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->colorTable(), bmp->colorTable());
    EXPECT_TRUE(fixtures::samePixels(*back, *bmp));
    // There compressions 3 and 4 are Huffman and 24-bit run-length.
    struct Case { int bits; std::uint32_t compression; const char* reason; };
    for (const Case c : {Case{1, 3, "Huffman compression is not supported"},
                         {24, 4, "24-bit run-length compression is not supported"}}) {
        Bytes other = f;
        put16(other, 28, std::uint32_t(c.bits));
        put32(other, 30, c.compression);
        EXPECT_EQ(decodeBmpFile(other).reason, c.reason);
    }
}

}  // namespace
