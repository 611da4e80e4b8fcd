// Window geometry, visibility, texts, icons and scroll bars.

#include <algorithm>
#include <cmath>

#include "platform/kit/core/registry.h"
#include "platform/kit/core/window.h"

namespace kit {

using detail::record;
using detail::WindowRecord;

namespace detail {
// Sends WM_SIZE only when fitSurface reports a change. The update region is set before the
// message, so a WM_SIZE handler already finds the window marked for painting. The record is not
// touched after sendMessage, since a handler may destroy the window.
void clientMayHaveChanged(Hwnd hwnd) {
    WindowRecord* r = record(hwnd);
    if (!r || !fitSurface(*r)) return;
    invalidateRect(hwnd, std::nullopt, true);
    const Rect c = clientRectOf(*r);
    sendMessage(hwnd, WM_SIZE, 0, makeLong(c.width(), c.height()));
}
}  // namespace detail

Hwnd parentOf(Hwnd hwnd) {
    const WindowRecord* r = record(hwnd);
    return r ? r->parent : NO_WINDOW;
}

Rect windowRect(Hwnd hwnd) {
    const WindowRecord* r = record(hwnd);
    return r ? r->rect : Rect{};
}

Rect clientRect(Hwnd hwnd) {
    const WindowRecord* r = record(hwnd);
    return r ? detail::clientRectOf(*r) : Rect{};
}

Rect logicalClientRect(Hwnd hwnd) {
    const WindowRecord* r = record(hwnd);
    return r ? detail::logicalClientRectOf(*r) : Rect{};
}

void moveWindow(Hwnd hwnd, const Rect& rect, bool repaint) {
    WindowRecord* r = record(hwnd);
    if (!r) return;
    const Rect old = r->rect;
    // An inverted rectangle collapses to zero size at its left or top edge: left 50 with right 40
    // is stored as 50 to 50, so widths and heights are not negative.
    r->rect = {rect.left, rect.top, std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
    detail::notifyChanged(hwnd);
    // Only the old place is invalidated in the parent, because that is what the move uncovers. A
    // hidden child or an unchanged rectangle uncovers nothing.
    if (repaint && r->parent && (r->style & WS_VISIBLE) && !(old == r->rect))
        invalidateRect(r->parent, old, true);
    detail::clientMayHaveChanged(hwnd);
}

void showWindow(Hwnd hwnd, bool show) {
    WindowRecord* r = record(hwnd);
    if (!r || bool(r->style & WS_VISIBLE) == show) return;
    // The style changes before WM_SHOWWINDOW goes out, so a handler that asks for the visibility
    // sees the new state. A call that changes nothing has already returned and sends no message.
    r->style = show ? r->style | WS_VISIBLE : r->style & ~WS_VISIBLE;
    sendMessage(hwnd, WM_SHOWWINDOW, show ? 1 : 0);
    detail::notifyChanged(hwnd);
    if (show) invalidateRect(hwnd, std::nullopt, true);
    else if (r->parent) invalidateRect(r->parent, r->rect, true);
}

bool isVisible(Hwnd hwnd) { return detail::visibleChain(hwnd); }

namespace {
bool inDevicePixels(Hwnd hwnd) { return windowStyle(hwnd) & CS_DEVICEPIXELS; }

// Exact at ratio 1; the small allowance keeps 3 * 1.5 / 1.5 at 3.
int logicalOf(int device) { return int(std::floor(device / devicePixelRatio() + 1e-9)); }
// Rounding down both ways means a round trip can lose a pixel: at ratio 1.5, logical 3 becomes
// device 4 (from 4.5), and device 4 goes back to logical 2 (from 2.67).
int deviceOf(int logical) { return int(std::floor(logical * devicePixelRatio() + 1e-9)); }
}  // namespace

// Goes through logical screen coordinates, with NO_WINDOW standing for the screen itself. Device
// pixels are scaled down before the origins are added and scaled up only at the end, as the
// origins are logical. At ratio 1.5, device point (30, 15) in a CS_DEVICEPIXELS window whose
// client origin is (100, 50) becomes logical (20, 10) and screen (120, 60).
Point mapPoint(Hwnd from, Hwnd to, Point p) {
    if (inDevicePixels(from)) p = {logicalOf(p.x), logicalOf(p.y)};
    const Point a = from ? detail::clientOrigin(from) : Point{};
    const Point b = to ? detail::clientOrigin(to) : Point{};
    const Point q{p.x + a.x - b.x, p.y + a.y - b.y};
    return inDevicePixels(to) ? Point{deviceOf(q.x), deviceOf(q.y)} : q;
}

// Returns a copy, so a caller may create or destroy children while it walks the list.
std::vector<Hwnd> childrenOf(Hwnd hwnd) {
    const WindowRecord* r = record(hwnd);
    return r ? r->children : std::vector<Hwnd>{};
}

std::uint32_t windowStyle(Hwnd hwnd) {
    const WindowRecord* r = record(hwnd);
    return r ? r->style : 0;
}

std::string windowClassName(Hwnd hwnd) {
    const WindowRecord* r = record(hwnd);
    return r ? r->className : std::string{};
}

void setWindowText(Hwnd hwnd, const std::string& text) {
    if (WindowRecord* r = record(hwnd)) {
        r->title = text;
        detail::notifyChanged(hwnd);
    }
}

std::string windowText(Hwnd hwnd) {
    const WindowRecord* r = record(hwnd);
    return r ? r->title : std::string{};
}

void setWindowIcon(Hwnd hwnd, const std::vector<IconImage>& images) {
    WindowRecord* r = record(hwnd);
    if (!r) return;
    r->icons.clear();
    // The images are cloned, so the caller keeps its own bitmaps. An entry without colour is
    // skipped, and one without a mask is stored with a null mask.
    for (const IconImage& i : images) {
        if (!i.color) continue;
        r->icons.push_back({i.color->clone(), i.mask ? i.mask->clone() : nullptr});
    }
    detail::notifyChanged(hwnd);
}

// The reference is to the window's own list, which setWindowIcon empties and refills, so do not
// hold it across such a call. An unknown window gives a shared empty list.
const std::vector<StoredIcon>& windowIcon(Hwnd hwnd) {
    static const std::vector<StoredIcon> none;
    const WindowRecord* r = record(hwnd);
    return r ? r->icons : none;
}

// ---- Scroll bars --------------------------------------------------------------

namespace {
bool validBar(int bar) { return bar == SB_HORZ || bar == SB_VERT; }

// The last position is the one that still shows a full page: range 0 to 99 with page 10 stops at
// 90. Page 0 counts as 1 and stops at 99. A page larger than the range pins the position to min,
// which also keeps the bounds given to std::clamp in order.
int clampPos(const ScrollInfo& s, int pos) {
    const int last = std::max(s.min, s.max - std::max(s.page, 1) + 1);
    return std::clamp(pos, s.min, last);
}
}  // namespace

void setScrollInfo(Hwnd hwnd, int bar, int min, int max, int page, int pos, bool) {
    WindowRecord* r = record(hwnd);
    if (!r || !validBar(bar)) return;
    // Read before the bar's values change, for the comparison at the end: a bar that appears or
    // goes alters the room left for the client area, which may need a new surface and a WM_SIZE.
    const bool wasShown = detail::barShownOf(*r, bar);
    ScrollInfo& s = r->bars[bar];
    s.min = min;
    s.max = max;
    s.page = std::max(0, page);
    // The position is clamped after range and page are stored, because clampPos reads them from
    // the same record.
    s.pos = clampPos(s, pos);
    s.trackPos = s.pos;
    detail::notifyChanged(hwnd);
    if (wasShown != detail::barShownOf(*r, bar)) detail::clientMayHaveChanged(hwnd);
}

// Clamps against the range and page already stored, so set those first with setScrollInfo. A drag
// position left in trackPos is overwritten too.
void setScrollPos(Hwnd hwnd, int bar, int pos, bool) {
    WindowRecord* r = record(hwnd);
    if (!r || !validBar(bar)) return;
    ScrollInfo& s = r->bars[bar];
    s.pos = clampPos(s, pos);
    s.trackPos = s.pos;
    detail::notifyChanged(hwnd);
}

ScrollInfo scrollInfo(Hwnd hwnd, int bar) {
    const WindowRecord* r = record(hwnd);
    return r && validBar(bar) ? r->bars[bar] : ScrollInfo{};
}

bool scrollBarShown(Hwnd hwnd, int bar) {
    const WindowRecord* r = record(hwnd);
    return r && validBar(bar) && detail::barShownOf(*r, bar);
}

// Moves only the drag position: pos stays as it was, and the host is not notified.
void setScrollTrackPos(Hwnd hwnd, int bar, int pos) {
    WindowRecord* r = record(hwnd);
    if (r && validBar(bar)) r->bars[bar].trackPos = clampPos(r->bars[bar], pos);
}

}  // namespace kit

// ---- Ids, owners, enabled state, tool tips -------------------------------------

namespace kit {

int controlId(Hwnd hwnd) {
    const WindowRecord* r = detail::record(hwnd);
    return r ? r->id : 0;
}

// Looks at direct children only, not deeper ones; when several share an id, the first in child
// order wins.
Hwnd childById(Hwnd parent, int id) {
    for (Hwnd child : childrenOf(parent)) {
        if (controlId(child) == id) return child;
    }
    return NO_WINDOW;
}

Hwnd ownerOf(Hwnd hwnd) {
    const WindowRecord* r = detail::record(hwnd);
    return r ? r->owner : NO_WINDOW;
}

Hwnd topLevelOf(Hwnd hwnd) {
    while (parentOf(hwnd)) hwnd = parentOf(hwnd);
    // An unknown handle has no parent and leaves the loop unchanged, so this check is what turns
    // it into NO_WINDOW.
    return isWindow(hwnd) ? hwnd : NO_WINDOW;
}

void enableWindow(Hwnd hwnd, bool enable) {
    WindowRecord* r = detail::record(hwnd);
    // The negated style bit is the present enabled state, so a call that would not change it ends
    // here without a message.
    if (!r || !(r->style & WS_DISABLED) == enable) return;
    r->style = enable ? r->style & ~WS_DISABLED : r->style | WS_DISABLED;
    // deliver drops input for a disabled window, so one that kept the capture would hold the mouse
    // without being able to react to it.
    if (!enable && getCapture() == hwnd) releaseCapture();
    sendMessage(hwnd, WM_ENABLE, enable ? 1 : 0);
    detail::notifyChanged(hwnd);
    invalidateRect(hwnd, std::nullopt, true);
}

// Only the window's own style counts, not its parents'. An unknown window reports false.
bool isWindowEnabled(Hwnd hwnd) {
    const WindowRecord* r = detail::record(hwnd);
    return r && !(r->style & WS_DISABLED);
}

void setToolTip(Hwnd hwnd, const std::string& text) {
    WindowRecord* r = detail::record(hwnd);
    if (!r || r->toolTip == text) return;
    r->toolTip = text;
    detail::notifyChanged(hwnd);
}

std::string toolTip(Hwnd hwnd) {
    const WindowRecord* r = detail::record(hwnd);
    return r ? r->toolTip : std::string{};
}

// Stores the limit and notifies the host; the window is not resized here, and moveWindow does not
// enforce the limit. Negative sizes become 0.
void setMinimumSize(Hwnd hwnd, int width, int height) {
    if (WindowRecord* r = detail::record(hwnd)) {
        r->minSize = {std::max(0, width), std::max(0, height)};
        detail::notifyChanged(hwnd);
    }
}

gdi::Point minimumSize(Hwnd hwnd) {
    const WindowRecord* r = detail::record(hwnd);
    return r ? r->minSize : gdi::Point{};
}

// ---- The screen -----------------------------------------------------------------

namespace {
Rect& workArea() {
    static Rect area{0, 0, 1920, 1080};
    return area;
}
}  // namespace

Rect screenWorkArea() { return workArea(); }
void setScreenWorkArea(const Rect& area) { workArea() = area; }

namespace {
double& ratio() {
    static double r = 1.0;
    return r;
}
}  // namespace

double devicePixelRatio() { return ratio(); }

// A ratio below 1 or not a number is taken as 1: device pixels are never
// larger than logical ones on the desktops the host runs on.
void setDevicePixelRatio(double value) {
    const double r = value >= 1.0 ? value : 1.0;
    if (r == ratio()) return;
    ratio() = r;
    // The handles are gathered first because clientMayHaveChanged sends WM_SIZE, and a handler
    // that creates or destroys windows would disturb a walk over the live table. A window
    // destroyed meanwhile is skipped by the record check there.
    std::vector<Hwnd> scaled;
    for (const auto& [hwnd, record] : detail::windows())
        if (record.style & CS_DEVICEPIXELS) scaled.push_back(hwnd);
    for (Hwnd hwnd : scaled) detail::clientMayHaveChanged(hwnd);
}

// The Over functions round up so that the result covers the whole length, while Near takes the
// closest value but at least 1. At ratio 1.25, 1 logical pixel gives 2 over and 1 near. The small
// allowance stops floating-point noise from adding a pixel to an exact product.
int devicePixelsOver(int logical) { return int(std::ceil(logical * ratio() - 1e-9)); }
int devicePixelsNear(int logical) { return std::max(1, int(std::lround(logical * ratio()))); }
int logicalPixelsOver(int device) { return int(std::ceil(device / ratio() - 1e-9)); }

void centerWindow(Hwnd hwnd, Hwnd over) {
    const Rect area = screenWorkArea();
    Rect target = area;
    if (over && isVisible(over)) {
        const Point origin = mapPoint(over, NO_WINDOW, {0, 0});
        const Rect c = clientRect(over);
        target = {origin.x, origin.y, origin.x + c.width(), origin.y + c.height()};
    }
    const Rect r = windowRect(hwnd);
    const int w = r.width(), h = r.height();
    int left = target.left + (target.width() - w) / 2;
    int top = target.top + (target.height() - h) / 2;
    // The right and bottom limits are applied before the left and top ones, so a window larger
    // than the work area keeps its top-left corner on screen. With the work area 1920 wide, a 400
    // wide window over a target from 1700 to 1900 starts at 1600, would end at 2000, and is moved
    // back to 1520.
    if (left + w > area.right) left = area.right - w;
    if (top + h > area.bottom) top = area.bottom - h;
    left = std::max(left, area.left);
    top = std::max(top, area.top);
    moveWindow(hwnd, {left, top, left + w, top + h});
}

}  // namespace kit
