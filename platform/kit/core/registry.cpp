/*
 * Holds the table of window records by handle, works out client areas, origins and visibility from
 * them, and passes change notices to the host. Geometry is computed from the record on each call,
 * so a changed style, rectangle or scroll range takes effect at once. With no host set, the
 * notices do nothing.
 */
#include "platform/kit/core/registry.h"

#include <algorithm>

#include "platform/kit/core/host.h"

namespace kit {

namespace {
Host* currentHost = nullptr;
Hwnd nextHandle = 1;
}  // namespace

void setHost(Host* h) { currentHost = h; }
Host* host() { return currentHost; }

namespace detail {

std::map<Hwnd, WindowRecord>& windows() {
    static std::map<Hwnd, WindowRecord> all;
    return all;
}

// Map nodes stay put, so the pointer survives adding or removing other windows, but not removal of
// this one.
WindowRecord* record(Hwnd hwnd) {
    auto it = windows().find(hwnd);
    return it == windows().end() ? nullptr : &it->second;
}

Hwnd addRecord(WindowRecord r) {
    // Counting starts at 1, which keeps 0 free for no window, and removed handles are not handed
    // out again.
    const Hwnd h = nextHandle++;
    windows().emplace(h, std::move(r));
    return h;
}

void removeRecord(Hwnd hwnd) { windows().erase(hwnd); }

int edgeWidth(std::uint32_t style) {
    return (style & WS_STATICEDGE ? STATIC_EDGE : 0) + (style & WS_CLIENTEDGE ? CLIENT_EDGE : 0);
}

namespace {
bool barShown(const WindowRecord& r, int bar) {
    const std::uint32_t bit = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    const ScrollInfo& s = r.bars[bar];
    // The range includes both ends: 0 to 99 is 100 positions, so a page of 99 shows the bar and a
    // page of 100 hides it.
    return (r.style & bit) && s.max > s.min && s.page < s.max - s.min + 1;
}
}  // namespace

bool barShownOf(const WindowRecord& r, int bar) { return barShown(r, bar); }

Rect logicalClientRectOf(const WindowRecord& r) {
    const int e = edgeWidth(r.style);
    const int w = r.rect.width() - 2 * e - (barShown(r, SB_VERT) ? SCROLLBAR_SIZE : 0);
    const int h = r.rect.height() - 2 * e - (barShown(r, SB_HORZ) ? SCROLLBAR_SIZE : 0);
    return {0, 0, std::max(0, w), std::max(0, h)};
}

Rect clientRectOf(const WindowRecord& r) {
    const Rect c = logicalClientRectOf(r);
    if (!(r.style & CS_DEVICEPIXELS)) return c;
    return {0, 0, devicePixelsOver(c.right), devicePixelsOver(c.bottom)};
}

// Adds up offsets through the parents: a child at (5, 5) without an edge, in a top-level window at
// (10, 20) with a 2-pixel edge, starts at (17, 27).
Point clientOrigin(Hwnd hwnd) {
    const WindowRecord* r = record(hwnd);
    if (!r) return {};
    const Point base = r->parent ? clientOrigin(r->parent) : Point{};
    const int e = edgeWidth(r->style);
    return {base.x + r->rect.left + e, base.y + r->rect.top + e};
}

bool visibleChain(Hwnd hwnd) {
    for (const WindowRecord* r = record(hwnd); r; r = record(r->parent)) {
        if (!(r->style & WS_VISIBLE)) return false;
        if (!r->parent) return true;
    }
    // Reached when the window or one of its ancestors has no record, which counts as not visible.
    return false;
}

void notifyChanged(Hwnd hwnd) {
    if (currentHost) currentHost->windowChanged(hwnd);
}

void notifySurface(Hwnd hwnd, const Rect& rect) {
    if (currentHost && !rect.isEmpty()) currentHost->surfaceChanged(hwnd, rect);
}

void wakeHost() {
    if (currentHost) currentHost->wake();
}

}  // namespace detail
}  // namespace kit
