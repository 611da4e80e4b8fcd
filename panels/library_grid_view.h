#pragma once
// The library grid: the whole image at actual size, each pictogram cell
// apart from its neighbours by a white gap, a black outline round the cells
// and a red frame round the marked cell. A click marks a cell; a double
// click opens it on the canvas (UM_SELECT_CELL to the parent panel); a drag
// moves a pictogram onto another cell, or copies it when Ctrl is held at
// the release; the context menu inserts and deletes columns and rows.
//
// Geometry, content coordinates (scroll position added to window ones):
//
//   mx  cw  mx  cw  mx        pitch px = cw + mx, py = ch + my
//   +---+---+---+---+--+      cell (c, r) has its top-left pixel at
//   |   |0,0|   |1,0|  |      (c * px + mx, r * py + my); the gaps are white
//   +---+---+---+---+--+      and the outline runs through (0, 0) and
//                             (px * columns + mx, py * rows + my)
//
// Whatever changes the pixels under the canvas's open pictogram has it
// opened again, so the canvas never edits pixels other than those it shows;
// each command first puts a floating selection down.
//
// The cell under the pointer, or during a drag the one the picture would
// drop on, goes to the panel (UM_HOVER_CELL) whenever it changes, and a
// change of the cells (UM_CELLS_CHANGED), for the preview's strip.
//
// Drag protocol:
//   1. press: mark the cell, take the capture, hide the pointer; in move
//      mode the source cell shows white.
//   2. first move: the pointer jumps to the picture's top-left corner and
//      stays on it from then on, kept inside the grid.
//   3. each move: Ctrl held shows a copy (the source keeps its picture).
//   4. release: the cell under the picture's centre takes it; Ctrl at the
//      release alone decides between copy and move.

#include <algorithm>
#include <optional>

#include "image/library_cells.h"
#include "platform/kit/core/scroll_view.h"

class LibraryGridView : public kit::ScrollView {
public:
    enum DragMode : int { DRAG_NONE = 0, DRAG_MOVE = 1, DRAG_COPY = 2 };

    LibraryGridView();
    // Runs the window's destruction while the handlers exist, so that a drag
    // in progress gives the pointer back.
    ~LibraryGridView() override;
    // A visible child with a 1-pixel static edge, white, reporting double
    // clicks, with the arrow cursor and both scroll bars.
    kit::Hwnd create(kit::Hwnd parent, const kit::Rect& rect);

    // Margins and cell size; marks cell (0, 0) and recomputes the geometry.
    bool setGeometry(int marginX, int marginY, int cellWidth, int cellHeight);
    // Content size and scroll extent from the image, scrolled back to the
    // top-left corner, repainted. While the image width is not whole cells
    // the previous geometry stays.
    void recomputeGeometry();

    // The panel's buttons: a column (row) of white cells at the end, scrolled
    // into view.
    void appendCells(library::Axis axis);

    // Ctrl+arrow keys: the pictogram a step from the open one is marked,
    // scrolled into view and opened, a floating selection put down first.
    void stepOpenCell(library::Step step);

    // The marked cell (column, row).
    gdi::Point selectedCell() const { return selected_; }
    // The drag's mode as shown: DRAG_NONE when no drag is in progress.
    int dragMode() const { return drag_.active ? drag_.mode : DRAG_NONE; }
    // Window rectangle of cell (column, row).
    gdi::Rect cellPlace(gdi::Point cell) const;

private:
    int pitchX() const { return cellWidth_ + marginX_; }
    int pitchY() const { return cellHeight_ + marginY_; }
    // Width of the marked cell's red frame: the gap between cells.
    int frameWidth() const { return std::min(marginX_, marginY_); }
    gdi::Point scroll() const { return {scrollX, scrollY}; }

    // Painting and marking (library_grid_view.cpp).
    kit::LResult onPaint(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onSize(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onEditRectChanged(kit::WParam, kit::LParam, bool& handled);
    void paintCells(gdi::DC& dc, const gdi::Rect& update) const;
    void paintSelectionFrame(gdi::DC& dc) const;
    void paintDraggedPicture(gdi::DC& dc) const;
    void paintPicture(gdi::DC& dc, gdi::Point at, gdi::Point cell) const;
    void paintOutline(gdi::DC& dc) const;
    // Marks the cell under a window point, repainting the old and new frame.
    void selectCellAt(gdi::Point window);
    void invalidateFrame(gdi::Point cell);

    // The mouse (library_grid_mouse.cpp).
    kit::LResult onLButtonDown(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onMouseMove(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onLButtonUp(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onLButtonDblClk(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onCaptureChanged(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onMouseLeave(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onDestroy(kit::WParam, kit::LParam, bool& handled);
    // A content point of the dragged picture's top-left moved inside the grid.
    gdi::Point keptInGrid(gdi::Point content) const;
    gdi::Rect dragRect() const;
    // The cell under the centre of a picture with its top-left at corner
    // (window coordinates): where a drop puts it.
    gdi::Point dropTarget(gdi::Point corner) const;
    // The pictogram cell under a window point, as a click marks it.
    std::optional<gdi::Point> cellUnder(gdi::Point window) const;
    // Tells the panel of a new hovered cell.
    void hover(std::optional<gdi::Point> cell);
    // Shows the pointer again and forgets the drag; the capture stays as it is.
    void endDrag();
    void drop(gdi::Point source, gdi::Point target, bool copy, gdi::Point window);

    // The context menu and the cell commands (library_grid_commands.cpp).
    kit::LResult onRButtonDown(kit::WParam, kit::LParam, bool& handled);
    void insertCells(library::Axis axis);
    void deleteCells(library::Axis axis);
    // Opens pictogram cell on the canvas: the edit origin, then
    // UM_SELECT_CELL to the panel.
    void openCell(gdi::Point cell);
    // Scrolls the least that shows the whole of cell.
    void scrollIntoView(gdi::Point cell);
    static bool insideCells(gdi::Point cell);
    // Whether the open pictogram reaches past the image's end along the axis.
    static bool openReachesPastEnd(library::Axis axis);
    static void putDownSelection();
    void refuseChange();
    void tellCellsChanged();

    int marginX_ = 0, marginY_ = 0;
    int cellWidth_ = 0, cellHeight_ = 0;
    gdi::Point content_;              // size of the drawn grid
    gdi::Point selected_{-1, -1};     // -1: none
    std::optional<gdi::Point> hovered_;

    struct Drag {
        bool active = false;
        gdi::Point position;          // window coordinates of the picture's top-left
        gdi::Point source;            // the cell dragged from
        gdi::Point grab;              // pointer inside the source cell at the press
        int mode = DRAG_NONE;
        bool notMovedYet = false;
    } drag_;
};
