#include "panels/library_panel.h"

#include <algorithm>

#include "image/messages.h"
#include "platform/kit/core/resource_art.h"
#include "resources/bitmaps.h"
#include "resources/commands.h"
#include "resources/strings.h"

namespace {

constexpr int PREVIEW_AT = 4;       // the preview's top-left, both ways
constexpr int GRID_GAP = 6;         // from the preview's bottom to the grid
constexpr int BUTTON_SIZE = 20;
constexpr int ADD_ROW_LEFT = 10;    // past the preview's right edge
constexpr int ADD_COLUMN_LEFT = 32;

}  // namespace

LibraryPanel::LibraryPanel(int cellWidth, int cellHeight) : cell_{cellWidth, cellHeight} {
    onMessage(kit::WM_CREATE, &LibraryPanel::onCreate);
    onMessage(kit::WM_SIZE, &LibraryPanel::onSize);
    onMessage(UM_SELECT_CELL, &LibraryPanel::onSelectCell);
    onCommand(res::CMD_ADD_ROW, [this](kit::WParam, kit::LParam, bool&) {
        grid_.appendCells(library::Axis::Rows);
        kit::invalidateRect(hwnd(), std::nullopt, true);
        return kit::LResult(0);
    });
    onCommand(res::CMD_ADD_COLUMN, [this](kit::WParam, kit::LParam, bool&) {
        grid_.appendCells(library::Axis::Columns);
        kit::invalidateRect(hwnd(), std::nullopt, true);
        return kit::LResult(0);
    });
}

// The children go while their handlers and the panel's still exist.
LibraryPanel::~LibraryPanel() { destroy(); }

kit::Hwnd LibraryPanel::create(kit::Hwnd parent, const kit::Rect& rect) {
    return Window::create(kit::childWindowParams(parent, rect, kit::WS_CLIENTEDGE, "LibraryPanel", kit::COLOR_BTNFACE));
}

kit::LResult LibraryPanel::onCreate(kit::WParam, kit::LParam, bool&) {
    preview_.create(hwnd(), {0, 0, 1, 1});
    grid_.create(hwnd(), {0, 0, 1, 1});
    createButton(addRow_, res::CMD_ADD_ROW, res::IDB_ADD_ROW, res::IDS_ADD_ROW);
    createButton(addColumn_, res::CMD_ADD_COLUMN, res::IDB_ADD_COLUMN, res::IDS_ADD_COLUMN);
    return 0;
}

// The picture's black is the transparent colour.
void LibraryPanel::createButton(kit::PictureButton& button, int command, int bitmapId, int toolTipId) {
    const gdi::BitmapPtr picture = kit::loadBitmap(bitmapId);
    if (!picture || !button.create(hwnd(), command, {0, 0}, *picture, gdi::BLACK)) return;
    kit::setToolTip(button.hwnd(), res::loadString(toolTipId));
}

kit::LResult LibraryPanel::onSize(kit::WParam, kit::LParam l, bool&) {
    layout(kit::loWord(l), kit::hiWord(l));
    return 0;
}

void LibraryPanel::setCell(int column, int row, int cellWidth, int cellHeight) {
    cell_ = {cellWidth, cellHeight};
    current_ = {column, row};
    preview_.recomputeExtent();
    grid_.setGeometry(2, 2, cellWidth, cellHeight);
    const kit::Rect client = kit::clientRect(hwnd());
    layout(client.width(), client.height());
}

kit::LResult LibraryPanel::onSelectCell(kit::WParam w, kit::LParam l, bool&) {
    current_ = {kit::loWord(l), kit::hiWord(l)};
    preview_.recomputeExtent();
    kit::postMessage(kit::parentOf(hwnd()), UM_SELECT_CELL, w, l);
    return 0;
}

void LibraryPanel::layout(int width, int height) {
    const int pw = cell_.cx + 2 * kit::STATIC_EDGE, ph = cell_.cy + 2 * kit::STATIC_EDGE;
    kit::moveWindow(preview_.hwnd(), {PREVIEW_AT, PREVIEW_AT, PREVIEW_AT + pw, PREVIEW_AT + ph});
    resetPreviewScroll();
    kit::showWindow(preview_.hwnd(), true);
    const int gridTop = ph + GRID_GAP;
    kit::moveWindow(grid_.hwnd(), {0, gridTop, width, std::max(gridTop, height)});
    kit::showWindow(grid_.hwnd(), true);
    const int y = (ph - (BUTTON_SIZE + 2)) / 2 + PREVIEW_AT;
    kit::moveWindow(addRow_.hwnd(), {pw + ADD_ROW_LEFT, y, pw + ADD_ROW_LEFT + BUTTON_SIZE, y + BUTTON_SIZE});
    kit::moveWindow(addColumn_.hwnd(),
                    {pw + ADD_COLUMN_LEFT, y, pw + ADD_COLUMN_LEFT + BUTTON_SIZE, y + BUTTON_SIZE});
    kit::showWindow(addRow_.hwnd(), true);
    kit::showWindow(addColumn_.hwnd(), true);
}

// The preview shows the cell without scroll bars. They go the vertical one
// first: once it is gone, a client area of the cell's width already holds
// the pictogram across, so the size message that follows at once (the
// preview recomputes its extent on it) does not bring the horizontal one
// back, as it would while the vertical bar left no client width.
void LibraryPanel::resetPreviewScroll() {
    preview_.scrollX = preview_.scrollY = 0;
    preview_.extentX = preview_.extentY = 0;
    kit::setScrollInfo(preview_.hwnd(), kit::SB_VERT, 0, 0, 0, 0);
    kit::setScrollInfo(preview_.hwnd(), kit::SB_HORZ, 0, 0, 0, 0);
    kit::invalidateRect(preview_.hwnd(), std::nullopt, true);
}
