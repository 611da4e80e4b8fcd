#include "image/undo_history.h"

#include <gtest/gtest.h>

namespace {

TEST(UndoHistory, PopsRecordsNewestFirstWithTheirFields) {
    UndoHistory h;
    ASSERT_TRUE(h.pushEmpty());
    ASSERT_TRUE(h.pushPixel(3, 4, 0x123456));
    gdi::BitmapPtr bmp = gdi::Bitmap::create(2, 2, 4);
    const gdi::Bitmap* raw = bmp.get();
    ASSERT_TRUE(h.pushRegion({1, 2, 3, 4}, std::move(bmp)));
    ASSERT_TRUE(h.groupLast(3));
    EXPECT_EQ(h.count(), 4u);

    UndoRecord g = h.popLast();
    EXPECT_EQ(g.kind, UndoGroup);
    EXPECT_EQ(g.count, 3);
    UndoRecord region = h.popLast();
    EXPECT_EQ(region.kind, UndoRegion);
    EXPECT_EQ(region.rect, (gdi::Rect{1, 2, 3, 4}));
    EXPECT_EQ(region.bitmap.get(), raw) << "the taker receives the record's own bitmap";
    UndoRecord pixel = h.popLast();
    EXPECT_EQ(pixel.kind, UndoPixel);
    EXPECT_EQ(pixel.rect.left, 3);
    EXPECT_EQ(pixel.rect.top, 4);
    EXPECT_EQ(pixel.color, 0x123456u);
    EXPECT_EQ(h.popLast().kind, UndoEmpty);
    EXPECT_TRUE(h.empty());
}

TEST(UndoHistory, GroupLastNeedsEnoughRecords) {
    struct Case { int records, n; bool grouped; };
    const Case cases[] = {
        {3, 5, false}, {3, 3, true}, {3, 2, true}, {0, 1, false}, {2, 0, false}, {2, -1, false},
    };
    for (const Case& c : cases) {
        UndoHistory h;
        for (int i = 0; i < c.records; ++i) h.pushPixel(i, 0, 0);
        EXPECT_EQ(h.groupLast(c.n), c.grouped) << c.records << " records, groupLast(" << c.n << ")";
        EXPECT_EQ(h.count(), std::size_t(c.records + (c.grouped ? 1 : 0)));
        if (c.grouped) {
            EXPECT_EQ(h.last().kind, UndoGroup);
        }
    }
}

TEST(UndoHistory, ClearReleasesEverythingAndPopOfEmptyIsHarmless) {
    UndoHistory h;
    for (int i = 0; i < 100; ++i) h.pushRegion({0, 0, 8, 8}, gdi::Bitmap::create(8, 8, 8));
    h.pushRegion({0, 0, 1, 1}, nullptr);  // a copy that failed when it was made
    h.clear();
    EXPECT_EQ(h.count(), 0u);
    const UndoRecord r = h.popLast();
    EXPECT_EQ(r.kind, UndoEmpty);
    EXPECT_EQ(r.bitmap, nullptr);
}

}  // namespace
