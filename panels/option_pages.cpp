/*
 * Maps a palette index to its options page, and a point in the client area to the item under it.
 * Nothing is kept between calls: positions are worked out afresh from the client size, inside a
 * 2-pixel border, which is why 4 comes off the width and height. The list, background and spray
 * hit tests take their measures from the layout helpers, so changing a helper moves the hit areas
 * too.
 */
#include "panels/option_pages.h"

#include "canvas/tool_sizes.h"
#include "image/editor_state.h"

namespace {

// Inclusive on both ends, as the pages test their items.
bool within(int v, int low, int high) { return low <= v && v <= high; }

}  // namespace

OptionPage pageOf(int optionsMode) {
    switch (optionsMode) {
    case 1: return OptionPage::ZoomFactors;
    case 4: return OptionPage::LeftSwatch;
    case 5: return OptionPage::EraserSizes;
    case 6:
    case 7: return OptionPage::BrushShapes;
    case 8:
    case 9:
    case 10:
    case 12:
    case 13:
    case 15:
    case 16: return OptionPage::LineWidths;
    case 11:
    case 14:
    case 17: return OptionPage::RightSwatch;
    case 18:
    case 19:
    case 20: return OptionPage::Background;
    case 21: return OptionPage::SpraySizes;
    default: return OptionPage::Blank;
    }
}

// rows must not be 0. The division drops the remainder: 5 rows in h = 68 are 12 high and end at y
// = 62, and listRowAt finds nothing below that.
int listRowHeight(int rows, int h) { return (h - 4) / rows; }

std::optional<int> listRowAt(int rows, int h, int y) {
    const int rh = listRowHeight(rows, h);
    for (int i = 0; i < rows; ++i) {
        if (within(y, 2 + i * rh, 2 + (i + 1) * rh)) return i;
    }
    return std::nullopt;
}

// Each row's scan stops at its first hit; a hit in a later row replaces
// one in an earlier row.
std::optional<int> brushShapeAt(int w, int h, int x, int y, const std::array<bool, 12>& exists) {
    const int cw = (w - 4) / BRUSH_COLUMNS, rh = (h - 4) / BRUSH_ROWS;
    std::optional<int> hit;
    for (int r = 0; r < BRUSH_ROWS; ++r) {
        if (!within(y, 2 + r * rh, 2 + (r + 1) * rh)) continue;
        for (int c = 0; c < BRUSH_COLUMNS; ++c) {
            const int k = r * BRUSH_COLUMNS + c;
            if (exists[std::size_t(k)] && within(x, 2 + c * cw, 2 + (c + 1) * cw)) {
                // No break leaves the outer loop, so a lower shape can still replace this hit; if
                // that shape does not exist, the upper one stands.
                hit = k;
                break;
            }
        }
    }
    return hit;
}

BackgroundLayout backgroundLayout(int w, int h) {
    const int a = (h - 4) / 2;
    // For w = 45 and h = 70 this gives a = 33, b = 5 and x0 = 5; backgroundAt then takes y from 7
    // to 30 as opaque and from 40 to 63 as transparent.
    return {a, (a - BACKGROUND_PICTURE_HEIGHT) / 2, (w - BACKGROUND_PICTURE_WIDTH) / 2};
}

std::optional<int> backgroundAt(int w, int h, int x, int y) {
    const BackgroundLayout l = backgroundLayout(w, h);
    if (!within(x, l.x0, l.x0 + BACKGROUND_PICTURE_WIDTH)) return std::nullopt;
    if (within(y, l.b + 2, l.b + 25)) return SELECTION_OPAQUE;
    if (within(y, l.a + l.b + 2, l.a + l.b + 25)) return SELECTION_TRANSPARENT;
    return std::nullopt;
}

// Takes the last size as the biggest, so SPRAY_SIZES must end with its largest entry.
int sprayCellSide() { return SPRAY_SIZES.back(); }

gdi::Point sprayCellCorner(int w, int h, int cell) {
    const int hw = (w - 4) / 2, hh = (h - 4) / 2, s = sprayCellSide();
    switch (cell) {
    case 0: return {(hw - s) / 2 + 2, (hh - s) / 2 + 2};
    case 1: return {hw + (hw - s) / 2 + 2, (hh - s) / 2 + 2};
    default: return {(2 * hw - s) / 2 + 2, hh + (hh - s) / 2 + 2};
    }
}

std::optional<int> sprayCellAt(int w, int h, int x, int y) {
    const int s = sprayCellSide();
    for (int i = 0; i < SPRAY_CELL_COUNT; ++i) {
        const gdi::Point c = sprayCellCorner(w, h, i);
        if (within(x, c.x, c.x + s) && within(y, c.y, c.y + s)) return i;
    }
    return std::nullopt;
}
