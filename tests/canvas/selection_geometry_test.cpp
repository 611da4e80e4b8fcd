// The selection's arithmetic apart from any window: the hit test over the
// marquee, where moves and stretches go, and the free-form outline.

#include <gtest/gtest.h>

#include "canvas/selection_geometry.h"

namespace {

TEST(SelectionGeometry, TheHitTestFindsTheHandlesTheInsideAndNothingBetween) {
    // Selection (2, 2)-(6, 6) at pitch 8: S = (22, 22)-(54, 54), band 8,
    // O = (14, 14)-(62, 62), middles at 38.
    struct Case { int x, y, hit; };
    // Edges shared by a handle and the inside go to the handle, as (22, 22) and (54, 40) show,
    // while (54, 30), level with no handle, counts as inside. The top middle handle starts four
    // pixels left of 38, so (34, 20) hits it and (33, 20) falls in the gap.
    const Case cases[] = {
        {14, 14, 2}, {22, 22, 2}, {23, 18, 0}, {38, 14, 3}, {34, 20, 3}, {33, 20, 0},
        {58, 16, 4}, {60, 38, 5}, {54, 40, 5}, {62, 62, 6}, {38, 60, 7}, {16, 58, 8},
        {16, 36, 9}, {16, 30, 0}, {38, 38, 1}, {54, 30, 1}, {63, 38, 0}, {13, 13, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas::hitTestSelection({c.x, c.y}, {2, 2, 6, 6}, 8, 8), c.hit) << c.x << "," << c.y;
    // Tiny arguments do not shrink the band away: 0 and 1 still give 6.
    EXPECT_EQ(canvas::selectionBand(0, 1), 6);
    EXPECT_EQ(canvas::selectionBand(3, 10), 10);
}

TEST(SelectionGeometry, AMoveStopsAtTheEdgesWithItsSize) {
    const gdi::Rect from{5, 5, 15, 15};
    // 5 - 30 would put the left edge at -25; it stops at 0 and the right edge follows to 10, which
    // keeps the width of 10.
    EXPECT_EQ(canvas::movedSelection(from, {-30, 0}, {48, 48}), (gdi::Rect{0, 5, 10, 15}));
    EXPECT_EQ(canvas::movedSelection(from, {100, 100}, {48, 48}), (gdi::Rect{38, 38, 48, 48}));
    EXPECT_EQ(canvas::movedSelection(from, {3, -2}, {48, 48}), (gdi::Rect{8, 3, 18, 13}));
}

TEST(SelectionGeometry, StretchedEdgesStayInsideAndNeverReachTheOppositeOne) {
    struct Case {
        gdi::Rect drag;
        int handle;
        // An empty grid leaves the edges unsnapped; a filled one gives a step for each axis.
        gdi::Point q, grid;
        gdi::Rect result;
    };
    // Only the edges the handle owns move, so handle 3 ignores the x of 99. Right edge 3 is held
    // at 10 + 1 = 11. In the case with q (20, 40) the top may not pass 27, and 15 is the last grid
    // line before that.
    const Case cases[] = {
        {{10, 10, 20, 20}, 5, {3, 15}, {}, {10, 10, 11, 20}},
        {{10, 10, 20, 20}, 2, {30, 30}, {}, {19, 19, 20, 20}},
        {{10, 10, 20, 20}, 6, {60, -5}, {}, {10, 10, 48, 11}},
        {{10, 10, 20, 20}, 3, {99, 0}, {}, {10, 0, 20, 20}},
        {{18, 18, 34, 28}, 5, {37, 0}, {16, 15}, {18, 18, 32, 28}},
        // Snapping would put the right edge at 16, left of the left one.
        {{18, 18, 32, 28}, 5, {21, 0}, {16, 15}, {18, 18, 32, 28}},
        {{18, 18, 34, 28}, 2, {20, 40}, {16, 15}, {16, 15, 34, 28}},
        {{18, 18, 34, 28}, 6, {20, 16}, {16, 15}, {18, 18, 34, 28}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas::stretchedSelection(c.drag, c.handle, c.q, {48, 48}, c.grid), c.result)
            << c.handle << " to " << c.q.x << "," << c.q.y;
}

TEST(SelectionGeometry, TheOutlineMustHoldThreePointsAroundAPixel) {
    using P = std::vector<gdi::Point>;
    // Four points, but only two different ones.
    EXPECT_FALSE(canvas::lassoEnclosesPixels(P{{5, 5}, {9, 5}, {9, 5}, {5, 5}}));
    EXPECT_FALSE(canvas::lassoEnclosesPixels(P{{1, 1}, {4, 4}, {8, 8}}));
    EXPECT_TRUE(canvas::lassoEnclosesPixels(P{{4, 4}, {16, 4}, {4, 16}}));
    EXPECT_EQ(canvas::lassoBounds(P{{4, 9}, {16, 4}, {7, 16}}), (gdi::Rect{4, 4, 16, 16}));
    P points{{0, 0}, {10, 10}, {5, 5}};
    // The points go from the last rectangle into the first: (5, 5) becomes (10, 2.5), and the half
    // rounds up to 3.
    canvas::rescaleLasso(points, {0, 0, 20, 5}, {0, 0, 10, 10});
    EXPECT_EQ(points, (P{{0, 0}, {20, 5}, {10, 3}}));
}

}  // namespace
