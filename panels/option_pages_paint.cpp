// Painting of the tool options pages. The chosen item of each page sits on
// HIGHLIGHT_COLOR and is drawn in white, the others in black.

#include <string>

#include "canvas/spray_pattern.h"
#include "canvas/tool_sizes.h"
#include "image/editor_state.h"
#include "panels/option_pages.h"

namespace {

void fill(gdi::DC& dc, const gdi::Rect& box, gdi::ColorRef c) { dc.fillRect(box, gdi::Brush::solid(c)); }

gdi::ColorRef inkOf(bool chosen) { return chosen ? gdi::WHITE : gdi::BLACK; }

// The band of a chosen list row across the whole width.
void markRow(gdi::DC& dc, int w, int top, int rh) { fill(dc, {0, top, w, top + rh}, HIGHLIGHT_COLOR); }

// " 1x", " 4x", " 8x", "10x".
std::string zoomLabel(int row) {
    const int v = row == 0 ? 1 : ZOOM_TABLE[std::size_t(row)] + 2;
    std::string label = std::to_string(v) + "x";
    if (v < 10) label.insert(0, 1, ' ');
    return label;
}

// Labels on the left, samples of one image pixel's size centred on one
// vertical line to their right.
void paintZoomFactors(gdi::DC& dc, int w, int h, const gdi::Font* font) {
    dc.font = font;
    dc.bkMode = gdi::BkMode::Transparent;
    const gdi::Point text = dc.textExtent("00x");
    // A factor past the page's rows highlights none of them.
    const int rh = listRowHeight(ZOOM_PAGE_ROWS, h), biggest = ZOOM_TABLE[ZOOM_PAGE_ROWS - 1];
    for (int i = 0; i < ZOOM_PAGE_ROWS; ++i) {
        const int top = 2 + i * rh;
        const bool chosen = i == editorState.zoomIndex;
        if (chosen) markRow(dc, w, top, rh);
        dc.textColor = inkOf(chosen);
        dc.textOut(5, top + (rh - text.y) / 2, zoomLabel(i));
        if (i == 0) {
            dc.setPixel(text.x + 11 + (biggest - 1) / 2, top + (rh - 1) / 2, inkOf(chosen));
            continue;
        }
        const int s = ZOOM_TABLE[std::size_t(i)];
        const int x = text.x + 10 + (biggest - s) / 2, y = top + (rh - s) / 2;
        fill(dc, {x, y, x + s, y + s}, inkOf(chosen));
    }
}

void paintEraserSizes(gdi::DC& dc, int w, int h) {
    const int rh = listRowHeight(4, h), m = ERASER_SIZES.back();
    for (int i = 0; i < 4; ++i) {
        const int top = 2 + i * rh, s = ERASER_SIZES[std::size_t(i)];
        const bool chosen = i == editorState.eraserSizeIndex;
        if (chosen) markRow(dc, w, top, rh);
        const int x = (w - m) / 2 + (m - s) / 2, y = top + (rh - s) / 2;
        fill(dc, {x, y, x + s, y + s}, inkOf(chosen));
    }
}

void paintLineWidths(gdi::DC& dc, int w, int h) {
    const int rh = listRowHeight(5, h);
    for (int i = 0; i < 5; ++i) {
        const int top = 2 + i * rh, t = LINE_WIDTHS[std::size_t(i)];
        const bool chosen = i == editorState.lineWidthIndex;
        if (chosen) markRow(dc, w, top, rh);
        const int y = top + (rh - t) / 2;
        fill(dc, {4, y, w - 4, y + t}, inkOf(chosen));
    }
}

// A shape's picture is black on white: AND leaves its black pixels on the
// background; on the highlight they are then turned white.
void paintBrushShapes(gdi::DC& dc, int w, int h) {
    const int cw = (w - 4) / BRUSH_COLUMNS, rh = (h - 4) / BRUSH_ROWS;
    for (int k = 0; k < BRUSH_SHAPE_COUNT; ++k) {
        gdi::Bitmap* shape = editorState.brushShapes[std::size_t(k)].get();
        if (!shape) continue;
        const int cx = (k % BRUSH_COLUMNS) * cw, cy = (k / BRUSH_COLUMNS) * rh;
        const int size = BRUSH_SIZES[std::size_t(k)];
        const int x = cx + (cw - size) / 2 + 2, y = cy + (rh - size) / 2 + 2;
        const gdi::DC picture(shape);
        const bool chosen = k == editorState.brushShapeIndex;
        if (chosen) {
            const int hx = cx + (cw - 8) / 2, hy = cy + (rh - 8) / 2;
            fill(dc, {hx, hy, hx + 12, hy + 12}, HIGHLIGHT_COLOR);
        }
        dc.bitBlt(x, y, shape->width(), shape->height(), picture, 0, 0, gdi::Rop::SrcAnd);
        if (chosen) {
            dc.brush = gdi::Brush::solid(gdi::WHITE);
            dc.bitBlt(x, y, shape->width(), shape->height(), picture, 0, 0, gdi::Rop::MaskFillBrush);
        }
    }
}

// The mask cuts the picture's shape out of the screen, the picture fills it.
void drawThroughMask(gdi::DC& dc, int x, int y, gdi::Bitmap* picture, gdi::Bitmap* mask) {
    if (!picture || !mask) return;
    const int pw = BACKGROUND_PICTURE_WIDTH, ph = BACKGROUND_PICTURE_HEIGHT;
    dc.bitBlt(x, y, pw, ph, gdi::DC(mask), 0, 0, gdi::Rop::SrcAnd);
    dc.bitBlt(x, y, pw, ph, gdi::DC(picture), 0, 0, gdi::Rop::SrcPaint);
}

void paintBackground(gdi::DC& dc, int w, int h, const PageArt& art) {
    const BackgroundLayout l = backgroundLayout(w, h);
    const int t = editorState.selectionBackground == SELECTION_OPAQUE ? l.b : l.a + l.b;
    fill(dc, {l.x0 - 2, t, l.x0 + 39, t + 27}, HIGHLIGHT_COLOR);
    drawThroughMask(dc, l.x0, l.b + 2, art.opaque, art.opaqueMask);
    drawThroughMask(dc, l.x0, l.a + l.b + 2, art.transparent, art.transparentMask);
}

// Samples of each size as the spray paints them: the pattern changes with
// each calendar second.
void paintSpraySizes(gdi::DC& dc, int w, int h) {
    const int s = sprayCellSide();
    for (int i = 0; i < SPRAY_CELL_COUNT; ++i) {
        const gdi::Point c = sprayCellCorner(w, h, i);
        const bool chosen = i == editorState.spraySizeIndex;
        if (chosen) fill(dc, {c.x, c.y, c.x + s, c.y + s}, HIGHLIGHT_COLOR);
        sprayDab(dc, c.x + s / 2, c.y + s / 2, SPRAY_SIZES[std::size_t(i)] / 2, inkOf(chosen));
    }
}

}  // namespace

void paintOptionPage(gdi::DC& dc, OptionPage page, int w, int h, const PageArt& art) {
    switch (page) {
    case OptionPage::Blank: break;
    case OptionPage::ZoomFactors: paintZoomFactors(dc, w, h, art.font); break;
    case OptionPage::LeftSwatch: fill(dc, {0, 0, w, h}, editorState.leftColor); break;
    case OptionPage::RightSwatch: fill(dc, {0, 0, w, h}, editorState.rightColor); break;
    case OptionPage::EraserSizes: paintEraserSizes(dc, w, h); break;
    case OptionPage::BrushShapes: paintBrushShapes(dc, w, h); break;
    case OptionPage::LineWidths: paintLineWidths(dc, w, h); break;
    case OptionPage::Background: paintBackground(dc, w, h, art); break;
    case OptionPage::SpraySizes: paintSpraySizes(dc, w, h); break;
    }
}
