// Update regions, painting, direct drawing and scrolling the surface.

#include <cstdlib>
#include <cstring>

#include "platform/kit/core/registry.h"
#include "platform/kit/core/window.h"

namespace kit {

using detail::record;
using detail::WindowRecord;

namespace {
// The part of box left over when cut is taken away, when that is a box.
Rect subtract(const Rect& box, const Rect& cut) {
    const Rect c = box.intersect(cut);
    if (c.isEmpty()) return box;
    if (c == box) return {};
    Rect r = box;
    if (c.left == box.left && c.right == box.right) {
        if (c.top == box.top) r.top = c.bottom;
        else if (c.bottom == box.bottom) r.bottom = c.top;
    } else if (c.top == box.top && c.bottom == box.bottom) {
        if (c.left == box.left) r.left = c.right;
        else if (c.right == box.right) r.right = c.left;
    }
    return r;
}
}  // namespace

void invalidateRect(Hwnd hwnd, std::optional<Rect> rect, bool erase) {
    WindowRecord* r = record(hwnd);
    if (!r) return;
    const Rect client = detail::clientRectOf(*r);
    const Rect box = rect ? rect->intersect(client) : client;
    if (box.isEmpty()) return;
    r->update = r->update.unite(box);
    r->erase = r->erase || erase;
    detail::notePaintPending(hwnd);
    detail::wakeHost();
}

void validateRect(Hwnd hwnd, std::optional<Rect> rect) {
    WindowRecord* r = record(hwnd);
    if (!r) return;
    r->update = rect ? subtract(r->update, *rect) : Rect{};
    if (r->update.isEmpty()) r->erase = false;
}

Rect getUpdateRect(Hwnd hwnd) {
    const WindowRecord* r = record(hwnd);
    return r ? r->update : Rect{};
}

void updateWindow(Hwnd hwnd) {
    WindowRecord* r = record(hwnd);
    if (!r || r->update.isEmpty() || !detail::visibleChain(hwnd)) return;
    const int painted = r->paintCount;
    sendMessage(hwnd, WM_PAINT);
    // A handler that never began painting would be asked again forever.
    if ((r = record(hwnd)) && r->paintCount == painted) validateRect(hwnd);
}

void redrawWindow(Hwnd hwnd) {
    if (!isWindow(hwnd)) return;
    invalidateRect(hwnd, std::nullopt, true);
    updateWindow(hwnd);
    for (Hwnd child : childrenOf(hwnd)) redrawWindow(child);
}

PaintContext beginPaint(Hwnd hwnd) {
    PaintContext pc;
    WindowRecord* r = record(hwnd);
    if (!r) return pc;
    pc.hwnd = hwnd;
    pc.updateRect = r->update;
    pc.dc = detail::surfaceContext(hwnd);
    pc.dc.clip = pc.updateRect;
    ++r->paintCount;
    const bool erase = r->erase;
    r->update = {};
    r->erase = false;
    if (erase) sendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WParam>(&pc.dc));
    return pc;
}

void endPaint(PaintContext& paint) { detail::notifySurface(paint.hwnd, paint.updateRect); }

gdi::DC getDC(Hwnd hwnd) {
    WindowRecord* r = record(hwnd);
    if (!r) return {};
    gdi::DC dc = detail::surfaceContext(hwnd);
    dc.clip = detail::clientRectOf(*r);
    return dc;
}

// Only what the context wrote goes to the screen, so that feedback drawn on
// every mouse move costs what it changes.
void releaseDC(Hwnd hwnd, gdi::DC& dc) {
    const WindowRecord* r = record(hwnd);
    if (!r) return;
    detail::notifySurface(hwnd, dc.touched().offset(r->surfaceRect.left, r->surfaceRect.top));
}

namespace {
// Moves every row of the surface by (dx, dy); rows and columns that would
// come from outside are left as they were.
void shiftPixels(gdi::Bitmap& s, int dx, int dy) {
    const int w = s.width(), h = s.height();
    const int count = w - std::abs(dx);
    const int srcX = dx > 0 ? 0 : -dx, dstX = dx > 0 ? dx : 0;
    for (int i = 0; i < h - std::abs(dy); ++i) {
        const int y = dy > 0 ? h - 1 - i : i;  // walk away from the rows still to be read
        std::memmove(s.row(y) + std::size_t(dstX) * 4, s.row(y - dy) + std::size_t(srcX) * 4,
                     std::size_t(count) * 4);
    }
}
}  // namespace

void scrollWindow(Hwnd hwnd, int dx, int dy) {
    WindowRecord* r = record(hwnd);
    if (!r || (dx == 0 && dy == 0)) return;
    const Rect client = detail::clientRectOf(*r);
    const int w = client.width(), h = client.height();
    // Only a surface over the whole client area has all the pixels to move.
    if (!r->surface || !(r->surfaceRect == client) || dx <= -w || dx >= w || dy <= -h || dy >= h) {
        invalidateRect(hwnd, std::nullopt, true);
        return;
    }
    shiftPixels(*r->surface, dx, dy);
    r->update = r->update.offset(dx, dy).intersect(client);
    if (dx) invalidateRect(hwnd, dx > 0 ? Rect{0, 0, dx, h} : Rect{w + dx, 0, w, h}, true);
    if (dy) invalidateRect(hwnd, dy > 0 ? Rect{0, 0, w, dy} : Rect{0, h + dy, w, h}, true);
    detail::notifySurface(hwnd, client);
}

}  // namespace kit
