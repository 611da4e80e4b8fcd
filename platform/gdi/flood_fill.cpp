#include "platform/gdi/flood_fill.h"

#include <array>
#include <bit>
#include <bitset>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/gdi/byte_scan.h"
#include "platform/gdi/large_buffer.h"
#include "platform/gdi/rows.h"
#include "platform/gdi/transpose.h"

namespace gdi {

namespace {

// The plain scans of one row, pixel by pixel, over the pixel test of Rows.
template <class Rows>
struct RowScans {
    bool at(int y, int x) const { return static_cast<const Rows*>(this)->is(y, x); }
    // First x in [x, end) whose pixel differs from old, or end.
    int runEnd(int y, int x, int end) const {
        while (x < end && at(y, x)) ++x;
        return x;
    }
    // Smallest l >= begin such that every pixel of [l, x] is old (x + 1 when none).
    int runStart(int y, int x, int begin) const {
        while (x >= begin && at(y, x)) --x;
        return x + 1;
    }
    // First x in [x, end) whose pixel is old, or end.
    int nextOld(int y, int x, int end) const {
        while (x < end && !at(y, x)) ++x;
        return x;
    }
};

// Pixel tests of one row at any depth: the generic reference.
struct AnyRows : RowScans<AnyRows> {
    AnyRows(const Bitmap& b, std::uint32_t v) : bmp(b), old(v) {}
    const Bitmap& bmp;
    std::uint32_t old;
    bool is(int y, int x) const { return bmp.getValue(x, y) == old; }
};

// 8-bit rows, up to 64 pixels per comparison.
struct ByteRows {
    const Bitmap& bmp;
    std::uint8_t old;
    bool is(int y, int x) const { return bmp.row(y)[x] == old; }
    int runEnd(int y, int x, int end) const { return runEnd(bmp.row(y), x, end); }
    int runEnd(const std::uint8_t* p, int x, int end) const { return findForward(p, x, end, old, false); }
    int runStart(int y, int x, int begin) const {
        return findBackward(bmp.row(y), x, begin, old, false) + 1;
    }
    int nextOld(int y, int x, int end) const { return findForward(bmp.row(y), x, end, old, true); }
    bool sameRun(int y, int l, int r, const Rect& b) const {
        const std::uint8_t* p = bmp.row(y);
        if ((l > b.left && p[l - 1] == old) || (r < b.right && p[r] == old)) return false;
        return runEnd(p, l, r) == r;
    }
};

// 1- and 4-bit rows, 64 bits at a time. Words are read most significant
// byte first, so the first pixel sits in the top lane.
struct PackedRows : AnyRows {
    int bits;
    std::uint64_t pattern;  // old in every lane
    std::uint64_t low, high;  // below the top bit of every lane, and the top bits

