/*
 * Turns sizes, pixel pitch and scroll position into coordinates, repaint rectangles and scroll
 * steps, in integer arithmetic. The conversions build on one another: an update rectangle goes
 * through imageRectToClient, which maps two corners with imageToCanvas and then takes off the
 * scroll. No state is kept here, but the margin comes from frameMargin and follows the display
 * scale. The pitch is a divisor, so it must be at least 1.
 */
#include "canvas/canvas_geometry.h"

#include <algorithm>
#include <cstdlib>

#include "platform/kit/core/window.h"

namespace canvas {

int frameMargin() { return kit::devicePixelsNear(6); }

gdi::Point canvasToImage(gdi::Point p, int pitch) {
    const int m = frameMargin();
    // The result is not clamped: with margin 6 and pitch 4, x = 3 gives -3 / 4 = 0, but x = 2
    // gives -1.
    return {(p.x - m) / pitch, (p.y - m) / pitch};
}

gdi::Point imageToCanvas(gdi::Point p, int pitch) {
    const int m = frameMargin();
    return {p.x * pitch + m, p.y * pitch + m};
}

gdi::Rect imageRectToClient(const gdi::Rect& r, int pitch, gdi::Point scroll) {
    const gdi::Point a = imageToCanvas({r.left, r.top}, pitch);
    const gdi::Point b = imageToCanvas({r.right, r.bottom}, pitch);
    return gdi::Rect{a.x, a.y, b.x, b.y}.offset(-scroll.x, -scroll.y);
}

gdi::Rect imageRectToUpdateRect(const gdi::Rect& imageRect, int pitch, gdi::Point scroll) {
    const int grow = pitch == 1 ? frameMargin() : 1;
    return imageRectToClient(normalizeRect(imageRect).grown(grow), pitch, scroll);
}

gdi::Rect visibleImageRect(Extent view, gdi::Point scroll, const gdi::Rect& client) {
    const int m = frameMargin();
    gdi::Rect v;
    v.left = scroll.x <= m ? m : 0;
    v.top = scroll.y <= m ? m : 0;
    v.right = view.cx - scroll.x < client.right ? view.cx - scroll.x + m : client.right;
    v.bottom = view.cy - scroll.y < client.bottom ? view.cy - scroll.y + m : client.bottom;
    return v;
}

PixelRange visiblePixels(int lo, int hi, int count, int pitch) {
    const int m = frameMargin();
    PixelRange r;
    r.first = lo < m ? 0 : (lo - m) / pitch;
    if (hi > count * pitch + m) {
        r.last = count;
    } else {
        const int span = hi - m;
        // Rounds up so that a partly covered last pixel counts: margin 6, pitch 4, span [15, 27)
        // gives first 9 / 4 = 2 and last 24 / 4 = 6.
        r.last = span <= 0 ? 0 : (span + pitch - 1) / pitch;
    }
    return r;
}

// View 1000 in client 299 gives 1000 + 100 = 1100. The + 1 keeps the divisor above zero for an
// empty client.
int scrollExtent(int view, int client) { return view + view % (client + 1); }

int centeredFirst(int x, int visible, int count) {
    int first = x - visible / 2;
    if (first < 0) {
        first = 0;
    } else if (x + visible / 2 > count) {
        first = count - visible;
    }
    // When more pixels fit than exist, count - visible is negative and the start must return to 0.
    return std::max(first, 0);
}

namespace {

// One axis of autoScrollStep. `extraStep` adds the one pitch the horizontal
// axis scrolls beyond the distance; the vertical axis scrolls only once the
// point is a whole pitch outside.
struct AxisStep { int delta = 0; bool reveal = false; };
AxisStep axisStep(int i, int count, int pitch, int scroll, int lo, int hi, int mouse, int last,
                  bool extraStep) {
    const int c = std::clamp(i, 0, std::max(count - 1, 0)) * pitch + frameMargin();
    const int extra = extraStep ? 1 : 0;
    AxisStep s;
    // The pointer test stops scrolling while the pointer moves back towards the image.
    if (c < scroll + lo && mouse <= last) {
        s.delta = -((std::abs(scroll - c + lo) / pitch) + extra) * pitch;
    } else if ((extraStep ? c > scroll + hi : c >= scroll + hi) && mouse >= last) {
        s.delta = ((std::abs(c - hi - scroll) / pitch) + extra) * pitch;
        // Tests the unclamped i, so a drag past the end also counts.
        if (i >= count - 1) {
            s.delta += 5 * pitch;
            s.reveal = true;
        }
    }
    return s;
}

}  // namespace

AutoScrollStep autoScrollStep(const AutoScrollInput& in) {
    const AxisStep h = axisStep(in.image.x, in.edit.cx, in.pitch, in.scroll.x, in.client.left,
                                in.client.right, in.mouse.x, in.lastMouse.x, true);
    const AxisStep v = axisStep(in.image.y, in.edit.cy, in.pitch, in.scroll.y, in.client.top,
                                in.client.bottom, in.mouse.y, in.lastMouse.y, false);
    return {h.delta, v.delta, h.reveal, v.reveal};
}

}  // namespace canvas
