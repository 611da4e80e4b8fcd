/*
 * Turns the image's cells into a scrolled drawing at two scales and maps points of that drawing
 * back to cells. StripGeometry does the arithmetic alone, in content coordinates; paintStrip takes
 * its rectangles, subtracts the scroll and clips to the update rectangle. For each cell that
 * rectangle touches, cellPicture builds one masked picture, which drawScaled paints at both scales
 * over a background filled beforehand. Only StripSource::current reads the editor's global state.
 */
#include "panels/strip_preview.h"

#include <algorithm>

#include "image/edit_image.h"
#include "image/mask_color.h"
#include "platform/kit/core/window.h"

namespace {

constexpr int MARGIN = 2;        // round the whole drawing
constexpr int MARK = 2;          // height of a mark bar
constexpr int MARK_GAP = 1;      // between a bar and its cell
// A band above and one below each row make up the 6 that rowPitch adds in the header, so a new
// MARK or MARK_GAP needs that number changed too.
constexpr int BAND = MARK + MARK_GAP;
constexpr int SCALE_GAP = 4;     // between the 1:1 rows and the 2:1 ones

constexpr std::uint32_t MASK_SHOWN = 0;  // as kit::MaskedImage keeps it
constexpr std::uint32_t MASK_CLEAR = 1;

constexpr gdi::ColorRef DARK_BACKGROUND = 0x2B2B2B;

// Compares palette indices, not colours: another entry of the same colour still shows. Above 8
// bits per pixel no pixel counts as masked.
bool isMaskPixel(const gdi::Bitmap& b, int x, int y, std::optional<int> maskIndex) {
    return maskIndex && b.bitsPerPixel() <= 8 && b.getValue(x, y) == std::uint32_t(*maskIndex);
}

// The picture with each pixel a scale by scale square, its top-left at `at`,
// drawn only inside clip.
void drawScaled(gdi::DC& dc, const kit::MaskedImage& picture, gdi::Point at, int scale, const gdi::Rect& clip) {
    // cellPicture returns an empty picture when it has nothing to show.
    if (!picture.color || !picture.mask) return;
    for (int y = 0; y < picture.color->height(); ++y) {
        for (int x = 0; x < picture.color->width(); ++x) {
            if (picture.mask->getValue(x, y) != MASK_SHOWN) continue;
            const gdi::Rect square =
                gdi::Rect{at.x + x * scale, at.y + y * scale, at.x + (x + 1) * scale, at.y + (y + 1) * scale}
                    .intersect(clip);
            if (!square.isEmpty()) dc.fillRect(square, gdi::Brush::solid(picture.color->getPixel(x, y)));
        }
    }
}

void fillInside(gdi::DC& dc, const gdi::Rect& box, const gdi::Rect& clip, gdi::ColorRef color) {
    const gdi::Rect r = box.intersect(clip);
    if (!r.isEmpty()) dc.fillRect(r, gdi::Brush::solid(color));
}

}  // namespace

PreviewLook nextLook(PreviewLook look) {
    switch (look) {
    case PreviewLook::Cell: return PreviewLook::Light;
    case PreviewLook::Light: return PreviewLook::Dark;
    case PreviewLook::Dark: return PreviewLook::ToolBarGrey;
    case PreviewLook::ToolBarGrey: return PreviewLook::Disabled;
    case PreviewLook::Disabled: break;
    }
    return PreviewLook::Cell;
}

gdi::ColorRef lookBackground(PreviewLook look) {
    switch (look) {
    case PreviewLook::Dark: return DARK_BACKGROUND;
    case PreviewLook::ToolBarGrey:
    case PreviewLook::Disabled: return kit::COLOR_BTNFACE;
    case PreviewLook::Cell:
    case PreviewLook::Light: break;
    }
    return kit::COLOR_WINDOW;
}

// ---- Geometry -------------------------------------------------------------------

StripGeometry::StripGeometry(Extent image, Extent cell) : image_(image), cell_(cell) {
    // Without a usable cell size both counts stay 0, which keeps the divisions by the cell size
    // below from being reached.
    if (cell.cx <= 0 || cell.cy <= 0) return;
    // Rounds up, so a cell cut by the image's edge counts: 50 pixels in cells of 16 give (50 + 15)
    // / 16 = 4 columns.
    columns_ = (image.cx + cell.cx - 1) / cell.cx;
    rows_ = (image.cy + cell.cy - 1) / cell.cy;
}

int StripGeometry::scaleTop(int scale) const {
    // With 2 rows of 16-pixel cells the 2:1 part starts at 2 + 2 * 22 + 4 = 50.
    return scale == 1 ? MARGIN : MARGIN + rows_ * rowPitch(1) + SCALE_GAP;
}

int StripGeometry::yOf(int scale, int imageY) const {
    const int row = imageY / cell_.cy;
    return scaleTop(scale) + row * rowPitch(scale) + BAND + scale * (imageY - row * cell_.cy);
}

Extent StripGeometry::content() const {
    if (rows_ == 0) return {};
    return {MARGIN + 2 * columns_ * cell_.cx + MARGIN, scaleTop(2) + rows_ * rowPitch(2) + MARGIN};
}

gdi::Rect StripGeometry::place(int scale, const gdi::Rect& r) const {
    if (r.isEmpty() || rows_ == 0) return {};
    // The bottom is taken from the last row inside r, as r.bottom may already belong to the next
    // row of cells, beyond the bands. For rows 0 to 16 at 1:1 this gives 20 + 1 = 21, where
    // yOf(16) would give 27.
    return {MARGIN + scale * r.left, yOf(scale, r.top), MARGIN + scale * r.right, yOf(scale, r.bottom - 1) + scale};
}

