/*
 * Finds which pixels of a bitmap changed between two moments and reports them as repaint
 * rectangles. SurfaceSnapshot::take copies the raw bytes under a rectangle; addChangedRows later
 * compares each row from both ends and hands its changed span to a BandJoiner, which grows one
 * open band or closes it. finish must come last, since it flushes the band still open.
 */
#include "canvas/preview_change.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace canvas {

namespace {

constexpr std::int64_t BAND_SLACK = 16384;

std::uint64_t load8(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// Whether the 32 bytes at a and b are equal, as four words the compiler
// keeps in one vector: the rows of a large preview are compared whole.
bool same32(const std::uint8_t* a, const std::uint8_t* b) {
    return ((load8(a) ^ load8(b)) | (load8(a + 8) ^ load8(b + 8)) | (load8(a + 16) ^ load8(b + 16)) |
            (load8(a + 24) ^ load8(b + 24))) == 0;
}

// The first index where a and b differ, or n.
std::size_t firstDifference(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
    // Each loop narrows the one before: with n = 45 and a difference at 41, they stop at 32, 40
    // and 41.
    std::size_t i = 0;
    while (i + 32 <= n && same32(a + i, b + i)) i += 32;
    while (i + 8 <= n && load8(a + i) == load8(b + i)) i += 8;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

// One past the last index where a and b differ; above `from`, which differs.
std::size_t lastDifference(const std::uint8_t* a, const std::uint8_t* b, std::size_t from, std::size_t n) {
    // Adding to from, rather than subtracting from i, keeps the unsigned bounds from wrapping on
    // short rows.
    std::size_t i = n;
    while (i >= from + 32 && same32(a + i - 32, b + i - 32)) i -= 32;
    while (i >= from + 8 && load8(a + i - 8) == load8(b + i - 8)) i -= 8;
    while (i > from && a[i - 1] == b[i - 1]) --i;
    return i;
}

std::int64_t area(const gdi::Rect& r) { return std::int64_t(r.width()) * r.height(); }

}  // namespace

// Only the open band is tried. With 1000-pixel rows, one 19 below the first joins (20000 <= 2 *
// 2000 + 16384), while one 30 below starts a new band (31000).
void BandJoiner::addRow(const gdi::Rect& row) {
    const gdi::Rect joined = box_.unite(row);
    const std::int64_t changed = changed_ + row.width();
    if (box_.isEmpty() || area(joined) <= 2 * changed + BAND_SLACK) {
        box_ = joined;
        changed_ = changed;
        return;
    }
    out_.push_back(box_);
    box_ = row;
    changed_ = row.width();
}

// An empty block adds nothing but still closes the open band.
void BandJoiner::addBlock(const gdi::Rect& block) {
    if (!box_.isEmpty()) out_.push_back(box_);
    box_ = {};
    changed_ = 0;
    if (!block.isEmpty()) out_.push_back(block);
}

std::vector<gdi::Rect> BandJoiner::finish() {
    if (!box_.isEmpty()) out_.push_back(box_);
    box_ = {};
    changed_ = 0;
    return std::move(out_);
}

void SurfaceSnapshot::take(const gdi::Bitmap& bitmap, const gdi::Rect& rect) {
    rect_ = rect.intersect({0, 0, bitmap.width(), bitmap.height()});
    bitsPerPixel_ = bitmap.bitsPerPixel();
    // Whole bytes are kept: at 1 bit per pixel, columns 10 to 19 need bytes 1 and 2, so rowLength_
    // is 2.
    firstByte_ = std::size_t(rect_.left) * std::size_t(bitsPerPixel_) / 8;
    const std::size_t endByte = (std::size_t(rect_.right) * std::size_t(bitsPerPixel_) + 7) / 8;
    rowLength_ = rect_.isEmpty() ? 0 : endByte - firstByte_;
    const std::size_t size = rowLength_ * std::size_t(std::max(rect_.height(), 0));
    // The buffer only grows; a failed allocation also drops the old one, so capacity_ returns to 0
    // and held_ becomes false.
    if (size > capacity_) {
        bytes_.reset(new (std::nothrow) std::uint8_t[size]);
        capacity_ = bytes_ ? size : 0;
    }
    held_ = size <= capacity_;
    if (!held_) return;
    for (int y = rect_.top; y < rect_.bottom; ++y)
        std::memcpy(bytes_.get() + std::size_t(y - rect_.top) * rowLength_, bitmap.row(y) + firstByte_,
                    rowLength_);
}

std::vector<gdi::Rect> SurfaceSnapshot::changedBands(const gdi::Bitmap& bitmap) const {
    BandJoiner bands;
    addChangedRows(bitmap, bands);
    return bands.finish();
}

void SurfaceSnapshot::addChangedRows(const gdi::Bitmap& bitmap, BandJoiner& bands) const {
    if (rect_.isEmpty()) return;
    // Not noted, or another bitmap than the one noted: all of it may differ.
    if (!held_ || bitmap.bitsPerPixel() != bitsPerPixel_ ||
        rect_.intersect({0, 0, bitmap.width(), bitmap.height()}) != rect_) {
        bands.addBlock(rect_);
        return;
    }
    const std::size_t bpp = std::size_t(bitsPerPixel_);
    for (int y = rect_.top; y < rect_.bottom; ++y) {
        const std::uint8_t* now = bitmap.row(y) + firstByte_;
        const std::uint8_t* then = bytes_.get() + std::size_t(y - rect_.top) * rowLength_;
        const std::size_t f = firstDifference(now, then, rowLength_);
        if (f == rowLength_) continue;
        const std::size_t l = lastDifference(now, then, f, rowLength_);
        // Bytes turn back into columns, rounded outwards and cut to rect_. At 4 bits per pixel
        // with left 3, a change in byte 1 alone covers columns 2 and 3; the cut leaves just column
        // 3.
        bands.addRow({std::max(rect_.left, int((firstByte_ + f) * 8 / bpp)), y,
                      std::min(rect_.right, int(((firstByte_ + l) * 8 - 1) / bpp + 1)), y + 1});
    }
}

}  // namespace canvas
