#include "panels/library_panel.h"

#include <algorithm>

#include "image/messages.h"
#include "platform/kit/core/resource_art.h"
#include "platform/kit/core/window.h"
#include "resources/bitmaps.h"
#include "resources/commands.h"
#include "resources/strings.h"

namespace {

constexpr int PREVIEW_AT = 4;       // the preview's top-left, both ways
constexpr int GRID_GAP = 2;         // from the preview's bottom to the grid
constexpr int BUTTON_SIZE = 20;
constexpr int BUTTON_PITCH = 22;    // from one button's left to the next one's
constexpr int BUTTONS_LEFT = 10;    // past the preview's right edge
constexpr int STRIP_BUTTONS_TOP = 2;
constexpr int STRIP_PREVIEW_TOP = STRIP_BUTTONS_TOP + BUTTON_SIZE + 4;
constexpr int STRIP_PREVIEW_LEAST = 20;  // height the strip preview keeps in a low panel

}  // namespace

LibraryPanel::LibraryPanel(int cellWidth, int cellHeight) : cell_{cellWidth, cellHeight} {
    onMessage(kit::WM_CREATE, &LibraryPanel::onCreate);
    onMessage(kit::WM_SIZE, &LibraryPanel::onSize);
    onMessage(UM_SELECT_CELL, &LibraryPanel::onSelectCell);
    onMessage(UM_HOVER_CELL, &LibraryPanel::onHoverCell);
    onMessage(UM_CELLS_CHANGED, &LibraryPanel::onCellsChanged);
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
    onCommand(res::CMD_PREVIEW_LOOK, [this](kit::WParam, kit::LParam, bool&) {
        preview_.setLook(nextLook(preview_.look()));
        relayout();
        preview_.showCell(current_);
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
    createButton(previewLook_, res::CMD_PREVIEW_LOOK, res::IDB_PREVIEW_LOOK, res::IDS_PREVIEW_LOOK);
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
    // The gap between the grid's cells: 2 logical pixels in the grid's
    // device pixels, so that it and the marked cell's frame keep their size.
    const int gap = kit::devicePixelsNear(2);
    grid_.setGeometry(gap, gap, cellWidth, cellHeight);
    relayout();
}

void LibraryPanel::relayout() {
    const kit::Rect client = kit::clientRect(hwnd());
    layout(client.width(), client.height());
}

kit::LResult LibraryPanel::onSelectCell(kit::WParam w, kit::LParam l, bool&) {
    current_ = {kit::loWord(l), kit::hiWord(l)};
    preview_.recomputeExtent();
    preview_.showCell(current_);
    kit::postMessage(kit::parentOf(hwnd()), UM_SELECT_CELL, w, l);
    return 0;
}

kit::LResult LibraryPanel::onHoverCell(kit::WParam w, kit::LParam l, bool&) {
    preview_.setHoveredCell(w ? std::optional<gdi::Point>({kit::loWord(l), kit::hiWord(l)}) : std::nullopt);
    return 0;
}

kit::LResult LibraryPanel::onCellsChanged(kit::WParam, kit::LParam, bool&) {
    showCellsChanged();
    return 0;
}

// The strip may have grown or shrunk, so its preview is laid out again.
void LibraryPanel::showCellsChanged() {
    if (preview_.look() == PreviewLook::Cell) return;
    preview_.recomputeExtent();
    relayout();
}

void LibraryPanel::layout(int width, int height) {
    const bool strip = preview_.look() != PreviewLook::Cell;
    const kit::Rect preview = strip ? stripPreviewRect(width, height) : cellPreviewRect();
    kit::moveWindow(preview_.hwnd(), preview);
    if (!strip) resetPreviewScroll();
    kit::showWindow(preview_.hwnd(), true);
    const int gridTop = preview.bottom + GRID_GAP;
    kit::moveWindow(grid_.hwnd(), {0, gridTop, width, std::max(gridTop, height)});
    kit::showWindow(grid_.hwnd(), true);
    if (strip) {
        placeButtons({PREVIEW_AT, STRIP_BUTTONS_TOP});
    } else {
        placeButtons({preview.width() + BUTTONS_LEFT, (preview.height() - (BUTTON_SIZE + 2)) / 2 + PREVIEW_AT});
    }
}

// The preview's client area holds the cell at one device pixel per pixel.
kit::Rect LibraryPanel::cellPreviewRect() const {
    const int pw = kit::logicalPixelsOver(cell_.cx) + 2 * kit::STATIC_EDGE;
    const int ph = kit::logicalPixelsOver(cell_.cy) + 2 * kit::STATIC_EDGE;
    return {PREVIEW_AT, PREVIEW_AT, PREVIEW_AT + pw, PREVIEW_AT + ph};
}

// As wide as the panel; as high as the drawing with a horizontal bar when
// it is wider than that.
kit::Rect LibraryPanel::stripPreviewRect(int width, int height) const {
    const Extent drawing = StripGeometry({editorState.imageWidth, editorState.imageHeight}, cell_).content();
    // The preview shows the drawing at one device pixel per pixel.
    const Extent content{kit::logicalPixelsOver(drawing.cx), kit::logicalPixelsOver(drawing.cy)};
    const int edges = 2 * kit::STATIC_EDGE;
    const int w = std::max(width - 2 * PREVIEW_AT, edges + 1);
    const int across = content.cx > w - edges ? kit::SCROLLBAR_SIZE : 0;
    const int h = std::min(content.cy + edges + across, std::max(height / 2, STRIP_PREVIEW_LEAST));
    return {PREVIEW_AT, STRIP_PREVIEW_TOP, PREVIEW_AT + w, STRIP_PREVIEW_TOP + h};
}

void LibraryPanel::placeButtons(gdi::Point at) {
    int left = at.x;
    for (const kit::PictureButton* b : {&addRow_, &addColumn_, &previewLook_}) {
        kit::moveWindow(b->hwnd(), {left, at.y, left + BUTTON_SIZE, at.y + BUTTON_SIZE});
        kit::showWindow(b->hwnd(), true);
        left += BUTTON_PITCH;
    }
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
