// The freehand tools in the running editor: pencil strokes and their undo
// records, the eraser and the brush stamps at their exact pixels and along a
// fast move, the flood
// fill, the colour picker and the spray's seeded dabs.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "platform/kit/core/loop.h"
#include "resources/commands.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

using namespace canvasfix;

constexpr gdi::ColorRef INK = 0x0000FF;  // red, in the 16-colour table

TEST(Pencil, ASlowStrokeOf40MovesIsPixelRecordsMadeOneStep) {
    Harness h;
    EditorState& s = h.state();
    s.leftColor = INK;
    chooseTool(h, PENCIL);
    hover(h, 2, 10);
    press(h, 2, 10);
    for (int k = 1; k <= 40; ++k) drag(h, 2 + k, 10);
    release(h, 42, 10);
    EXPECT_EQ(s.strokeUndoCount, 0);
    ASSERT_EQ(s.undoList.count(), 42u);
    ASSERT_EQ(s.undoList.last().kind, UndoGroup);
    EXPECT_EQ(s.undoList.last().count, 41);
    // Each record looked at, then all put back as they were.
    s.undoList.popLast();
    std::vector<UndoRecord> records;
    for (std::size_t i = 0; i < 41; ++i) {
        records.push_back(s.undoList.popLast());
        EXPECT_EQ(records.back().kind, UndoPixel) << i;
    }
    for (auto r = records.rbegin(); r != records.rend(); ++r) s.undoList.pushPixel(r->rect.left, r->rect.top, r->value);
    s.undoList.groupLast(41);
    for (int x = 2; x <= 42; ++x) ASSERT_EQ(docPixel(x, 10), INK) << x;
    EXPECT_TRUE(s.modified);

    postToCanvas(h, res::CMD_UNDO);
    for (int x = 2; x <= 42; ++x) ASSERT_EQ(docPixel(x, 10), gdi::WHITE) << x;
    EXPECT_TRUE(s.undoList.empty());
    postToCanvas(h, res::CMD_REDO);
    for (int x = 2; x <= 42; ++x) ASSERT_EQ(docPixel(x, 10), INK) << x;
    for (int x = 2; x <= 42; ++x) ASSERT_EQ(s.editBitmap->getPixel(x, 10), INK) << x;
}

TEST(Pencil, AFastStrokeJoinsItsPointsWithSegmentRecords) {
    Harness h;
    EditorState& s = h.state();
    s.rightColor = INK;
    chooseTool(h, PENCIL);
    hover(h, 5, 5);
    mouse(h, kit::WM_RBUTTONDOWN, kit::MK_RBUTTON, 5, 5);
    mouse(h, kit::WM_MOUSEMOVE, kit::MK_RBUTTON, 15, 10);
    mouse(h, kit::WM_MOUSEMOVE, kit::MK_RBUTTON, 25, 5);
    ASSERT_EQ(s.undoList.count(), 3u);
    EXPECT_EQ(s.undoList.last().kind, UndoRegion);
    EXPECT_EQ(s.undoList.last().rect, (gdi::Rect{15, 5, 26, 11})) << "the segment's box only";
    mouse(h, kit::WM_RBUTTONUP, 0, 25, 5);
    for (const gdi::Point p : {gdi::Point{5, 5}, {15, 10}, {25, 5}, {10, 7}, {20, 8}})
        EXPECT_EQ(docPixel(p.x, p.y), INK) << p.x << "," << p.y;
    EXPECT_EQ(s.undoList.last().kind, UndoGroup);
    postToCanvas(h, res::CMD_UNDO);
    EXPECT_EQ(docPixel(15, 10), gdi::WHITE);
    EXPECT_TRUE(s.undoList.empty());
}

// A press outside the image paints the nearest pixel; the stroke starts
// there, not at the previous event's point.
TEST(Pencil, APressOutsideTheImagePaintsTheNearestEdgePixel) {
    Harness h;
    EditorState& s = h.state();
    s.leftColor = INK;
    chooseTool(h, PENCIL);
    hover(h, 94, 94);
    press(h, 94, 24);
    release(h, 94, 24);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool pressed = x == 47 && y == 24;
            ASSERT_EQ(docPixel(x, y), pressed ? INK : gdi::WHITE) << x << "," << y;
        }
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
}

