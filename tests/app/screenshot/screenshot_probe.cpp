// Captures the X screen while the editor runs on it and checks that the
// frame's bars are where they belong: the menu bar on top, the tool bar
// below it, the status bar along the bottom of the 600 by 600 window at the
// screen's top-left corner. Polls until the checks pass or time runs out,
// and saves the last capture as PNG.
//
//   screenshot_probe OUTPUT.png

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr int FRAME_SIDE = 600;
constexpr int TIMEOUT_MS = 20000;
constexpr int POLL_MS = 250;

bool dark(QRgb c) { return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80; }
// The yellow of the Open button's folder.
bool folderYellow(QRgb c) { return qRed(c) > 220 && qGreen(c) > 220 && qBlue(c) < 40; }

// The first row in [top, bottom) with a pixel in [left, right) that matches; -1 if none.
int firstRow(const QImage& img, int top, int bottom, int left, int right,
             const std::function<bool(QRgb)>& match) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (match(img.pixel(x, y))) return y;
        }
    }
    return -1;
}

// Empty when the picture passes; otherwise what is wrong.
std::string check(const QImage& img) {
    if (img.width() < FRAME_SIDE + 40 || img.height() < FRAME_SIDE + 40) return "screen too small";
    const QRgb root = img.pixel(img.width() - 1, img.height() - 1);
    if (img.pixel(FRAME_SIDE - 2, FRAME_SIDE - 2) == root || img.pixel(1, 1) == root) {
        return "no window at the top-left corner";
    }
    if (img.pixel(FRAME_SIDE + 10, 300) != root || img.pixel(300, FRAME_SIDE + 10) != root) {
        return "window larger than 600 by 600";
    }
    const int toolRow = firstRow(img, 0, 120, 0, 300, folderYellow);
    if (toolRow < 0) return "no tool-bar pictures near the top";
    const int menuText = firstRow(img, 0, toolRow, 0, 300, dark);
    if (menuText < 0) return "no menu captions above the tool bar";
    if (toolRow - menuText < 12) return "tool bar does not start below the menu bar";
    // The zoom pane and the image pane at the right end of the status bar
    // read 1:1 and the image's size and depth.
    const int zoomText = firstRow(img, FRAME_SIDE - 30, FRAME_SIDE, FRAME_SIDE - 250, FRAME_SIDE - 16, dark);
    if (zoomText < 0) return "no zoom text in the status bar's right panes";
    if (firstRow(img, FRAME_SIDE - 30, FRAME_SIDE, 0, FRAME_SIDE, folderYellow) >= 0) {
        return "tool-bar pictures at the bottom";
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot_probe OUTPUT.png\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    std::string problem = "no capture";
    QImage shot;
    for (int waited = 0; waited < TIMEOUT_MS && !problem.empty(); waited += POLL_MS) {
        QThread::msleep(POLL_MS);
        shot = screen->grabWindow(0).toImage();
        problem = check(shot);
    }
    if (!shot.isNull()) shot.save(QString::fromLocal8Bit(argv[1]));
    if (!problem.empty()) {
        std::fprintf(stderr, "screenshot check failed: %s\n", problem.c_str());
        return 1;
    }
    std::printf("screenshot saved to %s\n", argv[1]);
    return 0;
}
