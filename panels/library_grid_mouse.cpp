// The library grid's mouse: marking, dragging a pictogram onto another
// cell, and the double click that opens one (protocol in the header).

#include "image/editor_state.h"
#include "image/messages.h"
#include "panels/library_grid_view.h"

namespace {

gdi::Point pointOf(kit::LParam l) { return {kit::xOf(l), kit::yOf(l)}; }

gdi::Point operator+(gdi::Point a, gdi::Point b) { return {a.x + b.x, a.y + b.y}; }
gdi::Point operator-(gdi::Point a, gdi::Point b) { return {a.x - b.x, a.y - b.y}; }

int modeOf(kit::WParam keys) {
    return (keys & kit::MK_CONTROL) ? LibraryGridView::DRAG_COPY : LibraryGridView::DRAG_MOVE;
}

}  // namespace

// A press on the outline or past it starts nothing. The source cell comes
// from the whole margin, the mark from half of it: a press on the gap just
// left of or above a cell marks that cell but drags its neighbour.
kit::LResult LibraryGridView::onLButtonDown(kit::WParam keys, kit::LParam l, bool&) {
    const gdi::Point p = pointOf(l);
    if (drag_.active || cellWidth_ <= 0 || cellHeight_ <= 0) return 0;
    if (p.x + scrollX >= content_.x - 1 || p.y + scrollY >= content_.y - 1) return 0;
    selectCellAt(p);
    drag_.source = {(scrollX - marginX_ + p.x) / pitchX(), (scrollY - marginY_ + p.y) / pitchY()};
    const gdi::Rect place = cellPlace(drag_.source);
    drag_.position = {place.left, place.top};
    drag_.grab = p - drag_.position;
    drag_.mode = modeOf(keys);
    drag_.notMovedYet = true;
    if (drag_.mode == DRAG_MOVE) kit::invalidateRect(hwnd(), place, true);
    kit::setCapture(hwnd());
    kit::setCursor(0);
    kit::showCursor(false);
    drag_.active = true;
    return 0;
}

kit::LResult LibraryGridView::onMouseMove(kit::WParam keys, kit::LParam l, bool&) {
    if (!drag_.active) {
        hover(cellUnder(pointOf(l)));
        return 0;
    }
    gdi::Point content = pointOf(l) + scroll();
    if (drag_.notMovedYet) {
        kit::setCursorPos(hwnd(), drag_.position);
        content = drag_.position + scroll();
        drag_.notMovedYet = false;
    }
    const gdi::Point kept = keptInGrid(content);
    if (modeOf(keys) != drag_.mode) {
        drag_.mode = modeOf(keys);
        kit::invalidateRect(hwnd(), cellPlace(drag_.source), true);
    }
    kit::invalidateRect(hwnd(), dragRect(), true);
    drag_.position = kept - scroll();
    kit::invalidateRect(hwnd(), dragRect(), true);
    if (!(kept == content)) kit::setCursorPos(hwnd(), drag_.position);
    const gdi::Point target = dropTarget(drag_.position);
    hover(insideCells(target) ? std::optional(target) : std::nullopt);
    return 0;
}

// The drop: the cell under the centre of the picture takes it. The pointer
// goes back to where it held the picture, now over the target cell.
kit::LResult LibraryGridView::onLButtonUp(kit::WParam keys, kit::LParam l, bool&) {
    if (!drag_.active) return 0;
    const Drag d = drag_;
    const bool moved = !d.notMovedYet;
    // Where the pointer could not be kept on the picture, the release point
    // is kept inside the grid as the moves were.
    const gdi::Point at = keptInGrid(pointOf(l) + scroll()) - scroll();
    const gdi::Point target = dropTarget(at);
    const gdi::Rect targetPlace = cellPlace(target);
    if (moved) kit::setCursorPos(hwnd(), {targetPlace.left + d.grab.x, targetPlace.top + d.grab.y});
    kit::invalidateRect(hwnd(), cellPlace(d.source), true);
    kit::invalidateRect(hwnd(), dragRect(), true);
    kit::invalidateRect(hwnd(), targetPlace, true);
    endDrag();
    kit::releaseCapture();
    if (moved && !(target == d.source) && insideCells(target))
        drop(d.source, target, keys & kit::MK_CONTROL, at);
    return 0;
}

