// A commit copies only the figure's rectangle into the document, so that it
// holds the final figure alone. The edit surface is the open pictogram in
// library mode, so no figure reaches a neighbour. Only the pixels that
// changed on the edit surface are repainted.

#include <algorithm>
#include <functional>
#include <vector>
#include <initializer_list>

#include "canvas/canvas_geometry.h"
#include "canvas/shape_tools.h"
#include "canvas/stamps.h"
#include "canvas/tool_sizes.h"
#include "image/mask_color.h"

namespace {

gdi::Point clampToEdit(const EditorState& s, int x, int y) {
    const Extent e = s.editSize();
    return {std::clamp(x, 0, e.cx - 1), std::clamp(y, 0, e.cy - 1)};
}

int penWidthOf(const EditorState& s) { return sizeAt(LINE_WIDTHS, s.lineWidthIndex); }

// The smallest box with all the points inside it, right and bottom
// included (so not a gdi::Rect's exclusive edges: one point is a box).
gdi::Rect boxOf(std::initializer_list<gdi::Point> points) {
    const gdi::Point first = *points.begin();
    gdi::Rect r{first.x, first.y, first.x, first.y};
    for (const gdi::Point p : points)
        r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y)};
    return r;
}

// Pen and brush of a closed figure. B is the colour of the button that
// draws, O the other button's:
//   filled    pen 1 of B, brush B
//   outlined  pen w of O, brush B
//   empty     pen w of B, no brush
void setFigureInk(gdi::DC& dc, const EditorState& s, bool useRightButton) {
    const gdi::ColorRef b = useRightButton ? s.rightColor : s.leftColor;
    const gdi::ColorRef o = useRightButton ? s.leftColor : s.rightColor;
    const int w = penWidthOf(s);
    if (s.shapeFilled) {
        dc.pen = {gdi::PenStyle::Solid, 1, b};
        dc.brush = gdi::Brush::solid(b);
    } else if (s.shapeOutlined) {
        dc.pen = {gdi::PenStyle::Solid, w, o};
        dc.brush = gdi::Brush::solid(b);
    } else {
        dc.pen = {gdi::PenStyle::Solid, w, b};
        dc.brush = gdi::Brush::hollow();
    }
}

// A band of preview rows: the three copies of it (the surface, its note and
// the document) stay in the second cache level, and each band costs the
// figure set-up (its inks) once.
constexpr int ROW_BAND_BYTES = 96 * 1024;

// A preview's rounded corner for a figure `extent` pixels across (its
// inclusive right minus left): half the figure below 12, else 6. A commit
// always has 6.
constexpr int COMMITTED_CORNER = 6;
int previewCorner(int extent) { return extent < 12 ? extent / 2 + 1 : COMMITTED_CORNER; }

// The curve's rectangle in stages 2 and 3: r grown toward the pointer p by
// 8 on the side p lies beyond. That alone can miss the curve: a pointer on
// r's excluded edge, or a wide pen bent toward a pointer just inside, draws
// past it, and what lies outside would stay on the edit surface and never
// reach the document. So the box of the control polygon grown by the pen,
// which holds every pixel of the curve, is taken in too.
gdi::Rect curveReach(gdi::Rect r, gdi::Point p, const gdi::Rect& controlBox) {
    if (p.x < r.left) r.left = p.x - 8;
    else if (p.x > r.right) r.right = p.x + 8;
    if (p.y < r.top) r.top = p.y - 8;
    else if (p.y > r.bottom) r.bottom = p.y + 8;
    return r.unite(controlBox);
}

}  // namespace

// While no line is being drawn, the stamp follows the pointer. During the
// drag the stamp goes down at every point the line walker gives from the
// anchor to the pointer and once more at the pointer, so that the dot
// brush draws a one-pixel line with both ends.
void ShapeTools::lineAt(gdi::Point pointer, gdi::ColorRef color, bool commit) {
    EditorState& s = tools_.state;
    const int shape = s.brushShapeIndex;
    if (shape < 0 || shape >= BRUSH_SHAPE_COUNT || !s.brushShapes[std::size_t(shape)]) return;
    if (!tools_.canDraw()) return;
    const gdi::Point p = clampToEdit(s, pointer.x, pointer.y);
    const bool hovering = s.toolStage == 0;
    // The largest stamp reaches 4 pixels from its point; one more for the
    // pixels' edges.
    const gdi::Rect r = hovering ? boxOf({p}).grown(BRUSH_SIZES[std::size_t(shape)] / 2 + 1)
                                 : boxOf({s.anchorPoint, p}).grown(5);
    takePreviewOff(r);
    gdi::DC dc(s.editBitmap.get());
    if (!hovering)
        gdi::walkLine(s.anchorPoint, p, [&](int i, int j) { canvas::brushStamp(dc, shape, i, j, color); });
    canvas::brushStamp(dc, shape, p.x, p.y, color);
    s.previewRect = r;
    if (commit) tools_.commitStamp(r);
    showChange(p, !hovering);
}

