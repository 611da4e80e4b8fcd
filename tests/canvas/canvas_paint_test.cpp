#include "canvas/canvas_paint.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "canvas/canvas_geometry.h"
#include "image/standard_colors.h"

namespace {

using gdi::Point;
using gdi::Rect;

constexpr gdi::ColorRef SENTINEL = 0x123456;

// The edit surface: w by h at the given depth, pseudo-random pixels.
void setEditSurface(int w, int h, int bits, unsigned seed = 1) {
    EditorState& s = editorState;
    s.imageWidth = w;
    s.imageHeight = h;
    s.libraryEditing = 0;
    s.editBitmap = gdi::Bitmap::create(w, h, bits, defaultColorTable(bits));
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.editBitmap->setPixel(x, y, STANDARD_COLORS[rng() % 16]);
}

void setZoom(int index) {
    editorState.zoomIndex = index;
    editorState.refreshZoom();
}

// Each test starts from the view settings of a fresh start.
class CanvasPaint : public ::testing::Test {
protected:
    void SetUp() override {
        EditorState& s = editorState;
        s.gridByPixels = true;
        s.gridByImages = false;
        s.imageGridWidth = 16;
        s.imageGridHeight = 15;
        s.libraryEditing = 0;
        s.libraryCellWidth = 16;
        s.libraryCellHeight = 15;
        setZoom(0);
    }
};

gdi::BitmapPtr surface(int w, int h) {
    gdi::BitmapPtr b = gdi::Bitmap::create(w, h, 32);
    gdi::DC(b.get()).fillRect({0, 0, w, h}, gdi::Brush::solid(SENTINEL));
    return b;
}

// The paint built the plain way with the drawing operations: a buffer of the
// edit surface's format filled white, the visible pixels stretched onto it,
// the grids drawn on it, one block transfer, then the frame.
void referencePaint(gdi::Bitmap& target, Point scroll) {
    const EditorState& s = editorState;
    const int p = s.pixelPitch();
    const Extent e = s.editSize(), v = s.viewSize();
    const int L = scroll.x, T = scroll.y, R = scroll.x + target.width(), B = scroll.y + target.height();
    const int fc = L < 6 ? 0 : (L - 6) / p, fr = T < 6 ? 0 : (T - 6) / p;
    const int lc = R > v.cx + 6 ? e.cx : (R - 6 + p - 1) / p;
    const int lr = B > v.cy + 6 ? e.cy : (B - 6 + p - 1) / p;
    gdi::DC t(&target);
    t.viewportOrigin = {-scroll.x, -scroll.y};
    if (lc > fc && lr > fr) {
        const int bw = (lc - fc) * p, bh = (lr - fr) * p;
        gdi::BitmapPtr buf = gdi::Bitmap::create(bw, bh, s.editBitmap->bitsPerPixel(),
                                                 s.editBitmap->colorTable());
        gdi::DC b(buf.get());
        b.fillRect({0, 0, bw, bh}, gdi::Brush::solid(gdi::WHITE));
        b.stretchBlt({0, 0, bw, bh}, gdi::DC(s.editBitmap.get()), {fc, fr, lc, lr});
        if (s.gridByPixels && s.zoomIndex > 0) {
            for (int y = 0; y <= bh; y += p)
                for (int x = 0; x < bw; x += 2) b.setPixel(x, y, gdi::BLACK);
            for (int x = 0; x <= bw; x += p)
                for (int y = 0; y < bh; y += 2) b.setPixel(x, y, gdi::BLACK);
        }
        if (s.gridByImages) {
            const int gw = s.imageGridWidth, gh = s.imageGridHeight;
            const int cx0 = fc % gw ? gw - fc % gw : 0, cy0 = fr % gh ? gh - fr % gh : 0;
            b.pen = {gdi::PenStyle::Solid, 1, canvas::IMAGE_GRID_COLOR};
            for (int y = cy0 * p; y <= bh; y += gh * p) { b.moveTo(0, y); b.lineTo(bw, y); }
            for (int x = cx0 * p; x <= bw; x += gw * p) { b.moveTo(x, 0); b.lineTo(x, bh); }
        }
        t.bitBlt(6 + fc * p, 6 + fr * p, bw, bh, b, 0, 0);
    }
    canvas::drawImageFrame(t, v, s.libraryEditing != 0);
}

// Paints `update` with the context clipped to it and compares every pixel
// with the plain paint inside it, and with the untouched surface outside.
void expectPlainBufferPaint(const Rect& update, Point scroll, const std::string& name) {
    gdi::BitmapPtr fast = surface(update.right + 9, update.bottom + 9);
    gdi::BitmapPtr ref = surface(fast->width(), fast->height());
    gdi::DC dc(fast.get());
    dc.clip = update;
    ASSERT_TRUE(canvas::paintCanvas(dc, update, scroll, editorState)) << name;
    referencePaint(*ref, scroll);
    int wrong = 0;
    for (int y = 0; y < fast->height() && wrong < 5; ++y)
        for (int x = 0; x < fast->width() && wrong < 5; ++x) {
            const gdi::ColorRef want = update.contains({x, y}) ? ref->getPixel(x, y) : SENTINEL;
            if (fast->getPixel(x, y) != want) {
                ++wrong;
                ADD_FAILURE() << name << ": pixel " << x << "," << y << " is " << std::hex
                              << fast->getPixel(x, y) << ", want " << want;
            }
        }
}

TEST_F(CanvasPaint, MatchesThePlainBufferPaint) {
    struct Case { int w, h, bits, zoom; bool pixels, images; Point scroll; Rect update; };
    const Case cases[] = {
        {48, 48, 4, 1, true, false, {0, 0}, {0, 0, 260, 230}},
        {48, 48, 4, 0, true, true, {0, 0}, {0, 0, 100, 90}},
        {40, 30, 8, 3, true, true, {137, 55}, {0, 0, 200, 150}},
        {40, 30, 8, 3, true, true, {137, 55}, {13, 7, 61, 99}},
        {33, 17, 1, 2, false, true, {3, 9}, {5, 5, 170, 120}},
        {64, 64, 24, 2, true, false, {250, 260}, {0, 0, 300, 300}},
        {20, 20, 4, 1, true, true, {0, 0}, {0, 0, 5, 5}},  // frame corner only
        // The image at 6..85 alone, then one pixel more of the frame on each side.
        {20, 20, 4, 1, true, true, {0, 0}, {6, 6, 86, 86}},
        {20, 20, 4, 1, true, true, {0, 0}, {5, 6, 86, 86}},
        {20, 20, 4, 1, true, true, {0, 0}, {6, 5, 86, 86}},
        {20, 20, 4, 1, true, true, {10, 10}, {0, 0, 77, 76}},
        {20, 20, 4, 1, true, true, {10, 10}, {0, 0, 76, 77}},
    };
    editorState.imageGridWidth = 7;
    editorState.imageGridHeight = 5;
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.w) + "x" + std::to_string(c.h) + "@" +
                                 std::to_string(c.bits) + " zoom " + std::to_string(c.zoom) +
                                 " scroll " + std::to_string(c.scroll.x) + "," +
                                 std::to_string(c.scroll.y);
        setEditSurface(c.w, c.h, c.bits);
        setZoom(c.zoom);
        editorState.gridByPixels = c.pixels;
        editorState.gridByImages = c.images;
        expectPlainBufferPaint(c.update, c.scroll, name);
    }
}

