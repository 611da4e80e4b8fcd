#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "canvas/canvas_geometry.h"
#include "canvas/freehand.h"
#include "canvas/stamps.h"
#include "canvas/tool_geometry.h"
#include "canvas/tool_sizes.h"
#include "image/edit_image.h"
#include "image/mask_color.h"
#include "image/messages.h"
#include "platform/kit/core/window.h"

namespace {

// The one-pixel line from a to b, b included.
void pencilLine(gdi::DC dc, gdi::Point a, gdi::Point b, gdi::ColorRef color) {
    dc.pen = {gdi::PenStyle::Solid, 1, color};
    dc.moveTo(a.x, a.y);
    dc.lineTo(b.x, b.y);
    dc.setPixel(b.x, b.y, color);
}

// The stored value of the colour in b. A stroke draws one colour into the
// document and the edit surface, whose tables may be one object or two, so
// the nearest entry is looked for once per colour and table, not twice a
// move. Each answer is owned by the table it was found in, and a table
// that is gone cannot match it.
std::uint32_t pencilValue(const gdi::Bitmap& b, gdi::ColorRef color) {
    struct Answer {
        std::weak_ptr<const std::vector<gdi::RgbQuad>> table;
        gdi::ColorRef color = 0;
        std::uint32_t value = 0;
    };
    static std::array<Answer, 2> memo;
    static std::size_t next = 0;
    if (b.bitsPerPixel() > 8) return b.encode(color);
    const auto& table = b.colorTableObject();
    for (const Answer& a : memo)
        if (a.color == color && !a.table.owner_before(table) && !table.owner_before(a.table)) return a.value;
    Answer& a = memo[next++ % memo.size()];
    a = {table, color, b.encode(color)};
    return a.value;
}

// Sets the pixel to the colour; false when it showed that colour already
// (or lies outside).
bool paintPixel(gdi::Bitmap& b, int x, int y, gdi::ColorRef color) {
    if (!b.contains(x, y)) return false;
    const std::uint32_t value = pencilValue(b, color);
    if (b.getValue(x, y) == value) return false;
    b.setValue(x, y, value);
    return true;
}

// The stamps of one event: along the line from the stroke's last point, or
// the one where the pointer is.
std::vector<gdi::Point> stampsTo(gdi::Point at, std::optional<gdi::Point> from,
                                 const std::function<gdi::Point(gdi::Point)>& place) {
    if (!from) return {at};
    std::vector<gdi::Point> stamps = canvas::strokeStamps(*from, at, place);
    if (stamps.empty()) stamps.push_back(at);
    return stamps;
}

// Everything the stamps touched goes into the document in one record when
// they commit; the last stamp's box is the preview to take back later.
void finishStamps(const ToolContext& tools, const gdi::DC& dc, bool commit, const gdi::Rect& lastStamp,
                  gdi::Point at) {
    if (commit) tools.commitStamp(dc.touched());
    else keepMaskInPreview(tools.state, *tools.image.bitmap(), lastStamp);
    tools.state.previewRect = lastStamp;
    tools.showChange(lastStamp.unite(dc.touched()), at);
}

}  // namespace

namespace freehand {

// A point next to the previous one is one pixel record; a farther one joins
// the previous point with a line recorded as one region, so a slow stroke
// is recorded pixel by pixel and a fast one segment by segment. A pixel
// that has the colour already is recorded all the same but repaints
// nothing: on a magnified canvas most moves stay on the pixel they were on.
void pencilTo(const ToolContext& tools, gdi::Point p, gdi::ColorRef color) {
    EditorState& s = tools.state;
    if (!tools.canDraw()) return;
    const Extent e = s.editSize();
    const int x = std::clamp(p.x, 0, e.cx - 1);
    const int y = std::clamp(p.y, 0, e.cy - 1);
    gdi::Bitmap& doc = *tools.image.bitmap();
    const gdi::Point origin{s.editOriginX, s.editOriginY};
    const gdi::Point last = s.lastStrokePoint;
    EditStep step = tools.editStep();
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
    tools.host.scrollToShow({x, y});
}

// The eraser is a square in the right button's colour with its top-left
// corner at the pointer, kept inside the edit area.
void eraserAt(const ToolContext& tools, gdi::Point p, bool commit, std::optional<gdi::Point> from) {
    EditorState& s = tools.state;
    if (!tools.canDraw()) return;
    const Extent e = s.editSize();
    const int side = sizeAt(ERASER_SIZES, s.eraserSizeIndex);
    const auto place = [&](gdi::Point q) {
        return gdi::Point{canvas::eraserEdge(q.x, side, e.cx), canvas::eraserEdge(q.y, side, e.cy)};
    };
    gdi::DC dc(s.editBitmap.get());
    dc.pen = {gdi::PenStyle::Solid, 1, s.rightColor};
    dc.brush = gdi::Brush::solid(s.rightColor);
    const gdi::Point at = place(p);
    for (gdi::Point q : stampsTo(at, from, place)) dc.rectangle({q.x, q.y, q.x + side, q.y + side});
    finishStamps(tools, dc, commit, {at.x, at.y, at.x + side, at.y + side}, at);
}

void brushAt(const ToolContext& tools, gdi::Point p, gdi::ColorRef color, bool commit,
             std::optional<gdi::Point> from) {
    EditorState& s = tools.state;
    const int shape = s.brushShapeIndex;
    if (shape < 0 || shape >= BRUSH_SHAPE_COUNT || !s.brushShapes[std::size_t(shape)]) return;
    if (!tools.canDraw()) return;
    const Extent e = s.editSize();
    const auto place = [&](gdi::Point q) {
        return gdi::Point{std::clamp(q.x, 0, e.cx - 1), std::clamp(q.y, 0, e.cy - 1)};
    };
    const int half = BRUSH_SIZES[std::size_t(shape)] / 2;
    gdi::DC dc(s.editBitmap.get());
    const gdi::Point at = place(p);
    for (gdi::Point q : stampsTo(at, from, place)) canvas::brushStamp(dc, shape, q.x, q.y, color);
    finishStamps(tools, dc, commit, {at.x - half - 1, at.y - half - 1, at.x + half + 1, at.y + half + 1}, at);
}

// The whole edit area is recorded first. The fill runs in the document,
// bounded by the edit area, so in library mode it stops at the pictogram's
// border even where the neighbour has the seed's colour. A seed outside
// the edit area fills nothing.
void fillAt(const ToolContext& tools, gdi::Point seed, gdi::ColorRef color) {
    const EditorState& s = tools.state;
    if (!tools.canDraw()) return;
    EditStep step = tools.editStep();
    if (!step.openRect(tools.editArea())) return;
    const gdi::Rect area = step.documentRect();
    gdi::DC dc(tools.image.bitmap());
    dc.clip = area;
    dc.brush = gdi::Brush::solid(color);
    dc.floodFill(seed.x + s.editOriginX, seed.y + s.editOriginY);
    tools.documentToEdit(area);
    step.commit(EditStep::Join::Alone);
}

void pickColorAt(const ToolContext& tools, gdi::Point p, bool forRightButton) {
    const EditorState& s = tools.state;
    const gdi::Bitmap* doc = tools.image.bitmap();
    if (!doc || !tools.editArea().contains(p) || !kit::isWindow(s.frameWindow)) return;
    const gdi::ColorRef c = doc->getPixel(p.x + s.editOriginX, p.y + s.editOriginY);
    kit::postMessage(s.frameWindow, forRightButton ? UM_PICK_RIGHT_COLOR : UM_PICK_LEFT_COLOR, 0, c);
}

}  // namespace freehand
