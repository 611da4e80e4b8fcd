#pragma once
// A strip of pictograms as a grid of cells: cutting it into one bitmap per
// cell, and putting cells back together. Cells at the right and bottom edges
// of a strip that does not divide evenly are as large as what is left, so
// that cutting and joining again gives the strip back byte for byte.

#include <span>
#include <string>
#include <vector>

#include "platform/gdi/bitmap.h"

// The cells of strip in reading order, each at the strip's depth and table;
// columns gets the count across. Empty when a cell cannot be made.
std::vector<gdi::BitmapPtr> splitCells(const gdi::Bitmap& strip, int cellWidth, int cellHeight, int& columns);

struct JoinedStrip {
    gdi::BitmapPtr strip;  // null when refused
    std::string reason;    // why, naming the cell counted from 0
    // For each cell, the colours of it that the first cell's table did not
    // hold exactly and that took their nearest entry.
    std::vector<int> coloursMapped;
};

// The cells in reading order, columns across, as one strip at the first
// cell's depth and table. Every cell is cellWidth by cellHeight but those of
// the last column and last row, which may be smaller (each the same size as
// the first cell of its column or row); a last row that is not full is
// filled with the table's colour nearest to white.
JoinedStrip joinCells(std::span<const gdi::Bitmap* const> cells, int cellWidth, int cellHeight, int columns);
