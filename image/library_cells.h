#pragma once
// Changes of the library image by whole pictogram cells: inserting,
// deleting and appending columns and rows of cells, and moving or copying
// one cell onto another. Each works on editImage as one step of the undo
// history (replaceImageAsStep: the canvas settles first, EditorState keeps
// the image's size, the document is marked modified). A change is made
// whole or not at all: false leaves the image and the history as they were
// (the new size passes the image limit, or the memory cannot be had).
//
// Pixels keep their stored values and the image its colour table, so a
// picture with its own colours survives any number of these changes.

#include <cstddef>
#include <vector>

#include "platform/gdi/types.h"

namespace library {

enum class Axis { Columns, Rows };

// Whole cells of libraryCellWidth by libraryCellHeight along the axis.
int cellCount(Axis axis);

// The pictogram the canvas edits in library mode (column, row), from the
// edit origin; (0, 0) while the cell size is 0.
gdi::Point openCell();

// A move of the open pictogram by key: Next and Previous in reading order
// (the end of a row leads to the start of the next), Down and Up along the
// column.
enum class Step { Next, Previous, Down, Up };
// The cell one step from cell among columns x rows cells; a step past the
// first or the last cell, or off the top or bottom row, stays on cell.
gdi::Point steppedCell(gdi::Point cell, Step step, int columns, int rows);

struct CellSize {
    int width = 0, height = 0;
    friend bool operator==(const CellSize&, const CellSize&) = default;
};
// Pictogram sizes that divide a width x height image exactly, for finding
// the layout of a strip: both sides at least 4 pixels and neither more than
// twice the other (button-like cells), the largest first, at most `most`
// (as many as the library-parameters dialog has room for).
std::vector<CellSize> dividingCellSizes(int width, int height, std::size_t most = 5);

// A white column (row) of cells at index; those from index on move one cell
// further. Callers keep index within 0 .. cellCount.
bool insertCells(Axis axis, int index);
// Removes column (row) index; those after it move one cell back. False,
// changing nothing, for the only column (row) or an index past the cells.
bool deleteCells(Axis axis, int index);
// Grows the image to the next whole cell, or by one cell when it is whole.
bool appendCells(Axis axis);
// Copies the pixels of cell `from` onto cell `to` (column, row); unless
// copy, `from` then becomes white. Both must be cells of the image.
bool dropCell(gdi::Point from, gdi::Point to, bool copy);

}  // namespace library
