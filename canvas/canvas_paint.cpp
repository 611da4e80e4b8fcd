#include "canvas/canvas_paint.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "canvas/canvas_geometry.h"
#include "canvas/selection_paint.h"
#include "canvas/tool_geometry.h"
#include "image/mask_color.h"
#include "platform/gdi/convert.h"

namespace canvas {
namespace {

// The magnified block: image columns and rows [firstCol, firstCol + ncols)
// and [firstRow, firstRow + nrows) at pitch p, placed at buffer (0, 0) = canvas
// (6 + firstCol*p, 6 + firstRow*p). Buffer x range [xs, xe) is what the clip
// lets through.
struct Block {
    int firstCol = 0, firstRow = 0, ncols = 0, nrows = 0, p = 1;
    int xs = 0, xe = 0;
    bool pixelGrid = false;
    bool imageGrid = false;
    int cx0 = 0, cy0 = 0, gw = 1, gh = 1;  // image grid: first line and step, in pixels
    // The mask entry drawn as the checkerboard, and the document pixel of
    // edit pixel (0, 0) that lays the checkerboard.
    std::optional<std::uint32_t> mask = std::nullopt;
    gdi::Point documentOrigin = {};
};

// The first grid line at or after `first`, counted from the edit area's origin.
int gridOffset(int first, int step) { return first % step == 0 ? 0 : step - first % step; }

// The grid colours as stored in the edit surface (its nearest colours).
struct GridValues {
    std::uint32_t pixelGrid = 0, imageGrid = 0;
};

// What one paint leaves for the next on this thread: the grid values of the
// last colour table (two nearest-colour searches cost more than the rest of
// a small paint, and the table seldom changes) and the row buffers (most
// paints are a few pixels wide, and allocating them costs more than filling
// them). A paint draws nothing that paints again, so one set is enough.
struct PaintScratch {
    std::vector<gdi::RgbQuad> table;
    GridValues grid;
    std::vector<std::uint32_t> rows;
};

PaintScratch& scratch() {
    thread_local PaintScratch s;
    return s;
}

bool sameTable(const std::vector<gdi::RgbQuad>& a, const std::vector<gdi::RgbQuad>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(gdi::RgbQuad)) == 0);
}

GridValues gridValuesOf(const gdi::Bitmap& src) {
    const auto search = [&] {
        return GridValues{src.encode(PIXEL_GRID_COLOR), src.encode(IMAGE_GRID_COLOR)};
    };
    if (src.bitsPerPixel() > 8) return search();
    PaintScratch& s = scratch();
    if (!sameTable(s.table, src.colorTable())) {
        s.table = src.colorTable();
        s.grid = search();
    }
    return s.grid;
}

// Rows of one source row in its variants, as 32-bit target values, in the
// buffer `rows` of ROW_COUNT rows of the block's width.
class RowBuilder {
public:
    enum Row { Plain, EveryPitch, EveryEven, Base, Grid, ROW_COUNT };

    RowBuilder(const Block& b, const gdi::Bitmap& src, gdi::ValueConverter& map, GridValues grid,
               const gdi::Bitmap& target, std::uint32_t* rows)
        : b_(b), src_(src), map_(map), width_(std::size_t(b.xe - b.xs)),
          black_(map(grid.pixelGrid)), gridColor_(map(grid.imageGrid)),
          checker_{target.encode(MASK_CHECKER_LIGHT), target.encode(MASK_CHECKER_DARK)}, rows_(rows) {
        if (b.imageGrid) std::fill_n(row(Grid), width_, gridColor_);
    }

    void startSourceRow(int sourceRow) {
        row_ = sourceRow;
        built_.fill(false);
        expand(row(Base));
    }

    // The row at buffer y of the current source row.
    const std::uint32_t* rowAt(int y) {
        if (b_.imageGrid && y >= b_.cy0 * b_.p && (y - b_.cy0 * b_.p) % (b_.gh * b_.p) == 0)
            return row(Grid);
        if (b_.pixelGrid && y % b_.p == 0) return variant(EveryEven);
        if (b_.pixelGrid && y % 2 == 0) return variant(EveryPitch);
        if (!b_.imageGrid) return row(Base);
        return variant(Plain);
    }

private:
    std::uint32_t* row(Row r) const { return rows_ + std::size_t(r) * width_; }

    // The expanded row with the kind's dots and the image grid's columns.
    const std::uint32_t* variant(Row k) {
        std::uint32_t* v = row(k);
        if (!built_[k]) {
            std::copy_n(row(Base), width_, v);
            if (k == EveryPitch) dots(v, b_.p);
            if (k == EveryEven) dots(v, 2);
            imageGridColumns(v);
            built_[k] = true;
        }
        return v;
    }

