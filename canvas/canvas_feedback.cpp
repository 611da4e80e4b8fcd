// The inverted feedback of the canvas: drawn straight onto the window with
// the NOTXOR mix and a black brush, so that every filled pixel is inverted
// and drawing the same again restores it. Never part of painting.

#include <algorithm>

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"

gdi::DC CanvasView::invertingDC(gdi::Point origin) {
    gdi::DC dc = kit::getDC(hwnd());
    dc.viewportOrigin = {dc.viewportOrigin.x + origin.x, dc.viewportOrigin.y + origin.y};
    if (dc.clip) dc.clip = dc.clip->offset(-origin.x, -origin.y);
    dc.mix = gdi::MixMode::NotXorPen;
    return dc;
}

// Each box goes to the screen on its own, so that a cross-hair costs its two
// thin bars and not the box around them.
void CanvasView::invertBoxes(gdi::Point origin, std::span<const gdi::Rect> boxes) {
    for (const gdi::Rect& b : boxes) {
        gdi::DC dc = invertingDC(origin);
        dc.fillRect(b, gdi::Brush::solid(gdi::BLACK));
        kit::releaseDC(hwnd(), dc);
    }
}

// The column and the row of pixel (i, j) across the visible image; the
// square where they cross is inverted twice and shows unchanged.
void CanvasView::drawCrossHair(int i, int j) {
    const int p = editorState.pixelPitch();
    const int x = i * p - scrollX + canvas::frameMargin();
    const int y = j * p - scrollY + canvas::frameMargin();
    const gdi::Rect v = visibleImageRect();
    const gdi::Rect bars[] = {{x, v.top, x + p, v.bottom - 1}, {v.left, y, v.right - 1, y + p}};
    invertBoxes({0, 0}, bars);
}

// Four bars, without overlap, along the border of the magnified pixels from
// anchorPoint to (i, j):
//
//     +--------------+  top: the full width, one pitch high
//     |              |  left and right: between top and bottom
//     +--------------+  bottom: the full width
void CanvasView::drawRubberBand(int i, int j) {
    const Extent e = editorState.editSize();
    const int p = editorState.pixelPitch();
    i = std::clamp(i, 0, std::max(e.cx - 1, 0));
    j = std::clamp(j, 0, std::max(e.cy - 1, 0));
    bandEnd_ = {i, j};
    const gdi::Point a = imageToCanvas(editorState.anchorPoint), b = imageToCanvas({i, j});
    const gdi::Rect r = canvas::normalizeRect({a.x, a.y, b.x, b.y});
    const gdi::Rect bars[] = {
        {r.left, r.top, r.right + p, r.top + p},
        {r.right, r.top + p, r.right + p, r.bottom},
        {r.left, r.bottom, r.right + p, r.bottom + p},
        {r.left, r.top + p, r.left + p, r.bottom},
    };
    invertBoxes({-scrollX, -scrollY}, bars);
}

// The band goes where it was drawn, not to the pointer's last place: a move
// the tool did not act on (the pointer over an image-size handle) or a
// scroll since then would put it elsewhere.
void CanvasView::eraseFeedback() {
    EditorState& s = editorState;
    if (!s.feedbackShown) return;
    if (s.toolStage != 0) {
        drawRubberBand(bandEnd_.x, bandEnd_.y);
    } else {
        drawCrossHair(s.anchorPoint.x, s.anchorPoint.y);
    }
    s.feedbackShown = 0;
}
