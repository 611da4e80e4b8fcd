/*
 * Decides which tool a selection belongs to and from that whether it needs a mask, builds the
 * mask, and draws the floating pixels through it. During a move or stretch currentTool names the
 * gesture, so the tests on the tool go through selectionTool.
 */
#include "canvas/selection_pixels.h"

#include <vector>

#include "canvas/text_layout.h"
#include "canvas/tool_values.h"
#include "platform/gdi/color_key.h"
#include "platform/gdi/dc.h"

namespace canvas {

namespace {

bool transparentBackground(const EditorState& s) {
    return s.selectionBackground == SELECTION_TRANSPARENT;
}

void fillMask(gdi::Bitmap& mask, gdi::ColorRef c) {
    gdi::DC(&mask).fillRect({0, 0, mask.width(), mask.height()}, gdi::Brush::solid(c));
}

// The inside of the free-form outline and the outline itself, black.
void fillLasso(gdi::Bitmap& mask, const EditorState& s) {
    std::vector<gdi::Point> points;
    points.reserve(s.lassoPoints.size());
    // The mask starts at the selection's corner, so with left 10 an outline point at x 13 goes to
    // 3.
    for (const gdi::Point& p : s.lassoPoints)
        points.push_back({p.x - s.selectionRect.left, p.y - s.selectionRect.top});
    gdi::DC dc(&mask);
    dc.pen = {gdi::PenStyle::Solid, 1, gdi::BLACK};
    dc.brush = gdi::Brush::solid(gdi::BLACK);
    dc.polygon(points);
}

}  // namespace

int selectionTool(const EditorState& s) {
    const bool dragging = s.currentTool == ToolMoveSelection || s.currentTool == ToolStretchSelection;
    return dragging ? s.previousTool : s.currentTool;
}

bool selectionUsesMask(const EditorState& s) {
    const int tool = selectionTool(s);
    return tool != ToolText && (transparentBackground(s) || tool == ToolSelectFree);
}

gdi::BitmapPtr buildMask(int w, int h, const EditorState& s) {
    gdi::BitmapPtr mask = gdi::Bitmap::createMonochrome(w, h);
    if (!mask) return nullptr;
    const bool transparent = transparentBackground(s);
    // A free-form selection without an outline is filled like a rectangular one.
    if (selectionTool(s) == ToolSelectFree && !s.lassoPoints.empty()) {
        fillMask(*mask, gdi::WHITE);
        fillLasso(*mask, s);
    } else {
        // A transparent selection starts all black, so that keying only has to take pixels away.
        fillMask(*mask, transparent ? gdi::BLACK : gdi::WHITE);
    }
    // Keying comes last, because the fills above would overwrite it.
    if (transparent && s.selectionBitmap) gdi::keyOutColor(*mask, *s.selectionBitmap, s.rightColor);
    return mask;
}

// The text tool's box draws itself: a transparent one renders its text over
// what lies under rect.
void drawFloating(gdi::Bitmap& target, const gdi::Rect& rect, const EditorState& s) {
    if (!s.selectionBitmap) return;
    if (selectionTool(s) == ToolText) return drawTextBox(target, rect, *s.selectionBitmap);
    gdi::DC dst(&target);
    const gdi::DC src(s.selectionBitmap.get());
    // When no mask has been built, the whole rectangle is copied, even for a selection that would
    // use one.
    if (selectionUsesMask(s) && s.selectionMask) {
        dst.maskedBlt(rect.left, rect.top, rect.width(), rect.height(), src, 0, 0,
                      gdi::DC(s.selectionMask.get()), 0, 0);
    } else {
        dst.bitBlt(rect.left, rect.top, rect.width(), rect.height(), src, 0, 0);
    }
}

}  // namespace canvas