    std::uint32_t sourceValue(int col) const {
        return src_.bitsPerPixel() == 8 ? src_.row(row_)[col] : src_.getValue(col, row_);
    }

    // The target value of the source pixel at col: its colour, or the
    // checkerboard's for a mask pixel.
    std::uint32_t shownValue(int col) const {
        const std::uint32_t v = sourceValue(col);
        if (v != b_.mask) return map_(v);
        const gdi::Point at{b_.documentOrigin.x + col, b_.documentOrigin.y + row_};
        return maskCheckerColor(at.x, at.y) == MASK_CHECKER_LIGHT ? checker_[0] : checker_[1];
    }

    // Every source pixel of the row once, repeated p times.
    void expand(std::uint32_t* o) const {
        const int p = b_.p;
        int col = b_.firstCol + b_.xs / p;
        int run = p - b_.xs % p;
        for (int left = b_.xe - b_.xs; left > 0; ++col, run = p) {
            const std::uint32_t v = shownValue(col);
            const int n = std::min(run, left);
            for (int k = 0; k < n; ++k) o[k] = v;
            o += n;
            left -= n;
        }
    }

    // Black at every buffer x that is a multiple of step.
    void dots(std::uint32_t* out, int step) const {
        for (int x = (b_.xs + step - 1) / step * step; x < b_.xe; x += step) out[x - b_.xs] = black_;
    }

    void imageGridColumns(std::uint32_t* out) const {
        if (!b_.imageGrid) return;
        const int x0 = b_.cx0 * b_.p, step = b_.gw * b_.p;
        int x = x0;
        if (x < b_.xs) x += (b_.xs - x + step - 1) / step * step;
        for (; x < b_.xe; x += step) out[x - b_.xs] = gridColor_;
    }

    const Block& b_;
    const gdi::Bitmap& src_;
    gdi::ValueConverter& map_;
    std::size_t width_;
    std::uint32_t black_, gridColor_;
    std::array<std::uint32_t, 2> checker_;
    std::uint32_t* rows_;
    int row_ = 0;
    std::array<bool, Base> built_{};  // of the variants Plain .. EveryEven
};

// The grids' part of a block, from the editor's settings.
void setGrids(Block& b, const EditorState& state) {
    b.pixelGrid = state.gridByPixels && state.zoomIndex > 0;
    // A step below 1 cannot come from the grid dialog; such a grid is not drawn.
    b.imageGrid = state.gridByImages && state.imageGridWidth > 0 && state.imageGridHeight > 0;
    if (!b.imageGrid) return;
    b.gw = state.imageGridWidth;
    b.gh = state.imageGridHeight;
    b.cx0 = gridOffset(b.firstCol, b.gw);
    b.cy0 = gridOffset(b.firstRow, b.gh);
}

// Copies the block's rows, each source row expanded once, into the device
// rectangle dev of the target, the block's (0, 0) lying at device `at`.
void copyBlockRows(gdi::Bitmap& target, const gdi::Bitmap& src, const Block& b, gdi::Point at,
                   const gdi::Rect& dev) {
    gdi::ValueConverter map(src, target);
    std::vector<std::uint32_t>& rows = scratch().rows;
    const std::size_t need = std::size_t(RowBuilder::ROW_COUNT) * std::size_t(b.xe - b.xs);
    if (rows.size() < need) rows.resize(need);
    RowBuilder builder(b, src, map, gridValuesOf(src), target, rows.data());
    int sourceRow = -1;
    for (int y = dev.top - at.y; y < dev.bottom - at.y; ++y) {
        if (b.firstRow + y / b.p != sourceRow) {
            sourceRow = b.firstRow + y / b.p;
            builder.startSourceRow(sourceRow);
        }
        std::memcpy(target.row(at.y + y) + std::size_t(dev.left) * 4, builder.rowAt(y),
                    std::size_t(dev.width()) * 4);
    }
}

// The image part of the paint: the visible image pixels of the canvas rectangle
// `area` into the target, at device offset `origin` (canvas to target pixels),
// inside the device rectangle `clip`.
void paintImageBlock(gdi::Bitmap& target, gdi::Point origin, const gdi::Rect& clip,
                     const gdi::Rect& area, const EditorState& state) {
    const gdi::Bitmap* src = state.editBitmap.get();
    if (!src) return;
    const Extent edit = state.editSize();
    const int p = state.pixelPitch();
    // Never beyond the edit surface, should the sizes disagree for a moment.
    const PixelRange cols = visiblePixels(area.left, area.right, std::min(edit.cx, src->width()), p);
    const PixelRange rows = visiblePixels(area.top, area.bottom, std::min(edit.cy, src->height()), p);
    if (cols.size() <= 0 || rows.size() <= 0) return;

    Block b{cols.first, rows.first, cols.size(), rows.size(), p};
    const gdi::Point at{frameMargin() + b.firstCol * p + origin.x,
                        frameMargin() + b.firstRow * p + origin.y};
    const gdi::Rect dev = gdi::Rect{at.x, at.y, at.x + b.ncols * p, at.y + b.nrows * p}
                              .intersect(clip)
                              .intersect({0, 0, target.width(), target.height()});
    if (dev.isEmpty()) return;
    b.xs = dev.left - at.x;
    b.xe = dev.right - at.x;
    setGrids(b, state);
    if (const std::optional<int> mask = shownMaskEntry(state)) b.mask = std::uint32_t(*mask);
    b.documentOrigin = {state.editOriginX, state.editOriginY};
    copyBlockRows(target, *src, b, at, dev);
}

