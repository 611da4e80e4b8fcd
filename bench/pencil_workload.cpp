// w6_pencil_stroke: the whole editor on Qt's offscreen platform, as the
// scenario tests run it, its canvas 1600 by 900 at pitch 10 scrolled to image
// column 100 and row 200, drawing a 2000-move pencil stroke into the 8-bit
// 4096 by 4096 image. Each message is followed by running the queue until it
// is idle, so every move's repaint is inside the time.

#include <cstdio>
#include <string>

#include "bench/bare_repaint.h"
#include "bench/bench.h"
#include "bench/editor_session.h"
#include "canvas/canvas_view.h"
#include "image/bmp_file.h"
#include "image/edit_image.h"

namespace {

constexpr int CLIENT_W = 1600, CLIENT_H = 900, MOVES = 2000;
constexpr int PENCIL_INDEX = 3;
constexpr int SCROLL_X = 100, SCROLL_Y = 200, PHASE = 6;  // image column and row, pixels into them

// Where the pointer is at move k; move 0 is the press.
QPoint movePoint(int k) { return {20 + 7 * k % 1500, 20 + 3 * k % 850}; }

void postMouse(std::uint32_t message, std::uint32_t flags, QPoint at) {
    bench::postMouse(message, flags, at.x(), at.y());
}

// Puts the original pixels back in both copies and the view where the
// stroke starts, with empty histories and the pointer at the press point.
void resetStroke(bench::EditorSession& session) {
    session.resetPixels();
    CanvasView& canvas = session.canvas();
    const int p = editorState.pixelPitch();
    canvas.scrollTo(SCROLL_X * p + PHASE, SCROLL_Y * p + PHASE);
    kit::invalidateRect(canvas.hwnd(), std::nullopt, false);
    bench::pumpIdle();
    postMouse(kit::WM_MOUSEMOVE, 0, movePoint(0));
}

void stroke() {
    postMouse(kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, movePoint(0));
    for (int k = 1; k <= MOVES; ++k) postMouse(kit::WM_MOUSEMOVE, kit::MK_LBUTTON, movePoint(k));
    postMouse(kit::WM_LBUTTONUP, 0, movePoint(MOVES));
}

// Qt's part of the stroke: each move's canvas cell repainted on a bare widget.
std::string qtFloorLine(int reps, int pitch) {
    std::vector<QRect> cells;
    for (int k = 1; k <= MOVES; ++k) {
        const QPoint at = movePoint(k);
        cells.emplace_back((at.x() + PHASE) / pitch * pitch - PHASE, (at.y() + PHASE) / pitch * pitch - PHASE,
                           pitch, pitch);
    }
    char line[64];
    std::snprintf(line, sizeof line, "FLOOR w6_pencil_stroke %.3f",
                  bench::bareRepaintMs(reps, QSize(CLIENT_W, CLIENT_H), cells));
    return line;
}

bench::Result pencilStroke(const bench::Context& ctx) {
    bench::Result r;
    bench::EditorSession session;
    if (!session.start(bench::ensureImg8(ctx), 3, CLIENT_W, CLIENT_H, "w6_pencil_stroke")) return r;
    session.selectTool(PENCIL_INDEX);
    r.ms = bench::timeRepeated(ctx.reps, [&] { resetStroke(session); }, stroke);
    const auto out = ctx.outDir / "project_w6_pencil_stroke.bmp";
    if (writeBmp(out.string(), *editImage.bitmap())) r.outFile = out.string();
    r.boundMs = {bench::memsetMs(std::size_t(CLIENT_W) * CLIENT_H * 4)};
    const std::string undoLine = "UNDO w6_pencil_stroke " + std::to_string(session.undoBytes()) + " " +
                                 std::to_string(session.changedPixels());
    editorState.undoList.clear();
    r.extraLines = {qtFloorLine(ctx.reps, editorState.pixelPitch()), undoLine};
    return r;
}

REGISTER_WORKLOAD("w6_pencil_stroke", pencilStroke);

}  // namespace
