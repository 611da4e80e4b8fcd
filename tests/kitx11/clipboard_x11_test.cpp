// The clipboard service and another program, xclip, on a real X server:
// a copy is read as PNG and as the BMP bytes given, and a 4-bit BMP offered
// by xclip is taken back; the editor's Copy offers its picture to xclip with
// every index, and its Paste takes another program's PNG and BMP. This process keeps its event loop turning while
// xclip reads, since it serves the data; every wait is for a condition, with a
// limit far above what a loaded machine needs.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "canvas/clipboard_picture.h"
#include "image/bmp_file.h"
#include "platform/kit/core/clipboard.h"
#include "tests/kitqt/host_environment.h"
#include "platform/kit/qt_image.h"
#include "tests/kitqt/picture_fixtures.h"

using namespace kit;
using namespace cliptest;

namespace {

kittest::HostEnvironment* const environment = kittest::addHostEnvironment("test_kit_x11");

// The longest wait for xclip to start, offer or answer.
constexpr int LIMIT_MS = 20000;

// Runs the event loop until done() holds or ms have passed.
bool waitUntil(const std::function<bool()>& done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

struct Output {
    int exitCode = -1;
    QByteArray bytes;
};

// What xclip reads from the clipboard as the given type.
Output readWithXclip(const QString& type) {
    QProcess p;
    p.start("timeout", {QString::number(LIMIT_MS / 1000), "xclip", "-selection", "clipboard", "-t", type, "-o"});
    if (!p.waitForStarted(LIMIT_MS)) return {};
    if (!waitUntil([&] { return p.state() == QProcess::NotRunning; }, LIMIT_MS + 5000)) {
        p.kill();
        p.waitForFinished(5000);
        return {};
    }
    return {p.exitCode(), p.readAllStandardOutput()};
}

// xclip offering a file as type until the object ends. -quiet keeps it in
// the foreground, so this process is the owner and not a fork of it.
struct XclipOwner {
    explicit XclipOwner(const QString& path, const QString& type = "image/bmp") {
        process.start("xclip", {"-selection", "clipboard", "-t", type, "-i", "-quiet", path});
    }
    ~XclipOwner() {
        process.terminate();
        process.waitForFinished(LIMIT_MS);
    }
    QProcess process;
};

class X11ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server (xcb)";
        if (QStandardPaths::findExecutable("xclip").isEmpty()) GTEST_SKIP() << "needs xclip";
    }

    static void put(ClipboardContents c) {
        ClipboardSession s(1);
        ASSERT_TRUE(s.opened());
        s->setContents(std::move(c));
    }

    // Offers bytes from xclip as type and waits until this process sees them.
    // The X server ignores a claim of the clipboard stamped earlier than its
    // last change of owner, and Qt stamps a claim with the latest event time
    // it has taken in. So once xclip is seen to offer, a round trip to the
    // server takes in the event that told of xclip's claim: the next put()
    // then claims after it, as an editor's Copy from a key or a click would.
    void offer(const std::vector<std::uint8_t>& bytes, const QString& type) {
        QFile file(dir.filePath("offer"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        file.close();
        put({});
        owner = std::make_unique<XclipOwner>(file.fileName(), type);
        ASSERT_TRUE(owner->process.waitForStarted(LIMIT_MS));
        ASSERT_TRUE(waitUntil([&] {
            const std::vector<std::string> f = clipboard().formats();
            return !QGuiApplication::clipboard()->ownsClipboard() &&
                   std::find(f.begin(), f.end(), type.toStdString()) != f.end();
        }, LIMIT_MS)) << "xclip never offered " << type.toStdString();
        QGuiApplication::sync();
    }

    QTemporaryDir dir;
    std::unique_ptr<XclipOwner> owner;
};

TEST_F(X11ClipboardTest, AnotherProgramReadsTheCopyAsPngAndAsTheBmpBytesGiven) {
    const gdi::BitmapPtr want = patternPicture(4);
    const std::vector<std::uint8_t> bmp = bmpFile(*want);
    put({patternPicture(4), {{"image/bmp", bmp}}});
    ASSERT_TRUE(QGuiApplication::clipboard()->ownsClipboard());

    const QList<QByteArray> targets = readWithXclip("TARGETS").bytes.split('\n');
    for (const char* type : {"image/png", "image/bmp", "application/x-qt-image", "image/ppm"})
        EXPECT_TRUE(targets.contains(type)) << type;
    const Output png = readWithXclip("image/png");
    EXPECT_EQ(png.exitCode, 0);
    expectSameIndices(QImage::fromData(png.bytes, "PNG"), *want);
    const Output given = readWithXclip("image/bmp");
    EXPECT_EQ(given.exitCode, 0);
    EXPECT_EQ(bytesOf(given.bytes), bmp);
}

TEST_F(X11ClipboardTest, AFourBitBmpOfferedByAnotherProgramIsTakenBack) {
    const gdi::BitmapPtr want = patternPicture(4);
    const std::vector<std::uint8_t> bmp = bmpFile(*want);
    offer(bmp, "image/bmp");
    EXPECT_TRUE(clipboard().holdsPicture());
    ClipboardSession s(1);
    EXPECT_EQ(s->data(MIME_BMP), bmp);
    EXPECT_EQ(s->picture(), nullptr) << "BMP bytes are read by the program's own reader";
    const canvas::PastePicture taken = canvas::takePicture(clipboard(), 4);
    ASSERT_NE(taken.bitmap, nullptr);
    expectSameColours(*taken.bitmap, *want);
}

TEST_F(X11ClipboardTest, TheEditorsCopyReachesAnotherProgramWithItsIndices) {
    for (int bits : {1, 4, 8}) {
        SCOPED_TRACE(bits);
        const gdi::BitmapPtr want = patternPicture(bits);
        put(canvas::copiedPicture(want->clone()));
        const Output png = readWithXclip("image/png");
        EXPECT_EQ(png.exitCode, 0);
        expectSameIndices(QImage::fromData(png.bytes, "PNG"), *want);
        const Output bmp = readWithXclip("image/bmp");
        const gdi::BitmapPtr back = decodeBmp(bytesOf(bmp.bytes));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->colorTable(), want->colorTable());
        for (int y = 0; y < want->height(); ++y)
            for (int x = 0; x < want->width(); ++x) ASSERT_EQ(back->getValue(x, y), want->getValue(x, y));
    }
}

TEST_F(X11ClipboardTest, ThePasteTakesAnotherProgramsPngAndBmpInTheImagesTable) {
    const gdi::BitmapPtr like = patternPicture(4);
    const gdi::BitmapPtr source = patternPicture(24);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImage(qt::toQImage(*source)).save(&buffer, "PNG"));
    struct Case {
        const char* type;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {{"image/png", bytesOf(png)}, {"image/bmp", encodeBmp(*source)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        offer(c.bytes, c.type);
        ClipboardSession s(1);
        canvas::PastePicture taken = canvas::takePicture(clipboard(), 4);
        ASSERT_NE(taken.bitmap, nullptr);
        const gdi::BitmapPtr got = canvas::inFormatOf(*taken.bitmap, *like);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->colorTable(), like->colorTable());
        for (int y = 0; y < source->height(); ++y)
            for (int x = 0; x < source->width(); ++x)
                ASSERT_EQ(got->getValue(x, y), std::uint32_t(gdi::nearestIndex(like->colorTable(), source->getPixel(x, y))));
    }
}

}  // namespace