TEST(Eraser, Side10StaysInsideAtTheRightEdge) {
    Harness h;
    EditorState& s = h.state();
    s.eraserSizeIndex = 3;
    chooseTool(h, ERASER);
    for (int x = 39; x < 48; ++x) {
        hover(h, x, 5);
        EXPECT_EQ(s.previewRect, (gdi::Rect{38, 5, 48, 15})) << "pointer at " << x;
        EXPECT_EQ(s.editBitmap->getPixel(38, 5), gdi::BLACK) << "the preview in the edit surface";
        EXPECT_EQ(docPixel(38, 5), gdi::WHITE) << "but not in the image";
    }
    hover(h, 20, 30);
    EXPECT_EQ(s.editBitmap->getPixel(38, 5), gdi::WHITE) << "the last preview is restored";
    press(h, 45, 5);
    release(h, 45, 5);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool square = x >= 38 && y >= 5 && y < 15;
            ASSERT_EQ(docPixel(x, y), square ? gdi::BLACK : gdi::WHITE) << x << "," << y;
        }
    // The right button does nothing with the eraser.
    mouse(h, kit::WM_RBUTTONDOWN, kit::MK_RBUTTON, 10, 30);
    EXPECT_EQ(docPixel(10, 30), gdi::WHITE);
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
}

