// The spray can: a press starts a 100 ms timer on the canvas, each tick
// sprays one dab at the pointer, the release stops the timer and makes the
// ticks' undo records one step. Every dab seeds the generator with the
// calendar second, so the ticks of one second repeat the same dots.

#include <algorithm>

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "canvas/spray_pattern.h"
#include "canvas/tool_sizes.h"

namespace {

constexpr int SPRAY_TIMER_ID = 173;
constexpr int SPRAY_PERIOD_MS = 100;

}  // namespace

void CanvasView::startSpray(gdi::ColorRef color) {
    EditorState& s = editorState;
    s.closeStroke();
    if (s.sprayTimerId == 0 && kit::setTimer(hwnd(), SPRAY_TIMER_ID, SPRAY_PERIOD_MS))
        s.sprayTimerId = SPRAY_TIMER_ID;
    s.sprayColor = color;
    gesture_.begin(Gesture::Kind::Spray);
    kit::setCapture(hwnd());
}

void CanvasView::stopSpray() {
    EditorState& s = editorState;
    gesture_.end();
    if (s.sprayTimerId == 0) return;
    killSprayTimer();
    kit::releaseCapture();
    s.closeStroke();
}

void CanvasView::killSprayTimer() {
    EditorState& s = editorState;
    if (s.sprayTimerId != 0) kit::killTimer(hwnd(), s.sprayTimerId);
    s.sprayTimerId = 0;
}

// A dab that lands wholly outside the edit area, or puts no dot down,
// records nothing.
void CanvasView::sprayTick() {
    EditorState& s = editorState;
    if (!s.editBitmap) return;
    const gdi::Point m{s.lastMousePos.x + scrollX, s.lastMousePos.y + scrollY};
    const gdi::Point p = canvasToImage(m);
    const int r = sizeAt(SPRAY_SIZES, s.spraySizeIndex) / 2;
    gdi::DC dc(s.editBitmap.get());
    sprayDab(dc, p.x, p.y, r, s.sprayColor);
    commitStamp(dc.touched());
}

kit::LResult CanvasView::onTimer(kit::WParam w, kit::LParam, bool& handled) {
    if (w != kit::WParam(SPRAY_TIMER_ID) || editorState.sprayTimerId == 0) {
        handled = false;
        return 0;
    }
    sprayTick();
    return 0;
}
