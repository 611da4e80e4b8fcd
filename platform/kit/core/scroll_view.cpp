#include "platform/kit/core/scroll_view.h"

#include <algorithm>
#include <cstdlib>

namespace kit {

namespace {
int systemWheelLines = 3;
}  // namespace

int wheelScrollLines() { return systemWheelLines; }
void setWheelScrollLines(int lines) { systemWheelLines = std::max(0, lines); }

int ScrollView::maxScrollX() const { return std::max(0, extentX - clientW); }
int ScrollView::maxScrollY() const { return std::max(0, extentY - clientH); }

void ScrollView::setScrollSize(int cx, int cy, bool redraw) {
    extentX = std::max(0, cx);
    extentY = std::max(0, cy);
    scrollX = scrollY = 0;
    lineX = std::max(1, extentX / 100);
    lineY = std::max(1, extentY / 100);
    pageX = std::max(1, extentX / 10);
    pageY = std::max(1, extentY / 10);
    updateScrollBars(redraw);
    if (redraw) invalidateRect(hwnd(), std::nullopt, true);
}

// The pages are the live client size: a handler of WM_SIZE that sets the
// scroll size runs before clientW and clientH are brought up to date, and
// pages from the old size can make the bars come and go without end.
// Showing or hiding a bar changes the client size, and the WM_SIZE that
// follows at once sets both bars again: then there is nothing left to do.
void ScrollView::updateScrollBars(bool redraw) {
    const Rect client = clientRect(hwnd());
    setScrollInfo(hwnd(), SB_HORZ, 0, extentX - 1, client.width(), scrollX, redraw);
    if (!(clientRect(hwnd()) == client)) return;
    setScrollInfo(hwnd(), SB_VERT, 0, extentY - 1, client.height(), scrollY, redraw);
}

void ScrollView::scrollTo(int x, int y) {
    x = std::clamp(x, 0, maxScrollX());
    y = std::clamp(y, 0, maxScrollY());
    const int dx = scrollX - x, dy = scrollY - y;
    if (dx == 0 && dy == 0) return;
    scrollX = x;
    scrollY = y;
    setScrollPos(hwnd(), SB_HORZ, x);
    setScrollPos(hwnd(), SB_VERT, y);
    scrollWindow(hwnd(), dx, dy);
}

void ScrollView::scrollToShow(const Rect& box) {
    const Rect client = clientRect(hwnd());
    int x = scrollX, y = scrollY;
    if (box.left < 0) x += box.left;
    else if (box.right > client.width()) x += std::min(box.left, box.right - client.width());
    if (box.top < 0) y += box.top;
    else if (box.bottom > client.height()) y += std::min(box.top, box.bottom - client.height());
    if (x != scrollX || y != scrollY) scrollTo(std::max(0, x), std::max(0, y));
}

// Reads the client size itself: a WM_SIZE handled after a nested one (a bar
// came or went meanwhile) carries a size that is no longer true.
void ScrollView::onSize() {
    const Rect client = clientRect(hwnd());
    const int width = client.width(), height = client.height();
    clientW = width;
    clientH = height;
    const int x = std::min(scrollX, maxScrollX()), y = std::min(scrollY, maxScrollY());
    updateScrollBars(true);
    if (clientRect(hwnd()) == client) scrollTo(x, y);
}

void ScrollView::onScroll(int bar, WParam wParam) {
    const bool horz = bar == SB_HORZ;
    const int pos = horz ? scrollX : scrollY;
    const int line = horz ? lineX : lineY, page = horz ? pageX : pageY;
    int to = pos;
    switch (loWord(wParam)) {
    case SB_LINEUP: to = pos - line; break;
    case SB_LINEDOWN: to = pos + line; break;
    case SB_PAGEUP: to = pos - page; break;
    case SB_PAGEDOWN: to = pos + page; break;
    case SB_TOP: to = 0; break;
    case SB_BOTTOM: to = horz ? maxScrollX() : maxScrollY(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The message holds 16 bits; the bar knows the whole position.
        const int track = scrollInfo(hwnd(), bar).trackPos;
        to = (track & 0xFFFF) == hiWord(wParam) ? track : hiWord(wParam);
        break;
    }
    default: return;
    }
    if (horz) scrollTo(to, scrollY);
    else scrollTo(scrollX, to);
}

void ScrollView::onWheel(int delta) {
    wheelDelta += delta;
    const int notches = wheelDelta / WHEEL_DELTA;
    wheelDelta -= notches * WHEEL_DELTA;
    const bool vertical = scrollBarShown(hwnd(), SB_VERT);
    const int step = vertical ? lineY : lineX;
    const int by = notches > 0 ? -step : step;  // away from the user scrolls up
    for (int i = 0; i < std::abs(notches) * wheelLines; ++i) {
        const int before = vertical ? scrollY : scrollX;
        if (vertical) scrollTo(scrollX, scrollY + by);
        else scrollTo(scrollX + by, scrollY);
        if ((vertical ? scrollY : scrollX) == before) break;  // at the end already
        updateWindow(hwnd());
    }
}

LResult ScrollView::defaultProc(std::uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_SIZE:
        onSize();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        onScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, wParam);
        return 0;
    case WM_MOUSEWHEEL:
        onWheel(std::int16_t(hiWord(wParam)));
        return 0;
    case WM_SETTINGCHANGE:
        wheelLines = wheelScrollLines();
        return 0;
    default:
        return Window::defaultProc(message, wParam, lParam);
    }
}

}  // namespace kit