TEST(Brush, ShapesCoverExactlyTheirPixels) {
    struct Case { int shape; std::vector<gdi::Point> pixels; };
    const Case cases[] = {
        {4, {{18, 18}, {19, 18}, {20, 18}, {21, 18}, {18, 19}, {19, 19}, {20, 19}, {21, 19},
             {18, 20}, {19, 20}, {20, 20}, {21, 20}, {18, 21}, {19, 21}, {20, 21}, {21, 21}}},
        {7, {{21, 19}, {20, 20}, {19, 21}, {18, 22}}},
        {2, {{20, 20}}},
    };
    for (const Case& c : cases) {
        Harness h;
        EditorState& s = h.state();
        s.leftColor = INK;
        s.brushShapeIndex = c.shape;
        chooseTool(h, BRUSH);
        const gdi::BitmapPtr before = editImage.bitmap()->clone();
        hover(h, 20, 20);
        press(h, 20, 20);
        release(h, 20, 20);
        std::vector<gdi::Point> want = c.pixels;
        const auto order = [](gdi::Point a, gdi::Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
        std::sort(want.begin(), want.end(), order);
        EXPECT_EQ(changedPixels(*before), want) << "shape " << c.shape;
        ASSERT_EQ(s.undoList.count(), 1u) << "one stamp, one record";
        const gdi::Rect r = s.undoList.last().rect;
        EXPECT_LE(r.width() * r.height(), 16) << "the record holds the stamp's box only";
    }
}

// A move far from the last point stamps all along the segment, as the pencil
// draws a line: no gaps in a fast stroke, and still one Undo for all of it.
TEST(Brush, AFastStrokeIsContinuousForTheBrushAndTheEraser) {
    struct Case {
        const char* name;
        int paletteIndex;
        gdi::ColorRef painted;
    };
    const Case cases[] = {{"brush", BRUSH, INK}, {"eraser", ERASER, gdi::BLACK}};
    for (const Case& c : cases) {
        Harness h;
        EditorState& s = h.state();
        s.leftColor = INK;
        s.brushShapeIndex = 2;  // one pixel
        s.eraserSizeIndex = 0;
        chooseTool(h, c.paletteIndex);
        hover(h, 5, 5);
        press(h, 5, 5);
        drag(h, 25, 5);
        drag(h, 25, 20);
        release(h, 25, 20);
        for (int x = 5; x <= 25; ++x) EXPECT_EQ(docPixel(x, 5), c.painted) << c.name << " x " << x;
        for (int y = 5; y <= 20; ++y) EXPECT_EQ(docPixel(25, y), c.painted) << c.name << " y " << y;
        EXPECT_EQ(docPixel(15, 12), gdi::WHITE) << c.name << ": nothing off the segments";
        h.command(res::CMD_UNDO);
        h.pump();
        EXPECT_EQ(docPixel(15, 5), gdi::WHITE) << c.name << ": one Undo takes the stroke";
        EXPECT_EQ(docPixel(5, 5), gdi::WHITE) << c.name;
    }
}

// The preview follows the pointer over the image only: it goes when the
// pointer leaves the image or the window, and is never left at the edge.
TEST(Brush, ThePreviewGoesOffTheImageAndWhenThePointerLeaves) {
    struct Case {
        const char* name;
        int paletteIndex;
        gdi::ColorRef preview;
    };
    const Case cases[] = {{"brush", BRUSH, INK}, {"eraser", ERASER, gdi::BLACK}};
    for (const Case& c : cases) {
        Harness h;
        EditorState& s = h.state();
        s.leftColor = INK;
        s.brushShapeIndex = 2;
        chooseTool(h, c.paletteIndex);
        hover(h, 46, 20);
        ASSERT_EQ(s.editBitmap->getPixel(46, 20), c.preview) << c.name;
        hover(h, 60, 20);  // past the right edge
        for (int x = 40; x < 48; ++x) EXPECT_EQ(s.editBitmap->getPixel(x, 20), gdi::WHITE) << c.name << " " << x;
        hover(h, 30, 30);
        ASSERT_EQ(s.editBitmap->getPixel(30, 30), c.preview) << c.name;
        h.post(h.canvasWindow(), kit::WM_MOUSELEAVE);
        h.pump();
        EXPECT_EQ(s.editBitmap->getPixel(30, 30), gdi::WHITE) << c.name << ": gone with the pointer";
        EXPECT_EQ(kit::shownPixel(h.canvasWindow(), {6 + 30, 6 + 30}), gdi::WHITE) << c.name << ": on the screen too";
    }
}

TEST(Fill, RecordsTheEditAreaAndIsUndone) {
    Harness h;
    EditorState& s = h.state();
    s.leftColor = INK;
    chooseTool(h, FILL);
    press(h, 3, 3);
    release(h, 3, 3);
    EXPECT_EQ(docPixel(47, 47), INK);
    EXPECT_EQ(s.editBitmap->getPixel(0, 0), INK);
    ASSERT_EQ(s.undoList.count(), 1u);
    EXPECT_EQ(s.undoList.last().rect, (gdi::Rect{0, 0, 48, 48}));
    postToCanvas(h, res::CMD_UNDO);
    EXPECT_EQ(docPixel(47, 47), gdi::WHITE);
}

TEST(ColorPicker, PicksInsideAndIgnoresPointsOutside) {
    Harness h;
    EditorState& s = h.state();
    editImage.bitmap()->setPixel(4, 4, INK);
    s.editBitmap->setPixel(4, 4, INK);
    chooseTool(h, PICKER);
    h.clearPosted();
    mouse(h, kit::WM_RBUTTONDOWN, kit::MK_RBUTTON, 4, 4);
    EXPECT_EQ(s.rightColor, INK) << "through the frame to the palette";
    for (const gdi::Point p : {gdi::Point{-3, 4}, {4, 60}, {48, 0}}) {
        h.clearPosted();
        mouse(h, kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, p.x, p.y);
        mouse(h, kit::WM_LBUTTONUP, 0, p.x, p.y);
        const auto posted = h.messagesPostedTo(h.frameWindow());
        EXPECT_EQ(std::count(posted.begin(), posted.end(), UM_PICK_LEFT_COLOR), 0) << p.x << "," << p.y;
        EXPECT_EQ(s.leftColor, gdi::WHITE);
    }
}

// Every dab seeds with the calendar second: ticks within one second put
// the same dots down, the next second adds others.
TEST(Spray, TicksWithinOneSecondPaintTheSameDots) {
    Harness h;
    EditorState& s = h.state();
    std::int64_t second = 1000;
    kit::setCalendarClock([&] { return second; });
    s.leftColor = gdi::BLACK;
    chooseTool(h, SPRAY);
    hover(h, 20, 20);
    press(h, 20, 20);
    ASSERT_NE(s.sprayTimerId, 0);
    EXPECT_EQ(kit::getCapture(), h.canvasWindow());
    h.post(h.canvasWindow(), kit::WM_TIMER, 173);
    h.pump();
    const gdi::BitmapPtr once = editImage.bitmap()->clone();
    const gdi::BitmapPtr white = gdi::Bitmap::create(48, 48, 4, once->colorTable());
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) white->setPixel(x, y, gdi::WHITE);
    const auto dots = changedPixels(*white);
    ASSERT_FALSE(dots.empty());
    for (const gdi::Point p : dots) {
        EXPECT_GE(p.x, 16);
        EXPECT_LT(p.x, 24);
        EXPECT_GE(p.y, 16);
        EXPECT_LT(p.y, 24);
    }
    for (int tick = 0; tick < 3; ++tick) {
        h.post(h.canvasWindow(), kit::WM_TIMER, 173);
        h.pump();
    }
    EXPECT_TRUE(changedPixels(*once).empty()) << "the same second, the same dots";
    second = 1001;
    h.post(h.canvasWindow(), kit::WM_TIMER, 173);
    h.pump();
    EXPECT_FALSE(changedPixels(*once).empty());
    release(h, 20, 20);
    EXPECT_EQ(s.sprayTimerId, 0);
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
    ASSERT_EQ(s.undoList.last().kind, UndoGroup);
    EXPECT_EQ(s.undoList.last().count, 5);
    postToCanvas(h, res::CMD_UNDO);
    EXPECT_TRUE(changedPixels(*white).empty());
}