gdi::Rect StripGeometry::cellPlace(int scale, gdi::Point c) const {
    return place(scale, {c.x * cell_.cx, c.y * cell_.cy, (c.x + 1) * cell_.cx, (c.y + 1) * cell_.cy});
}

gdi::Rect StripGeometry::openMark(int scale, gdi::Point cell) const {
    const gdi::Rect p = cellPlace(scale, cell);
    return {p.left, p.bottom + MARK_GAP, p.right, p.bottom + BAND};
}

gdi::Rect StripGeometry::hoverMark(int scale, gdi::Point cell) const {
    const gdi::Rect p = cellPlace(scale, cell);
    return {p.left, p.top - BAND, p.right, p.top - MARK_GAP};
}

std::optional<gdi::Point> StripGeometry::cellAt(gdi::Point p) const {
    for (const int scale : SCALES) {
        const int top = scaleTop(scale);
        const int width = scale * cell_.cx;
        // The bands count as part of their row: with 16-pixel cells at 1:1, y = 23 is row 0's open
        // mark and y = 24 row 1's hover band. With no rows the range is empty, so a zero width is
        // never divided by.
        if (p.y < top || p.y >= top + rows_ * rowPitch(scale) || p.x < MARGIN || p.x >= MARGIN + columns_ * width)
            continue;
        return gdi::Point{(p.x - MARGIN) / width, (p.y - top) / rowPitch(scale)};
    }
    return std::nullopt;
}

// ---- Pixels ---------------------------------------------------------------------

StripSource StripSource::current() {
    const EditorState& s = editorState;
    // The bitmaps are borrowed, so the result must not outlive them.
    return {editImage.bitmap(), s.editBitmap.get(), {s.editOriginX, s.editOriginY},
            {s.libraryCellWidth, s.libraryCellHeight}, maskEntry(editImage)};
}

kit::MaskedImage cellPicture(const StripSource& s, gdi::Point cell, PreviewLook look) {
    const int cw = s.cell.cx, ch = s.cell.cy;
    if (!s.image || cw <= 0 || ch <= 0) return {};
    kit::MaskedImage out{gdi::Bitmap::create(cw, ch, 32), gdi::Bitmap::createMonochrome(cw, ch)};
    if (!out.color || !out.mask) return {};
    const gdi::Rect open{s.editOrigin.x, s.editOrigin.y, s.editOrigin.x + cw, s.editOrigin.y + ch};
    for (int y = 0; y < ch; ++y) {
        for (int x = 0; x < cw; ++x) {
            const gdi::Point at{cell.x * cw + x, cell.y * ch + y};
            const bool fromEdit = s.edit && open.contains(at);
            const gdi::Bitmap& from = fromEdit ? *s.edit : *s.image;
            // The edit surface starts at the open cell's corner: with the origin at (32, 16),
            // image pixel (35, 18) is its pixel (3, 2).
            const gdi::Point p = fromEdit ? gdi::Point{at.x - open.left, at.y - open.top} : at;
            // The bounds test must come first, since isMaskPixel reads the pixel. Parts of a cell
            // beyond the bitmap are left out like masked pixels.
            const bool shown = from.contains(p.x, p.y) && !isMaskPixel(from, p.x, p.y, s.maskIndex);
            out.mask->setValue(x, y, shown ? MASK_SHOWN : MASK_CLEAR);
            out.color->setPixel(x, y, shown ? from.getPixel(p.x, p.y) : gdi::WHITE);
        }
    }
    // The embossed grey leaves light pixels out as it does transparent ones,
    // so the pixels left out above go in as white.
    if (look == PreviewLook::Disabled) return kit::greyedImage(*out.color, gdi::WHITE);
    // The other looks share this picture and differ only in the background that shows through it.
    return out;
}

// ---- Painting -------------------------------------------------------------------

void paintStrip(gdi::DC& dc, const gdi::Rect& update, gdi::Point scroll, PreviewLook look,
                const StripSource& source, std::optional<gdi::Point> hovered) {
    dc.fillRect(update, gdi::Brush::solid(lookBackground(look)));
    if (!source.image) return;
    const StripGeometry g({source.image->width(), source.image->height()}, source.cell);
    // update and all drawing are in window coordinates, while the geometry's rectangles are in
    // content coordinates; view is for comparing with the latter.
    const gdi::Rect view = update.offset(scroll.x, scroll.y);
    const auto shown = [&](const gdi::Rect& content) { return content.offset(-scroll.x, -scroll.y); };
    for (int r = 0; r < g.rows(); ++r) {
        for (int c = 0; c < g.columns(); ++c) {
            // Building a picture goes pixel by pixel, so cells outside the update at both scales
            // are skipped, and one picture serves both scales.
            const bool touched = std::ranges::any_of(
                StripGeometry::SCALES, [&](int k) { return !g.cellPlace(k, {c, r}).intersect(view).isEmpty(); });
            if (!touched) continue;
            const kit::MaskedImage picture = cellPicture(source, {c, r}, look);
            for (const int k : StripGeometry::SCALES) {
                const gdi::Rect place = shown(g.cellPlace(k, {c, r}));
                drawScaled(dc, picture, {place.left, place.top}, k, update);
            }
        }
    }
    // Origin 32 with 16-pixel cells is column 2. The max only prevents a division by zero; without
    // a cell size the marks come out with no width.
    const gdi::Point open{source.editOrigin.x / std::max(source.cell.cx, 1),
                          source.editOrigin.y / std::max(source.cell.cy, 1)};
    for (const int k : StripGeometry::SCALES) {
        fillInside(dc, shown(g.openMark(k, open)), update, OPEN_MARK_COLOR);
        if (hovered) fillInside(dc, shown(g.hoverMark(k, *hovered)), update, HOVER_MARK_COLOR);
    }
}
