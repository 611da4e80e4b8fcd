#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/gdi/dc.h"
#include "pixel_art.h"

using namespace gdi;
using namespace gdi::test;

namespace {

// Draws one figure with a black pen of the given width and a red brush on a
// white w by h canvas and returns its picture ('#' pen, 'o' brush).
std::vector<std::string> figure(int w, int h, int penWidth, const std::function<void(DC&)>& draw) {
    auto bmp = canvas32(w, h);
    DC dc(bmp.get());
    dc.pen = {PenStyle::Solid, penWidth, BLACK};
    dc.brush = Brush::solid(RED);
    draw(dc);
    return art(*bmp, {{BLACK, '#'}, {RED, 'o'}});
}

using Picture = std::vector<std::string>;

}  // namespace

TEST(Shapes, TinyBoxesGiveOnePixelAndBoxesAreExclusive) {
    struct Case { const char* name; std::function<void(DC&)> draw; Picture expected; };
    const Case cases[] = {
        {"rectangle 1x1", [](DC& dc) { dc.rectangle({1, 1, 2, 2}); }, {"...", ".#.", "..."}},
        {"ellipse 1x1", [](DC& dc) { dc.ellipse({1, 1, 2, 2}); }, {"...", ".#.", "..."}},
        {"rectangle 3x3", [](DC& dc) { dc.rectangle({0, 0, 3, 3}); }, {"###", "#o#", "###"}},
        {"inverted box", [](DC& dc) { dc.rectangle({3, 3, 0, 0}); }, {"###", "#o#", "###"}},
        {"empty box", [](DC& dc) { dc.rectangle({1, 1, 1, 3}); }, {"...", "...", "..."}},
        {"ellipse 2x3", [](DC& dc) { dc.ellipse({0, 0, 2, 3}); }, {"##.", "##.", "##."}},
    };
    for (const Case& c : cases) EXPECT_EQ(figure(3, 3, 1, c.draw), c.expected) << c.name;
}

TEST(Shapes, WidePenStraddlesTheOutline) {
    // Box (3,3)-(9,9): the outline runs along columns and rows 3 and 8; a pen
    // of width 4 covers 2 pixels outside it and 1 inside besides the outline,
    // leaving the single pixel (5, 5) to the brush.
    const std::string band = ".#########..", middle = ".####o####..", none(12, '.');
    const Picture expected = {none, band, band, band, band, middle, band, band, band, band, none, none};
    EXPECT_EQ(figure(12, 12, 4, [](DC& dc) { dc.rectangle({3, 3, 9, 9}); }), expected);
}

// Through the middle of an ellipse or a rounded rectangle, as of a
// rectangle, a pen of width w is a band w pixels wide on each side, w / 2 of
// them outside the box; the brush fills what lies between.
TEST(Shapes, WidePensOfCurvedFiguresStraddleTheirOutline) {
    const Rect box{20, 20, 61, 51};  // middle row 35, middle column 40
    for (const int w : {2, 4, 6, 8}) {
        const int out = w / 2;
        std::string row(80, '.'), column(70, '.');
        for (int x = box.left - out; x < box.right - out + w - 1; ++x) row[std::size_t(x)] = '#';
        for (int x = box.left - out + w; x < box.right - 1 - out; ++x) row[std::size_t(x)] = 'o';
        for (int y = box.top - out; y < box.bottom - out + w - 1; ++y) column[std::size_t(y)] = '#';
        for (int y = box.top - out + w; y < box.bottom - 1 - out; ++y) column[std::size_t(y)] = 'o';
        const std::function<void(DC&)> draws[] = {
            [&](DC& dc) { dc.ellipse(box); },
            [&](DC& dc) { dc.roundRect(box, 6, 6); },
        };
        for (std::size_t i = 0; i < 2; ++i) {
            const Picture pic = figure(80, 70, w, draws[i]);
            EXPECT_EQ(pic[35], row) << (i ? "round rect" : "ellipse") << ", width " << w;
            std::string shownColumn;
            for (const std::string& r : pic) shownColumn += r[40];
            EXPECT_EQ(shownColumn, column) << (i ? "round rect" : "ellipse") << ", width " << w;
        }
    }
}

TEST(Shapes, BrushStampsOfTheFreehandTools) {
    // Disc of size 8 at (5, 5): ellipse (1, 1)-(9, 9), pen and brush alike.
    auto disc = figure(10, 10, 1, [](DC& dc) {
        dc.brush = Brush::solid(BLACK);
        dc.ellipse({1, 1, 9, 9});
    });
    const Picture expectedDisc = {
        "..........", "...####...", "..######..", ".########.", ".########.",
        ".########.", ".########.", "..######..", "...####...", ".........."};
    EXPECT_EQ(disc, expectedDisc);
    // Square of size 5 at (5, 5): (3, 3)-(7, 7), a 4 by 4 block.
    auto square = figure(9, 9, 1, [](DC& dc) {
        dc.brush = Brush::solid(BLACK);
        dc.rectangle({3, 3, 7, 7});
    });
    EXPECT_EQ(square[3], "...####..");
    EXPECT_EQ(square[6], "...####..");
    EXPECT_EQ(square[7], ".........");
}

