/*
 * Turns closed figures into horizontal runs, row by row from the top, and hands them to callbacks.
 * figureRow gives a figure's extent on one row; figureSpans obtains an outer and an inner run for
 * each row, and emitRow gives the pen what lies between them and the brush the inside. Polygons
 * take their own path, because one row may cross them several times: the crossings are sorted and
 * taken in pairs.
 */
#include "platform/gdi/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gdi {

namespace {

// Solves the ellipse equation at the row's centre for half the chord. In a 4 by 4 box at the
// origin, row 0 has dy = -0.75 and half about 1.32, giving pixels 1 and 2; row 1 gives all four.
RowSpan ellipseRow(const Rect& box, int y) {
    if (y < box.top || y >= box.bottom || box.isEmpty()) return {};
    const double a = box.width() / 2.0, b = box.height() / 2.0;
    const double cx = box.left + a, cy = box.top + b;
    const double dy = (y + 0.5 - cy) / b;
    // The max keeps rounding from passing a negative number to sqrt; the small addition keeps
    // centres lying exactly on the curve inside.
    const double half = a * std::sqrt(std::max(0.0, 1.0 - dy * dy)) + 1e-9;
    RowSpan s{int(std::ceil(cx - half - 0.5)), int(std::floor(cx + half - 0.5)) + 1};
    // No centre was hit, so the middle is used: one pixel for an odd width, two for an even one.
    if (s.x0 >= s.x1) s = {int(std::floor(cx - 0.5)), int(std::ceil(cx + 0.5))};
    return s;
}

RowSpan roundRectRow(const Rect& box, int ew, int eh, int y) {
    if (y < box.top || y >= box.bottom) return {};
    ew = std::min(ew, box.width());
    eh = std::min(eh, box.height());
    if (ew <= 0 || eh <= 0) return {box.left, box.right};
    Rect corner;
    if (y < box.top + eh / 2)
        corner = {box.left, box.top, box.left + ew, box.top + eh};
    else if (y >= box.bottom - eh / 2)
        corner = {box.left, box.bottom - eh, box.left + ew, box.bottom};
    else
        return {box.left, box.right};
    // Only the left corner is computed; the right side mirrors its inset.
    const int inset = ellipseRow(corner, y).x0 - box.left;
    return {box.left + inset, box.right - inset};
}

RowSpan intersect(RowSpan a, RowSpan b) { return {std::max(a.x0, b.x0), std::min(a.x1, b.x1)}; }

// The figure's edge pixels are those with a 4-neighbour outside it; with one
// run per row the rest of a row is the run shrunk by one and cut to the rows
// above and below.
RowSpan innerOfEdge(const Figure& f, const Rect& box, int y) {
    const RowSpan s = figureRow(f, box, y);
    // A row outside the figure is {0, 0}, and cutting with it is empty for any coordinates, so the
    // first and last rows go wholly to the pen.
    return intersect(intersect({s.x0 + 1, s.x1 - 1}, figureRow(f, box, y - 1)),
                     figureRow(f, box, y + 1));
}

// A wide pen's band: from `out` (the box grown by the part of the pen outside
// the edge) in to `in` (shrunk by the part inside).
struct Band { Figure outer, inner; Rect out, in; };

// For width 3 and a box from 0 to 10, out is -1 .. 11 and in is 2 .. 8, so each side gets three
// pixels centred on edge pixels 0 and 9. An even width puts its extra pixel to the left and top.
Band bandFor(const Figure& f, const Rect& box, int w) {
    const int h = w / 2, rest = w - 1 - h;
    Band band{f, f, {box.left - h, box.top - h, box.right + rest, box.bottom + rest},
              {box.left - h + w, box.top - h + w, box.right - 1 - h, box.bottom - 1 - h}};
    band.outer.cornerWidth += w - 1;
    band.outer.cornerHeight += w - 1;
    band.inner.cornerWidth = std::max(0, f.cornerWidth - (w - 1));
    band.inner.cornerHeight = std::max(0, f.cornerHeight - (w - 1));
    return band;
}

void emitRow(int y, RowSpan outer, RowSpan inner, const SpanFn& pen, const SpanFn& brush) {
    if (outer.x0 >= outer.x1) return;
    // Cutting to the outer run first keeps the two pen runs below from going backwards.
    inner = intersect(inner, outer);
    if (inner.x0 >= inner.x1) {
        if (pen) pen(y, outer.x0, outer.x1);
        return;
    }
    if (pen) {
        pen(y, outer.x0, inner.x0);
        pen(y, inner.x1, outer.x1);
    }
    if (brush) brush(y, inner.x0, inner.x1);
}

}  // namespace

RowSpan figureRow(const Figure& f, const Rect& box, int y) {
    switch (f.kind) {
    case Figure::Ellipse: return ellipseRow(box, y);
    case Figure::RoundRect: return roundRectRow(box, f.cornerWidth, f.cornerHeight, y);
    default:
        if (y < box.top || y >= box.bottom) return {};
        return {box.left, box.right};
    }
}

void figureSpans(const Figure& f, const Rect& box, int penWidth, const Rect& rows,
                 const SpanFn& pen, const SpanFn& brush) {
    if (box.isEmpty()) return;
    if (penWidth <= 0) {
        const int y0 = std::max(box.top, rows.top), y1 = std::min(box.bottom, rows.bottom);
        // The brush is passed in the pen's place with an empty inside, so emitRow gives it the
        // whole row.
        for (int y = y0; y < y1; ++y) emitRow(y, figureRow(f, box, y), {}, brush, nullptr);
        return;
    }
    if (penWidth == 1) {
        const int y0 = std::max(box.top, rows.top), y1 = std::min(box.bottom, rows.bottom);
        for (int y = y0; y < y1; ++y)
            emitRow(y, figureRow(f, box, y), innerOfEdge(f, box, y), pen, brush);
        return;
    }
    const Band b = bandFor(f, box, penWidth);
    const int y0 = std::max(b.out.top, rows.top), y1 = std::min(b.out.bottom, rows.bottom);
    for (int y = y0; y < y1; ++y) {
        // When the pen is too wide to leave an inside, the empty run hands the whole row to the
        // pen.
        const RowSpan inner = b.in.isEmpty() ? RowSpan{} : figureRow(b.inner, b.in, y);
        emitRow(y, figureRow(b.outer, b.out, y), inner, pen, brush);
    }
}

void polygonSpans(std::span<const Point> points, const Rect& rows, const SpanFn& visit) {
    if (points.size() < 3) return;
    int top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    top = std::max(top, rows.top);
    bottom = std::min(bottom + 1, rows.bottom);
    std::vector<double> xs;
    for (int y = top; y < bottom; ++y) {
        xs.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point a = points[i], b = points[(i + 1) % points.size()];
            // Counting one end of an edge but not the other makes a vertex between a falling and a
            // rising edge count correctly, and skips horizontal edges, so the division is never by
            // zero.
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y))
                xs.push_back(a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Rounding both ends up includes a centre on the left crossing and excludes one on the
        // right: 2.0 and 5.0 give pixels 2 to 4. Crossings 2.2 and 2.8 give an empty run, which is
        // still passed to visit.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            visit(y, int(std::ceil(xs[i])), int(std::ceil(xs[i + 1])));
    }
}

}  // namespace gdi
