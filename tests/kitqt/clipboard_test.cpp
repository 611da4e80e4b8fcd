// The clipboard service on Qt, within one process (offscreen): pictures come
// back exactly, byte formats are served as given, and pictures are read from
// the bytes of the types Qt reads, under the size cap, BMP bytes excepted.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>

#include "platform/kit/core/clipboard.h"
#include "platform/kit/qt_clipboard.h"
#include "platform/kit/qt_image.h"
#include "tests/kitqt/picture_fixtures.h"

using namespace kit;
using namespace cliptest;

namespace {

// Encodes in memory. The buffer writes into png, and it has to be open before the image is saved
// to it.
std::vector<std::uint8_t> pngFile(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytesOf(png);
}

// Gives a null image both when the format is absent and when Qt cannot decode the bytes, so a
// failure shows up in the comparison that follows.
QImage decoded(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) return {};
    return QImage::fromData(bytes->data(), int(bytes->size()));
}

// The HostApplication of this test program installs the Qt clipboard.
class QtClipboardTest : public ::testing::Test {
protected:
    // Ends a test at once if some other clipboard is installed, since its checks would then say
    // nothing about the Qt one.
    void SetUp() override { ASSERT_NE(dynamic_cast<qt::QtClipboard*>(&clipboard()), nullptr); }

    // The session lives only for this call, so a test opens its own after this one has ended. A
    // failed assertion here leaves this function, not the test.
    static void put(ClipboardContents c) {
        ClipboardSession s(1);
        ASSERT_TRUE(s.opened());
        s->setContents(std::move(c));
    }
};

TEST_F(QtClipboardTest, APictureComesBackExactlyAndAsPngWithItsTableAndIndices) {
    for (int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        const gdi::BitmapPtr want = patternPicture(bits);
        const std::vector<std::uint8_t> bmp = bmpFile(*want);
        put({patternPicture(bits), {{"image/bmp", bmp}}});
        EXPECT_TRUE(clipboard().holdsPicture());

        ClipboardSession s(1);
        // The bytes given by the caller come first and keep their order. The two types made from
        // the picture follow.
        const std::vector<std::string> offered = {"image/bmp", "image/png", "application/x-qt-image"};
        EXPECT_EQ(s->formats(), offered);
        EXPECT_EQ(s->data(MIME_BMP), bmp);
        const QImage png = decoded(s->data(MIME_PNG));
        // Up to 8 bits a picture has a colour table, and the PNG must keep the indices, not just
        // the resulting colours. A 24-bit picture has no indices, so it is compared as plain
        // colours.
        if (bits <= 8) expectSameIndices(png, *want);
        else EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), qt::toQImage(*want));
        const gdi::BitmapPtr got = s->picture();
        ASSERT_NE(got, nullptr);
        // Reading gives 32 bits whatever depth was put, so from here on only the colours can be
        // compared.
        EXPECT_EQ(got->bitsPerPixel(), 32);
        expectSameColours(*got, *want);
    }
}

// BMP bytes are the program's own reader's: Qt's leaves the rows a cut-off
// file lacks uninitialised, so none of them is decoded here, under any type.
TEST_F(QtClipboardTest, PicturesAreReadFromTheBytesOfferedUnderTheSizeCap) {
    const gdi::BitmapPtr pattern = patternPicture(24);
    const std::vector<std::uint8_t> bmp = bmpFile(*pattern);
    const std::vector<std::uint8_t> halfBmp(bmp.begin(), bmp.begin() + std::ptrdiff_t(bmp.size() / 2));
    // Left as created, which must match the all-black PNG of the same size below.
    const gdi::BitmapPtr atCap = gdi::Bitmap::create(MAX_PICTURE_SIDE, 1, 24);
    QImage blackAtCap(MAX_PICTURE_SIDE, 1, QImage::Format_RGB32);
    blackAtCap.fill(Qt::black);
    QImage halfClear(2, 1, QImage::Format_ARGB32);
    // Fully transparent red must turn into white, with none of the red showing; the opaque blue
    // beside it stays as it is.
    halfClear.setPixel(0, 0, qRgba(255, 0, 0, 0));
    halfClear.setPixel(1, 0, qRgba(0, 0, 255, 255));
    gdi::BitmapPtr overWhite = gdi::Bitmap::create(2, 1, 32);
    overWhite->setPixel(0, 0, gdi::WHITE);
    overWhite->setPixel(1, 0, gdi::rgb(0, 0, 255));
    struct Case {
        const char* name;
        std::vector<ClipboardFormat> offer;
        // Goes by the types on offer, not by whether they can be decoded. A broken PNG therefore
        // gives true here and still no picture.
        bool holds;
        // Borrowed from the bitmaps above, which outlive the table.
        const gdi::Bitmap* want;  // null: no picture
    };
    const Case cases[] = {
        {"the first half of a BMP before a good PNG", {{"image/bmp", halfBmp}, {"image/png", pngFile(qt::toQImage(*pattern))}},
         true, pattern.get()},
        {"the first half of a BMP", {{"image/bmp", halfBmp}}, true, nullptr},
        {"a good BMP", {{"image/bmp", bmp}}, true, nullptr},
        {"a broken PNG before a good BMP", {{"image/png", {'n', 'o', 't'}}, {"image/bmp", bmp}}, true, nullptr},
        {"BMP bytes offered as PNG", {{"image/png", bmp}}, true, nullptr},
        {"a translucent PNG, laid over white", {{"image/png", pngFile(halfClear)}}, true, overWhite.get()},
        {"a PNG as wide as the cap", {{"image/png", pngFile(blackAtCap)}}, true, atCap.get()},
        {"a PNG taller than the cap",
         {{"image/png", pngFile(QImage(1, MAX_PICTURE_SIDE + 1, QImage::Format_RGB32))}}, true, nullptr},
        {"text only", {{"text/plain", {'h', 'i'}}}, false, nullptr},
        {"nothing", {}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No picture is passed, only bytes, so picture() has to decode them. In the first case it
        // must pass over the BMP half and go on to the PNG.
        put({nullptr, c.offer});
        EXPECT_EQ(clipboard().holdsPicture(), c.holds);
        ClipboardSession s(1);
        const gdi::BitmapPtr got = s->picture();
        // Must stop here on a mismatch, because the next line uses c.want whenever a picture came
        // back.
        ASSERT_EQ(got != nullptr, c.want != nullptr);
        if (got) expectSameColours(*got, *c.want);
    }
}

TEST_F(QtClipboardTest, TextPutByQtReplacesThePictureAndGivesNone) {
    put({patternPicture(8), {}});
    ASSERT_TRUE(clipboard().holdsPicture());
    // Goes around the kit's session, as another user of the clipboard would. The kit must notice
    // and not go on serving the picture it put earlier.
    QGuiApplication::clipboard()->setText(QStringLiteral("привет"));
    EXPECT_FALSE(clipboard().holdsPicture());
    ClipboardSession s(1);
    EXPECT_EQ(s->picture(), nullptr);
    const std::string hello = "привет";
    // The text comes back as UTF-8: six Cyrillic letters of two bytes each, 12 bytes in all.
    EXPECT_EQ(s->data("text/plain"), std::vector<std::uint8_t>(hello.begin(), hello.end()));
}

}  // namespace
