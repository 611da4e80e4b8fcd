// Captures the X screen while the editor runs on it and checks that the
// frame's bars are where they belong: the menu bar on top, the tool bar
// below it, the status bar along the bottom of the 600 by 600 window at the
// screen's top-left corner. Polls until the checks pass or time runs out,
// and saves the last capture as PNG.
//
// With --crisp the editor runs at a desktop scale above 1 with the picture
// that --picture wrote, a 32 by 15 checkerboard of two colours (two
// pictograms in library mode), and the check is that every pixel of it is
// drawn as wide and as high as its neighbours, wherever it is shown: the
// canvas, the preview and the library grid, all at one device pixel per
// image pixel.
//
//   screenshot_probe OUTPUT.png
//   screenshot_probe --picture PICTURE.bmp
//   screenshot_probe --crisp OUTPUT.png

#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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
std::string checkFrame(const QImage& img) {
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

// ---- Crisp pixels --------------------------------------------------------------

constexpr int PICTURE_WIDTH = 32, PICTURE_HEIGHT = 15;
const QRgb CHECKER[2] = {qRgb(200, 0, 200), qRgb(0, 160, 160)};

bool writePicture(const char* path) {
    QImage picture(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_Indexed8);
    picture.setColorTable(QList<QRgb>{CHECKER[0], CHECKER[1]});
    for (int y = 0; y < PICTURE_HEIGHT; ++y)
        for (int x = 0; x < PICTURE_WIDTH; ++x) picture.setPixel(x, y, uint((x + y) % 2));
    return picture.save(QString::fromLocal8Bit(path), "BMP");
}

// Which checker colour a pixel is; -1 for any other.
int checkerAt(const QImage& img, int x, int y) {
    const QRgb c = img.pixel(x, y) | 0xFF000000u;
    return c == CHECKER[0] ? 0 : c == CHECKER[1] ? 1 : -1;
}

// One line of the screen (a row, or a column when `down`) cut into the
// stretches of checker colours on it; each stretch long enough to be a
// picture (8 changes of colour or more) must have every run but its two
// cut ends of one length. Counts the stretches whose runs are 1 long.
std::string checkLine(const QImage& img, int line, bool down, int& singles) {
    const int length = down ? img.height() : img.width();
    const auto at = [&](int i) { return down ? checkerAt(img, line, i) : checkerAt(img, i, line); };
    for (int i = 0; i < length;) {
        if (at(i) < 0) { ++i; continue; }
        std::vector<int> runs{0};
        int colour = at(i);
        for (; i < length && at(i) >= 0; ++i) {
            if (at(i) != colour) { runs.push_back(0); colour = at(i); }
            ++runs.back();
        }
        if (runs.size() < 9) continue;
        for (std::size_t r = 2; r + 1 < runs.size(); ++r) {
            if (runs[r] == runs[1]) continue;
            return std::string(down ? "column " : "row ") + std::to_string(line) + ": image pixels " +
                   std::to_string(runs[1]) + " and " + std::to_string(runs[r]) + " device pixels wide";
        }
        if (runs[1] == 1) ++singles;
    }
    return {};
}

// The canvas, the preview and the grid's two pictograms: 15 rows and 16
// columns each at least, where a picture at one device pixel per pixel lies.
std::string checkCrisp(const QImage& img) {
    int rows = 0, columns = 0;
    for (int y = 0; y < img.height(); ++y)
        if (std::string problem = checkLine(img, y, false, rows); !problem.empty()) return problem;
    for (int x = 0; x < img.width(); ++x)
        if (std::string problem = checkLine(img, x, true, columns); !problem.empty()) return problem;
    if (rows < 3 * PICTURE_HEIGHT || columns < 3 * 16) {
        return "the picture at one device pixel per pixel is not shown three times (" + std::to_string(rows) +
               " rows, " + std::to_string(columns) + " columns)";
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (argc != 2 && mode != "--picture" && mode != "--crisp") {
        std::fprintf(stderr, "usage: screenshot_probe [--crisp] OUTPUT.png | --picture PICTURE.bmp\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    if (mode == "--picture") return writePicture(argv[2]) ? 0 : 1;
    const char* output = argv[argc - 1];
    const auto check = mode == "--crisp" ? checkCrisp : checkFrame;
    QScreen* screen = QGuiApplication::primaryScreen();
    std::string problem = "no capture";
    QImage shot;
    for (int waited = 0; waited < TIMEOUT_MS && !problem.empty(); waited += POLL_MS) {
        QThread::msleep(POLL_MS);
        shot = screen->grabWindow(0).toImage();
        problem = check(shot);
    }
    if (!shot.isNull()) shot.save(QString::fromLocal8Bit(output));
    if (!problem.empty()) {
        std::fprintf(stderr, "screenshot check failed: %s\n", problem.c_str());
        return 1;
    }
    std::printf("screenshot saved to %s\n", output);
    return 0;
}
