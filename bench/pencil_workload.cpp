// w6_pencil_stroke: the whole editor on Qt's offscreen platform, as the
// scenario tests run it, its canvas 1600 by 900 at pitch 10 scrolled to image
// column 100 and row 200, drawing a 2000-move pencil stroke into the 8-bit
// 4096 by 4096 image. Each message is followed by running the queue until it
// is idle, so every move's repaint is inside the time.

#include <QApplication>

#include <cstdio>
#include <cstring>

#include "app/startup.h"
#include "bench/bench.h"
#include "canvas/canvas_view.h"
#include "image/bmp_file.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "platform/kit/core/window.h"
#include "platform/kit/host_application.h"

namespace {

constexpr int CLIENT_W = 1600, CLIENT_H = 900, MOVES = 2000;
constexpr int PENCIL_INDEX = 3;

// Until neither Qt nor the kit has anything left to do.
void pumpIdle() {
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
        kit::pumpMessages();
    }
}

void post(std::uint32_t message, std::uint32_t flags, int x, int y) {
    kit::postMessage(editorState.canvasWindow, message, flags, kit::makeLong(x, y));
    pumpIdle();
}

// Grows or shrinks the frame until the canvas's client area is the size asked.
bool sizeCanvas(kit::Hwnd frame) {
    kit::Rect r = kit::windowRect(frame);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const kit::Rect c = kit::clientRect(editorState.canvasWindow);
        if (c.width() == CLIENT_W && c.height() == CLIENT_H) return true;
        r.right += CLIENT_W - c.width();
        r.bottom += CLIENT_H - c.height();
        kit::moveWindow(frame, r);
        pumpIdle();
    }
    return false;
}

// The image under test in both copies, as the splitter loads it.
bool loadImage(const std::string& path, kit::Hwnd splitter) {
    EditorState& s = editorState;
    if (!editImage.loadFromFile(path)) return false;
    s.imageWidth = editImage.bitmap()->width();
    s.imageHeight = editImage.bitmap()->height();
    s.bitsPerPixel = editImage.bitmap()->bitsPerPixel();
    kit::postMessage(splitter, UM_IMAGE_SIZE_CHANGED);
    pumpIdle();
    return s.editBitmap && s.editBitmap->width() == s.imageWidth;
}

void zoomTo(kit::Hwnd frame, int index) {
    editorState.zoomIndex = index;
    editorState.refreshZoom();
    kit::postMessage(frame, UM_FRAME_REFRESH, 1, 0);
    pumpIdle();
}

// Puts the original pixels back in both copies and the view where the
// stroke starts, with empty histories and the pointer at the press point.
void resetStroke(const gdi::Bitmap& original, CanvasView& canvas) {
    EditorState& s = editorState;
    std::memcpy(editImage.bitmap()->bits(), original.bits(), original.imageBytes());
    std::memcpy(s.editBitmap->bits(), original.bits(), original.imageBytes());
    s.undoList.clear();
    s.redoList.clear();
    const int p = s.pixelPitch();
    canvas.scrollTo(100 * p + 6, 200 * p + 6);
    kit::invalidateRect(canvas.hwnd(), std::nullopt, false);
    pumpIdle();
    post(kit::WM_MOUSEMOVE, 0, 20, 20);
}

void stroke() {
    post(kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, 20, 20);
    int x = 20, y = 20;
    for (int k = 1; k <= MOVES; ++k) {
        x = 20 + 7 * k % 1500;
        y = 20 + 3 * k % 850;
        post(kit::WM_MOUSEMOVE, kit::MK_LBUTTON, x, y);
    }
    post(kit::WM_LBUTTONUP, 0, x, y);
}

std::size_t changedPixels(const gdi::Bitmap& a, const gdi::Bitmap& b) {
    std::size_t n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.getValue(x, y) != b.getValue(x, y);
    return n;
}

bench::Result pencilStroke(const bench::Context& ctx) {
    bench::Result r;
    const std::string input = bench::ensureImg8(ctx);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ralmina-bench";
    static char* argv[] = {name, nullptr};
    kit::HostApplication host(argc, argv);
    Application app;
    if (input.empty() || !app.start()) return r;
    const kit::Hwnd frame = app.frame().hwnd();
    auto* canvas = dynamic_cast<CanvasView*>(kit::fromHandle(editorState.canvasWindow));
    const gdi::BitmapPtr original = readBmp(input);
    if (!canvas || !original || !loadImage(input, kit::parentOf(canvas->hwnd()))) return r;
    zoomTo(frame, 3);
    if (!sizeCanvas(frame)) std::fprintf(stderr, "w6_pencil_stroke: canvas not 1600 by 900\n");
    kit::sendMessage(editorState.toolPaletteWindow, UM_SELECT_TOOL, PENCIL_INDEX);
    r.ms = bench::timeRepeated(ctx.reps, [&] { resetStroke(*original, *canvas); }, stroke);
    const auto out = ctx.outDir / "project_w6_pencil_stroke.bmp";
    if (writeBmp(out.string(), *editImage.bitmap())) r.outFile = out.string();
    r.boundMs = {bench::memsetMs(std::size_t(CLIENT_W) * CLIENT_H * 4)};
    const std::size_t bytes = editorState.undoList.memoryBytes() + editorState.redoList.memoryBytes();
    r.extraLines.push_back("UNDO w6_pencil_stroke " + std::to_string(bytes) + " " +
                           std::to_string(changedPixels(*original, *editImage.bitmap())));
    editorState.undoList.clear();
    return r;
}

REGISTER_WORKLOAD("w6_pencil_stroke", pencilStroke);

}  // namespace
