/*
 * Divides a window between two panes with a bar that can be dragged. Each new bar position goes
 * through clampPosition, and layoutPanes then moves the panes to fit it. A drag either moves the
 * bar live or inverts an outline on the screen and moves the bar at release, depending on
 * fullDrag. A barPosition of -1 means not placed yet, a ghost_ of -1 means no outline is showing,
 * and a position of -1 passed to clampPosition asks for the middle.
 */
#include "platform/kit/core/splitter.h"

#include <algorithm>

namespace kit {

namespace {

// Inverts box (client coordinates of hwnd) in the window and every visible
// window inside it, as drawing on the window without clipping its children.
void invertThrough(Hwnd hwnd, const Rect& box) {
    const Rect r = box.intersect(clientRect(hwnd));
    if (r.isEmpty() || !isVisible(hwnd)) return;
    gdi::DC dc = getDC(hwnd);
    // With a black pen this mode gives the complement of what is on the screen, so inverting the
    // same box twice restores it.
    dc.mix = gdi::MixMode::NotXorPen;
    dc.fillRect(r, gdi::Brush::solid(gdi::BLACK));
    releaseDC(hwnd, dc);
    for (Hwnd child : childrenOf(hwnd)) {
        // The box keeps its size and moves into the child's coordinates; the call then cuts it to
        // the child's client area.
        const Point at = mapPoint(hwnd, child, {r.left, r.top});
        invertThrough(child, {at.x, at.y, at.x + r.width(), at.y + r.height()});
    }
}

// Rounds halves up for values that aren't negative: 7 / 2 gives (7 + 1) / 2 = 4.
int roundedDiv(long long numerator, long long denominator) {
    return int((numerator + denominator / 2) / denominator);
}

}  // namespace

Splitter::Splitter() = default;

Rect Splitter::barRect() const {
    return {barPosition, 0, barPosition + barWidth + barEdge, splitterRect.height()};
}

void Splitter::setPanes(Hwnd left, Hwnd right, bool layout) {
    panes[0] = left;
    panes[1] = right;
    if (layout) layoutPanes();
}

// With width 200, barWidth 4, barEdge 2 and minimumPane 20, -1 gives 97, 21 snaps to 20, and 190
// is held to 174. When both minimums can't fit, the right-hand limit wins: at width 30, 20 becomes
// 4.
int Splitter::clampPosition(int position) const {
    const int width = splitterRect.width();
    if (position == -1) position = (width - barWidth - barEdge) / 2;
    if (position < minimumPane + barEdge) position = minimumPane;
    const int last = width - barWidth - minimumPane - barEdge;
    // Never below 0: a splitter too narrow for its bar would otherwise get
    // -1, which means the middle and leaves the panes unplaced.
    return std::max(0, std::min(position, last));
}

// Leaves the stored proportion alone; setSplitterPosition is the call that also updates it.
bool Splitter::moveBar(int position, bool layout) {
    const int clamped = clampPosition(position);
    const bool moved = clamped != barPosition;
    barPosition = clamped;
    if (moved && layout) layoutPanes();
    return moved;
}

void Splitter::storeProportional() {
    const int width = splitterRect.width();
    // Kept in ten-thousandths of the width: a bar at 100 of 300 is stored as 3333, and at width
    // 600 that gives 200 again.
    proportionalPosition = width > 0 ? roundedDiv(1LL * barPosition * 10000, width) : 0;
}

bool Splitter::setSplitterPosition(int position, bool layout) {
    const bool moved = moveBar(position, layout);
    storeProportional();
    return moved;
}

void Splitter::layoutPanes() {
    if (barPosition == -1) return;
    const int h = splitterRect.height();
    if (panes[0]) moveWindow(panes[0], {0, 0, barPosition, h});
    if (panes[1]) moveWindow(panes[1], {barPosition + barWidth + barEdge, 0, splitterRect.width(), h});
    invalidateRect(hwnd(), barRect(), false);
}

void Splitter::onSize(int width, int height) {
    // An empty size is ignored, so the last layout survives it and the first sizing waits for a
    // real one.
    if (width == 0 || height == 0) return;
    splitterRect = {0, 0, width, height};
    if ((style & PROPORTIONAL) && width > 0)
        barPosition = clampPosition(roundedDiv(1LL * proportionalPosition * width, 10000));
    if (barPosition != -1) layoutPanes();
    if (!firstSizingPending) return;
    moveBar(initialPosition(), true);
    storeProportional();
    fullDrag = false;
    firstSizingPending = false;
}

void Splitter::onPaint() {
    PaintContext pc = beginPaint(hwnd());
    const gdi::Brush face = gdi::Brush::solid(COLOR_BTNFACE);
    pc.dc.fillRect(barRect(), face);
    const int h = splitterRect.height();
    // A side without a pane has no child to cover it, so it is filled here; WM_ERASEBKGND paints
    // nothing.
    if (!panes[0]) pc.dc.fillRect({0, 0, barPosition, h}, face);
    if (!panes[1]) pc.dc.fillRect({barRect().right, 0, splitterRect.width(), h}, face);
    endPaint(pc);
}

void Splitter::invertGhost(int position) {
    invertThrough(hwnd(), {position, 0, position + barWidth + barEdge, splitterRect.height()});
}

void Splitter::onButtonDown(Point p) {
    if (!barRect().contains(p)) return;
    setCapture(hwnd());
    dragging_ = true;
    // Keeps the grabbed point under the pointer: a press at 103 on a bar at 100 stores 3, and
    // moving to 150 puts the bar at 147.
    dragOffset = p.x - barPosition;
    if (!fullDrag) {
        ghost_ = barPosition;
        invertGhost(ghost_);
    }
}

void Splitter::onMouseMove(Point p) {
    if (dragging_ || barRect().contains(p)) setCursor(IDC_SIZEWE);
    if (!dragging_) return;
    // Past the left edge is the left end, not -1 (the middle).
    const int position = clampPosition(std::max(0, p.x - dragOffset));
    if (fullDrag) {
        if (setSplitterPosition(position)) updateWindow(hwnd());
        return;
    }
    if (position == ghost_) return;
    // The old outline must come off at its own position before ghost_ changes, or it would stay on
    // the screen.
    invertGhost(ghost_);
    ghost_ = position;
    invertGhost(ghost_);
}

void Splitter::onButtonUp() {
    if (!dragging_) return;
    // Read before endDrag resets it. It is -1 after a full drag, where the moves have already
    // placed the bar.
    const int position = ghost_;
    // The outline is taken off before the panes move, while the pixels it inverted are still in
    // place. As dragging_ is then false, a WM_CAPTURECHANGED caused by the release does nothing.
    endDrag();
    if (position != -1) setSplitterPosition(position);
    releaseCapture();
}

// Takes the outline off the screen; the bar stays where it was.
void Splitter::endDrag() {
    if (ghost_ != -1) invertGhost(ghost_);
    ghost_ = -1;
    dragging_ = false;
}

LResult Splitter::defaultProc(std::uint32_t message, WParam wParam, LParam lParam) {
    const Point p{xOf(lParam), yOf(lParam)};
    switch (message) {
    case WM_SIZE: onSize(loWord(lParam), hiWord(lParam)); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: onPaint(); return 0;
    case WM_LBUTTONDOWN: onButtonDown(p); return 0;
    case WM_MOUSEMOVE: onMouseMove(p); return 0;
    case WM_LBUTTONUP: onButtonUp(); return 0;
    case WM_CAPTURECHANGED:
        if (dragging_) endDrag();
        return 0;
    default: return Window::defaultProc(message, wParam, lParam);
    }
}

}  // namespace kit
