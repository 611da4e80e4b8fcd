// The drawing context's touched box: the bounding box of the pixels its
// operations wrote, through the viewport origin and the clip.

#include <gtest/gtest.h>

#include <functional>

#include "block_font.h"
#include "pixel_art.h"
#include "platform/gdi/dc.h"

using namespace gdi;
using namespace gdi::test;

namespace {

// The bounding box of the pixels that differ between two bitmaps of one size.
Rect changedBox(const Bitmap& a, const Bitmap& b) {
    Rect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y)) box = box.unite({x, y, x + 1, y + 1});
    return box;
}

}  // namespace

// Black ink on white changes every pixel it writes, so the written box is
// the changed box.
TEST(Touched, IsTheBoxOfWhatEachOperationWrote) {
    static const BlockFont font;
    const BitmapPtr black = Bitmap::create(6, 6, 1);  // all index 0: black
    struct Case {
        const char* name;
        std::function<void(DC&)> draw;
    };
    const Case cases[] = {
        {"pixel", [](DC& dc) { dc.setPixel(7, 4, BLACK); }},
        {"inverted line", [](DC& dc) {
             dc.mix = MixMode::NotXorPen;
             dc.moveTo(3, 2);
             dc.lineTo(12, 9);
         }},
        {"wide line", [](DC& dc) {
             dc.pen.width = 5;
             dc.moveTo(10, 10);
             dc.lineTo(20, 12);
         }},
        {"ellipse cut by the clip", [](DC& dc) {
             dc.brush = Brush::solid(BLACK);
             dc.ellipse({-10, 4, 14, 40});
         }},
        {"hollow polygon", [](DC& dc) {
             dc.brush = Brush::hollow();
             const Point p[] = {{5, 5}, {20, 8}, {9, 15}};
             dc.polygon(p);
         }},
        {"text", [](DC& dc) {
             dc.font = &font;
             dc.bkMode = BkMode::Transparent;
             dc.textOut(4, 6, "xy");
         }},
        {"blit cut by the clip", [&](DC& dc) { dc.bitBlt(24, 1, 6, 6, DC(black.get()), 0, 0); }},
        {"stretch", [&](DC& dc) { dc.stretchBlt({2, 3, 14, 6}, DC(black.get()), {0, 0, 6, 6}); }},
        {"patterned flood fill", [](DC& dc) {
             dc.brush = Brush::patterned({0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0});
             dc.bkColor = BLACK;
             dc.floodFill(3, 3);
         }},
        {"all clipped away", [](DC& dc) { dc.fillRect({40, 0, 50, 5}, Brush::solid(BLACK)); }},
    };
    for (const Case& c : cases) {
        BitmapPtr bmp = canvas32(30, 20);
        const BitmapPtr before = bmp->clone();
        DC dc(bmp.get());
        dc.viewportOrigin = {1, 2};
        dc.clip = Rect{0, 0, 26, 16};  // device 1..27, 2..18
        c.draw(dc);
        EXPECT_EQ(dc.touched(), changedBox(*before, *bmp)) << c.name;
        dc.resetTouched();
        EXPECT_TRUE(dc.touched().isEmpty()) << c.name;
    }
}

// A context made without a bitmap asks for one only when it must draw.
TEST(Touched, AContextGetsItsBitmapFromItsSourceAtTheFirstDrawing) {
    BitmapPtr bmp = canvas32(4, 4);
    int asked = 0;
    DC dc(TargetSource([&] {
        ++asked;
        return bmp.get();
    }));
    dc.pen.color = RED;
    dc.moveTo(1, 1);
    EXPECT_EQ(asked, 0);
    dc.lineTo(3, 1);
    dc.lineTo(3, 3);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bmp->getPixel(2, 1), RED);
    EXPECT_EQ(dc.touched(), (Rect{1, 1, 4, 3}));
    DC none(TargetSource([] { return static_cast<Bitmap*>(nullptr); }));
    none.fillRect({0, 0, 4, 4}, Brush::solid(RED));
    EXPECT_EQ(none.bitmap(), nullptr);
    EXPECT_TRUE(none.touched().isEmpty());
}
