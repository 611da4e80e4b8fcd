// The library grid's geometry, painting and marking.

#include "panels/library_grid_view.h"

#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/mask_color.h"
#include "image/messages.h"
#include "resources/commands.h"

namespace {

// A ColorRef holds red in its lowest byte, then green, then blue.
constexpr gdi::ColorRef FRAME_RED = 0x0000FF;

// The outline of box, one pixel wide, in the pen's colour.
void drawFrame(gdi::DC& dc, const gdi::Rect& box, gdi::ColorRef color) {
    dc.pen = {gdi::PenStyle::Solid, 1, color};
    // The hollow brush keeps the rectangle from painting over the pictures inside it.
    dc.brush = gdi::Brush::hollow();
    dc.rectangle(box);
}

}  // namespace

LibraryGridView::LibraryGridView() {
    onMessage(kit::WM_PAINT, &LibraryGridView::onPaint);
    onMessage(kit::WM_SIZE, &LibraryGridView::onSize);
    onMessage(UM_EDIT_RECT_CHANGED, &LibraryGridView::onEditRectChanged);
    onMessage(kit::WM_LBUTTONDOWN, &LibraryGridView::onLButtonDown);
    onMessage(kit::WM_MOUSEMOVE, &LibraryGridView::onMouseMove);
    onMessage(kit::WM_LBUTTONUP, &LibraryGridView::onLButtonUp);
    onMessage(kit::WM_LBUTTONDBLCLK, &LibraryGridView::onLButtonDblClk);
    onMessage(kit::WM_RBUTTONDOWN, &LibraryGridView::onRButtonDown);
    onMessage(kit::WM_CAPTURECHANGED, &LibraryGridView::onCaptureChanged);
    onMessage(kit::WM_MOUSELEAVE, &LibraryGridView::onMouseLeave);
    onMessage(kit::WM_DESTROY, &LibraryGridView::onDestroy);
    struct CellCommand {
        int command;
        void (LibraryGridView::*handler)(library::Axis);
        library::Axis axis;
    };
    static constexpr CellCommand CELL_COMMANDS[] = {
        {res::CMD_INSERT_COLUMN, &LibraryGridView::insertCells, library::Axis::Columns},
        {res::CMD_INSERT_ROW, &LibraryGridView::insertCells, library::Axis::Rows},
        {res::CMD_DELETE_COLUMN, &LibraryGridView::deleteCells, library::Axis::Columns},
        {res::CMD_DELETE_ROW, &LibraryGridView::deleteCells, library::Axis::Rows},
    };
    for (const CellCommand& c : CELL_COMMANDS) {
        // The entry is captured by value, so each command keeps its own handler and axis after the
        // loop has ended.
        onCommand(c.command, [this, c](kit::WParam, kit::LParam, bool&) {
            (this->*c.handler)(c.axis);
            return kit::LResult(0);
        });
    }
}

LibraryGridView::~LibraryGridView() { destroy(); }

kit::Hwnd LibraryGridView::create(kit::Hwnd parent, const kit::Rect& rect) {
    // Without CS_DBLCLKS the second press would arrive as another WM_LBUTTONDOWN and no pictogram
    // would open.
    kit::CreateParams p = kit::childWindowParams(
        parent, rect, kit::WS_STATICEDGE | kit::WS_HSCROLL | kit::WS_VSCROLL | kit::CS_DBLCLKS |
            kit::CS_DEVICEPIXELS,
        "LibraryGridView", kit::COLOR_WINDOW);
    p.cursor = kit::IDC_ARROW;
    return ScrollView::create(p);
}

bool LibraryGridView::setGeometry(int marginX, int marginY, int cellWidth, int cellHeight) {
    marginX_ = marginX;
    marginY_ = marginY;
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    // The old mark may lie outside a grid of the new cell size, so marking starts again at the
    // first cell.
    selected_ = {0, 0};
    recomputeGeometry();
    return true;
}

