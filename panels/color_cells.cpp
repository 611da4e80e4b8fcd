/*
 * Paints the palette's small windows and turns button releases over them into colour picks. The
 * setters store a value and invalidate, leaving the drawing to the paint handlers. On a release, a
 * cell looks for the sibling under the pointer and posts that one's colour to the common parent,
 * which acts on it.
 */
#include "panels/color_cells.h"

#include "image/mask_color.h"
#include "image/messages.h"
#include "platform/kit/core/resource_art.h"
#include "resources/cursors.h"

namespace {

// A square in a 1-pixel black border, filled with c.
void drawSwatch(gdi::DC& dc, const gdi::Rect& box, gdi::ColorRef c) {
    dc.pen = gdi::Pen{gdi::PenStyle::Solid, 1, gdi::BLACK};
    dc.brush = gdi::Brush::solid(c);
    dc.rectangle(box);
}

}  // namespace

void drawMaskMark(gdi::DC& dc, const gdi::Rect& box, gdi::ColorRef frame) {
    // The outermost pixels are left to the frame drawn below. Halving the coordinates makes the
    // 2-pixel squares: x 10 and 11 both fall in column 5.
    for (int y = box.top + 1; y < box.bottom - 1; ++y)
        for (int x = box.left + 1; x < box.right - 1; ++x) dc.setPixel(x, y, maskCheckerColor(x / 2, y / 2));
    dc.pen = gdi::Pen{gdi::PenStyle::Solid, 1, frame};
    // A hollow brush keeps rectangle from painting over the checkerboard.
    dc.brush = gdi::Brush::hollow();
    dc.rectangle(box);
}

ColorIndicator::ColorIndicator() { onMessage(kit::WM_PAINT, &ColorIndicator::onPaint); }

kit::Hwnd ColorIndicator::create(kit::Hwnd parent, const kit::Rect& rect) {
    kit::CreateParams p = kit::childWindowParams(parent, rect, kit::WS_CLIENTEDGE, "ColorIndicator",
                                            kit::COLOR_BTNFACE);
    p.cursor = kit::IDC_ARROW;
    return Window::create(p);
}

void ColorIndicator::setLeft(gdi::ColorRef c) {
    left_ = c;
    kit::invalidateRect(hwnd());
}

void ColorIndicator::setRight(gdi::ColorRef c) {
    right_ = c;
    kit::invalidateRect(hwnd());
}

// The left square is drawn last and covers the corner where they meet.
kit::LResult ColorIndicator::onPaint(kit::WParam, kit::LParam, bool&) {
    kit::PaintContext pc = kit::beginPaint(hwnd());
    const kit::Rect c = kit::clientRect(hwnd());
    const int w = c.width(), h = c.height();
    // ColorPalette makes this window 38 pixels wide, which leaves 34 inside the edges. The right
    // square then spans 13 to 32 and the left one 2 to 21, so they overlap from 13 to 21.
    drawSwatch(pc.dc, {w - 21, h - 21, w - 2, h - 2}, right_);
    drawSwatch(pc.dc, {2, 2, 21, 21}, left_);
    kit::endPaint(pc);
    return 0;
}

ColorCell::ColorCell(gdi::ColorRef c) : color_(c) {
    onMessage(kit::WM_PAINT, &ColorCell::onPaint);
    onMessage(kit::WM_LBUTTONUP, [this](kit::WParam, kit::LParam l, bool&) {
        pick(UM_PICK_LEFT_COLOR, {kit::xOf(l), kit::yOf(l)});
        return kit::LResult(0);
    });
    onMessage(kit::WM_RBUTTONUP, [this](kit::WParam, kit::LParam l, bool&) {
        pick(UM_PICK_RIGHT_COLOR, {kit::xOf(l), kit::yOf(l)});
        return kit::LResult(0);
    });
}

kit::Hwnd ColorCell::create(kit::Hwnd parent, gdi::Point at) {
    kit::CreateParams p =
        kit::childWindowParams(parent, {at.x, at.y, at.x + SIDE, at.y + SIDE}, 0, "ColorCell", kit::COLOR_WINDOW);
    p.cursor = kit::loadCursor(res::IDC_PIPETTE_CURSOR);
    return Window::create(p);
}

void ColorCell::setColor(gdi::ColorRef c) {
    color_ = c;
    kit::invalidateRect(hwnd());
}

void ColorCell::setMasked(bool masked) {
    if (masked == masked_) return;
    masked_ = masked;
    kit::invalidateRect(hwnd());
}

kit::LResult ColorCell::onPaint(kit::WParam, kit::LParam, bool&) {
    kit::PaintContext pc = kit::beginPaint(hwnd());
    drawSwatch(pc.dc, kit::clientRect(hwnd()), color_);
    // Drawn after the swatch so that it lies on top; with SIDE 19 it covers x from 10 to 19 and
    // the top 9 rows.
    if (masked_) drawMaskMark(pc.dc, {SIDE - 9, 0, SIDE, 9}, gdi::BLACK);
    kit::endPaint(pc);
    return 0;
}

void ColorCell::pick(std::uint32_t message, kit::Point p) {
    // A release with no cell under it posts nothing. The colour sent is the found cell's, which
    // may differ from this one's.
    if (const ColorCell* cell = cellUnder(p)) kit::postMessage(kit::parentOf(hwnd()), message, 0, cell->color_);
}

// The host hands a release to the window the button went down on; the
// cell that is picked is the one under the pointer, as when no window
// holds the mouse.
const ColorCell* ColorCell::cellUnder(kit::Point p) const {
    const kit::Hwnd parent = kit::parentOf(hwnd());
    // The point is relative to this window and may lie outside it, so it is mapped to the parent's
    // coordinates before the siblings are compared.
    const kit::Point at = kit::mapPoint(hwnd(), parent, p);
    for (kit::Hwnd sibling : kit::childrenOf(parent)) {
        // The first visible child that contains the point settles the search. If it is not a
        // ColorCell, such as the indicator, the cast gives null and nothing is picked.
        if (kit::isVisible(sibling) && kit::windowRect(sibling).contains(at))
            return dynamic_cast<const ColorCell*>(kit::fromHandle(sibling));
    }
    return nullptr;
}
