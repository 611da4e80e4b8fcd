#include "platform/gdi/line.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/gdi/shapes.h"

namespace gdi {

namespace {

// Bresenham along the major axis with the error term started at half a step.
// Point i has its minor coordinate advanced by the number of error overflows
// in the first i steps, which has the closed form below, so the walk can start
// at any i.
void walkRange(Point a, Point b, std::int64_t first, std::int64_t last,
               const std::function<void(int x, int y)>& visit) {
    const std::int64_t dx = std::llabs(std::int64_t(b.x) - a.x), dy = std::llabs(std::int64_t(b.y) - a.y);
    const int sx = b.x < a.x ? -1 : 1, sy = b.y < a.y ? -1 : 1;
    const bool xMajor = dx >= dy;
    const std::int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    if (major == 0) return;
    for (std::int64_t i = first; i < last; ++i) {
        const std::int64_t n = i * minor - major / 2;
        const std::int64_t k = n <= 0 ? 0 : (n + major - 1) / major;
        if (xMajor) visit(int(a.x + sx * i), int(a.y + sy * k));
        else visit(int(a.x + sx * k), int(a.y + sy * i));
    }
}

// The steps i whose major coordinate start + s * i lies in [lo, hi).
void stepsWithin(int start, int s, std::int64_t count, int lo, int hi, std::int64_t& first,
                 std::int64_t& last) {
    std::int64_t a = s > 0 ? std::int64_t(lo) - start : std::int64_t(start) - (hi - 1);
    std::int64_t b = s > 0 ? std::int64_t(hi) - start : std::int64_t(start) - lo + 1;
    first = std::clamp<std::int64_t>(a, 0, count);
    last = std::clamp<std::int64_t>(b, first, count);
}

}  // namespace

void walkLine(Point a, Point b, const std::function<void(int x, int y)>& visit) {
    const std::int64_t n = std::max(std::llabs(std::int64_t(b.x) - a.x), std::llabs(std::int64_t(b.y) - a.y));
    walkRange(a, b, 0, n, visit);
}

void walkLineWithin(Point a, Point b, const Rect& box,
                    const std::function<void(int x, int y)>& visit) {
    const std::int64_t dx = std::llabs(std::int64_t(b.x) - a.x), dy = std::llabs(std::int64_t(b.y) - a.y);
    std::int64_t first = 0, last = 0;
    if (dx >= dy) stepsWithin(a.x, b.x < a.x ? -1 : 1, dx, box.left, box.right, first, last);
    else stepsWithin(a.y, b.y < a.y ? -1 : 1, dy, box.top, box.bottom, first, last);
    walkRange(a, b, first, last, visit);
}

std::vector<Point> bezierPoints(Point p0, Point p1, Point p2, Point p3) {
    const auto dist = [](Point u, Point v) { return std::hypot(double(u.x - v.x), double(u.y - v.y)); };
    // About one polyline vertex per three pixels of the control polygon; the
    // cap keeps far-away control points from costing more than a long curve.
    const double length = dist(p0, p1) + dist(p1, p2) + dist(p2, p3);
    const int n = int(std::clamp(length / 3.0, 1.0, 2048.0));
    std::vector<Point> out{p0};
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        const Point p{int(std::lround(w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x)),
                      int(std::lround(w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y))};
        if (!(p == out.back())) out.push_back(p);
    }
    if (!(out.back() == p3)) out.push_back(p3);
    return out;
}

void addPenDot(SpanSet& set, Point p, int width) {
    const int h = width / 2;
    const Rect box{p.x - h, p.y - h, p.x - h + width, p.y - h + width};
    for (int y = box.top; y < box.bottom; ++y) {
        const RowSpan s = figureRow({Figure::Ellipse}, box, y);
        set.add(y, s.x0, s.x1);
    }
}

}  // namespace gdi
