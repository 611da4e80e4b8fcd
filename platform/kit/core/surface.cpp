// Paint surfaces: which part of a window's client area needs one, making it
// only when something is drawn there, and keeping it in step with the client
// area and the children.
//
// A window that never draws anything but its background (a frame, a pane of
// controls) holds no surface: the host fills its client area with the
// background colour. A window that draws holds pixels only for the bounding
// box of what its visible children leave uncovered, since a child always
// hides what lies under it; a splitter whose panes cover all but its bar
// keeps the bar alone.

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "platform/kit/core/registry.h"
#include "platform/kit/core/window.h"

namespace kit {

using detail::record;
using detail::WindowRecord;

namespace {

Rect transposed(const Rect& b) { return {b.top, b.left, b.bottom, b.right}; }

// Whether the boxes leave no gap in slab. Every box either spans the slab's
// whole width or misses it, as slabs lie between the boxes' own edges.
bool covered(std::span<const Rect> boxes, const Rect& slab) {
    std::vector<std::pair<int, int>> rows;
    for (const Rect& b : boxes)
        if (b.left <= slab.left && b.right >= slab.right) rows.emplace_back(b.top, b.bottom);
    std::sort(rows.begin(), rows.end());
    int reach = slab.top;
    for (const auto& [top, bottom] : rows) {
        if (top > reach) return false;
        reach = std::max(reach, bottom);
    }
    return reach >= slab.bottom;
}

// The first and last column of area that the boxes (cut to area) leave
// uncovered, as a left and right edge; equal when they cover it all.
std::pair<int, int> uncoveredColumns(std::span<const Rect> boxes, const Rect& area) {
    std::vector<int> xs{area.left, area.right};
    for (const Rect& b : boxes) xs.insert(xs.end(), {b.left, b.right});
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    int left = area.right, right = area.left;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        if (covered(boxes, {xs[i], area.top, xs[i + 1], area.bottom})) continue;
        left = std::min(left, xs[i]);
        right = xs[i + 1];
    }
    return {left, std::max(left, right)};
}

// The bounding box of the client area that no visible child hides.
Rect exposedBox(const WindowRecord& r) {
    const Rect client = detail::clientRectOf(r);
    std::vector<Rect> boxes, turned;
    for (Hwnd child : r.children) {
        const WindowRecord* c = record(child);
        if (!c || !(c->style & WS_VISIBLE)) continue;
        const Rect b = c->rect.intersect(client);
        if (b.isEmpty()) continue;
        boxes.push_back(b);
        turned.push_back(transposed(b));
    }
    if (boxes.empty()) return client;
    const auto [left, right] = uncoveredColumns(boxes, client);
    const auto [top, bottom] = uncoveredColumns(turned, transposed(client));
    return Rect{left, top, right, bottom}.intersect(client);
}

// Copies the pixels two surfaces share (their boxes in client coordinates).
void copyOverlap(const gdi::Bitmap& from, const Rect& fromBox, gdi::Bitmap& to, const Rect& toBox) {
    const Rect both = fromBox.intersect(toBox);
    const std::size_t bytes = std::size_t(both.width()) * 4;
    for (int y = both.top; y < both.bottom; ++y)
        std::memcpy(to.row(y - toBox.top) + std::size_t(both.left - toBox.left) * 4,
                    from.row(y - fromBox.top) + std::size_t(both.left - fromBox.left) * 4, bytes);
}

// Gives the window a surface over box (none when box is empty): the
// background, with the old surface's pixels where the two overlap. A surface
// that cannot be had leaves the window without one, showing its background.
void placeSurface(WindowRecord& r, const Rect& box) {
    gdi::BitmapPtr fresh;
    if (!box.isEmpty()) fresh = gdi::Bitmap::createTopDown(box.width(), box.height(), r.background);
    if (fresh && r.surface) copyOverlap(*r.surface, r.surfaceRect, *fresh, box);
    r.surface = std::move(fresh);
    r.surfaceRect = r.surface ? box : Rect{};
}

// The surface a context made for box draws on, made now if the window has
// none; null when the window is gone or its surface has since moved.
gdi::Bitmap* surfaceFor(Hwnd hwnd, const Rect& box) {
    WindowRecord* r = record(hwnd);
    if (!r) return nullptr;
    if (!r->surface) placeSurface(*r, box);
    return r->surface && r->surfaceRect == box ? r->surface.get() : nullptr;
}

void fillSurface(gdi::Bitmap& surface, const Rect& box, gdi::ColorRef color) {
    const Rect r = box.intersect({0, 0, surface.width(), surface.height()});
    const std::uint32_t value = surface.encode(color);
    for (int y = r.top; y < r.bottom; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(surface.row(y));
        std::fill(row + r.left, row + r.right, value);
    }
}

}  // namespace

namespace detail {

// The surface itself is fitted by the next context on it: by then the size
// handler has laid the children out, and a full repaint is due anyway. Until
// then the host shows the old pixels where they still fall. An empty client
// area, which is never painted, lets go of its surface at once.
bool fitSurface(WindowRecord& r) {
    const Rect c = clientRectOf(r);
    if (c.width() == r.clientSize.x && c.height() == r.clientSize.y) return false;
    r.clientSize = {c.width(), c.height()};
    r.update = r.update.intersect(c);
    if (c.isEmpty()) placeSurface(r, {});
    return true;
}

gdi::DC surfaceContext(Hwnd hwnd) {
    WindowRecord* r = record(hwnd);
    if (!r) return {};
    const Rect box = exposedBox(*r);
    if (r->surface && !(r->surfaceRect == box)) placeSurface(*r, box);
    gdi::DC dc = r->surface ? gdi::DC(r->surface.get())
                            : gdi::DC(gdi::TargetSource([hwnd, box] { return surfaceFor(hwnd, box); }));
    dc.viewportOrigin = {-box.left, -box.top};
    return dc;
}

void eraseBackground(Hwnd hwnd, gdi::DC* dc) {
    WindowRecord* r = record(hwnd);
    if (!r || !r->surface) return;
    const Rect client = clientRectOf(*r);
    const Rect box = dc && dc->clip ? dc->clip->intersect(client) : client;
    fillSurface(*r->surface, box.offset(-r->surfaceRect.left, -r->surfaceRect.top), r->background);
}

}  // namespace detail

const gdi::Bitmap* surface(Hwnd hwnd) {
    const WindowRecord* r = record(hwnd);
    return r ? r->surface.get() : nullptr;
}

Rect surfaceRect(Hwnd hwnd) {
    const WindowRecord* r = record(hwnd);
    return r ? r->surfaceRect : Rect{};
}

gdi::ColorRef shownPixel(Hwnd hwnd, Point p) {
    const WindowRecord* r = record(hwnd);
    if (!r || !detail::clientRectOf(*r).contains(p)) return gdi::WHITE;
    if (!r->surface || !r->surfaceRect.contains(p)) return r->background;
    return r->surface->getPixel(p.x - r->surfaceRect.left, p.y - r->surfaceRect.top);
}

}  // namespace kit
