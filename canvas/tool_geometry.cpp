/*
 * Turns pointer positions and view sizes into handle squares, snapped edges, image sizes and stamp
 * positions. Hit testing asks for the same squares that are drawn, so both follow one layout. For
 * a resize, the snap steps feed the edge snapping, and an outline's size in image pixels can then
 * be bounded by side length and memory. Nothing is kept between calls.
 */
#include "canvas/tool_geometry.h"

#include <algorithm>
#include <cstdint>

#include "canvas/canvas_geometry.h"
#include "image/edit_image.h"
#include "platform/gdi/line.h"

namespace canvas {

namespace {

// Strictly between lo and hi.
bool between(int v, int lo, int hi) { return lo < v && v < hi; }

// The longest side that fits the memory limit when the other side is fixed:
// a height for rows of rowBytes, a width for height rows.
int heightWithin(std::int64_t rowBytes) {
    return int(std::min<std::int64_t>(MAX_IMAGE_SIDE, MAX_IMAGE_BYTES / std::max<std::int64_t>(rowBytes, 1)));
}
int widthWithin(int height, int depth) {
    const std::int64_t rowBytes = MAX_IMAGE_BYTES / std::max(height, 1);
    // Rows are padded to 4 bytes, so only whole 32-bit units count: 10 bytes at depth 24 give 2 *
    // 32 / 24 = 2 pixels, while a third would need 12 bytes.
    return int(std::min<std::int64_t>(MAX_IMAGE_SIDE, rowBytes / 4 * 32 / depth));
}

}  // namespace

kit::Cursor sizeHandleCursor(int handle) {
    switch (handle) {
    case HandleRight: return kit::IDC_SIZEWE;
    case HandleCorner: return kit::IDC_SIZENWSE;
    default: return kit::IDC_SIZENS;
    }
}

gdi::Rect sizeHandleRect(int handle, Extent view) {
    const int m = frameMargin();
    const int right = view.cx + m, bottom = view.cy + m;  // the frame's right and bottom bars
    const int midX = (view.cx + 2 * m) / 2 - m / 2, midY = (view.cy + 2 * m) / 2 - m / 2;
    switch (handle) {
    case HandleRight: return {right, midY, right + m, midY + m};
    case HandleCorner: return {right, bottom, right + m, bottom + m};
    case HandleBottom: return {midX, bottom, midX + m, bottom + m};
    default: return {};
    }
}

int hitSizeHandle(gdi::Point c, Extent view) {
    for (const int handle : {HandleRight, HandleCorner, HandleBottom}) {
        const gdi::Rect r = sizeHandleRect(handle, view);
        // Both ends are excluded, so a square from 106 to 112 is hit at 107 to 111.
        if (between(c.x, r.left, r.right) && between(c.y, r.top, r.bottom)) return handle;
    }
    return HandleNone;
}

gdi::Point resizeSnapSteps(const EditorState& s) {
    if (s.gridByImages) {
        const int p = s.pixelPitch();
        return {s.imageGridWidth * p, s.imageGridHeight * p};
    }
    if (s.gridByPixels) return {s.zoomBase.x + 2, s.zoomBase.y + 2};
    return {0, 0};
}

int snapEdge(int v, int step) {
    if (step <= 0) return v;
    // Division drops the remainder before the margin is added: with step 10 and margin 6, v from
    // 30 to 39 gives 36.
    return step * (v / step) + frameMargin();
}

Extent outlineImageSize(const gdi::Rect& outline, int pitch) {
    return {outline.width() / pitch, outline.height() / pitch};
}

Extent limitImageSize(Extent size, int depth, int handle) {
    // widthWithin divides by the depth, so it must not be 0.
    depth = std::max(depth, 1);
    Extent e{std::clamp(size.cx, 1, MAX_IMAGE_SIDE), std::clamp(size.cy, 1, MAX_IMAGE_SIDE)};
    if (imageSizeAllowed(e.cx, e.cy, depth)) return e;
    if (handle == HandleRight) {
        e.cx = std::max(1, widthWithin(e.cy, depth));
    } else {
        e.cy = std::max(1, heightWithin(gdi::rowBytesFor(e.cx, depth)));
    }
    return e;
}

int eraserEdge(int v, int side, int count) {
    if (v < 0) return 0;
    if (v + side > count) return count - side;
    return v;
}

std::vector<gdi::Point> strokeStamps(gdi::Point from, gdi::Point to,
                                     const std::function<gdi::Point(gdi::Point)>& place) {
    std::vector<gdi::Point> line;
    // The walk leaves out its end point, so it runs backwards to omit `from`; the loop below
    // restores the stroke's order.
    gdi::walkLine(to, from, [&](int x, int y) { line.push_back({x, y}); });  // to .. next to from
    std::vector<gdi::Point> stamps;
    // Starting from the placed `from` also drops first points that are clamped onto it.
    gdi::Point last = place(from);
    for (auto it = line.rbegin(); it != line.rend(); ++it) {
        const gdi::Point q = place(*it);
        if (q != last) stamps.push_back(q);
        last = q;
    }
    return stamps;
}

}  // namespace canvas
