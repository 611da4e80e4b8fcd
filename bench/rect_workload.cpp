// w7_rect_drag_preview: the whole editor as for w6, its canvas 1600 by 900
// at 1:1 scrolled to (0, 0), dragging a filled rectangle over the 8-bit
// 4096 by 4096 image: a press at client (10, 10), 500 moves that grow the
// rectangle to (1510, 860), a release. Each move must at least put its
// rectangle on the screen surface once; the floor is a memset of the sum
// of those areas at 4 bytes a pixel.

#include "bench/bench.h"
#include "bench/editor_session.h"
#include "canvas/canvas_view.h"
#include "image/bmp_file.h"
#include "image/edit_image.h"

namespace {

constexpr int CLIENT_W = 1600, CLIENT_H = 900, MOVES = 500;
constexpr int RECT_FILLED_INDEX = 11;

gdi::Point movePoint(int k) { return {10 + 3 * k, 10 + 17 * k / 10}; }

void resetDrag(bench::EditorSession& session) {
    session.resetPixels();
    session.canvas().scrollTo(0, 0);
    kit::invalidateRect(session.canvas().hwnd(), std::nullopt, false);
    bench::pumpIdle();
    bench::postMouse(kit::WM_MOUSEMOVE, 0, 10, 10);
}

void drag() {
    bench::postMouse(kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, 10, 10);
    for (int k = 1; k <= MOVES; ++k) {
        const gdi::Point p = movePoint(k);
        bench::postMouse(kit::WM_MOUSEMOVE, kit::MK_LBUTTON, p.x, p.y);
    }
    const gdi::Point last = movePoint(MOVES);
    bench::postMouse(kit::WM_LBUTTONUP, 0, last.x, last.y);
}

// The pixels of each move's rectangle (press point to pointer, both
// included), summed over the moves.
std::size_t movedArea() {
    std::size_t sum = 0;
    for (int k = 1; k <= MOVES; ++k) {
        const gdi::Point p = movePoint(k);
        sum += std::size_t(p.x - 10 + 1) * std::size_t(p.y - 10 + 1);
    }
    return sum;
}

bench::Result rectDragPreview(const bench::Context& ctx) {
    bench::Result r;
    bench::EditorSession session;
    if (!session.start(bench::ensureImg8(ctx), 0, CLIENT_W, CLIENT_H, "w7_rect_drag_preview")) return r;
    session.selectTool(RECT_FILLED_INDEX);
    r.ms = bench::timeRepeated(ctx.reps, [&] { resetDrag(session); }, drag);
    const auto out = ctx.outDir / "project_w7_rect_drag_preview.bmp";
    if (writeBmp(out.string(), *editImage.bitmap())) r.outFile = out.string();
    r.boundMs = {bench::memsetMs(movedArea() * 4)};
    editorState.undoList.clear();
    return r;
}

REGISTER_WORKLOAD("w7_rect_drag_preview", rectDragPreview);

}  // namespace
