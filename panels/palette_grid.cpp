/*
 * Draws a palette as a grid of colour cells and turns mouse input on them into messages for other
 * windows. The cells come from entries_, which show() replaces and both painting and hit testing
 * read. A left press stores its cell in pressed_, moves while it is held mark a drop target, and
 * the release either picks a colour or asks for a swap. Colour picks are posted to the frame
 * window, swaps and edits to the parent; the grid never changes the entries itself.
 */
#include "panels/palette_grid.h"

#include <cstdio>

#include "image/editor_state.h"
#include "image/messages.h"
#include "panels/color_cells.h"
#include "resources/strings.h"

namespace {

constexpr int MARK = 5;  // side of a button's mark

// Black on light colours, white on dark ones.
gdi::ColorRef contrastTo(gdi::ColorRef c) {
    // The weights add up to 1000, so the limit is 128 on a 0..255 scale. Pure green gives 255 *
    // 587 = 149685 and gets black, pure red gives 76245 and gets white.
    const int luma = gdi::redOf(c) * 299 + gdi::greenOf(c) * 587 + gdi::blueOf(c) * 114;
    return luma >= 128000 ? gdi::BLACK : gdi::WHITE;
}

}  // namespace

std::string paletteEntryText(int entry, gdi::ColorRef c) {
    // Six hex digits and the terminating zero take seven bytes.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c));
    return res::formatString(res::IDS_PALETTE_ENTRY_TIP, {entry}) + "#" + hex;
}

PaletteGrid::PaletteGrid() {
    onMessage(kit::WM_PAINT, &PaletteGrid::onPaint);
    onMessage(kit::WM_LBUTTONDOWN, &PaletteGrid::onLeftDown);
    onMessage(kit::WM_LBUTTONUP, &PaletteGrid::onLeftUp);
    onMessage(kit::WM_RBUTTONUP, &PaletteGrid::onRightUp);
    onMessage(kit::WM_LBUTTONDBLCLK, &PaletteGrid::onDoubleClick);
    onMessage(kit::WM_MOUSEMOVE, &PaletteGrid::onMouseMove);
}

kit::Hwnd PaletteGrid::create(kit::Hwnd parent, gdi::Point at, int id) {
    kit::CreateParams p = kit::childWindowParams(parent, {at.x, at.y, at.x + SIDE, at.y + SIDE}, kit::CS_DBLCLKS,
                                            "PaletteGrid", kit::COLOR_BTNFACE);
    p.cursor = kit::IDC_ARROW;
    p.id = id;
    return Window::create(p);
}

void PaletteGrid::show(const Entries& entries) {
    if (entries == entries_) return;
    entries_ = entries;
    kit::invalidateRect(hwnd());
}

gdi::Rect PaletteGrid::cellRect(int entry) {
    const int x = entry % COLUMNS * PITCH, y = entry / COLUMNS * PITCH;
    // One pixel larger than the pitch, so neighbouring cells share a border line instead of
    // drawing a double one.
    return {x, y, x + PITCH + 1, y + PITCH + 1};
}

int PaletteGrid::entryAt(gdi::Point p) const {
    // Without these checks a point just left of or above the grid would divide to column or row 0,
    // and one past the last column would count as a cell of the next row. Captured moves do bring
    // such points.
    if (p.x < 0 || p.y < 0 || p.x >= COLUMNS * PITCH) return -1;
    const int entry = p.y / PITCH * COLUMNS + p.x / PITCH;
    return entry < int(entries_.colors.size()) ? entry : -1;
}

kit::LResult PaletteGrid::onPaint(kit::WParam, kit::LParam, bool&) {
    kit::PaintContext pc = kit::beginPaint(hwnd());
    for (int i = 0; i < int(entries_.colors.size()); ++i) paintCell(pc.dc, i);
    kit::endPaint(pc);
    return 0;
}