void outlinedHandle(gdi::DC& dc, const gdi::Rect& box, bool filled) {
    dc.pen = {gdi::PenStyle::Solid, 1, HANDLE_COLOR};
    dc.brush = gdi::Brush::solid(filled ? HANDLE_COLOR : gdi::WHITE);
    dc.rectangle(box);
}

// True when the canvas rectangle r lies inside the image, where the frame
// puts no pixel: most paints while drawing are such, and the frame's
// drawing operations there, each clipped to nothing, cost more than the
// rest of a small paint.
bool insideImage(const gdi::Rect& r, Extent view) {
    const gdi::Rect image{frameMargin(), frameMargin(), frameMargin() + view.cx, frameMargin() + view.cy};
    return r.isEmpty() || r.intersect(image) == r;
}

}  // namespace

void drawImageFrame(gdi::DC& dc, Extent view, bool libraryEditing) {
    const int m = frameMargin();
    const int W = view.cx, H = view.cy, Wf = W + 2 * m, Hf = H + 2 * m;
    dc.mix = gdi::MixMode::CopyPen;
    dc.fillRect({Wf, 0, W + 4 * m, H + 4 * m}, gdi::Brush::solid(gdi::WHITE));
    dc.fillRect({0, Hf, W + 4 * m, H + 4 * m}, gdi::Brush::solid(gdi::WHITE));

    dc.textColor = gdi::BLACK;
    dc.bkColor = gdi::WHITE;
    const gdi::Brush pattern = gdi::Brush::patterned(FRAME_PATTERN);
    dc.fillRect({m, 0, Wf, m}, pattern);
    dc.fillRect({W + m, m, Wf, H + m}, pattern);
    dc.fillRect({m, H + m, Wf, Hf}, pattern);
    dc.fillRect({0, m, m, Hf}, pattern);

    // The three live handles, and their mirror images on the left and top
    // bars, which only show the frame's shape.
    const gdi::Rect right = sizeHandleRect(HandleRight, view);
    const gdi::Rect corner = sizeHandleRect(HandleCorner, view);
    const gdi::Rect bottom = sizeHandleRect(HandleBottom, view);
    for (const gdi::Rect& r : {gdi::Rect{0, 0, m, m}, gdi::Rect{0, right.top, m, right.bottom},
                               gdi::Rect{0, corner.top, m, corner.bottom},
                               gdi::Rect{bottom.left, 0, bottom.right, m},
                               gdi::Rect{corner.left, 0, corner.right, m}})
        outlinedHandle(dc, r, false);
    for (const gdi::Rect& r : {right, corner, bottom}) outlinedHandle(dc, r, !libraryEditing);
}

bool paintCanvas(gdi::DC& dc, const gdi::Rect& update, gdi::Point scroll,
                 const EditorState& state) {
    gdi::Bitmap* target = dc.bitmap();
    if (!target || target->bitsPerPixel() != 32) return false;
    const gdi::DC::State saved = dc.save();
    // The clip stays on the same target pixels while the origin moves.
    const gdi::Point entryOrigin = dc.viewportOrigin;
    const gdi::Rect bounds{0, 0, target->width(), target->height()};
    const gdi::Rect deviceClip =
        dc.clip ? dc.clip->offset(entryOrigin.x, entryOrigin.y).intersect(bounds) : bounds;
    const gdi::Point origin{entryOrigin.x - scroll.x, entryOrigin.y - scroll.y};
    dc.viewportOrigin = origin;
    dc.clip = deviceClip.offset(-origin.x, -origin.y);

    paintImageBlock(*target, origin, deviceClip, update.offset(scroll.x, scroll.y), state);
    if (!insideImage(*dc.clip, state.viewSize()))
        drawImageFrame(dc, state.viewSize(), state.libraryEditing != 0);
    drawSelectionOverlay(dc, state);
    dc.restore(saved);
    return true;
}

}  // namespace canvas
