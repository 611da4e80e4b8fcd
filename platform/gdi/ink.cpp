/*
 * Turns an ink into a writer that stores runs of pixels, and shifts and cuts logical runs before a
 * writer sees them. makeWriter picks one of four writers by pattern and mix: a solid copy fills
 * the row directly, the others rewrite stored values. Writers check no bounds, so runs should come
 * through ClippedWriter::span. Each writer refers to its bitmap without owning it, so the bitmap
 * must outlive it.
 */
#include "platform/gdi/ink.h"

#include <algorithm>

#include "platform/gdi/rows.h"

namespace gdi {

NotXorMap::NotXorMap(const Bitmap& target, ColorRef ink) : target_(&target), ink_(ink) {
    if (target.bitsPerPixel() <= 8) {
        // One slot per storable value, 256 at 8 bits. A non-empty table is what sends lookups to
        // combine, so the packed fields can stay zero here.
        table_.assign(std::size_t(1) << target.bitsPerPixel(), UNSET);
        return;
    }
    // Channels are bit fields, so the colour operation is the same bitwise
    // operation on the packed value.
    inkValue_ = target.encode(ink);
    const auto& m = target.masks();
    channels_ = target.bitsPerPixel() == 24 ? 0xFFFFFFu : (m[0] | m[1] | m[2]);
    pad_ = target.padBits();
}

std::uint32_t NotXorMap::combine(std::uint32_t v) const {
    // NOT also sets the top byte, which the mask clears: black ink over 0x0000FF gives 0xFFFF00,
    // not 0xFFFFFF00.
    return target_->encode(~(ink_ ^ target_->decode(v)) & 0xFFFFFF);
}

namespace {

constexpr int CHUNK = 256;

class CopyWriter : public SpanWriter {
public:
    CopyWriter(Bitmap& t, ColorRef c) : target_(t), value_(t.encode(c)) {}
    void span(int y, int x0, int x1) override { fillRow(target_, y, x0, x1, value_); }

private:
    Bitmap& target_;
    std::uint32_t value_;
};

// Runs through a span in chunks: read the stored values, let f rewrite them
// by position, store them back.
template <class F>
void rewriteSpan(Bitmap& target, int y, int x0, int x1, F&& f) {
    std::uint32_t buf[CHUNK];
    for (int x = x0; x < x1; x += CHUNK) {
        // The last chunk may be short: 600 pixels go through as 256, 256 and 88, so the buffer on
        // the stack serves any width.
        const int n = std::min(CHUNK, x1 - x);
        unpackRow(target, y, x, n, buf);
        for (int i = 0; i < n; ++i) buf[i] = f(x + i, buf[i]);
        packRow(target, y, x, n, buf);
    }
}

class NotXorWriter : public SpanWriter {
public:
    NotXorWriter(Bitmap& t, ColorRef c) : target_(t), map_(t, c) {}
    // 32-bit pixels (window surfaces, where feedback is drawn) are inverted
    // where they lie, the operation held in a local the stores cannot touch.
    void span(int y, int x0, int x1) override {
        if (target_.bitsPerPixel() == 32) {
            const NotXorMap::Packed f = map_.packed();
            auto* p = reinterpret_cast<std::uint32_t*>(target_.row(y));
            for (int x = x0; x < x1; ++x) p[x] = f(p[x]);
            return;
        }
        rewriteSpan(target_, y, x0, x1, [this](int, std::uint32_t v) { return map_(v); });
    }

private:
    Bitmap& target_;
    NotXorMap map_;
};

class PatternWriter : public SpanWriter {
public:
    PatternWriter(Bitmap& t, const Ink& ink)
        : target_(t), ink_(ink), values_{t.encode(ink.color), t.encode(ink.color1)} {}
    void span(int y, int x0, int x1) override {
        // The old value is ignored. The origin is already in x and y, so the pattern stays fixed
        // to the bitmap when the origin moves.
        rewriteSpan(target_, y, x0, x1,
                    [&](int x, std::uint32_t) { return values_[patternBit(ink_.pattern, x, y)]; });
    }

private:
    Bitmap& target_;
    Ink ink_;
    std::uint32_t values_[2];
};

class NotXorPatternWriter : public SpanWriter {
public:
    NotXorPatternWriter(Bitmap& t, const Ink& ink)
        : target_(t), ink_(ink), maps_{NotXorMap(t, ink.color), NotXorMap(t, ink.color1)} {}
    void span(int y, int x0, int x1) override {
        rewriteSpan(target_, y, x0, x1, [&](int x, std::uint32_t v) {
            return maps_[patternBit(ink_.pattern, x, y)](v);
        });
    }

private:
    Bitmap& target_;
    Ink ink_;
    NotXorMap maps_[2];
};

}  // namespace

std::unique_ptr<SpanWriter> makeWriter(Bitmap& target, const Ink& ink) {
    const bool notXor = ink.mix == MixMode::NotXorPen;
    if (ink.patterned) {
        if (notXor) return std::make_unique<NotXorPatternWriter>(target, ink);
        return std::make_unique<PatternWriter>(target, ink);
    }
    if (notXor) return std::make_unique<NotXorWriter>(target, ink.color);
    return std::make_unique<CopyWriter>(target, ink.color);
}

void ClippedWriter::span(int y, int x0, int x1) {
    y += origin_.y;
    if (y < bounds_.top || y >= bounds_.bottom) return;
    x0 = std::max(x0 + origin_.x, bounds_.left);
    x1 = std::min(x1 + origin_.x, bounds_.right);
    // Runs that are empty after cutting must stop here, since addRun needs x0 < x1. With origin 10
    // and right bound 100, a run 85 to 95 becomes 95 to 100, while 95 to 105 becomes 105 to 100
    // and is dropped.
    if (x0 >= x1) return;
    writer_.span(y, x0, x1);
    addRun(touched_, y, x0, x1);
}

}  // namespace gdi