    PackedRows(const Bitmap& b, std::uint32_t v)
        : AnyRows(b, v), bits(b.bitsPerPixel()), pattern(repeat(v, bits)),
          low(repeat((1u << (bits - 1)) - 1, bits)), high(repeat(1u << (bits - 1), bits)) {}
    static std::uint64_t repeat(std::uint32_t lane, int bits) {
        std::uint64_t w = 0;
        for (int i = 0; i < 64; i += bits) w = w << bits | lane;
        return w;
    }
    int perWord() const { return 64 / bits; }
    // The lanes of pixels x .. x + perWord() - 1 that differ from old.
    std::uint64_t diff(int y, int x) const {
        const std::uint8_t* p = bmp.row(y) + std::size_t(x) * bits / 8;
        std::uint64_t w = 0;
        for (int i = 0; i < 8; ++i) w = w << 8 | p[i];
        return w ^ pattern;
    }
    // A flag at the top bit of every lane of d that is zero (exact: no
    // carry crosses lanes).
    std::uint64_t zeroLanes(std::uint64_t d) const { return ~(((d & low) + low) | d) & high; }
    int runEnd(int y, int x, int end) const {
        for (; x < end && x % perWord(); ++x)
            if (!is(y, x)) return x;
        for (; x + perWord() <= end; x += perWord())
            if (const std::uint64_t d = diff(y, x)) return x + std::countl_zero(d) / bits;
        return AnyRows::runEnd(y, x, end);
    }
    int runStart(int y, int x, int begin) const {
        for (; x >= begin && (x + 1) % perWord(); --x)
            if (!is(y, x)) return x + 1;
        for (; x - perWord() + 1 >= begin; x -= perWord())
            if (const std::uint64_t d = diff(y, x - perWord() + 1)) return x - std::countr_zero(d) / bits + 1;
        return AnyRows::runStart(y, x, begin);
    }
    int nextOld(int y, int x, int end) const {
        for (; x < end && x % perWord(); ++x)
            if (is(y, x)) return x;
        for (; x + perWord() <= end; x += perWord())
            if (const std::uint64_t z = zeroLanes(diff(y, x))) return x + std::countl_zero(z) / bits;
        return AnyRows::nextOld(y, x, end);
    }
};

// 32-bit rows: whole words, without the per-depth dispatch of getValue.
struct WordRows : RowScans<WordRows> {
    const Bitmap& bmp;
    std::uint32_t old;
    bool is(int y, int x) const {
        std::uint32_t v;
        std::memcpy(&v, bmp.row(y) + std::size_t(x) * 4, 4);
        return v == old;
    }
};

// True when row y holds old over exactly [l, r) within b: a run that
// continues its parent's run unchanged.
template <class Rows>
bool continuesRun(const Rows& rows, int y, int l, int r, const Rect& b) {
    if constexpr (requires { rows.sameRun(y, l, r, b); }) return rows.sameRun(y, l, r, b);
    else return rows.is(y, l) && rows.runStart(y, l, b.left) == l && rows.runEnd(y, l, b.right) == r;
}

// Fills row y over [l, r) when it continues its parent's run in row y - dy
// exactly (see continuesRun); a store that checks and fills a wide run in
// one pass does both at once.
template <class Rows, class Fill>
bool fillContinued(const Rows& rows, Fill& fill, int y, int l, int r, int dy, const Rect& b) {
    if constexpr (requires { fill.continued(rows, y, l, r, dy, b); })
        if (r - l >= Fill::WIDE) return fill.continued(rows, y, l, r, dy, b);
    if (!continuesRun(rows, y, l, r, b)) return false;
    fill(y, l, r);
    return true;
}

// Walking down a column touches a new page per row: asking for rows ahead
// keeps several of them on the way at once.
void prefetchRow(const Bitmap& bmp, int y, int x) {
#if defined(__GNUC__)
    __builtin_prefetch(bmp.row(y) + std::size_t(x) * bmp.bitsPerPixel() / 8);
#else
    (void)bmp, (void)y, (void)x;
#endif
}

// Asks for the lines of bytes [l, r) of row, in rising or falling order.
void prefetchBytes(const std::uint8_t* row, int l, int r, bool rising) {
#if defined(__GNUC__)
    constexpr int LINE = 64;
    if (rising)
        for (int x = l; x < r; x += LINE) __builtin_prefetch(row + x);
    else
        for (int x = r - 1; x >= l; x -= LINE) __builtin_prefetch(row + x);
#else
    (void)row, (void)l, (void)r, (void)rising;
#endif
}

// A run of row y to scan, x0 .. x1 - 1, whose pixels in row y - dy were filled.
struct Pending { int y, x0, x1, dy; };

// Narrow column steps a fill of a large 8-bit area may take before it moves
// to a transposed copy. Walking down a column reads a row far off in memory
// for every pixel, so a maze of narrow vertical paths costs many times what
// the same maze of horizontal paths does.
struct ColumnBudget {
    static constexpr int NARROW = 16;  // runs narrower than this count
    std::int64_t steps = 0;
    bool spent() const { return steps < 0; }
};

// Fills run [l, r) of row y, then follows it row by row in direction dy for
// as long as the next row continues it exactly (nothing to scan or leak
// there); the first row that does not is left on the stack, as is the row
// where the budget (when there is one) runs out.
template <class Rows, class Fill>
void fillColumn(const Rows& rows, int y, int l, int r, int dy, const Rect& b, Fill& fill,
                std::vector<Pending>& stack, ColumnBudget* budget) {
    constexpr int AHEAD = 16;
    ColumnBudget* const counted = r - l < ColumnBudget::NARROW ? budget : nullptr;
    fill(y, l, r);
    for (y += dy; y >= b.top && y < b.bottom; y += dy) {
        if (y + AHEAD * dy >= b.top && y + AHEAD * dy < b.bottom) prefetchRow(rows.bmp, y + AHEAD * dy, l);
        if ((counted && --counted->steps < 0) || !fillContinued(rows, fill, y, l, r, dy, b)) {
            stack.push_back({y, l, r, dy});
            return;
        }
    }
}

// Fills the seed's run and leaves the rows above and below it to scan.
template <class Rows, class Fill>
void startArea(const Rows& rows, Point seed, const Rect& b, Fill& fill, std::vector<Pending>& stack) {
    const int l = rows.runStart(seed.y, seed.x, b.left), r = rows.runEnd(seed.y, seed.x, b.right);
    fill(seed.y, l, r);
    if (seed.y > b.top) stack.push_back({seed.y - 1, l, r, -1});
    if (seed.y + 1 < b.bottom) stack.push_back({seed.y + 1, l, r, 1});
}

// Heckbert's span fill: each pending run is scanned for the runs of old
// pixels it touches; a run reaching past its parent's ends also sends the
// parent's row a pending run for the overhang. Every old pixel next to a
// filled one is always in a pending run. Returns false, with the runs still
// to do on the stack, when the budget runs out.
template <class Rows, class Fill>
bool fillPending(const Rows& rows, const Rect& b, Fill& fill, std::vector<Pending>& stack,
                 ColumnBudget* budget) {
    const auto leak = [&](int y, int x0, int x1, int dy) {
        if (y >= b.top && y < b.bottom && x0 < x1) stack.push_back({y, x0, x1, dy});
    };
    while (!stack.empty()) {
        if (budget && budget->spent()) return false;
        const Pending s = stack.back();
        stack.pop_back();
        int x = rows.nextOld(s.y, s.x0, s.x1);
        if (x >= s.x1) continue;
        int left = x == s.x0 ? rows.runStart(s.y, x, b.left) : x;
        while (x < s.x1) {
            const int right = rows.runEnd(s.y, x, b.right);
            leak(s.y - s.dy, left, s.x0, -s.dy);
            leak(s.y - s.dy, s.x1, right, -s.dy);
            fillColumn(rows, s.y, left, right, s.dy, b, fill, stack, budget);
            x = right < s.x1 ? rows.nextOld(s.y, right + 1, s.x1) : s.x1;
            left = x;
        }
    }
    return true;
}

template <class Rows, class Fill>
void fillArea(const Rows& rows, Point seed, const Rect& b, Fill&& fill) {
    std::vector<Pending> stack;
    startArea(rows, seed, b, fill, stack);
    fillPending(rows, b, fill, stack, nullptr);
}

Rect fillBounds(const Bitmap& bmp, const Rect& bounds) {
    return bounds.intersect({0, 0, bmp.width(), bmp.height()});
}

// The fill with the row scans that suit the bitmap's depth.
template <class Fill>
void fillAt(const Bitmap& bmp, std::uint32_t old, Point seed, const Rect& b, Fill&& fill) {
    switch (bmp.bitsPerPixel()) {
    case 1: case 4: return fillArea(PackedRows(bmp, old), seed, b, fill);
    case 8: return fillArea(ByteRows{bmp, std::uint8_t(old)}, seed, b, fill);
    case 32: return fillArea(WordRows{{}, bmp, old}, seed, b, fill);
    default: return fillArea(AnyRows(bmp, old), seed, b, fill);
    }
}

struct Run {
    int y, x0, x1;
};

// The table entries that show the seed's colour, when there is more than
// one: a fill takes every pixel of that colour, whichever entry it uses.
std::optional<std::bitset<256>> sameColourEntries(const Bitmap& bmp, std::uint32_t old) {
    if (bmp.bitsPerPixel() > 8) return std::nullopt;
    const ColorRef c = bmp.decode(old);
    std::bitset<256> match;
    for (std::size_t i = 0; i < bmp.colorTable().size(); ++i)
        match[i] = toColorRef(bmp.colorTable()[i]) == c;
    if (match.count() < 2) return std::nullopt;
    return match;
}

// The area over every entry in match, for the fills that must see it before
// writing. A mask of the pixels taken stands in for a changed value. Null
// when the mask cannot be had.
std::unique_ptr<std::vector<Run>> matchingRuns(const Bitmap& bmp, Point seed, const Rect& b,
                                               const std::bitset<256>& match) {
    const std::size_t w = std::size_t(b.width());
    std::unique_ptr<std::uint8_t[]> taken(new (std::nothrow) std::uint8_t[w * std::size_t(b.height())]());
    std::unique_ptr<std::vector<Run>> runs(new (std::nothrow) std::vector<Run>);
    if (!taken || !runs) return nullptr;
    const auto open = [&](int x, int y) {
        return !taken[std::size_t(y - b.top) * w + std::size_t(x - b.left)] && match[bmp.getValue(x, y)];
    };
    std::vector<Point> stack{seed};
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        if (!open(p.x, p.y)) continue;
        int l = p.x, r = p.x + 1;
        while (l > b.left && open(l - 1, p.y)) --l;
        while (r < b.right && open(r, p.y)) ++r;
        std::memset(&taken[std::size_t(p.y - b.top) * w + std::size_t(l - b.left)], 1, std::size_t(r - l));
        runs->push_back({p.y, l, r});
        for (const int y : {p.y - 1, p.y + 1}) {
            if (y < b.top || y >= b.bottom) continue;
            for (int x = l; x < r; ++x)
                if (open(x, y) && (x == l || !open(x - 1, y))) stack.push_back({x, y});
        }
    }
    return runs;
}

// Rows whose table shows the seed's colour under several entries: every
// such entry belongs to the area. Runs of the seed's own value still go at
// the packed speed; only the pixels that differ from it are looked up.
template <class Fast>
struct SetRows : RowScans<SetRows<Fast>> {
    Fast fast;
    std::array<bool, 256> match;
    const Bitmap& bmp;
    SetRows(Fast f, const std::bitset<256>& m, const Bitmap& b) : fast(f), match{}, bmp(b) {
        for (std::size_t i = 0; i < 256; ++i) match[i] = m[i];
    }
    std::uint32_t value(int y, int x) const {
        if constexpr (std::is_same_v<Fast, ByteRows>) return bmp.row(y)[x];
        else return bmp.getValue(x, y);
    }
    bool is(int y, int x) const { return match[value(y, x)]; }
    int runEnd(int y, int x, int end) const {
        x = fast.runEnd(y, x, end);
        while (x < end && is(y, x)) x = fast.runEnd(y, x + 1, end);
        return x;
    }
    int runStart(int y, int x, int begin) const {
        int l = fast.runStart(y, x, begin);
        while (l > begin && is(y, l - 1)) l = fast.runStart(y, l - 2, begin);
        return l;
    }
    // Walls are mostly of one value: in 8-bit rows a stretch of one value
    // outside the area is passed over at once.
    int nextOld(int y, int x, int end) const {
        while (x < end && !is(y, x)) {
            if constexpr (std::is_same_v<Fast, ByteRows>) {
                const std::uint8_t* p = bmp.row(y);
                x = findForward(p, x, end, p[x], false);
            } else {
                ++x;
            }
        }
        return x;
    }
    bool sameRun(int y, int l, int r, const Rect& b) const {
        if ((l > b.left && is(y, l - 1)) || (r < b.right && is(y, r))) return false;
        return runEnd(y, l, r) == r;
    }
};

// The fill over every table entry in match (8-bit stores go through
// fillBytes).
template <class Fill>
void fillMatching(const Bitmap& bmp, std::uint32_t old, const std::bitset<256>& match, Point seed,
                  const Rect& b, Fill&& fill) {
    switch (bmp.bitsPerPixel()) {
    case 1: case 4:
        return fillArea(SetRows<PackedRows>(PackedRows(bmp, old), match, bmp), seed, b, fill);
    default: return fillArea(SetRows<AnyRows>(AnyRows(bmp, old), match, bmp), seed, b, fill);
    }
}

// Finishes a fill on a copy of b turned over its diagonal, where the columns
// it was walking are rows, from every old pixel of the pending runs (every
// pixel still to fill is reached from one of them), and turns the copy back.
// False, with nothing changed, when the copy cannot be had.
template <class RowsOf, class StoreInto>
bool finishTransposed(Bitmap& bmp, const Rect& b, const std::vector<Pending>& pending,
                      const RowsOf& rowsOf, const StoreInto& storeInto) {
    const BitmapPtr turned = Bitmap::createUninitialized(b.height(), b.width(), 8, bmp.colorTable());
    if (!turned) return false;
    prefaultLargeBuffer(turned->bits(), turned->imageBytes());
    transposeBytes(bmp, b.left, b.top, b.width(), b.height(), *turned, 0, 0);
    const Rect tb{0, 0, turned->width(), turned->height()};
    const auto rows = rowsOf(*turned);
    auto store = storeInto(*turned);
    std::vector<Pending> stack;
    for (const Pending& p : pending)
        for (int x = p.x0; x < p.x1; ++x) {
            const Point seed{p.y - b.top, x - b.left};
            if (!rows.is(seed.y, seed.x)) continue;
            startArea(rows, seed, tb, store, stack);
            fillPending(rows, tb, store, stack, nullptr);
        }
    transposeBytes(*turned, 0, 0, turned->width(), turned->height(), bmp, b.left, b.top);
    return true;
}

// Stores value over runs of an 8-bit bitmap whose area holds old (and any
// other value its row scans take). A row that may continue a wide parent
// run is checked and stored in one pass, going the way the walk goes in
// memory (a stream of falling addresses is read right to left), with the row
// two ahead asked for in that order. When a byte stops the pass, a run that
// still continues past it is stored to its end, and otherwise the bytes
// stored so far get old back. Narrower runs gain nothing from one pass.
struct ByteStore {
    static constexpr int WIDE = 256, WIDE_AHEAD = 2;
    Bitmap& target;
    std::uint8_t old, value;

