/*
 * Checks the arithmetic between image pixels and canvas pixels, where the image starts 6 canvas
 * pixels in and one image pixel covers pitch canvas pixels. The tests run tables of literal inputs
 * and results through free functions, with no window and no state shared between tests, so a
 * changed margin or rounding shows up as a differing coordinate.
 */
#include "canvas/canvas_geometry.h"

#include <gtest/gtest.h>

namespace {

using gdi::Point;
using gdi::Rect;

TEST(CanvasGeometry, CanvasToImageTruncatesTowardZero) {
    struct Case { Point canvas; int pitch; Point image; };
    const Case cases[] = {
        {{3, 3}, 4, {0, 0}},     // in the margin, within one pitch of the image
        {{2, 9}, 4, {-1, 0}},    // more than p - 1 pixels left of the image
        {{6, 6}, 4, {0, 0}},    {{13, 16}, 4, {1, 2}},   {{205, 6}, 10, {19, 0}},
        {{3, 3}, 1, {-3, -3}},  {{6, 57}, 1, {0, 51}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(canvas::canvasToImage(c.canvas, c.pitch), c.image)
            << c.canvas.x << "," << c.canvas.y << " at pitch " << c.pitch;
        // The way back holds only where the canvas point is the top left corner of an image pixel,
        // because the division drops the remainder: (13, 16) at pitch 4 gives (1, 2), whose corner
        // is (10, 14).
        if (c.image.x >= 0 && c.image.y >= 0 && (c.canvas.x - 6) % c.pitch == 0 &&
            (c.canvas.y - 6) % c.pitch == 0) {
            EXPECT_EQ(canvas::imageToCanvas(c.image, c.pitch), c.canvas);
        }
    }
}

// In the first case the corners swap to 2..5; the left edge is 6 + 2 * 4 - 4 - 10 = 0 and the
// right edge 6 + 5 * 4 + 4 - 10 = 20.
TEST(CanvasGeometry, UpdateRectIsNormalisedGrownAndScrolled) {
    struct Case { Rect image; int pitch; Point scroll; Rect client; };
    const Case cases[] = {
        {{5, 5, 2, 2}, 4, {10, 0}, {0, 10, 20, 30}},   // grown by one image pixel
        {{2, 2, 5, 5}, 1, {0, 0}, {2, 2, 17, 17}},     // grown by 6 at actual size
        {{0, 3, 1, 0}, 10, {6, 6}, {-10, -10, 20, 40}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas::imageRectToUpdateRect(c.image, c.pitch, c.scroll), c.client)
            << c.image.left << "," << c.image.top << " pitch " << c.pitch;
}

// The far edge moves with the scroll and is cut at the client: 6 + 192 - 7 = 191, while 6 + 192 -
// 6 = 192 becomes 150. The near edge does not slide: it is 6 at scroll 0 and at 6, and 0 at 7.
TEST(CanvasGeometry, VisibleImageRectFollowsScrollAndClient) {
    struct Case { Extent view; Point scroll; Rect expect; };
    const Rect client{0, 0, 300, 150};
    const Case cases[] = {
        {{192, 192}, {0, 0}, {6, 6, 198, 150}},
        {{192, 192}, {7, 6}, {0, 6, 191, 150}},
        {{480, 100}, {100, 0}, {0, 6, 300, 106}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas::visibleImageRect(c.view, c.scroll, client), c.expect)
            << "scroll " << c.scroll.x << "," << c.scroll.y;
}

TEST(CanvasGeometry, ScrollExtentAndCentring) {
    EXPECT_EQ(canvas::scrollExtent(480, 300), 659);
    EXPECT_EQ(canvas::scrollExtent(192, 300), 384) << "a narrower view gets twice its width";
    struct Case { int x, visible, count, first; };
    const Case cases[] = {
        {10, 75, 48, 0}, {40, 75, 48, 0},  // the view fits: always the first column
        {50, 20, 100, 40}, {5, 20, 100, 0}, {95, 20, 100, 80},
    };
    // The position is centred, then clamped to 0..count - visible: 50 - 10 = 40, 5 - 10 becomes 0,
    // and 95 - 10 = 85 becomes 80.
    for (const Case& c : cases)
        EXPECT_EQ(canvas::centeredFirst(c.x, c.visible, c.count), c.first)
            << "x " << c.x << " of " << c.count << ", " << c.visible << " visible";
}

// Row 49 lies at 6 + 49 * 4 = 202, only 2 past the client and less than a pitch, so dy stays 0;
// row 50 lies at 206 and gives 4. The last case has equal inputs on both axes yet expects -28 and
// -24, so the axes cannot share one formula.
TEST(CanvasGeometry, AutoScrollSteps) {
    canvas::AutoScrollInput in;
    in.edit = {100, 100};
    in.pitch = 4;
    in.client = {0, 0, 200, 200};
    struct Case { Point image, mouse, last, scroll; int dx, dy; bool right, bottom; };
    const Case cases[] = {
        {{10, 10}, {50, 50}, {50, 50}, {0, 0}, 0, 0, false, false},  // inside: nothing
        // cx = 206 > 200: one pitch plus the distance.
        {{50, 10}, {210, 50}, {205, 50}, {0, 0}, 8, 0, false, false},
        // The last column: five more pitches, and the right strip is repainted.
        {{120, 10}, {210, 50}, {205, 50}, {200, 0}, 4 + 5 * 4, 0, true, false},
        // Moving away from the edge does not scroll.
        {{50, 10}, {200, 50}, {205, 50}, {0, 0}, 0, 0, false, false},
        // Vertically one pitch outside scrolls by one pitch, less scrolls nothing.
        {{10, 50}, {50, 210}, {50, 205}, {0, 0}, 0, 4, false, false},
        {{10, 49}, {50, 210}, {50, 205}, {0, 0}, 0, 0, false, false},
        {{2, 2}, {0, 0}, {3, 3}, {40, 40}, -28, -24, false, false},
    };
    for (const Case& c : cases) {
        in.image = c.image;
        in.mouse = c.mouse;
        in.lastMouse = c.last;
        in.scroll = c.scroll;
        const canvas::AutoScrollStep s = canvas::autoScrollStep(in);
        EXPECT_EQ(s.dx, c.dx) << "image " << c.image.x << "," << c.image.y;
        EXPECT_EQ(s.dy, c.dy) << "image " << c.image.x << "," << c.image.y;
        EXPECT_EQ(s.revealRight, c.right) << "image " << c.image.x << "," << c.image.y;
        EXPECT_EQ(s.revealBottom, c.bottom) << "image " << c.image.x << "," << c.image.y;
    }
}

}  // namespace