void LibraryGridView::recomputeGeometry() {
    const EditorState& s = editorState;
    // The size tests come first because the remainder would otherwise divide by zero. Only the
    // width has to be whole cells; a leftover strip at the bottom is dropped by the division
    // below.
    if (cellWidth_ <= 0 || cellHeight_ <= 0 || s.imageWidth % cellWidth_ != 0) return;
    // The extra margin is the gap after the last cell. With margins of 2, cells of 32 by 32 and an
    // image of 128 by 64, the pitch is 34 and the content is 4 * 34 + 2 = 138 by 2 * 34 + 2 = 70.
    const gdi::Point content{pitchX() * (s.imageWidth / cellWidth_) + marginX_,
                             pitchY() * (s.imageHeight / cellHeight_) + marginY_};
    if (content.x == 0 || content.y == 0) return;
    content_ = content;
    // One pixel more than the content, since the outline's right and bottom lines run at
    // content_.x and content_.y themselves.
    setScrollSize(content.x + 1, content.y + 1, true);
}

kit::LResult LibraryGridView::onSize(kit::WParam, kit::LParam, bool& handled) {
    if (cellWidth_ != 0 && cellHeight_ != 0) recomputeGeometry();
    // Left unhandled so that the scroll view's own sizing still runs, after the new extent is set.
    handled = false;
    return 0;
}

// The rectangle is the edit area's, at the edit origin in the image; the
// cell repainted is the one holding its top-left pixel (an undo step may
// belong to a pictogram other than the open one).
kit::LResult LibraryGridView::onEditRectChanged(kit::WParam w, kit::LParam l, bool&) {
    const EditorState& s = editorState;
    if (s.libraryEditing != 1 || cellWidth_ <= 0 || cellHeight_ <= 0) return 0;
    const gdi::Rect changed = gdi::normalizeRect(editRectOf(w, l)).offset(s.editOriginX, s.editOriginY);
    // Division truncates toward zero, so a slightly negative position would otherwise be taken for
    // cell 0.
    if (changed.isEmpty() || changed.left < 0 || changed.top < 0) return 0;
    const gdi::Point cell{changed.left / cellWidth_, changed.top / cellHeight_};
    const gdi::Rect place = cellPlace(cell);
    // Moves the rectangle from image to window coordinates by the cell's own shift. With cells of
    // 32, margins of 2 and no scrolling, image x 36 lies in column 1, whose place starts at 36
    // against 32 in the image, so it moves to 40. The intersection cuts off what reaches into
    // neighbouring cells.
    const gdi::Rect r = changed.offset(place.left - cell.x * cellWidth_, place.top - cell.y * cellHeight_)
                            .intersect(place);
    if (!r.isEmpty()) kit::invalidateRect(hwnd(), r, false);
    return 0;
}

gdi::Rect LibraryGridView::cellPlace(gdi::Point cell) const {
    // The result is not clipped and may lie outside the client area. With a pitch of 34, a margin
    // of 2 and scrollX at 10, column 2 starts at 68 + 2 - 10 = 60.
    const int left = cell.x * pitchX() + marginX_ - scrollX;
    const int top = cell.y * pitchY() + marginY_ - scrollY;
    return {left, top, left + cellWidth_, top + cellHeight_};
}

// ---- Painting -----------------------------------------------------------------

kit::LResult LibraryGridView::onPaint(kit::WParam, kit::LParam, bool&) {
    kit::PaintContext pc = kit::beginPaint(hwnd());
    pc.dc.fillRect(pc.updateRect, gdi::Brush::solid(gdi::WHITE));
    if (cellWidth_ > 0 && cellHeight_ > 0 && editImage.bitmap()) {
        // The order is the stacking: the frame lies over the cells, a dragged picture over the
        // frame, and the outline over everything.
        paintCells(pc.dc, pc.updateRect);
        paintSelectionFrame(pc.dc);
        if (drag_.active) paintDraggedPicture(pc.dc);
        paintOutline(pc.dc);
    }
    kit::endPaint(pc);
    return 0;
}