// The cell in a black border (a second, inner one on a drop target), then
// its marks in the colour that stands out on it.
void PaletteGrid::paintCell(gdi::DC& dc, int entry) const {
    const gdi::ColorRef c = entries_.colors[std::size_t(entry)];
    const gdi::Rect r = cellRect(entry);
    dc.pen = gdi::Pen{gdi::PenStyle::Solid, 1, gdi::BLACK};
    dc.brush = gdi::Brush::solid(c);
    dc.rectangle(r);
    const gdi::ColorRef mark = contrastTo(c);
    if (entry == dropTarget_) {
        dc.pen.color = mark;
        dc.brush = gdi::Brush::hollow();
        dc.rectangle({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
    }
    // An empty list means no cell is struck through; otherwise it needs a flag for every colour.
    if (!entries_.used.empty() && !entries_.used[std::size_t(entry)]) {
        dc.pen.color = mark;
        dc.moveTo(r.left + 3, r.bottom - 4);
        dc.lineTo(r.right - 3, r.top + 2);
    }
    const gdi::Brush fill = gdi::Brush::solid(mark);
    if (entry == entries_.left) dc.fillRect({r.left + 2, r.top + 2, r.left + 2 + MARK, r.top + 2 + MARK}, fill);
    if (entry == entries_.right) {
        dc.fillRect({r.right - 2 - MARK, r.bottom - 2 - MARK, r.right - 2, r.bottom - 2}, fill);
    }
    if (entry == entries_.mask) drawMaskMark(dc, {r.right - 3 - MARK, r.top + 1, r.right - 1, r.top + 3 + MARK}, mark);
}

kit::LResult PaletteGrid::onLeftDown(kit::WParam, kit::LParam l, bool&) {
    pressed_ = entryAt({kit::xOf(l), kit::yOf(l)});
    // Capture brings the release here even when it happens outside the window, so pressed_ gets
    // cleared.
    if (pressed_ >= 0) kit::setCapture(hwnd());
    return 0;
}

// The release over the cell pressed picks it; over another one, the two swap.
kit::LResult PaletteGrid::onLeftUp(kit::WParam w, kit::LParam l, bool&) {
    const int from = pressed_, to = entryAt({kit::xOf(l), kit::yOf(l)});
    pressed_ = -1;
    setDropTarget(-1);
    if (kit::getCapture() == hwnd()) kit::releaseCapture();
    // No swap or pick when either end is off the cells. The release after a double click also ends
    // here, since its second press arrives as the double-click message and leaves pressed_ at -1.
    if (from < 0 || to < 0) return 0;
    if (from == to) pick(UM_PICK_LEFT_COLOR, to);
    else notifyParent((w & kit::MK_CONTROL) ? SwapInTable : SwapEntries, from, to);
    return 0;
}

kit::LResult PaletteGrid::onRightUp(kit::WParam, kit::LParam l, bool&) {
    pick(UM_PICK_RIGHT_COLOR, entryAt({kit::xOf(l), kit::yOf(l)}));
    return 0;
}

kit::LResult PaletteGrid::onDoubleClick(kit::WParam, kit::LParam l, bool&) {
    const int entry = entryAt({kit::xOf(l), kit::yOf(l)});
    if (entry >= 0) notifyParent(EditEntry, entry, entry);
    return 0;
}

kit::LResult PaletteGrid::onMouseMove(kit::WParam, kit::LParam l, bool&) {
    const int entry = entryAt({kit::xOf(l), kit::yOf(l)});
    kit::setToolTip(hwnd(), entry < 0 ? std::string() : paletteEntryText(entry, entries_.colors[std::size_t(entry)]));
    // Back over the pressed cell the mark goes, as a release there picks instead of swapping.
    if (pressed_ >= 0) setDropTarget(entry == pressed_ ? -1 : entry);
    return 0;
}

void PaletteGrid::setDropTarget(int entry) {
    if (entry == dropTarget_) return;
    // Both the old and the new cell must be repainted, one to lose the inner border and one to
    // gain it.
    if (dropTarget_ >= 0) kit::invalidateRect(hwnd(), cellRect(dropTarget_));
    dropTarget_ = entry;
    if (dropTarget_ >= 0) kit::invalidateRect(hwnd(), cellRect(dropTarget_));
}

void PaletteGrid::pick(std::uint32_t message, int entry) const {
    if (entry < 0) return;
    kit::postMessage(editorState.frameWindow, message, 0, entries_.colors[std::size_t(entry)]);
}

void PaletteGrid::notifyParent(Action action, int a, int b) const {
    // The first entry goes in the low 16 bits, the second above it: 3 and 17 give 1114115. Neither
    // may be negative, as -1 would overwrite the other's bits; the callers check that first.
    kit::postMessage(kit::parentOf(hwnd()), UM_PALETTE_ENTRY, action, kit::LParam(a) | kit::LParam(b) << 16);
}
