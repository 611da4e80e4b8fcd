/*
 * Pure integer arithmetic for the selection tools, working on image coordinates and on canvas
 * coordinates (image times pitch plus the frame margin). Hit testing and marquee layout both start
 * from selectionCanvasBox and grow it by the band width, so what is drawn and what reacts to the
 * pointer agree only while the two stay in step. Moves and stretches return new rectangles, and
 * the lasso functions work on a caller's point list; no state is kept between calls.
 */
#include "canvas/selection_geometry.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "canvas/canvas_geometry.h"
#include "platform/gdi/shapes.h"

namespace canvas {

namespace {

bool within(int v, int lo, int hi) { return lo <= v && v <= hi; }

// The new low edge of one axis of a move: stopped at 0 and at limit.
int movedEdge(int lo, int hi, int d, int limit) {
    if (lo + d < 0) return 0;
    if (hi + d > limit) return limit - (hi - lo);
    return lo + d;
}

// Division truncates toward zero, so this rounds down only for v of 0 or more: 13 with step 8
// gives 8. A step of 0 or less turns snapping off.
int roundDown(int v, int step) { return step > 0 ? v / step * step : v; }

}  // namespace

int selectionBand(int zoomIndex, int pitch) { return zoomIndex > 0 ? pitch : 6; }

gdi::Rect selectionCanvasBox(const gdi::Rect& r, int p) {
    const int m = frameMargin();
    return {r.left * p + m, r.top * p + m, r.right * p + m, r.bottom * p + m};
}

int hitTestSelection(gdi::Point c, const gdi::Rect& imageRect, int pitch, int d) {
    const gdi::Rect s = selectionCanvasBox(imageRect, pitch);
    // The outer box O; the centre below must match the one selectionMarquee uses for its middle
    // handles.
    const int xl = s.left - d, yt = s.top - d, xr = s.right + d, yb = s.bottom + d;
    const int cx = xl + (xr - xl) / 2, cy = yt + (yb - yt) / 2;
    const int x = c.x, y = c.y;
    const bool topRow = within(y, yt, s.top), bottomRow = within(y, s.bottom, yb);
    const bool middleColumn = within(x, cx - d / 2, cx + d / 2);
    const bool middleRow = within(y, cy - d / 2, cy + d / 2);
    if (within(x, xl, xl + d) && topRow) return HitTopLeft;
    if (middleColumn && topRow) return HitTop;
    // A point in this column that meets no row falls through instead of returning, since it may
    // still lie on the inclusive right edge of S and count as inside.
    if (within(x, xr - d, xr)) {
        if (topRow) return HitTopRight;
        if (middleRow) return HitRight;
        if (bottomRow) return HitBottomRight;
    }
    if (middleColumn && bottomRow) return HitBottom;
    if (within(x, xl, xl + d)) {
        if (bottomRow) return HitBottomLeft;
        if (middleRow) return HitLeft;
    }
    // Tested last because the handle ranges include the edges of S, and a handle wins there. A
    // point in the band between handles hits nothing.
    if (within(x, s.left, s.right) && within(y, s.top, s.bottom)) return HitInside;
    return HitNone;
}

kit::Cursor selectionCursor(int hit) {
    switch (hit) {
    case HitTopLeft:
    case HitBottomRight: return kit::IDC_SIZENWSE;
    case HitTop:
    case HitBottom: return kit::IDC_SIZENS;
    case HitTopRight:
    case HitBottomLeft: return kit::IDC_SIZENESW;
    case HitRight:
    case HitLeft: return kit::IDC_SIZEWE;
    // Inside and no hit both get the cross.
    default: return kit::IDC_CROSS;
    }
}

Marquee selectionMarquee(const gdi::Rect& imageRect, int pitch, int d) {
    const gdi::Rect s = selectionCanvasBox(imageRect, pitch);
    const gdi::Rect o{s.left - d, s.top - d, s.right + d, s.bottom + d};
    const int mx = o.left + o.width() / 2 - d / 2, my = o.top + o.height() / 2 - d / 2;
    const auto box = [d](int x, int y) { return gdi::Rect{x, y, x + d, y + d}; };
    Marquee m;
    m.bands = {gdi::Rect{o.left, o.top, s.right, s.top}, gdi::Rect{s.right, s.top, o.right, o.bottom},
               gdi::Rect{o.left, s.bottom, s.right, o.bottom}, gdi::Rect{o.left, s.top, s.left, o.bottom}};
    // Stored in hit code order: index i is the handle with code i + 2.
    m.handles = {box(o.left, o.top),          box(mx, o.top),
                 box(o.right - d, o.top),     box(o.right - d, my),
                 box(o.right - d, o.bottom - d), box(mx, o.bottom - d),
                 box(o.left, o.bottom - d),   box(o.left, my)};
    return m;
}

// The frame's top-left corner steps out by one pixel unless it is at the
// image's edge; its right and bottom bars lie just past rect.
std::array<gdi::Rect, 4> stretchFrameBars(const gdi::Rect& r, int p) {
    const int m = frameMargin();
    const int L = (r.left > 0 ? r.left - 1 : r.left) * p + m;
    const int T = (r.top > 0 ? r.top - 1 : r.top) * p + m;
    const int R = r.right * p + m, B = r.bottom * p + m;
    // The side bars run only from T + p to B, so no pixel lies in two bars; inverting one twice
    // would restore it.
    return {gdi::Rect{L, T, R + p, T + p}, gdi::Rect{R, T + p, R + p, B},
            gdi::Rect{L, B, R + p, B + p}, gdi::Rect{L, T + p, L + p, B}};
}

gdi::Rect movedSelection(const gdi::Rect& from, gdi::Point d, Extent edit) {
    const int left = movedEdge(from.left, from.right, d.x, edit.cx);
    const int top = movedEdge(from.top, from.bottom, d.y, edit.cy);
    return {left, top, left + from.width(), top + from.height()};
}

gdi::Rect stretchedSelection(const gdi::Rect& drag, int handle, gdi::Point q, Extent edit,
                             gdi::Point gridStep) {
    // The limit itself is allowed because right and bottom edges are exclusive.
    q.x = std::clamp(q.x, 0, std::max(edit.cx, 0));
    q.y = std::clamp(q.y, 0, std::max(edit.cy, 0));
    // Normalized first, so that a left handle means the smaller x even if the drag rectangle is
    // inverted.
    const gdi::Rect r = normalizeRect(drag);
    const bool left = handle == HitTopLeft || handle == HitBottomLeft || handle == HitLeft;
    const bool right = handle == HitTopRight || handle == HitRight || handle == HitBottomRight;
    const bool top = handle == HitTopLeft || handle == HitTop || handle == HitTopRight;
    const bool bottom = handle == HitBottomRight || handle == HitBottom || handle == HitBottomLeft;
    gdi::Rect n = r;
    if (left) n.left = roundDown(q.x >= r.right ? r.right - 1 : q.x, gridStep.x);
    if (right) n.right = roundDown(q.x <= r.left ? r.left + 1 : q.x, gridStep.x);
    if (top) n.top = roundDown(q.y >= r.bottom ? r.bottom - 1 : q.y, gridStep.y);
    if (bottom) n.bottom = roundDown(q.y <= r.top ? r.top + 1 : q.y, gridStep.y);
    // With step 8 and 3..20, pulling the right edge to 2 gives 4, snapped to 0; the width is then
    // negative, so 3..20 stays.
    if (n.width() <= 0) std::tie(n.left, n.right) = std::pair(r.left, r.right);
    if (n.height() <= 0) std::tie(n.top, n.bottom) = std::pair(r.top, r.bottom);
    return n;
}

gdi::Rect lassoBounds(std::span<const gdi::Point> points) {
    if (points.empty()) return {};
    // Inclusive corners: a single point gives width 0, and callers add 1 for an exclusive
    // rectangle.
    gdi::Rect b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const gdi::Point& p : points) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

bool lassoEnclosesPixels(std::span<const gdi::Point> points) {
    std::set<std::pair<int, int>> distinct;
    for (const gdi::Point& p : points) distinct.insert({p.x, p.y});
    // Enough points may still lie on one line, so a non-empty span is also required below.
    if (distinct.size() < 3) return false;
    const gdi::Rect b = lassoBounds(points);
    bool any = false;
    gdi::polygonSpans(points, {b.left, b.top, b.right + 1, b.bottom + 1},
                      [&any](int, int x0, int x1) { any = any || x0 < x1; });
    return any;
}

void rescaleLasso(std::vector<gdi::Point>& points, const gdi::Rect& n, const gdi::Rect& o) {
    // A flat source has no scale; the points stay as they are.
    if (o.width() == 0 || o.height() == 0) return;
    const double sx = double(n.width()) / o.width(), sy = double(n.height()) / o.height();
    for (gdi::Point& p : points) {
        // floor keeps rounding even left of o, where a plain cast would truncate toward zero. From
        // 10..20 onto 30..60, x = 14 becomes 4 * 3 + 30 = 42.
        p.x = int(std::floor((p.x - o.left) * sx + 0.5)) + n.left;
        p.y = int(std::floor((p.y - o.top) * sy + 0.5)) + n.top;
    }
}

}  // namespace canvas
