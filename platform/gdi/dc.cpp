/*
 * Draws pixels, lines, curves, shapes, rectangles and flood fills onto the selected bitmap.
 * Logical coordinates are clamped, turned into a path, a figure or runs, and written through an
 * InkedTarget that knows the ink, the origin, the visible bounds and touched_; single pixels and
 * flood fills work on bitmap pixels directly. Drawing starts from deviceBounds(), which fetches
 * the bitmap from its source if need be, so bitmap_ may be dereferenced only once the bounds prove
 * non-empty or contain the point. Lines and curves start at currentPos and leave it at their end.
 */
#include "platform/gdi/dc.h"

#include <algorithm>

#include "platform/gdi/flood_fill.h"
#include "platform/gdi/stretch.h"

namespace gdi {

namespace {

constexpr int MAX_PEN_WIDTH = 256;

Point clampPoint(Point p) { return {clampCoord(p.x), clampCoord(p.y)}; }
// Puts swapped edges in order as well as clamping them: {10, 5, 2, 9} becomes {2, 5, 10, 9}.
Rect normalizedBox(const Rect& r) {
    return {clampCoord(std::min(r.left, r.right)), clampCoord(std::min(r.top, r.bottom)),
            clampCoord(std::max(r.left, r.right)), clampCoord(std::max(r.top, r.bottom))};
}

// Round dots of the pen's width at every point of the path, ends included;
// the set hands each pixel over once.
SpanSet wideStrokeSpans(std::span<const Point> path, bool closePath, int width, const Rect& seen) {
    SpanSet set;
    // Grown by the pen width, because a dot centred outside the visible area can still reach into
    // it.
    const Rect reach = seen.grown(width);
    const auto dot = [&](int x, int y) { addPenDot(set, {x, y}, width); };
    for (std::size_t i = 0; i + 1 < path.size(); ++i) walkLineWithin(path[i], path[i + 1], reach, dot);
    // Each segment leaves out its end point, so a vertex comes from the segment that starts there.
    // The closing segment supplies the last vertex; an open path, or a closed one of a single
    // point, needs its last dot added by hand.
    if (closePath && path.size() > 1) walkLineWithin(path.back(), path.front(), reach, dot);
    else if (!path.empty() && reach.contains(path.back())) dot(path.back().x, path.back().y);
    set.normalize();
    return set;
}

}  // namespace

Bitmap* DC::bitmap() const {
    // The source is dropped after one call even if it gave null, so it is not asked again. Both
    // members are mutable because const readers such as getPixel() can trigger this.
    if (!bitmap_ && source_) {
        bitmap_ = source_();
        source_ = nullptr;
    }
    return bitmap_;
}

Bitmap* DC::selectBitmap(Bitmap* target) {
    // Goes through bitmap() so that a waiting source is used up now; left in place, it would
    // replace a null target at the next use.
    Bitmap* previous = bitmap();
    bitmap_ = target;
    return previous;
}

DC::State DC::save() const {
    return {pen, brush, mix, bkColor, bkMode, textColor, font, viewportOrigin, clip, currentPos};
}

void DC::restore(const State& s) {
    pen = s.pen; brush = s.brush; mix = s.mix; bkColor = s.bkColor; bkMode = s.bkMode;
    textColor = s.textColor; font = s.font; viewportOrigin = s.viewportOrigin; clip = s.clip;
    currentPos = s.currentPos;
}

Rect DC::deviceBounds() const {
    const Bitmap* b = bitmap();
    if (!b) return {};
    const Rect all{0, 0, b->width(), b->height()};
    if (!clip) return all;
    // Tested before normalizedBox(), which would turn an inverted clip into a box with an area.
    if (clip->isEmpty()) return {};
    return all.intersect(normalizedBox(*clip).offset(origin().x, origin().y));
}

// Hollow is not handled here and would give solid ink, so callers must rule it out or not use the
// ink.
Ink DC::brushInk(const Brush& b) const {
    if (b.style == BrushStyle::Pattern) return {mix, textColor, true, b.pattern, bkColor};
    return Ink::solid(b.color, mix);
}

int DC::penWidth() const { return std::clamp(pen.width, 1, MAX_PEN_WIDTH); }

void DC::draw(const Ink& ink, const std::function<void(ClippedWriter&)>& produce) {
    const Rect bounds = deviceBounds();
    if (bounds.isEmpty()) return;
    InkedTarget target(*bitmap_, ink, origin(), bounds, touched_);
    produce(target.clipped);
}

void DC::setPixel(int x, int y, ColorRef c) {
    const Point p = toDevice(x, y);
    if (!deviceBounds().contains(p)) return;
    bitmap_->setPixel(p.x, p.y, c);
    touch({p.x, p.y, p.x + 1, p.y + 1});
}

ColorRef DC::getPixel(int x, int y) const {
    const Point p = toDevice(x, y);
    return deviceBounds().contains(p) ? bitmap_->getPixel(p.x, p.y) : WHITE;
}

void DC::moveTo(int x, int y) { currentPos = clampPoint({x, y}); }

void DC::lineTo(int x, int y) {
    // The end is clamped before use, and currentPos moves there even when the null pen or empty
    // bounds mean that nothing is drawn.
    const Point path[2] = {currentPos, clampPoint({x, y})};
    stroke(path, false);
    currentPos = path[1];
}

void DC::polyBezierTo(std::span<const Point> points) {
    std::vector<Point> path{currentPos};
    // Only whole groups of three count: 7 points give two pieces and the seventh is ignored.
    for (std::size_t i = 0; i + 3 <= points.size(); i += 3) {
        const std::vector<Point> piece = bezierPoints(path.back(), clampPoint(points[i]),
                                                      clampPoint(points[i + 1]), clampPoint(points[i + 2]));
        // The first point of a piece is the joint already at the end of path.
        path.insert(path.end(), piece.begin() + 1, piece.end());
    }
    stroke(path, true);
    currentPos = path.back();
}

void DC::stroke(std::span<const Point> path, bool lastPoint) {
    if (!hasPen()) return;
    // Neighbouring dots of a wide pen overlap heavily, so they are merged in a set first; inking
    // them one by one would apply the mix mode repeatedly to the same pixel.
    if (penWidth() > 1) {
        draw(penInk(), [&](ClippedWriter& out) {
            wideStrokeSpans(path, false, penWidth(), out.logicalBounds()).forEach(out.fn());
        });
        return;
    }
    draw(penInk(), [&](ClippedWriter& out) {
        const Rect seen = out.logicalBounds();
        const auto plot = [&](int x, int y) { out.point(x, y); };
        for (std::size_t i = 0; i + 1 < path.size(); ++i) walkLineWithin(path[i], path[i + 1], seen, plot);
        if (lastPoint && !path.empty()) plot(path.back().x, path.back().y);
    });
}

void DC::drawFigure(const Figure& f, const Rect& box) {
    const Rect bounds = deviceBounds();
    const bool filled = brush.style != BrushStyle::Hollow;
    if (bounds.isEmpty() || (!hasPen() && !filled)) return;
    InkedTarget penTarget(*bitmap_, penInk(), origin(), bounds, touched_);
    InkedTarget brushTarget(*bitmap_, brushInk(brush), origin(), bounds, touched_);
    // One pass hands out both outline and inside. Width 0 stands for the null pen and an empty
    // SpanFn for a hollow brush, so the ink made for an unused side does no harm.
    figureSpans(f, box, hasPen() ? penWidth() : 0, penTarget.clipped.logicalBounds(),
                penTarget.clipped.fn(), filled ? brushTarget.clipped.fn() : SpanFn());
}

void DC::rectangle(const Rect& box) { drawFigure({Figure::Rectangle}, normalizedBox(box)); }

void DC::ellipse(const Rect& box) { drawFigure({Figure::Ellipse}, normalizedBox(box)); }

void DC::roundRect(const Rect& box, int cornerWidth, int cornerHeight) {
    const Rect b = normalizedBox(box);
    // The box is normalised first, so the upper limits are not negative, as std::clamp requires. A
    // corner 50 wide on a box 20 wide becomes 20.
    drawFigure({Figure::RoundRect, std::clamp(cornerWidth, 0, b.width()),
                std::clamp(cornerHeight, 0, b.height())}, b);
}

void DC::polygon(std::span<const Point> points) {
    const Rect bounds = deviceBounds();
    if (bounds.isEmpty() || points.empty()) return;
    std::vector<Point> path(points.size());
    std::transform(points.begin(), points.end(), path.begin(), clampPoint);
    // The path stays logical, so the visible bounds are moved back by the origin to match it.
    const Rect seen = bounds.offset(-origin().x, -origin().y);
    SpanSet outline;
    if (hasPen() && penWidth() > 1) outline = wideStrokeSpans(path, true, penWidth(), seen);
    else if (hasPen()) {
        const auto plot = [&](int x, int y) { outline.add(y, x, x + 1); };
        for (std::size_t i = 0; i < path.size(); ++i)
            walkLineWithin(path[i], path[(i + 1) % path.size()], seen, plot);
        // The only segment of a one-point path runs from the point to itself and, without its end,
        // plots nothing.
        if (path.size() == 1) plot(path[0].x, path[0].y);
        outline.normalize();
    }
    SpanSet inside;
    if (brush.style != BrushStyle::Hollow) {
        polygonSpans(path, seen, inside.adder());
        inside.normalize();
    }
    // Taking the outline out of the inside keeps the brush off pen pixels, which matters when the
    // mix mode depends on what is already there.
    drawSets(outline, inside.minus(outline));
}

void DC::drawSets(const SpanSet& penSpans, const SpanSet& brushSpans) {
    if (!penSpans.empty()) draw(penInk(), [&](ClippedWriter& out) { penSpans.forEach(out.fn()); });
    if (!brushSpans.empty())
        draw(brushInk(brush), [&](ClippedWriter& out) { brushSpans.forEach(out.fn()); });
}

void DC::fillRect(const Rect& box, const Brush& b) {
    if (box.isEmpty() || b.style == BrushStyle::Hollow) return;
    const Rect r{clampCoord(box.left), clampCoord(box.top), clampCoord(box.right), clampCoord(box.bottom)};
    draw(brushInk(b), [&](ClippedWriter& out) {
        const Rect seen = out.logicalBounds().intersect(r);
        for (int y = seen.top; y < seen.bottom; ++y) out.span(y, seen.left, seen.right);
    });
}

bool DC::floodFill(int x, int y) {
    const Rect bounds = deviceBounds();
    const Point seed = toDevice(x, y);
    if (!bounds.contains(seed)) return false;
    // A seed inside the bounds counts as success even though a hollow brush paints nothing.
    if (brush.style == BrushStyle::Hollow) return true;
    const Ink ink = brushInk(brush);
    // A plain copied colour does not depend on the pixels below, so it can be stored while the
    // area is being searched. Patterns and other mix modes need the area found first, then inked
    // run by run.
    if (!ink.patterned && ink.mix == MixMode::CopyPen) {
        const std::uint32_t value = bitmap_->encode(ink.color);
        // Compared before the fill, which may overwrite the seed's value.
        if (bitmap_->getValue(seed.x, seed.y) != value) touch(bounds);
        floodFillValue(*bitmap_, seed, bounds, value);
        return true;
    }
    const std::unique_ptr<SpanWriter> writer = makeWriter(*bitmap_, ink);
    floodFillSpans(*bitmap_, seed, bounds, [&](int y, int x0, int x1) {
        // These runs are already in bitmap coordinates and within bounds, so the writer needs
        // neither origin nor clip.
        writer->span(y, x0, x1);
        addRun(touched_, y, x0, x1);
    });
    return true;
}

}  // namespace gdi
