// The freehand tools that paint where the pointer is: pencil, eraser,
// brush, flood fill and colour picker. Each takes image coordinates of the
// edit area; the document pixel is the same point plus the edit origin.

#include <algorithm>
#include <cstdlib>

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_view.h"
#include "canvas/stamps.h"
#include "canvas/tool_geometry.h"
#include "canvas/tool_sizes.h"
#include "image/edit_image.h"
#include "image/messages.h"

namespace {

// The one-pixel line from a to b, b included.
void pencilLine(gdi::DC dc, gdi::Point a, gdi::Point b, gdi::ColorRef color) {
    dc.pen = {gdi::PenStyle::Solid, 1, color};
    dc.moveTo(a.x, a.y);
    dc.lineTo(b.x, b.y);
    dc.setPixel(b.x, b.y, color);
}

// Sets the pixel to the colour; false when it showed that colour already
// (or lies outside).
bool paintPixel(gdi::Bitmap& b, int x, int y, gdi::ColorRef color) {
    if (!b.contains(x, y)) return false;
    const std::uint32_t value = b.encode(color);
    if (b.getValue(x, y) == value) return false;
    b.setValue(x, y, value);
    return true;
}

bool canDraw(const EditorState& s) {
    const Extent e = s.editSize();
    return s.editBitmap && editImage.bitmap() && e.cx > 0 && e.cy > 0;
}

}  // namespace

// A point next to the previous one is one pixel record; a farther one joins
// the previous point with a line recorded as one region, so a slow stroke
// is recorded pixel by pixel and a fast one segment by segment. A pixel
// that has the colour already is recorded all the same but repaints
// nothing: on a magnified canvas most moves stay on the pixel they were on.
void CanvasView::pencilTo(int x, int y, gdi::ColorRef color) {
    EditorState& s = editorState;
    if (!canDraw(s)) return;
    const Extent e = s.editSize();
    x = std::clamp(x, 0, e.cx - 1);
    y = std::clamp(y, 0, e.cy - 1);
    gdi::Bitmap& doc = *editImage.bitmap();
    const gdi::Point origin{s.editOriginX, s.editOriginY};
    const gdi::Point last = s.lastStrokePoint;
    EditStep step = editStep();
    gdi::Rect changed{x, y, x + 1, y + 1};
    if (std::abs(x - last.x) <= 1 && std::abs(y - last.y) <= 1) {
        if (!step.openPixel({x, y})) return;
        const bool inDocument = paintPixel(doc, x + origin.x, y + origin.y, color);
        const bool inEdit = paintPixel(*s.editBitmap, x, y, color);
        if (!inDocument && !inEdit) changed = {};
    } else {
        const gdi::Point from{std::clamp(last.x, 0, e.cx - 1), std::clamp(last.y, 0, e.cy - 1)};
        changed = canvas::normalizeRect({from.x, from.y, x, y});
        ++changed.right;
        ++changed.bottom;
        if (!step.openRect(changed)) return;
        pencilLine(gdi::DC(s.editBitmap.get()), from, {x, y}, color);
        gdi::DC docDC(&doc);
        docDC.viewportOrigin = origin;
        pencilLine(docDC, from, {x, y}, color);
    }
    step.commit(EditStep::Join::Stroke, changed);
    if (autoScroll(x, y)) kit::invalidateRect(hwnd(), std::nullopt, true);
}

// The eraser is a square in the right button's colour with its top-left
// corner at the pointer, kept inside the edit area.
void CanvasView::eraserAt(int x, int y, bool commit, std::optional<gdi::Point> from) {
    EditorState& s = editorState;
    if (!canDraw(s)) return;
    const Extent e = s.editSize();
    const int side = sizeAt(ERASER_SIZES, s.eraserSizeIndex);
    const auto place = [&](gdi::Point p) {
        return gdi::Point{canvas::eraserEdge(p.x, side, e.cx), canvas::eraserEdge(p.y, side, e.cy)};
    };
    gdi::DC dc(s.editBitmap.get());
    dc.pen = {gdi::PenStyle::Solid, 1, s.rightColor};
    dc.brush = gdi::Brush::solid(s.rightColor);
    const gdi::Point at = place({x, y});
    for (gdi::Point q : stampsTo(at, from, place)) dc.rectangle({q.x, q.y, q.x + side, q.y + side});
    finishStamps(dc, commit, {at.x, at.y, at.x + side, at.y + side}, at);
}

void CanvasView::brushAt(int x, int y, gdi::ColorRef color, bool commit, std::optional<gdi::Point> from) {
    EditorState& s = editorState;
    const int shape = s.brushShapeIndex;
    if (shape < 0 || shape >= BRUSH_SHAPE_COUNT || !s.brushShapes[std::size_t(shape)]) return;
    if (!canDraw(s)) return;
    const Extent e = s.editSize();
    const auto place = [&](gdi::Point p) {
        return gdi::Point{std::clamp(p.x, 0, e.cx - 1), std::clamp(p.y, 0, e.cy - 1)};
    };
    const int half = BRUSH_SIZES[std::size_t(shape)] / 2;
    gdi::DC dc(s.editBitmap.get());
    const gdi::Point at = place({x, y});
    for (gdi::Point q : stampsTo(at, from, place)) canvas::brushStamp(dc, shape, q.x, q.y, color);
    finishStamps(dc, commit, {at.x - half - 1, at.y - half - 1, at.x + half + 1, at.y + half + 1}, at);
}

// The stamps of one event: along the line from the stroke's last point, or
// the one where the pointer is.
std::vector<gdi::Point> CanvasView::stampsTo(gdi::Point at, std::optional<gdi::Point> from,
                                             const std::function<gdi::Point(gdi::Point)>& place) {
    if (!from) return {at};
    std::vector<gdi::Point> stamps = canvas::strokeStamps(*from, at, place);
    if (stamps.empty()) stamps.push_back(at);
    return stamps;
}

// Everything the stamps touched goes into the document in one record when
// they commit; the last stamp's box is the preview to take back later.
void CanvasView::finishStamps(const gdi::DC& dc, bool commit, const gdi::Rect& lastStamp, gdi::Point at) {
    if (commit) commitStamp(dc.touched());
    editorState.previewRect = lastStamp;
    refreshAfterDrawing(lastStamp.unite(dc.touched()), at);
}

// The whole edit area is recorded first. The fill runs in the document,
// bounded by the edit area, so in library mode it stops at the pictogram's
// border even where the neighbour has the seed's colour. A seed outside
// the edit area fills nothing.
void CanvasView::fillAt(int x, int y, gdi::ColorRef color) {
    EditorState& s = editorState;
    if (!canDraw(s)) return;
    EditStep step = editStep();
    if (!step.openRect(editArea())) return;
    const gdi::Rect area = step.documentRect();
    gdi::DC dc(editImage.bitmap());
    dc.clip = area;
    dc.brush = gdi::Brush::solid(color);
    dc.floodFill(x + s.editOriginX, y + s.editOriginY);
    documentToEdit(area);
    step.commit(EditStep::Join::Alone);
}

void CanvasView::pickColorAt(int x, int y, bool forRightButton) {
    const EditorState& s = editorState;
    const gdi::Bitmap* doc = editImage.bitmap();
    if (!doc || !editArea().contains({x, y}) || !kit::isWindow(s.frameWindow)) return;
    const gdi::ColorRef c = doc->getPixel(x + s.editOriginX, y + s.editOriginY);
    kit::postMessage(s.frameWindow, forRightButton ? UM_PICK_RIGHT_COLOR : UM_PICK_LEFT_COLOR, 0, c);
}