// The grid colours follow the colour table: a paint after the table changed
// shows the new table's nearest colours, not the ones of the paint before.
TEST_F(CanvasPaint, GridColoursFollowAChangedColourTable) {
    setEditSurface(30, 20, 4);
    setZoom(2);
    editorState.gridByImages = true;
    editorState.imageGridWidth = 7;
    editorState.imageGridHeight = 5;
    expectPlainBufferPaint({0, 0, 150, 120}, {0, 0}, "standard table");
    std::vector<gdi::RgbQuad> table = editorState.editBitmap->colorTable();
    std::swap(table[0], table[9]);    // black moves to entry 9
    table[1] = gdi::toQuad(0x900000);  // a nearer blue for the image grid
    editorState.editBitmap->setColorTable(table);
    expectPlainBufferPaint({0, 0, 150, 120}, {0, 0}, "changed table");
}

// 48 by 48 at magnification 4: the image at 6..197, the frame at 0..5 and
// 198..203, white strips 204..215; resize handles filled, white in library mode.
TEST_F(CanvasPaint, FrameHandlesAndStripsOfA48By48ImageAtMagnification4) {
    setEditSurface(48, 48, 4);
    setZoom(1);
    editorState.gridByPixels = false;
    editorState.gridByImages = false;
    for (int library : {0, 1}) {
        editorState.libraryEditing = library;
        editorState.libraryCellWidth = 48;
        editorState.libraryCellHeight = 48;
        gdi::BitmapPtr s = surface(240, 240);
        gdi::DC dc(s.get());
        ASSERT_TRUE(canvas::paintCanvas(dc, {0, 0, 240, 240}, {0, 0}, editorState));
        EXPECT_EQ(s->getPixel(6, 6), editorState.editBitmap->getPixel(0, 0));
        EXPECT_EQ(s->getPixel(197, 197), editorState.editBitmap->getPixel(47, 47));
        EXPECT_EQ(s->getPixel(10, 2), gdi::BLACK) << "pattern dot of the top band";
        EXPECT_EQ(s->getPixel(11, 2), gdi::WHITE);
        for (int x = 204; x < 216; ++x) {
            EXPECT_EQ(s->getPixel(x, 100), gdi::WHITE) << "right strip at " << x;
            EXPECT_EQ(s->getPixel(100, x), gdi::WHITE) << "bottom strip at " << x;
        }
        EXPECT_EQ(s->getPixel(216, 100), SENTINEL) << "the paint stops after the strips";
        // Handles: a = b = 102; outlines in blue 190, inner pixels filled or white.
        const gdi::ColorRef resizeFill = library ? gdi::WHITE : canvas::HANDLE_COLOR;
        const struct { Point outline, inner; gdi::ColorRef fill; } handles[] = {
            {{0, 0}, {2, 2}, gdi::WHITE},         {{0, 99}, {2, 101}, gdi::WHITE},
            {{0, 198}, {2, 200}, gdi::WHITE},     {{99, 0}, {101, 2}, gdi::WHITE},
            {{198, 0}, {200, 2}, gdi::WHITE},     {{198, 99}, {200, 101}, resizeFill},
            {{198, 198}, {200, 200}, resizeFill}, {{99, 198}, {101, 200}, resizeFill},
        };
        for (const auto& h : handles) {
            EXPECT_EQ(s->getPixel(h.outline.x, h.outline.y), canvas::HANDLE_COLOR)
                << "library " << library << " handle at " << h.outline.x << "," << h.outline.y;
            EXPECT_EQ(s->getPixel(h.inner.x, h.inner.y), h.fill)
                << "library " << library << " handle at " << h.outline.x << "," << h.outline.y;
        }
    }
}