// The curve in its stages (toolStage): 0 a w by w square at the pointer;
// 1 the chord being dragged; 2 the curve with both control points at the
// pointer; 3 the first control point kept and the second at the pointer.
// The end point is curvePoints[2], fixed at the first release. In stages 2
// and 3 the pointer is not clamped: the curve may leave the edit area.
void ShapeTools::curveAt(gdi::Point pointer, gdi::ColorRef color, bool commit) {
    EditorState& s = tools_.state;
    if (!tools_.canDraw()) return;
    const int w = penWidthOf(s), stage = s.toolStage;
    const gdi::Point p = stage < 2 ? clampToEdit(s, pointer.x, pointer.y) : pointer;
    const gdi::Point a = s.anchorPoint;
    auto& c = s.curvePoints;
    if (stage >= 2) {
        if (stage == 2) c[0] = p;
        c[1] = p;
    }
    gdi::Rect r;
    if (stage == 0) r = {p.x, p.y, p.x + w, p.y + w};
    else if (stage == 1) r = boxOf({a, p}).grown(w);
    else r = curveReach(stage == 2 ? boxOf({a, c[2]}).grown(w + 1) : boxOf({a, c[2], c[0]}).grown(w), p,
                        boxOf({a, c[0], c[1], c[2]}).grown(w + 1));
    takePreviewOff(r);
    gdi::DC dc(s.editBitmap.get());
    dc.pen = {gdi::PenStyle::Solid, w, color};
    if (stage == 0) {
        dc.pen.width = 1;
        dc.brush = gdi::Brush::solid(color);
        dc.rectangle(r);
    } else if (stage == 1) {
        dc.moveTo(a.x, a.y);
        dc.lineTo(p.x, p.y);
        dc.setPixel(p.x, p.y, color);
    } else {
        dc.moveTo(a.x, a.y);
        dc.polyBezierTo(c);
        dc.setPixel(c[2].x, c[2].y, color);
    }
    s.previewRect = r;
    if (commit) tools_.commitStamp(r);
    showChange(p, true);
}

void ShapeTools::rectangleAt(gdi::Point p, bool useRightButton, bool commit) {
    const gdi::Figure::Kind kind = tools_.state.shapeRounded ? gdi::Figure::RoundRect : gdi::Figure::Rectangle;
    closedFigureAt(kind, p, useRightButton, commit);
}

void ShapeTools::ellipseAt(gdi::Point p, bool useRightButton, bool commit) {
    closedFigureAt(gdi::Figure::Ellipse, p, useRightButton, commit);
}

// The figure fills the box of the anchor and the pointer, both inclusive,
// whichever way the drag went. A wide pen puts half its width outside the
// box, so the recorded rectangle is the box grown by w / 2 (also for the
// filled style, whose pen is 1).
void ShapeTools::closedFigureAt(gdi::Figure::Kind kind, gdi::Point pointer, bool useRightButton, bool commit) {
    EditorState& s = tools_.state;
    if (!tools_.canDraw()) return;
    const gdi::Point p = clampToEdit(s, pointer.x, pointer.y);
    const gdi::Rect r = boxOf({s.anchorPoint, p});
    const gdi::Rect box{r.left, r.top, r.right + 1, r.bottom + 1};
    const gdi::Rect reach = box.grown(penWidthOf(s) / 2);
    const auto draw = [&](gdi::DC& dc) {
        setFigureInk(dc, s, useRightButton);
        switch (kind) {
        case gdi::Figure::Ellipse: dc.ellipse(box); break;
        case gdi::Figure::RoundRect:
            if (commit) dc.roundRect(box, COMMITTED_CORNER, COMMITTED_CORNER);
            else dc.roundRect(box, previewCorner(r.right - r.left), previewCorner(r.bottom - r.top));
            break;
        default: dc.rectangle(box); break;
        }
    };
    if (!commit) {
        const std::vector<gdi::Rect> bands = redrawInRowBands(reach, draw);
        s.previewRect = reach;
        tools_.host.showBands(bands, p, true);
        return;
    }
    takePreviewOff(reach);
    gdi::DC dc(s.editBitmap.get());
    draw(dc);
    s.previewRect = reach;
    tools_.commitStamp(reach);
    showChange(p, false);
}

// Noting the surface, taking the old preview off, drawing and comparing each
// pass over the whole figure, which for a large one (a filled rectangle
// across the view) goes out to memory four times; a band of rows at a time
// they work on rows still in the cache. A figure's rows are drawn alike
// whichever rows the clip lets through.
std::vector<gdi::Rect> ShapeTools::redrawInRowBands(const gdi::Rect& next,
                                                    const std::function<void(gdi::DC&)>& draw) {
    EditorState& s = tools_.state;
    const gdi::Rect old = canvas::normalizeRect(s.previewRect);
    const bool hadPreview = s.previewRect != gdi::Rect{};
    const gdi::Rect area = old.unite(next).intersect(tools_.editArea());
    const int rows = std::max(1, ROW_BAND_BYTES / std::max(1, area.width() * s.editBitmap->bitsPerPixel() / 8));
    canvas::BandJoiner bands;
    for (int y = area.top; y < area.bottom; y += rows) {
        const gdi::Rect slab{area.left, y, area.right, std::min(y + rows, area.bottom)};
        before_.take(*s.editBitmap, slab);
        if (hadPreview) tools_.documentToEdit(old.intersect(slab).offset(s.editOriginX, s.editOriginY));
        gdi::DC dc(s.editBitmap.get());
        dc.clip = slab;
        draw(dc);
        keepMaskInPreview(s, *tools_.image.bitmap(), next.intersect(slab));
        before_.addChangedRows(*s.editBitmap, bands);
    }
    s.previewRect = {};
    return bands.finish();
}

void ShapeTools::takePreviewOff(const gdi::Rect& next) {
    EditorState& s = tools_.state;
    const gdi::Rect old = s.previewRect;
    before_.take(*s.editBitmap, canvas::normalizeRect(old).unite(next).intersect(tools_.editArea()));
    if (old != gdi::Rect{}) tools_.documentToEdit(old.offset(s.editOriginX, s.editOriginY));
    s.previewRect = {};
}

void ShapeTools::showChange(gdi::Point pointer, bool scroll) {
    keepMaskInPreview(tools_.state, *tools_.image.bitmap(), tools_.state.previewRect);
    tools_.host.showBands(before_.changedBands(*tools_.state.editBitmap), pointer, scroll);
}