// Esc during a stroke undoes it silently: nothing to redo, the capture
// and the spray's timer gone. A stroke of one record has nothing left to
// cancel once released.
TEST(Cancel, EscTakesBackTheStrokeInProgress) {
    for (const int tool : {PENCIL, BRUSH, ERASER, SPRAY}) {
        Harness h;
        EditorState& s = h.state();
        s.leftColor = s.rightColor = INK;
        chooseTool(h, tool);
        hover(h, 5, 5);
        press(h, 5, 5);
        if (tool == SPRAY) {
            h.post(h.canvasWindow(), kit::WM_TIMER, 173);
            h.post(h.canvasWindow(), kit::WM_TIMER, 173);
        }
        drag(h, 9, 6);
        drag(h, 20, 8);
        h.post(h.canvasWindow(), UM_CANCEL);
        h.pump();
        EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW) << tool;
        EXPECT_EQ(s.sprayTimerId, 0) << tool;
        EXPECT_EQ(s.strokeUndoCount, 0) << tool;
        EXPECT_TRUE(s.undoList.empty()) << tool;
        EXPECT_TRUE(s.redoList.empty()) << tool;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) ASSERT_EQ(docPixel(x, y), gdi::WHITE) << tool << " at " << x << "," << y;
    }
    Harness h;
    chooseTool(h, PENCIL);
    press(h, 5, 5);
    release(h, 5, 5);
    h.post(h.canvasWindow(), UM_CANCEL);
    h.pump();
    EXPECT_EQ(h.state().undoList.count(), 1u) << "the finished click stays";
}

// The spray's timer goes with the canvas window, before the window kit
// would go at exit.
TEST(Spray, TheTimerGoesWithTheCanvas) {
    Harness h;
    chooseTool(h, SPRAY);
    press(h, 20, 20);
    ASSERT_NE(h.state().sprayTimerId, 0);
    h.post(h.frameWindow(), kit::WM_CLOSE);
    EXPECT_FALSE(h.pump());
    EXPECT_EQ(h.state().sprayTimerId, 0);
}

}  // namespace
