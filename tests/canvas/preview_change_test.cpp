// What a preview's move changes: the bands of rows that differ from the
// snapshot, at the byte granularity of packed pixels.

#include <gtest/gtest.h>

#include "canvas/preview_change.h"
#include "platform/gdi/dc.h"

namespace {

// Writes stored pixel values rather than colours; the right and bottom edges are exclusive.
void fill(gdi::Bitmap& b, const gdi::Rect& r, std::uint32_t value) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) b.setValue(x, y, value);
}

TEST(SurfaceSnapshot, AGrowingFilledRectangleChangesTwoStrips) {
    const gdi::BitmapPtr b = gdi::Bitmap::create(400, 300, 8);
    fill(*b, {10, 10, 200, 150}, 3);
    canvas::SurfaceSnapshot snap;
    snap.take(*b, {0, 0, 400, 300});
    EXPECT_TRUE(snap.changedBands(*b).empty()) << "nothing changed";
    fill(*b, {10, 10, 203, 152}, 3);
    // Rows 10..149 differ only in the new columns 200..202, while rows 150..151 are new over the
    // full width 10..202. The bands split where the changed columns change, so the unchanged
    // interior is in neither.
    const std::vector<gdi::Rect> bands = snap.changedBands(*b);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0], (gdi::Rect{200, 10, 203, 150}));
    EXPECT_EQ(bands[1], (gdi::Rect{10, 150, 203, 152}));
}

TEST(SurfaceSnapshot, SmallOrNearbyChangesAreOneBandAndFarOnesTwo) {
    const gdi::BitmapPtr b = gdi::Bitmap::create(1000, 1000, 8);
    canvas::SurfaceSnapshot snap;
    snap.take(*b, {0, 0, 1000, 1000});
    b->setValue(5, 5, 1);
    b->setValue(40, 30, 1);
    EXPECT_EQ(snap.changedBands(*b), (std::vector<gdi::Rect>{{5, 5, 41, 31}}));
    // Asking for the bands does not renew the snapshot, so the first two changes are reported
    // again beside this one.
    b->setValue(900, 900, 1);
    EXPECT_EQ(snap.changedBands(*b), (std::vector<gdi::Rect>{{5, 5, 41, 31}, {900, 900, 901, 901}}));
}

// At 1 bit a byte holds 8 pixels: the whole byte counts; the snapshot's
// rectangle still bounds the bands.
TEST(SurfaceSnapshot, PackedPixelsCountByTheByteWithinTheRectangle) {
    const gdi::BitmapPtr b = gdi::Bitmap::createMonochrome(64, 8);
    canvas::SurfaceSnapshot snap;
    snap.take(*b, {3, 0, 30, 8});
    b->setValue(9, 2, 1);
    b->setValue(4, 6, 1);
    // Pixel 9 counts as columns 8..15 and pixel 4 as columns 0..7; together they span 0..16, and
    // the snapshot's left edge cuts that to 3. Rows 2 and 6 join into one band.
    EXPECT_EQ(snap.changedBands(*b), (std::vector<gdi::Rect>{{3, 2, 16, 7}}));
    b->setValue(40, 2, 1);  // outside the rectangle
    EXPECT_EQ(snap.changedBands(*b), (std::vector<gdi::Rect>{{3, 2, 16, 7}}));
}

TEST(SurfaceSnapshot, AnotherBitmapOrAnEmptyRectangle) {
    const gdi::BitmapPtr b = gdi::Bitmap::create(50, 50, 4), small = gdi::Bitmap::create(20, 20, 4);
    canvas::SurfaceSnapshot snap;
    snap.take(*b, {-10, 5, 30, 60});
    // The rectangle was cut to the 50 by 50 bitmap when taken, not to the one compared, so the
    // band reaches past the 20 by 20 bitmap.
    EXPECT_EQ(snap.changedBands(*small), (std::vector<gdi::Rect>{{0, 5, 30, 50}})) << "all of it may differ";
    snap.take(*b, {60, 60, 70, 70});
    EXPECT_TRUE(snap.changedBands(*b).empty());
}

}  // namespace
