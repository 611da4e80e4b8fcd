#pragma once
// A set of pixels kept as horizontal runs, for figures built from pieces that
// overlap (wide strokes, a polygon's outline over its inside): each pixel is
// handed on once, so every mix mode sees it once.

#include <vector>

#include "platform/gdi/ink.h"

namespace gdi {

class SpanSet {
public:
    void add(int y, int x0, int x1) {
        if (x0 < x1) spans_.push_back({y, x0, x1});
    }
    SpanFn adder() { return [this](int y, int x0, int x1) { add(y, x0, x1); }; }
    // Sorts the runs and merges those that overlap or touch.
    void normalize();
    // The pixels of this set that are not in other; both normalised.
    SpanSet minus(const SpanSet& other) const;
    void forEach(const SpanFn& visit) const;
    bool empty() const { return spans_.empty(); }

private:
    struct Span { int y, x0, x1; };
    std::vector<Span> spans_;
};

}  // namespace gdi