// Each cell the update rectangle touches gets its pictogram; cells past the
// image keep the white.
void LibraryGridView::paintCells(gdi::DC& dc, const gdi::Rect& update) const {
    const gdi::Bitmap& image = *editImage.bitmap();
    // A gap counts with the cell to its right or below. The right and bottom edges are exclusive,
    // hence the - 1: at a pitch of 34, an update from 30 to 80 gives columns 0 to 79 / 34 = 2.
    const int firstColumn = (update.left + scrollX) / pitchX();
    const int firstRow = (update.top + scrollY) / pitchY();
    const int lastColumn = (update.right - 1 + scrollX) / pitchX();
    const int lastRow = (update.bottom - 1 + scrollY) / pitchY();
    for (int r = firstRow; r <= lastRow && r * cellHeight_ < image.height(); ++r) {
        for (int c = firstColumn; c <= lastColumn && c * cellWidth_ < image.width(); ++c) {
            const gdi::Rect place = cellPlace({c, r});
            paintPicture(dc, {place.left, place.top}, {c, r});
        }
    }
}

// Red rings round the marked cell, filling the gap (two at 100 %).
void LibraryGridView::paintSelectionFrame(gdi::DC& dc) const {
    if (selected_.x < 0 || selected_.y < 0) return;
    const gdi::Rect cell = cellPlace(selected_);
    // Each ring is one pixel further out, and the smaller margin sets their number, so the frame
    // does not reach the next cell's picture.
    for (int ring = 1; ring <= frameWidth(); ++ring) drawFrame(dc, cell.grown(ring), FRAME_RED);
}

void LibraryGridView::paintDraggedPicture(gdi::DC& dc) const {
    // Only the display is emptied: the image keeps the source cell until the drop, and the dragged
    // picture is still copied from it.
    if (drag_.mode == DRAG_MOVE) dc.fillRect(cellPlace(drag_.source), gdi::Brush::solid(gdi::WHITE));
    paintPicture(dc, drag_.position, drag_.source);
}

// The pictogram of cell at `at`, the mask colour's pixels as the checkerboard.
void LibraryGridView::paintPicture(gdi::DC& dc, gdi::Point at, gdi::Point cell) const {
    const gdi::Rect source{cell.x * cellWidth_, cell.y * cellHeight_, (cell.x + 1) * cellWidth_,
                           (cell.y + 1) * cellHeight_};
    dc.bitBlt(at.x, at.y, cellWidth_, cellHeight_, editImage.imageDC, source.left, source.top);
    if (const std::optional<int> mask = shownMaskEntry(editorState))
        drawMaskChecker(dc, at.x, at.y, *editImage.bitmap(), source, {0, 0}, *mask);
}

void LibraryGridView::paintOutline(gdi::DC& dc) const {
    const int columns = library::cellCount(library::Axis::Columns);
    const int rows = library::cellCount(library::Axis::Rows);
    // The rectangle leaves out its right and bottom edges, so the + 1 puts the lines on the
    // content size: 4 columns at a pitch of 34 with a margin of 2 give 139, drawn at x = 138.
    const gdi::Rect box{0, 0, pitchX() * columns + marginX_ + 1, pitchY() * rows + marginY_ + 1};
    drawFrame(dc, box.offset(-scrollX, -scrollY), gdi::BLACK);
}

// ---- Marking ------------------------------------------------------------------

void LibraryGridView::invalidateFrame(gdi::Point cell) {
    // Grown by the same width that paintSelectionFrame draws, so no red ring is left behind when
    // the mark moves.
    if (cell.x >= 0 && cell.y >= 0) kit::invalidateRect(hwnd(), cellPlace(cell).grown(frameWidth()), true);
}

void LibraryGridView::selectCellAt(gdi::Point window) {
    invalidateFrame(selected_);
    // Half the margin is taken off, which splits a gap between its two cells: with a margin of 2
    // and a pitch of 34, content x 34 marks column 0 and x 35 column 1. Nothing is clamped, so the
    // mark can land past the cells; the commands that need a real cell test insideCells.
    selected_ = {(window.x + scrollX - marginX_ / 2) / pitchX(), (window.y + scrollY - marginY_ / 2) / pitchY()};
    invalidateFrame(selected_);
}
