// Zooming from the canvas: Ctrl with the wheel over it steps through the
// zoom factors about the pointer, Ctrl + "+" and Ctrl + "-" about the
// view's centre; the image point there stays where it was on the screen.
// While the mouse has a gesture under way nothing changes, as for the
// clipboard commands.

#include <algorithm>
#include <cmath>

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "image/messages.h"
#include "resources/commands.h"

namespace {

constexpr int WHEEL_NOTCH = 120;

}  // namespace

void CanvasView::addZoomMessages() {
    onMessage(kit::WM_MOUSEWHEEL, &CanvasView::onMouseWheel);
    struct ZoomKey {
        int command, steps;
    };
    for (const ZoomKey key : {ZoomKey{res::CMD_ZOOM_IN, 1}, ZoomKey{res::CMD_ZOOM_OUT, -1}}) {
        onMessage(std::uint32_t(key.command), [this, steps = key.steps](kit::WParam, kit::LParam, bool&) {
            const gdi::Rect client = kit::clientRect(hwnd());
            stepZoom(steps, {client.width() / 2, client.height() / 2});
            return kit::LResult(0);
        });
    }
}

// Without Ctrl the wheel scrolls, as the scrolling view does it.
kit::LResult CanvasView::onMouseWheel(kit::WParam wParam, kit::LParam lParam, bool& handled) {
    handled = kit::loWord(wParam) & kit::MK_CONTROL;
    if (!handled) {
        zoomWheelDelta_ = 0;
        return 0;
    }
    zoomWheelDelta_ += std::int16_t(kit::hiWord(wParam));
    const int steps = zoomWheelDelta_ / WHEEL_NOTCH;
    zoomWheelDelta_ -= steps * WHEEL_NOTCH;
    if (steps != 0) stepZoom(steps, {std::int16_t(kit::loWord(lParam)), std::int16_t(kit::hiWord(lParam))});
    return 0;
}

void CanvasView::stepZoom(int steps, gdi::Point keep) {
    EditorState& s = editorState;
    const int next = std::clamp(s.zoomIndex + steps, 0, int(ZOOM_TABLE.size()) - 1);
    if (next == s.zoomIndex || holdsCapture() || !s.editBitmap) return;
    // The image point under `keep`, in image pixels with their fraction.
    const int before = s.pixelPitch();
    const double ix = double(keep.x + scrollX - canvas::frameMargin()) / before;
    const double iy = double(keep.y + scrollY - canvas::frameMargin()) / before;
    eraseFeedback();
    s.zoomIndex = next;
    s.refreshZoom();
    recalcScrollSizes(true);
    const int after = s.pixelPitch();
    scrollTo(int(std::lround(ix * after)) + canvas::frameMargin() - keep.x,
             int(std::lround(iy * after)) + canvas::frameMargin() - keep.y);
    kit::postMessage(s.frameWindow, UM_FRAME_REFRESH, 0, REFRESH_SIDE_PANELS);
    kit::postMessage(s.frameWindow, UM_UPDATE_STATUS, STATUS_NONE, STATUS_NONE);
}
