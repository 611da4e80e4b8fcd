#pragma once
// Geometry of open figures: the digital line, cubic Bezier curves flattened
// to points, and wide strokes as a set of runs.

#include <functional>
#include <span>
#include <vector>

#include "platform/gdi/span_set.h"
#include "platform/gdi/types.h"

namespace gdi {

// Every point of the digital line from a to b with b excluded, in order.
void walkLine(Point a, Point b, const std::function<void(int x, int y)>& visit);
// The same points, but only those whose coordinate along the line's major
// axis lies inside box; the others are skipped without being walked, so a
// line with far-away ends costs only what is seen.
void walkLineWithin(Point a, Point b, const Rect& box,
                    const std::function<void(int x, int y)>& visit);

// The cubic Bezier from p0 through control points p1, p2 to p3 as a
// polyline, p0 first and p3 last.
std::vector<Point> bezierPoints(Point p0, Point p1, Point p2, Point p3);

// Adds a round pen of the given width centred at point p: the disc inscribed
// in the width by width box around p.
void addPenDot(SpanSet& set, Point p, int width);

}  // namespace gdi