TEST(Shapes, EllipseOutlineIsThinAndClosed) {
    auto pic = figure(12, 8, 1, [](DC& dc) { dc.ellipse({0, 0, 12, 8}); });
    for (int y = 0; y < 8; ++y) {
        EXPECT_NE(pic[y].find('#'), std::string::npos) << "row " << y;
        const auto inside = pic[y].find('o');
        if (inside != std::string::npos) {
            EXPECT_EQ(pic[y][inside - 1], '#') << "row " << y;
        }
    }
    EXPECT_EQ(pic[0].front(), '.');
    EXPECT_EQ(pic[4].front(), '#');
    EXPECT_EQ(pic[4].back(), '#');
}

TEST(Shapes, RoundRectCutsItsCornersOnly) {
    auto pic = figure(12, 12, 1, [](DC& dc) { dc.roundRect({0, 0, 12, 12}, 6, 6); });
    EXPECT_EQ(pic[0][0], '.');
    EXPECT_EQ(pic[0][6], '#');
    EXPECT_EQ(pic[6][0], '#');
    EXPECT_EQ(pic[6][6], 'o');
    EXPECT_EQ(pic[11][11], '.');
    // Corner size 0 is a plain rectangle.
    EXPECT_EQ(figure(5, 5, 1, [](DC& dc) { dc.roundRect({0, 0, 5, 5}, 0, 0); }),
              figure(5, 5, 1, [](DC& dc) { dc.rectangle({0, 0, 5, 5}); }));
}

TEST(Shapes, NullPenAndHollowBrush) {
    const Picture noPen = figure(4, 3, 1, [](DC& dc) {
        dc.pen.style = PenStyle::Null;
        dc.rectangle({0, 0, 3, 2});
    });
    EXPECT_EQ(noPen, (Picture{"ooo.", "ooo.", "...."}));
    const Picture hollow = figure(4, 4, 1, [](DC& dc) {
        dc.brush = Brush::hollow();
        dc.rectangle({0, 0, 4, 4});
    });
    EXPECT_EQ(hollow, (Picture{"####", "#..#", "#..#", "####"}));
}

TEST(Shapes, NotXorFiguresTouchEachPixelOnce) {
    // Pen and brush share no pixel, so drawing the figure twice restores the
    // image at every width.
    for (int width : {1, 2, 4, 8}) {
        auto bmp = canvas32(24, 24);
        bmp->setPixel(10, 10, RED);
        const auto before = art(*bmp, {{RED, 'r'}, {WHITE, 'w'}});
        DC dc(bmp.get());
        dc.mix = MixMode::NotXorPen;
        dc.pen = {PenStyle::Solid, width, BLACK};
        dc.brush = Brush::solid(BLACK);
        for (int i = 0; i < 2; ++i) {
            dc.ellipse({4, 5, 19, 17});
            dc.roundRect({2, 2, 20, 21}, 7, 5);
        }
        EXPECT_EQ(art(*bmp, {{RED, 'r'}, {WHITE, 'w'}}), before) << "width " << width;
    }
}

TEST(Polygon, AlternateFillLeavesTheOverlapOfAStarEmpty) {
    // Two overlapping rectangles as one outline: the doubly covered middle is
    // outside under the even-odd rule.
    const Point pts[] = {{1, 1}, {7, 1}, {7, 5}, {3, 5}, {3, 3}, {9, 3}, {9, 7}, {1, 7}, {1, 1}};
    auto bmp = canvas32(11, 9);
    DC dc(bmp.get());
    dc.pen.style = PenStyle::Null;
    dc.brush = Brush::solid(BLACK);
    dc.polygon(pts);
    const auto pic = art(*bmp, {{BLACK, '#'}});
    EXPECT_EQ(pic[2], ".######....");
    EXPECT_EQ(pic[4], ".##....##..");
    EXPECT_EQ(pic[6], ".########..");
}

TEST(Polygon, MaskOfALassoIsFilledAndOutlined) {
    const Point pts[] = {{0, 0}, {6, 0}, {0, 6}};
    auto mask = Bitmap::createMonochrome(8, 8);
    DC dc(mask.get());
    dc.fillRect({0, 0, 8, 8}, Brush::solid(WHITE));
    dc.pen = {PenStyle::Solid, 1, BLACK};
    dc.brush = Brush::solid(BLACK);
    dc.polygon(pts);
    const auto pic = art(*mask, {{BLACK, '#'}});
    EXPECT_EQ(pic[0], "#######.");
    EXPECT_EQ(pic[3], "####....");
    EXPECT_EQ(pic[6], "#.......");
    EXPECT_EQ(pic[7], "........");
}
