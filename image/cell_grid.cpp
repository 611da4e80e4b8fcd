/*
 * Cuts a strip into a grid of cells and pastes such cells back into one strip. Cutting walks the
 * strip row by row and clips the cells at the right and bottom edges. Joining first checks each
 * cell's size against the grid, then allocates the strip in the first cell's format and copies the
 * cells in by index. Cells of another format go through a converted copy, and their inexact
 * colours are counted beforehand.
 */
#include "image/cell_grid.h"

#include <algorithm>
#include <unordered_set>

#include "image/pixel_copy.h"
#include "image/row_padding.h"
#include "platform/gdi/convert.h"
#include "platform/gdi/large_buffer.h"

namespace {

using gdi::Bitmap;

// Distinct colours of cell without an exact entry in table.
int coloursNotIn(const Bitmap& cell, const std::vector<gdi::RgbQuad>& table) {
    std::unordered_set<gdi::ColorRef> held, missing;
    for (const gdi::RgbQuad& q : table) held.insert(gdi::toColorRef(q));
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const gdi::ColorRef c = cell.getPixel(x, y);
            // A set keeps each missing colour once, however many pixels use it.
            if (!held.count(c)) missing.insert(c);
        }
    return int(missing.size());
}

// The size cell i must have, from the first cell of its column and row.
bool sizeFits(std::span<const Bitmap* const> cells, std::size_t i, int cw, int ch, int columns, int rows,
              std::string& reason) {
    const int col = int(i) % columns, row = int(i) / columns;
    // The last column takes its width from its cell in the top row, and the last row its height
    // from its leftmost cell. Either may be smaller than the nominal size but not larger.
    const int w = col == columns - 1 ? cells[std::size_t(col)]->width() : cw;
    const int h = row == rows - 1 ? cells[std::size_t(row * columns)]->height() : ch;
    const Bitmap& c = *cells[i];
    if (c.width() == w && c.height() == h && w <= cw && h <= ch) return true;
    reason = "cell " + std::to_string(i) + " is " + std::to_string(c.width()) + " x " + std::to_string(c.height()) +
             ", not " + std::to_string(std::min(w, cw)) + " x " + std::to_string(std::min(h, ch));
    return false;
}

}  // namespace

std::vector<gdi::BitmapPtr> splitCells(const Bitmap& strip, int cellWidth, int cellHeight, int& columns) {
    // Rounds up so a partial column counts: a strip 70 wide with cells of 32 gives (70 + 31) / 32
    // = 3, the last one 6 wide. Both cell sizes must be positive.
    columns = (strip.width() + cellWidth - 1) / cellWidth;
    std::vector<gdi::BitmapPtr> cells;
    cells.reserve(std::size_t(columns) * std::size_t((strip.height() + cellHeight - 1) / cellHeight));
    for (int y = 0; y < strip.height(); y += cellHeight) {
        for (int x = 0; x < strip.width(); x += cellWidth) {
            const int w = std::min(cellWidth, strip.width() - x), h = std::min(cellHeight, strip.height() - y);
            gdi::BitmapPtr cell = Bitmap::createUninitializedLike(w, h, strip);
            if (!cell) return {};
            copyPixels(strip, x, y, *cell, 0, 0, w, h);
            // The cell was created unset and the copy covers just its pixels, so the padding bytes
            // need clearing.
            clearRowPadding(*cell);
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

JoinedStrip joinCells(std::span<const Bitmap* const> cells, int cellWidth, int cellHeight, int columns) {
    JoinedStrip out;
    if (cells.empty() || columns <= 0 || cellWidth <= 0 || cellHeight <= 0) {
        out.reason = "no cells to join";
        return out;
    }
    // Keeps the top row full, so that indexing its last cell stays in range: 3 cells at 8 columns
    // become 3 columns.
    columns = std::min<int>(columns, int(cells.size()));
    const int rows = int((cells.size() + std::size_t(columns) - 1) / std::size_t(columns));
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (!sizeFits(cells, i, cellWidth, cellHeight, columns, rows, out.reason)) return out;
    const Bitmap& first = *cells[0];
    const int width = (columns - 1) * cellWidth + cells[std::size_t(columns - 1)]->width();
    const int height = (rows - 1) * cellHeight + cells[std::size_t((rows - 1) * columns)]->height();
    // Every pixel is written below: the strip is made unset, its pages mapped in.
    out.strip = Bitmap::createUninitializedLike(width, height, first);
    if (out.strip) gdi::prefaultLargeBuffer(out.strip->bits(), out.strip->imageBytes());
    if (!out.strip) {
        out.reason = "the strip is too large";
        return out;
    }
    out.coloursMapped.reserve(cells.size());
    // Must come before the copying, which overwrites it; 5 cells in 3 columns leave one place that
    // no cell covers.
    if (cells.size() % std::size_t(columns) != 0) fillPixels(*out.strip, out.strip->encode(gdi::WHITE));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Bitmap& c = *cells[i];
        const int x = int(i) % columns * cellWidth, y = int(i) / columns * cellHeight;
        const bool alike = gdi::sameFormat(c, *out.strip);
        const bool exact = alike || out.strip->bitsPerPixel() > 8;  // a deep strip holds every colour
        out.coloursMapped.push_back(exact ? 0 : coloursNotIn(c, out.strip->colorTable()));
        if (alike) {
            copyPixels(c, 0, 0, *out.strip, x, y, c.width(), c.height());
        } else {
            // The intermediate bitmap has the first cell's depth, table and masks, so the copy
            // into the strip moves values between like formats.
            gdi::BitmapPtr mapped = Bitmap::create(c.width(), c.height(), first.bitsPerPixel(), first.colorTable());
            if (!mapped) return {nullptr, "out of memory", {}};
            mapped->setMasks(first.masks());
            convertPixels(c, *mapped);
            copyPixels(*mapped, 0, 0, *out.strip, x, y, c.width(), c.height());
        }
    }
    clearRowPadding(*out.strip);
    return out;
}
