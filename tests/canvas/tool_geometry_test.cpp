// The tools' arithmetic apart from any window: the image-size handles, the
// snapping and limits of the size drag, the eraser at the edges and where a
// fast stroke stamps.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "canvas/tool_geometry.h"
#include "image/edit_image.h"

namespace {

TEST(ToolGeometry, SizeHandlesAreHitInsideTheirOpenBoxes) {
    // A 48 by 48 view: right handle x 55..59, y 28..32; corner x, y 55..59;
    // bottom x 28..32, y 55..59.
    struct Case { int x, y, handle; };
    // The right, corner and bottom handles answer 5, 6 and 7, and a miss answers 0. Coordinates 54
    // and 60 sit on the open bounds, so they miss while 55 and 59 hit.
    const Case cases[] = {
        {55, 30, 5}, {59, 28, 5}, {54, 30, 0}, {60, 30, 0}, {57, 27, 0}, {57, 33, 0},
        {57, 57, 6}, {55, 55, 6}, {57, 54, 0}, {57, 60, 0},
        {30, 57, 7}, {28, 59, 7}, {27, 57, 0}, {33, 57, 0}, {30, 30, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas::hitSizeHandle({c.x, c.y}, {48, 48}), c.handle) << c.x << "," << c.y;
}

TEST(ToolGeometry, EdgesSnapToTheirStep) {
    // The edge drops to a multiple of the step and then gains 6: 300 falls to 256 and gives 262.
    // The result may exceed the input, as 10 with step 3 gives 9 + 6 = 15. Step 0 leaves the edge
    // alone.
    EXPECT_EQ(canvas::snapEdge(300, 128), 262);
    EXPECT_EQ(canvas::snapEdge(127, 128), 6);
    EXPECT_EQ(canvas::snapEdge(300, 0), 300);
    EXPECT_EQ(canvas::snapEdge(10, 3), 15);
}

TEST(ToolGeometry, ImageSizesStayBetweenOnePixelAndTheLimit) {
    using canvas::HandleBottom, canvas::HandleCorner, canvas::HandleRight;
    struct Case { Extent in; int depth, handle; Extent out; };
    // When the bytes exceed the limit, the dragged side gives way: the right handle shortens the
    // width, the bottom one the height, and the corner keeps the width and cuts the height. A
    // shortened width is rounded down to a multiple of 4.
    const Case cases[] = {
        {{0, -3}, 4, HandleCorner, {1, 1}},
        {{40, 30}, 8, HandleCorner, {40, 30}},
        {{70000, 5}, 1, HandleRight, {MAX_IMAGE_SIDE, 5}},
        {{60000, 60000}, 8, HandleCorner, {60000, int(MAX_IMAGE_BYTES / 60000)}},
        {{60000, 60000}, 8, HandleRight, {int(MAX_IMAGE_BYTES / 60000 / 4 * 4), 60000}},
        {{65535, 40000}, 24, HandleBottom, {65535, int(MAX_IMAGE_BYTES / gdi::rowBytesFor(65535, 24))}},
    };
    for (const Case& c : cases) {
        const Extent e = canvas::limitImageSize(c.in, c.depth, c.handle);
        EXPECT_EQ(e, c.out) << c.in.cx << "x" << c.in.cy << " at " << c.depth;
        EXPECT_TRUE(imageSizeAllowed(e.cx, e.cy, c.depth)) << e.cx << "x" << e.cy;
    }
}

TEST(ToolGeometry, TheEraserStaysInsideUnlessLongerThanTheArea) {
    EXPECT_EQ(canvas::eraserEdge(-4, 10, 48), 0);
    EXPECT_EQ(canvas::eraserEdge(39, 10, 48), 38);
    EXPECT_EQ(canvas::eraserEdge(47, 10, 48), 38);
    EXPECT_EQ(canvas::eraserEdge(20, 10, 48), 20);
    // The far limit wins over 0 when the eraser is longer than the area: 6 - 10 = -4, which lines
    // up the far ends.
    EXPECT_EQ(canvas::eraserEdge(3, 10, 6), -4);
}

TEST(ToolGeometry, AFastStrokeStampsEveryPointAfterTheLastOne) {
    const auto asIs = [](gdi::Point p) { return p; };
    const auto clamped = [](gdi::Point p) { return gdi::Point{std::clamp(p.x, 0, 9), std::clamp(p.y, 0, 9)}; };
    struct Case {
        const char* name;
        gdi::Point from, to;
        bool clamp;
        std::vector<gdi::Point> stamps;
    };
    // The start counts as already stamped, after clamping too. From -3 to 1 the start clamps to 0,
    // so the points clamped to 0 are repeats and only (1, 4) remains. On the steep line x is
    // rounded to the nearest pixel: 1/3 gives 0 and 2/3 gives 1.
    const Case cases[] = {
        {"a still move stamps nothing new", {3, 3}, {3, 3}, false, {}},
        {"a neighbour alone", {3, 3}, {4, 4}, false, {{4, 4}}},
        {"a row, from left out, to included", {1, 2}, {5, 2}, false, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}},
        {"backwards too", {5, 2}, {2, 2}, false, {{4, 2}, {3, 2}, {2, 2}}},
        {"a steep line one point per row", {0, 0}, {1, 3}, false, {{0, 1}, {1, 2}, {1, 3}}},
        {"past the edge: clamped, repeats left out", {8, 5}, {12, 5}, true, {{9, 5}}},
        {"from outside in", {-3, 4}, {1, 4}, true, {{1, 4}}},
    };
    for (const Case& c : cases) {
        // The two lambdas have unrelated types, so both are wrapped in std::function to give the
        // conditional one common type.
        EXPECT_EQ(canvas::strokeStamps(c.from, c.to, c.clamp ? std::function<gdi::Point(gdi::Point)>(clamped)
                                                               : std::function<gdi::Point(gdi::Point)>(asIs)),
                  c.stamps)
            << c.name;
    }
}

}  // namespace
