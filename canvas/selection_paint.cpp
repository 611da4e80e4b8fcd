/*
 * Paints the selection on top of the image: a finished free-form outline first, then the marquee,
 * so that the marquee lies over the outline. It reads the editor state and changes nothing but the
 * DC, whose mix mode each helper sets for itself.
 */
#include "canvas/selection_paint.h"

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_paint.h"
#include "canvas/selection_geometry.h"
#include "canvas/tool_values.h"
#include "platform/gdi/line.h"

namespace canvas {

namespace {

// Every pixel of each segment (its end excluded) and of the closing one,
// as a magnified pixel: inverted when magnified, set black at 1:1.
void drawClosedLasso(gdi::DC& dc, const EditorState& s) {
    const std::vector<gdi::Point>& points = s.lassoPoints;
    const int p = s.pixelPitch();
    const bool magnified = s.zoomIndex > 0;
    dc.mix = gdi::MixMode::NotXorPen;
    const gdi::Brush black = gdi::Brush::solid(gdi::BLACK);
    const auto plot = [&](int x, int y) {
        const gdi::Point c = imageToCanvas({x, y}, p);
        if (magnified) dc.fillRect({c.x, c.y, c.x + p, c.y + p}, black);
        else dc.setPixel(c.x, c.y, gdi::BLACK);
    };
    // The modulo joins the last point back to the first. As each segment leaves out its end, a
    // shared corner is plotted once; inverting it twice would undo it.
    for (std::size_t i = 0; i < points.size(); ++i)
        gdi::walkLine(points[i], points[(i + 1) % points.size()], plot);
    dc.mix = gdi::MixMode::CopyPen;
}

void drawMarquee(gdi::DC& dc, const EditorState& s) {
    const int p = s.pixelPitch();
    const Marquee m = selectionMarquee(s.selectionRect, p, selectionBand(s.zoomIndex, p));
    dc.mix = gdi::MixMode::CopyPen;
    dc.textColor = gdi::BLACK;
    dc.bkColor = gdi::WHITE;
    const gdi::Brush pattern = gdi::Brush::patterned(FRAME_PATTERN);
    for (const gdi::Rect& band : m.bands) dc.fillRect(band, pattern);
    dc.pen = {gdi::PenStyle::Solid, 1, HANDLE_COLOR};
    dc.brush = gdi::Brush::solid(HANDLE_COLOR);
    // The handles come after the bands because they lie on them and would be covered otherwise.
    for (const gdi::Rect& handle : m.handles) dc.rectangle(handle);
}

}  // namespace

void drawSelectionOverlay(gdi::DC& dc, const EditorState& s) {
    if (!s.selectionActive || s.currentTool == ToolMoveSelection) return;
    if (s.currentTool == ToolSelectFree && !s.lassoPoints.empty() && !s.markingInProgress)
        drawClosedLasso(dc, s);
    drawMarquee(dc, s);
}

}  // namespace canvas
