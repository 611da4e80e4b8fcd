/*
 * Checks which pixels lines and curves take, first as the bare points of walkLine and
 * walkLineWithin, then as drawn by a DC with its pen, origin and clip. Drawing starts at the DC's
 * current position and leaves it at the end point, so each call continues from the one before.
 * Thin lines leave out their end pixel, while wide lines and curves include theirs.
 */
#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "pixel_art.h"

using namespace gdi;
using namespace gdi::test;

namespace {

// Keeps the points in the order visited, so the comparisons also check the direction of the walk.
std::vector<Point> pointsOf(Point a, Point b) {
    std::vector<Point> out;
    walkLine(a, b, [&](int x, int y) { out.push_back({x, y}); });
    return out;
}

}  // namespace

// On the way from (0, 0) to (4, 1) the exact height at x = 2 is 0.5, a tie that stays at 0; at x =
// 3 it is 0.75 and becomes 1. Equal ends give no points at all.
TEST(Line, WalksEveryPointUpToButExcludingTheEnd) {
    struct Case { Point a, b; std::vector<Point> expected; };
    const Case cases[] = {
        {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {{3, 0}, {0, 0}, {{3, 0}, {2, 0}, {1, 0}}},
        {{0, 0}, {0, -2}, {{0, 0}, {0, -1}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{2, 5}, {2, 5}, {}},
        {{0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},  // ties round down
        {{0, 0}, {1, 4}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}}},
    };
    for (const Case& c : cases) EXPECT_EQ(pointsOf(c.a, c.b), c.expected) << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y;
}

TEST(Line, EndPixelAbsentForwardAndPresentInReverse) {
    auto bmp = canvas32(6, 3);
    DC dc(bmp.get());
    dc.moveTo(1, 1);
    dc.lineTo(4, 1);
    EXPECT_EQ(art(*bmp, {{BLACK, '#'}})[1], ".###..");
    // The position rests on the pixel that was left out. A following line starts there and draws
    // it, so a joint is inked once.
    EXPECT_EQ(dc.currentPos, (Point{4, 1}));
    auto back = canvas32(6, 3);
    DC dc2(back.get());
    dc2.moveTo(4, 1);
    dc2.lineTo(1, 1);
    EXPECT_EQ(art(*back, {{BLACK, '#'}})[1], "..###.");
}

// The reference filters by the axis with the longer extent only; the other coordinate stays inside
// the box for all three lines. The third line lies wholly within it, so nothing may be skipped
// there.
TEST(Line, WalkWithinSkipsOnlyWhatLiesOutsideTheBox) {
    const Rect box{-3, -50, 9, 50};
    for (const auto& [a, b] : {std::pair{Point{-20, 3}, Point{30, -7}}, {Point{25, 9}, Point{-40, 0}},
                               {Point{0, -30}, Point{5, 40}}}) {
        std::vector<Point> all, within;
        walkLine(a, b, [&](int x, int y) {
            if (std::abs(b.x - a.x) >= std::abs(b.y - a.y) ? x >= box.left && x < box.right
                                                            : y >= box.top && y < box.bottom)
                all.push_back({x, y});
        });
        // Entering the line partway must give the same rounding as walking it from its true start.
        walkLineWithin(a, b, box, [&](int x, int y) { within.push_back({x, y}); });
        EXPECT_EQ(within, all);
    }
}

// The ends are 4000000000 apart, more than a 32-bit int holds, so the extent needs wider
// arithmetic.
TEST(Line, FarAwayEndsDrawOnlyTheVisiblePart) {
    auto bmp = canvas32(8, 3);
    DC dc(bmp.get());
    dc.moveTo(-2000000000, 1);
    dc.lineTo(2000000000, 1);
    EXPECT_EQ(art(*bmp, {{BLACK, '#'}})[1], "########");
}

// Width 3 adds one pixel on every side: rows 2 to 4 and columns 1 to 9 for a line from x = 2 to 8.
// A round tip this small still fills its corners.
TEST(Line, WidePenIsRoundCentredAndCoversBothEnds) {
    auto bmp = canvas32(12, 7);
    DC dc(bmp.get());
    dc.pen = {PenStyle::Solid, 3, RED};
    dc.moveTo(2, 3);
    dc.lineTo(8, 3);
    const std::vector<std::string> expected = {
        "............", "............", ".#########..", ".#########..",
        ".#########..", "............", "............"};
    EXPECT_EQ(art(*bmp, {{RED, '#'}}), expected);
}

// A null pen still has to move the position, or later lines would start in the wrong place.
TEST(Line, NullPenDrawsNothingButMoves) {
    auto bmp = canvas32(4, 4);
    DC dc(bmp.get());
    dc.pen.style = PenStyle::Null;
    dc.lineTo(3, 3);
    EXPECT_EQ(bmp->getPixel(0, 0), WHITE);
    EXPECT_EQ(dc.currentPos, (Point{3, 3}));
}

TEST(Line, ViewportOriginAndClipMoveAndCutTheLine) {
    auto bmp = canvas32(8, 4);
    DC dc(bmp.get());
    dc.viewportOrigin = {2, 1};
    dc.clip = Rect{0, 0, 4, 4};  // logical, so bitmap columns 2 to 5
    dc.moveTo(-5, 1);
    dc.lineTo(10, 1);
    EXPECT_EQ(art(*bmp, {{BLACK, '#'}})[2], "..####..");
    // getPixel takes logical coordinates too: (0, 1) is bitmap pixel (2, 2).
    EXPECT_EQ(dc.getPixel(0, 1), BLACK);
    EXPECT_EQ(dc.getPixel(4, 1), WHITE);  // outside the clip
}

// The current position is the first of the four points. The middle is (P0 + 3 P1 + 3 P2 + P3) / 8,
// so x = (1 + 3 + 54 + 18) / 8 = 9.5 and y = 20 / 8 = 2.5; rounding may go either way, so any of
// four pixels will do.
TEST(Bezier, StartsAndEndsOnItsEndPointsAndBendsTowardTheControls) {
    auto bmp = canvas32(20, 12);
    DC dc(bmp.get());
    dc.moveTo(1, 10);
    const Point piece[3] = {{1, 0}, {18, 0}, {18, 10}};
    dc.polyBezierTo(piece);
    EXPECT_EQ(bmp->getPixel(1, 10), BLACK);
    EXPECT_EQ(bmp->getPixel(18, 10), BLACK);
    EXPECT_EQ(dc.currentPos, (Point{18, 10}));
    // The middle of the curve, (9.5, 2.5), lies three quarters of the way up.
    int nearMiddle = 0;
    for (int y = 2; y <= 3; ++y)
        for (int x = 9; x <= 10; ++x) nearMiddle += bmp->getPixel(x, y) == BLACK;
    EXPECT_GT(nearMiddle, 0);
    EXPECT_EQ(bmp->getPixel(9, 10), WHITE);
    // A straight "curve" is the straight line plus its end point.
    auto line = canvas32(20, 3);
    DC dl(line.get());
    dl.moveTo(2, 1);
    const Point straight[3] = {{2, 1}, {9, 1}, {9, 1}};
    dl.polyBezierTo(straight);
    EXPECT_EQ(art(*line, {{BLACK, '#'}})[1], "..########..........");
}

// The curve swings tens of millions of pixels off the canvas, so the work must not grow with its
// length. The end pixel must still be exact.
TEST(Bezier, FarControlPointsStayCheap) {
    auto bmp = canvas32(16, 16);
    DC dc(bmp.get());
    dc.moveTo(0, 0);
    const Point piece[3] = {{100000000, -100000000}, {-100000000, 100000000}, {15, 15}};
    dc.polyBezierTo(piece);
    EXPECT_EQ(bmp->getPixel(15, 15), BLACK);
}
