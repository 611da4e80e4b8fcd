// The library grid's context menu and its cell commands: insert and delete
// a column or row at the marked cell, and the panel's append buttons.

#include <algorithm>

#include "image/editor_state.h"
#include "image/messages.h"
#include "panels/library_grid_view.h"
#include "platform/kit/core/menu.h"
#include "platform/kit/core/message_box.h"
#include "resources/commands.h"
#include "resources/menus.h"
#include "resources/strings.h"

namespace {

using library::Axis;

int along(Axis a, gdi::Point cell) { return a == Axis::Columns ? cell.x : cell.y; }

gdi::Point withAlong(Axis a, gdi::Point cell, int index) {
    return a == Axis::Columns ? gdi::Point{index, cell.y} : gdi::Point{cell.x, index};
}

Axis across(Axis a) { return a == Axis::Columns ? Axis::Rows : Axis::Columns; }

}  // namespace

// Delete is grayed where it would leave no column (row), and where the mark
// lies in the white area past the cells.
kit::LResult LibraryGridView::onRButtonDown(kit::WParam, kit::LParam l, bool&) {
    if (drag_.active) return 0;
    const gdi::Point p{kit::xOf(l), kit::yOf(l)};
    std::vector<kit::MenuItem> menu = kit::loadPopup(res::IDR_LIBRARY_MENU, 0);
    selectCellAt(p);
    const bool marked = insideCells(selected_);
    kit::setMenuItemGrayed(menu, res::CMD_DELETE_COLUMN, !marked || library::cellCount(Axis::Columns) <= 1);
    kit::setMenuItemGrayed(menu, res::CMD_DELETE_ROW, !marked || library::cellCount(Axis::Rows) <= 1);
    kit::trackPopupMenu(menu, kit::mapPoint(hwnd(), kit::NO_WINDOW, p), hwnd());
    return 0;
}

// The new white cells go in at the mark, or at the end when the mark lies
// past the cells; the new cell at the mark is opened. A floating selection
// goes down first, as the image is replaced (so for delete and append).
void LibraryGridView::insertCells(Axis a) {
    const int index = std::clamp(along(a, selected_), 0, library::cellCount(a));
    const int other = std::clamp(along(across(a), selected_), 0, std::max(0, library::cellCount(across(a)) - 1));
    if (!library::insertCells(a, index)) {
        refuseChange();
        return;
    }
    selected_ = withAlong(a, withAlong(across(a), selected_, other), index);
    openCell(selected_);
    recomputeGeometry();
    kit::invalidateRect(hwnd(), std::nullopt, false);
    tellCellsChanged();
}

// The open pictogram is opened again wherever the deletion moved it: the
// mark when its own column (row) went, one cell back when one before it
// went. A column (row) after it leaves it as it is.
void LibraryGridView::deleteCells(Axis a) {
    const int index = along(a, selected_);
    if (!insideCells(selected_) || library::cellCount(a) <= 1) return;
    const gdi::Point opened = library::openCell();
    if (!library::deleteCells(a, index)) {
        refuseChange();
        return;
    }
    if (index == library::cellCount(a)) selected_ = withAlong(a, selected_, index - 1);
    if (along(a, opened) == index) openCell(selected_);
    else if (along(a, opened) > index) openCell(withAlong(a, opened, along(a, opened) - 1));
    recomputeGeometry();
    kit::invalidateRect(hwnd(), std::nullopt, false);
    tellCellsChanged();
}

// When the new end lies past the client area, the grid scrolls so that it
// ends at the client's edge. An open pictogram that reached past the old end
// (a picture smaller than a cell) gets white pixels where the canvas showed
// none of the image's, so it is opened again.
void LibraryGridView::appendCells(Axis a) {
    const bool openReachedPast = openReachesPastEnd(a);
    if (!library::appendCells(a)) {
        refuseChange();
        return;
    }
    if (openReachedPast) openCell(library::openCell());
    recomputeGeometry();
    const kit::Rect client = kit::clientRect(hwnd());
    if (a == Axis::Rows) {
        const int end = library::cellCount(a) * pitchY();
        if (end > client.height()) scrollTo(scrollX, end - client.height());
    } else {
        const int end = library::cellCount(a) * pitchX();
        if (end > client.width()) scrollTo(end - client.width(), scrollY);
    }
    kit::invalidateRect(hwnd(), std::nullopt, true);
    tellCellsChanged();
}

void LibraryGridView::openCell(gdi::Point cell) {
    EditorState& s = editorState;
    s.editOriginX = cell.x * s.libraryCellWidth;
    s.editOriginY = cell.y * s.libraryCellHeight;
    kit::postMessage(kit::parentOf(hwnd()), UM_SELECT_CELL, 0, kit::makeLong(cell.x, cell.y));
}

void LibraryGridView::stepOpenCell(library::Step step) {
    const gdi::Point from = library::openCell();
    const gdi::Point to =
        library::steppedCell(from, step, library::cellCount(Axis::Columns), library::cellCount(Axis::Rows));
    if (to == from || !insideCells(to)) return;
    putDownSelection();
    invalidateFrame(selected_);
    selected_ = to;
    invalidateFrame(selected_);
    scrollIntoView(to);
    openCell(to);
}

void LibraryGridView::scrollIntoView(gdi::Point cell) { scrollToShow(cellPlace(cell).grown(frameWidth())); }

bool LibraryGridView::openReachesPastEnd(Axis a) {
    const EditorState& s = editorState;
    return a == Axis::Columns ? s.editOriginX + s.libraryCellWidth > s.imageWidth
                              : s.editOriginY + s.libraryCellHeight > s.imageHeight;
}

bool LibraryGridView::insideCells(gdi::Point cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < library::cellCount(Axis::Columns) &&
           cell.y < library::cellCount(Axis::Rows);
}

void LibraryGridView::putDownSelection() {
    kit::sendMessage(editorState.canvasWindow, UM_COMMIT_SELECTION);
}

void LibraryGridView::refuseChange() {
    kit::showMessage(hwnd(), res::IDS_CANNOT_CREATE, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
}

void LibraryGridView::tellCellsChanged() { kit::sendMessage(kit::parentOf(hwnd()), UM_CELLS_CHANGED); }