TEST_F(CanvasPaint, ImageGridCountsFromTheEditAreaOrigin) {
    setEditSurface(64, 16, 8);
    setZoom(1);
    editorState.gridByPixels = false;
    editorState.gridByImages = true;
    gdi::DC(editorState.editBitmap.get()).fillRect({0, 0, 64, 16}, gdi::Brush::solid(gdi::WHITE));
    // Drawn into the edit surface's format: the table's colour nearest to it.
    const gdi::Bitmap& e = *editorState.editBitmap;
    const gdi::ColorRef gridColor = e.decode(e.encode(canvas::IMAGE_GRID_COLOR));
    const int p = 4;
    // First visible column 20: the first line lies at column 32, offset 12.
    gdi::BitmapPtr s = surface(200, 40);
    gdi::DC dc(s.get());
    ASSERT_TRUE(canvas::paintCanvas(dc, {0, 0, 200, 40}, {6 + 20 * p, 0}, editorState));
    const int y = 6 + 3 * p + 1;  // inside image row 3, away from the row lines
    for (int col = 20; col < 64; ++col) {
        const int x = 6 + col * p - (6 + 20 * p);
        const bool line = col % 16 == 0;
        EXPECT_EQ(s->getPixel(x, y) == gridColor, line) << "column " << col;
    }
}

TEST_F(CanvasPaint, RefusesATargetThatIsNot32Bits) {
    setEditSurface(8, 8, 4);
    gdi::BitmapPtr s = gdi::Bitmap::create(40, 40, 8);
    gdi::DC dc(s.get());
    EXPECT_FALSE(canvas::paintCanvas(dc, {0, 0, 40, 40}, {0, 0}, editorState));
}

}  // namespace
