#include "image/library_cells.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/image_step.h"
#include "image/pixel_copy.h"

namespace library {
namespace {

int cellSize(Axis a) {
    return a == Axis::Columns ? editorState.libraryCellWidth : editorState.libraryCellHeight;
}

int imageLength(Axis a) {
    return a == Axis::Columns ? editorState.imageWidth : editorState.imageHeight;
}

// The part from .. to (exclusive) of the image along the axis, across its
// whole breadth.
gdi::Rect band(Axis a, int from, int to) {
    return a == Axis::Columns ? gdi::Rect{from, 0, to, editorState.imageHeight}
                              : gdi::Rect{0, from, editorState.imageWidth, to};
}

// A band of the old image, from .. to along the axis, and where it starts
// in the new one.
struct BandMove {
    int from, to, at;
};

// A white image of newLength along the axis, in the old one's format
// (depth, table, masks), holding the given bands of the old; null when it
// cannot be made.
gdi::BitmapPtr rebuilt(const gdi::Bitmap& old, Axis a, int newLength, const std::vector<BandMove>& moves) {
    const int width = a == Axis::Columns ? newLength : old.width();
    const int height = a == Axis::Rows ? newLength : old.height();
    if (!imageSizeAllowed(width, height, old.bitsPerPixel())) return nullptr;
    gdi::BitmapPtr fresh = gdi::Bitmap::create(width, height, old.bitsPerPixel(), old.colorTable());
    if (!fresh) return nullptr;
    fresh->setMasks(old.masks());
    fillPixels(*fresh, fresh->encode(gdi::WHITE));
    for (const BandMove& m : moves) {
        if (m.to <= m.from) continue;
        const gdi::Rect src = band(a, m.from, m.to);
        const gdi::Point dst = a == Axis::Columns ? gdi::Point{m.at, 0} : gdi::Point{0, m.at};
        copyPixels(old, src.left, src.top, *fresh, dst.x, dst.y, src.width(), src.height());
    }
    return fresh;
}

bool rebuild(Axis a, int newLength, std::vector<BandMove> moves) {
    return replaceImageAsStep([=](EditImage& image) {
        gdi::BitmapPtr fresh = image.bitmap() ? rebuilt(*image.bitmap(), a, newLength, moves) : nullptr;
        if (!fresh) return false;
        image.replaceBitmap(std::move(fresh));
        return true;
    });
}

}  // namespace

int cellCount(Axis a) {
    const int cell = cellSize(a);
    return cell > 0 ? imageLength(a) / cell : 0;
}

gdi::Point openCell() {
    const EditorState& s = editorState;
    if (s.libraryCellWidth <= 0 || s.libraryCellHeight <= 0) return {};
    return {s.editOriginX / s.libraryCellWidth, s.editOriginY / s.libraryCellHeight};
}

gdi::Point steppedCell(gdi::Point cell, Step step, int columns, int rows) {
    const int index = cell.y * columns + cell.x;
    switch (step) {
    case Step::Next:
        if (index + 1 < columns * rows) return {(index + 1) % columns, (index + 1) / columns};
        break;
    case Step::Previous:
        if (index > 0) return {(index - 1) % columns, (index - 1) / columns};
        break;
    case Step::Down:
        if (cell.y + 1 < rows) return {cell.x, cell.y + 1};
        break;
    case Step::Up:
        if (cell.y > 0) return {cell.x, cell.y - 1};
        break;
    }
    return cell;
}

namespace {

constexpr int LEAST_CELL_SIDE = 4;

std::vector<int> divisors(int n) {
    std::vector<int> out;
    for (int d = LEAST_CELL_SIDE; d <= n; ++d) {
        if (n % d == 0) out.push_back(d);
    }
    return out;
}

}  // namespace

std::vector<CellSize> dividingCellSizes(int width, int height, std::size_t most) {
    std::vector<CellSize> sizes;
    const std::vector<int> heights = divisors(height);
    for (int w : divisors(width)) {
        for (int h : heights) {
            if (w <= 2 * h && h <= 2 * w) sizes.push_back({w, h});
        }
    }
    // Larger cells first; of two the same size, the wider.
    std::stable_sort(sizes.begin(), sizes.end(), [](const CellSize& a, const CellSize& b) {
        const long long areaA = 1LL * a.width * a.height, areaB = 1LL * b.width * b.height;
        return areaA != areaB ? areaA > areaB : a.width > b.width;
    });
    if (sizes.size() > most) sizes.resize(most);
    return sizes;
}

bool insertCells(Axis a, int index) {
    const int cell = cellSize(a), length = imageLength(a), at = index * cell;
    if (cell <= 0 || index < 0 || at > length) return false;
    return rebuild(a, length + cell, {{0, at, 0}, {at, length, at + cell}});
}

bool deleteCells(Axis a, int index) {
    const int cell = cellSize(a), length = imageLength(a), at = index * cell;
    if (cellCount(a) <= 1 || index < 0 || index >= cellCount(a)) return false;
    return rebuild(a, length - cell, {{0, at, 0}, {at + cell, length, at}});
}

bool appendCells(Axis a) {
    const int cell = cellSize(a), length = imageLength(a);
    if (cell <= 0) return false;
    return rebuild(a, (length / cell + 1) * cell, {{0, length, 0}});
}

// A step of the whole image: a move changes two cells, and a cell is often
// most of a small library. The cell is copied once the canvas has settled,
// so that a floating selection put down on it goes with it.
bool dropCell(gdi::Point from, gdi::Point to, bool copy) {
    const EditorState& s = editorState;
    const int cw = s.libraryCellWidth, ch = s.libraryCellHeight;
    if (!editImage.bitmap() || from == to) return false;
    return replaceImageAsStep([=](EditImage& image) {
        const gdi::BitmapPtr picture = image.copyRect(from.x * cw, from.y * ch, cw, ch);
        if (!picture) return false;
        copyPixels(*picture, 0, 0, *image.bitmap(), to.x * cw, to.y * ch, cw, ch);
        if (!copy) {
            gdi::DC(image.bitmap()).fillRect({from.x * cw, from.y * ch, (from.x + 1) * cw, (from.y + 1) * ch},
                                             gdi::Brush::solid(gdi::WHITE));
        }
        return true;
    });
}

}  // namespace library
