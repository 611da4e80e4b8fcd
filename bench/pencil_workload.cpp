// w6_pencil_stroke: the whole editor on Qt's offscreen platform, as the
// scenario tests run it, its canvas 1600 by 900 at pitch 10 scrolled to image
// column 100 and row 200, drawing a 2000-move pencil stroke into the 8-bit
// 4096 by 4096 image. Each message is followed by running the queue until it
// is idle, so every move's repaint is inside the time.

#include "bench/bench.h"
#include "bench/editor_session.h"
#include "canvas/canvas_view.h"
#include "image/bmp_file.h"
#include "image/edit_image.h"

namespace {

constexpr int CLIENT_W = 1600, CLIENT_H = 900, MOVES = 2000;
constexpr int PENCIL_INDEX = 3;

// Puts the original pixels back in both copies and the view where the
// stroke starts, with empty histories and the pointer at the press point.
void resetStroke(bench::EditorSession& session) {
    session.resetPixels();
    CanvasView& canvas = session.canvas();
    const int p = editorState.pixelPitch();
    canvas.scrollTo(100 * p + 6, 200 * p + 6);
    kit::invalidateRect(canvas.hwnd(), std::nullopt, false);
    bench::pumpIdle();
    bench::postMouse(kit::WM_MOUSEMOVE, 0, 20, 20);
}

void stroke() {
    bench::postMouse(kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, 20, 20);
    int x = 20, y = 20;
    for (int k = 1; k <= MOVES; ++k) {
        x = 20 + 7 * k % 1500;
        y = 20 + 3 * k % 850;
        bench::postMouse(kit::WM_MOUSEMOVE, kit::MK_LBUTTON, x, y);
    }
    bench::postMouse(kit::WM_LBUTTONUP, 0, x, y);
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
    r.extraLines.push_back("UNDO w6_pencil_stroke " + std::to_string(session.undoBytes()) + " " +
                           std::to_string(session.changedPixels()));
    editorState.undoList.clear();
    return r;
}

REGISTER_WORKLOAD("w6_pencil_stroke", pencilStroke);

}  // namespace