void LibraryGridView::drop(gdi::Point source, gdi::Point target, bool copy, gdi::Point window) {
    const EditorState& s = editorState;
    const gdi::Point opened = library::openCell();
    if (!library::dropCell(source, target, copy)) {
        refuseChange();
        return;
    }
    selectCellAt({window.x + s.libraryCellWidth / 2, window.y + s.libraryCellHeight / 2});
    if (opened == target || (!copy && opened == source)) openCell(opened);
    tellCellsChanged();
}

// A press, a release and then the double click: the press and release
// acted as a drag without movement, which changed nothing.
kit::LResult LibraryGridView::onLButtonDblClk(kit::WParam, kit::LParam l, bool&) {
    const gdi::Point p = pointOf(l);
    if (p.x + scrollX >= content_.x || p.y + scrollY >= content_.y) return 0;
    selectCellAt(p);
    if (!insideCells(selected_)) return 0;
    putDownSelection();
    openCell(selected_);
    return 0;
}

// Another window took the mouse: the drag ends where it is, dropping nothing.
kit::LResult LibraryGridView::onCaptureChanged(kit::WParam, kit::LParam newCapture, bool&) {
    if (!drag_.active || kit::Hwnd(newCapture) == hwnd()) return 0;
    kit::invalidateRect(hwnd(), cellPlace(drag_.source), true);
    kit::invalidateRect(hwnd(), dragRect(), true);
    endDrag();
    return 0;
}

kit::LResult LibraryGridView::onMouseLeave(kit::WParam, kit::LParam, bool&) {
    if (!drag_.active) hover(std::nullopt);
    return 0;
}

kit::LResult LibraryGridView::onDestroy(kit::WParam, kit::LParam, bool& handled) {
    if (drag_.active) endDrag();
    handled = false;
    return 0;
}

gdi::Point LibraryGridView::keptInGrid(gdi::Point c) const {
    if (c.x < marginX_) c.x = marginX_;
    else if (c.x + cellWidth_ > content_.x - marginX_) c.x = content_.x - cellWidth_ - marginX_;
    if (c.y < marginY_) c.y = marginY_;
    else if (c.y + cellHeight_ > content_.y - marginY_) c.y = content_.y - cellHeight_ - marginY_;
    return c;
}

gdi::Point LibraryGridView::dropTarget(gdi::Point corner) const {
    const EditorState& s = editorState;
    return {(corner.x + scrollX + s.libraryCellWidth / 2 - marginX_) / pitchX(),
            (corner.y + scrollY + s.libraryCellHeight / 2 - marginY_) / pitchY()};
}

std::optional<gdi::Point> LibraryGridView::cellUnder(gdi::Point window) const {
    if (cellWidth_ <= 0 || cellHeight_ <= 0) return std::nullopt;
    const gdi::Point c = window + scroll();
    if (c.x < 0 || c.y < 0 || c.x >= content_.x || c.y >= content_.y) return std::nullopt;
    const gdi::Point cell{(c.x - marginX_ / 2) / pitchX(), (c.y - marginY_ / 2) / pitchY()};
    return insideCells(cell) ? std::optional(cell) : std::nullopt;
}

void LibraryGridView::hover(std::optional<gdi::Point> cell) {
    if (cell == hovered_) return;
    hovered_ = cell;
    kit::postMessage(kit::parentOf(hwnd()), UM_HOVER_CELL, cell ? 1 : 0, cell ? kit::makeLong(cell->x, cell->y) : 0);
}

gdi::Rect LibraryGridView::dragRect() const {
    return {drag_.position.x, drag_.position.y, drag_.position.x + cellWidth_, drag_.position.y + cellHeight_};
}

void LibraryGridView::endDrag() {
    drag_.active = false;
    drag_.mode = DRAG_NONE;
    kit::showCursor(true);
    kit::setCursor(kit::IDC_ARROW);
}