    void operator()(int y, int x0, int x1) const {
        std::memset(target.row(y) + x0, value, std::size_t(x1 - x0));
    }
    template <class Rows>
    bool continued(const Rows& rows, int y, int l, int r, int dy, const Rect& b) const {
        if ((l > b.left && rows.is(y, l - 1)) || (r < b.right && rows.is(y, r))) return false;
        const bool rising = target.topDown() == (dy > 0);
        const int ahead = y + WIDE_AHEAD * dy;
        if (ahead >= b.top && ahead < b.bottom) prefetchBytes(target.row(ahead), l, r, rising);
        return rising ? continuedRising(rows, y, l, r) : continuedFalling(rows, y, l, r);
    }
    template <class Rows>
    bool continuedRising(const Rows& rows, int y, int l, int r) const {
        std::uint8_t* p = target.row(y);
        const int stop = fillForward(p, l, r, old, value);
        if (stop == r || rows.runEnd(y, stop, r) == r) return (*this)(y, stop, r), true;
        std::memset(p + l, old, std::size_t(stop - l));
        return false;
    }
    template <class Rows>
    bool continuedFalling(const Rows& rows, int y, int l, int r) const {
        std::uint8_t* p = target.row(y);
        const int stop = fillBackward(p, r - 1, l, old, value);
        if (stop < l || rows.runStart(y, stop, l) == l) return (*this)(y, l, stop + 1), true;
        std::memset(p + stop + 1, old, std::size_t(r - 1 - stop));
        return false;
    }
};

// 8-bit fills store plain bytes; one of a large area that keeps walking
// narrow columns moves to a transposed copy. rowsOf gives the row scans of
// a bitmap of this one's format.
template <class RowsOf>
void fillBytes(Bitmap& bmp, Point seed, const Rect& b, std::uint8_t value, const RowsOf& rowsOf) {
    constexpr std::int64_t LARGE = std::int64_t(1) << 20;
    const std::uint8_t old = bmp.row(seed.y)[seed.x];
    const auto storeInto = [old, value](Bitmap& target) { return ByteStore{target, old, value}; };
    const auto rows = rowsOf(bmp);
    auto store = storeInto(bmp);
    std::vector<Pending> stack;
    const std::int64_t area = std::int64_t(b.width()) * b.height();
    ColumnBudget budget{area / 64};
    startArea(rows, seed, b, store, stack);
    if (fillPending(rows, b, store, stack, area >= LARGE ? &budget : nullptr)) return;
    if (!finishTransposed(bmp, b, stack, rowsOf, storeInto)) fillPending(rows, b, store, stack, nullptr);
}

}  // namespace

