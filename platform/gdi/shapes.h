#pragma once
// Geometry of the closed figures: rectangles, ellipses and rounded
// rectangles as one run per row, split into pen and brush runs; and the
// even-odd polygon. Coordinates are logical; nothing here touches pixels.

#include <span>

#include "platform/gdi/ink.h"
#include "platform/gdi/types.h"

namespace gdi {

struct RowSpan {
    int x0 = 0, x1 = 0;  // x1 excluded; empty when x1 <= x0
};

// The figure a box stands for. RoundRect takes its corner ellipse's size.
struct Figure {
    enum Kind { Rectangle, Ellipse, RoundRect } kind = Rectangle;
    int cornerWidth = 0, cornerHeight = 0;
};

// The pixels of row y inside the figure drawn in box (right and bottom
// excluded). An ellipse holds the pixels whose centres lie inside the ellipse
// through the box's edges, and never less than its middle pixels, so that a
// thin ellipse keeps its end rows.
RowSpan figureRow(const Figure& f, const Rect& box, int y);

// Splits the figure into the pen's runs and the brush's runs, which never
// overlap. penWidth 0 means no pen (the brush covers the whole box); a pen of
// width 1 takes the figure's edge pixels, a wider one a band centred on the
// edge (width / 2 outside, the rest inside). Only rows inside `rows` are made.
void figureSpans(const Figure& f, const Rect& box, int penWidth, const Rect& rows,
                 const SpanFn& pen, const SpanFn& brush);

// The inside of a closed polygon by the even-odd rule: the pixels whose
// centres lie inside, vertices taken at pixel centres. Rows outside `rows`
// are skipped.
void polygonSpans(std::span<const Point> points, const Rect& rows, const SpanFn& visit);

}  // namespace gdi
