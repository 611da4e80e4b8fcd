#include <algorithm>
#include <array>
#include <cstdint>

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "canvas/resize_drag.h"
#include "canvas/tool_geometry.h"
#include "canvas/tool_values.h"
#include "image/image_step.h"
#include "image/messages.h"
#include "image/replace_image.h"
#include "image/step_hint.h"
#include "platform/kit/core/message_box.h"
#include "platform/kit/core/modal.h"
#include "resources/strings.h"

namespace resize {

void begin(const ToolContext& tools, int handle) {
    EditorState& s = tools.state;
    const int p = s.pixelPitch();
    const int m = canvas::frameMargin();
    s.dragHandle = handle;
    s.dragRect = {m, m, m + s.imageWidth * p, m + s.imageHeight * p};
    tools.host.invertSizeOutline(s.dragRect);
}

void follow(const ToolContext& tools, gdi::Point c, const gdi::Rect& visible) {
    EditorState& s = tools.state;
    tools.host.invertSizeOutline(s.dragRect);
    const int x = std::clamp(c.x, visible.left, visible.right - 1);
    const int y = std::clamp(c.y, visible.top, visible.bottom - 1);
    const gdi::Point step = canvas::resizeSnapSteps(s);
    gdi::Rect& r = s.dragRect;
    if (s.dragHandle != canvas::HandleBottom) r.right = canvas::snapEdge(x, step.x);
    if (s.dragHandle != canvas::HandleRight) r.bottom = canvas::snapEdge(y, step.y);
    const int d = s.pixelPitch();
    const Extent want = canvas::outlineImageSize(r, d);
    const Extent size = canvas::limitImageSize(want, s.bitsPerPixel, s.dragHandle);
    if (size.cx != want.cx || r.width() < 0) r.right = r.left + size.cx * d;
    if (size.cy != want.cy || r.height() < 0) r.bottom = r.top + size.cy * d;
    tools.host.invertSizeOutline(r);
}

void hideOutline(const ToolContext& tools) { tools.host.invertSizeOutline(tools.state.dragRect); }

void apply(const ToolContext& tools, bool stretch, kit::Hwnd owner) {
    const EditorState& s = tools.state;
    const Extent size = canvas::limitImageSize(canvas::outlineImageSize(s.dragRect, s.pixelPitch()),
                                               s.bitsPerPixel, canvas::HandleCorner);
    if (size == Extent{s.imageWidth, s.imageHeight}) return;
    if (!recreateImageAsStep(size.cx, size.cy, s.bitsPerPixel, true, stretch)) {
        kit::showMessage(owner, res::IDS_CANNOT_CREATE, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
        return;
    }
    rebuildEditArea();
    postImageSizeHint();
}

}  // namespace resize

// The canvas's part: the gesture's record, the mouse and the outline itself.

void CanvasView::beginResizeDrag(int handle) {
    gesture_.beginDrag(Gesture::Kind::ResizeDrag, ToolResizeImage);
    resize::begin(tools_, handle);
    kit::setCursor(canvas::sizeHandleCursor(handle));
    kit::setCapture(hwnd());
}

// The outline goes, the tool the drag began with comes back, and the
// capture is given up; the image is left as it is.
void CanvasView::cancelResizeDrag() {
    resize::hideOutline(tools_);
    gesture_.end();
    kit::setCursor(editorState.currentCursor);
}

// Dots on every other pixel of the edges, each inverting the pixel under it:
//   (x, top) and (x, bottom) for x = left, left + 2, ... < right;
//   (left, y) and (right, y) for y = top, top + 2, ... < bottom.
// Each edge is one fill with a pattern whose 0 bits (black: inverted) fall
// on the dots and whose 1 bits (white: kept) between them. Patterns tile
// from the surface's own (0, 0), so the phase follows the edge's start
// there; each edge goes to the screen on its own.
void CanvasView::invertSizeOutline(const gdi::Rect& r) {
    const gdi::Point origin{-scrollX, -scrollY};
    const auto edge = [&](const gdi::Rect& box, bool horizontal) {
        gdi::DC dc = invertingDC(origin);
        dc.textColor = gdi::BLACK;
        dc.bkColor = gdi::WHITE;
        const int start = horizontal ? box.left + dc.viewportOrigin.x : box.top + dc.viewportOrigin.y;
        const bool even = (start & 1) == 0;
        std::array<std::uint8_t, 8> rows{};
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const bool dotRow = (k % 2 == 0) == even;
            rows[k] = horizontal ? (even ? 0x55 : 0xAA) : (dotRow ? 0x00 : 0xFF);
        }
        dc.fillRect(box, gdi::Brush::patterned(rows));
        kit::releaseDC(hwnd(), dc);
    };
    edge({r.left, r.top, r.right, r.top + 1}, true);
    edge({r.left, r.bottom, r.right, r.bottom + 1}, true);
    edge({r.left, r.top, r.left + 1, r.bottom}, false);
    edge({r.right, r.top, r.right + 1, r.bottom}, false);
}