void floodFillValue(Bitmap& bmp, Point seed, const Rect& bounds, std::uint32_t value) {
    const Rect b = fillBounds(bmp, bounds);
    if (!b.contains(seed)) return;
    const std::uint32_t old = bmp.getValue(seed.x, seed.y);
    const auto match = sameColourEntries(bmp, old);
    // Nothing to do when the area already shows the fill colour.
    if (match ? (*match)[value] : old == value) return;
    if (bmp.bitsPerPixel() == 8) {
        const auto exact = [&](const Bitmap& m) { return ByteRows{m, std::uint8_t(old)}; };
        const auto matching = [&](const Bitmap& m) { return SetRows<ByteRows>(exact(m), *match, m); };
        if (match) return fillBytes(bmp, seed, b, std::uint8_t(value), matching);
        return fillBytes(bmp, seed, b, std::uint8_t(value), exact);
    }
    const auto store = [&](int y, int x0, int x1) { fillRow(bmp, y, x0, x1, value); };
    if (match) return fillMatching(bmp, old, *match, seed, b, store);
    fillAt(bmp, old, seed, b, store);
}

void floodFillSpans(Bitmap& bmp, Point seed, const Rect& bounds, const SpanFn& visit) {
    const Rect b = fillBounds(bmp, bounds);
    if (!b.contains(seed)) return;
    const std::uint32_t old = bmp.getValue(seed.x, seed.y);
    if (const auto match = sameColourEntries(bmp, old)) {
        if (const auto runs = matchingRuns(bmp, seed, b, *match)) {
            for (const Run& r : *runs) visit(r.y, r.x0, r.x1);
            return;
        }
    }
    // Mark the area with another value to find it, then put the old value back.
    std::vector<Run> runs;
    const std::uint32_t mark = old ^ 1;
    fillAt(bmp, old, seed, b, [&](int y, int x0, int x1) {
        fillRow(bmp, y, x0, x1, mark);
        runs.push_back({y, x0, x1});
    });
    for (const Run& r : runs) fillRow(bmp, r.y, r.x0, r.x1, old);
    for (const Run& r : runs) visit(r.y, r.x0, r.x1);
}

}  // namespace gdi
