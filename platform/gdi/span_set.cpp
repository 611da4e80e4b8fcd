/*
 * Collects runs in any order; normalize then sorts and merges them in place, which minus relies on
 * to walk both sets in one forward pass.
 */
#include "platform/gdi/span_set.h"

#include <algorithm>

namespace gdi {

void SpanSet::normalize() {
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) {
        return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
    });
    std::size_t out = 0;
    for (const Span& s : spans_) {
        if (out > 0 && spans_[out - 1].y == s.y && s.x0 <= spans_[out - 1].x1)
            spans_[out - 1].x1 = std::max(spans_[out - 1].x1, s.x1);
        else
            spans_[out++] = s;
    }
    spans_.resize(out);
}

SpanSet SpanSet::minus(const SpanSet& other) const {
    SpanSet result;
    std::size_t j = 0;
    const auto& cut = other.spans_;
    for (const Span& s : spans_) {
        while (j < cut.size() && (cut[j].y < s.y || (cut[j].y == s.y && cut[j].x1 <= s.x0))) ++j;
        int x = s.x0;
        // Scans from j without moving it, since one cut may reach into the next run too. Taking 3
        // .. 5 and 8 .. 12 from 0 .. 10 leaves 0 .. 3 and 5 .. 8; add drops the empty remainder.
        for (std::size_t k = j; k < cut.size() && cut[k].y == s.y && cut[k].x0 < s.x1; ++k) {
            result.add(s.y, x, cut[k].x0);
            x = std::max(x, cut[k].x1);
        }
        result.add(s.y, x, s.x1);
    }
    return result;
}

void SpanSet::forEach(const SpanFn& visit) const {
    for (const Span& s : spans_) visit(s.y, s.x0, s.x1);
}

}  // namespace gdi
