// The freehand tools on the canvas alone: pencil strokes and their undo
// records, the eraser and the brush stamps at their exact pixels and along a
// fast move, the flood fill, the spray's seeded dabs, and Esc during a stroke.

#include <gtest/gtest.h>

#include <algorithm>

#include "canvas/tool_values.h"
#include "resources/commands.h"
#include "tests/canvas/canvas_harness.h"
#include "tests/canvas/pixel_changes.h"

namespace {

constexpr gdi::ColorRef INK = 0x0000FF;  // red, in the 16-colour table

TEST(Pencil, ASlowStrokeOf40MovesIsPixelRecordsMadeOneStep) {
    CanvasHarness h;
    EditorState& s = h.state();
    s.leftColor = INK;
    h.choose(ToolPencil);
    h.hover(2, 10);
    h.press(2, 10);
    for (int k = 1; k <= 40; ++k) h.drag(2 + k, 10);
    h.release(42, 10);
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
    for (int x = 2; x <= 42; ++x) ASSERT_EQ(h.docPixel(x, 10), INK) << x;
    EXPECT_TRUE(s.modified);

    h.post(res::CMD_UNDO);
    for (int x = 2; x <= 42; ++x) ASSERT_EQ(h.docPixel(x, 10), gdi::WHITE) << x;
    EXPECT_TRUE(s.undoList.empty());
    h.post(res::CMD_REDO);
    for (int x = 2; x <= 42; ++x) ASSERT_EQ(h.docPixel(x, 10), INK) << x;
    for (int x = 2; x <= 42; ++x) ASSERT_EQ(s.editBitmap->getPixel(x, 10), INK) << x;
}

TEST(Pencil, AFastStrokeJoinsItsPointsWithSegmentRecords) {
    CanvasHarness h;
    EditorState& s = h.state();
    s.rightColor = INK;
    h.choose(ToolPencil);
    h.hover(5, 5);
    h.mouse(kit::WM_RBUTTONDOWN, kit::MK_RBUTTON, 5, 5);
    h.mouse(kit::WM_MOUSEMOVE, kit::MK_RBUTTON, 15, 10);
    h.mouse(kit::WM_MOUSEMOVE, kit::MK_RBUTTON, 25, 5);
    ASSERT_EQ(s.undoList.count(), 3u);
    EXPECT_EQ(s.undoList.last().kind, UndoRegion);
    EXPECT_EQ(s.undoList.last().rect, (gdi::Rect{15, 5, 26, 11})) << "the segment's box only";
    h.mouse(kit::WM_RBUTTONUP, 0, 25, 5);
    for (const gdi::Point p : {gdi::Point{5, 5}, {15, 10}, {25, 5}, {10, 7}, {20, 8}})
        EXPECT_EQ(h.docPixel(p.x, p.y), INK) << p.x << "," << p.y;
    EXPECT_EQ(s.undoList.last().kind, UndoGroup);
    h.post(res::CMD_UNDO);
    EXPECT_EQ(h.docPixel(15, 10), gdi::WHITE);
    EXPECT_TRUE(s.undoList.empty());
}

// A press outside the image paints the nearest pixel; the stroke starts
// there, not at the previous event's point.
TEST(Pencil, APressOutsideTheImagePaintsTheNearestEdgePixel) {
    CanvasHarness h;
    EditorState& s = h.state();
    s.leftColor = INK;
    h.choose(ToolPencil);
    h.hover(94, 94);
    h.press(94, 24);
    h.release(94, 24);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool pressed = x == 47 && y == 24;
            ASSERT_EQ(h.docPixel(x, y), pressed ? INK : gdi::WHITE) << x << "," << y;
        }
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
}

// The pencil remembers its colour's table entry; a new table (the palette
// edited between strokes) must be searched again, not given the old index.
TEST(Pencil, TheSameColourAfterANewColourTableTakesItsEntryThere) {
    CanvasHarness h;
    EditorState& s = h.state();
    s.leftColor = INK;
    h.choose(ToolPencil);
    h.hover(3, 3);
    h.press(3, 3);
    h.release(3, 3);
    ASSERT_EQ(h.docPixel(3, 3), INK);
    const gdi::Bitmap& doc = *editImage.bitmap();
    std::vector<gdi::RgbQuad> reversed = doc.colorTable();
    std::reverse(reversed.begin(), reversed.end());
    ASSERT_FALSE(reversed[doc.getValue(3, 3)] == doc.colorTable()[doc.getValue(3, 3)]);
    editImage.bitmap()->setColorTable(reversed);
    s.editBitmap->setColorTable(reversed);
    h.hover(20, 20);
    h.press(20, 20);
    h.release(20, 20);
    EXPECT_EQ(h.docPixel(20, 20), INK);
    EXPECT_EQ(s.editBitmap->getPixel(20, 20), INK);
}

TEST(Eraser, Side10StaysInsideAtTheRightEdge) {
    CanvasHarness h;
    EditorState& s = h.state();
    s.eraserSizeIndex = 3;
    h.choose(ToolEraser);
    for (int x = 39; x < 48; ++x) {
        h.hover(x, 5);
        EXPECT_EQ(s.previewRect, (gdi::Rect{38, 5, 48, 15})) << "pointer at " << x;
        EXPECT_EQ(s.editBitmap->getPixel(38, 5), gdi::BLACK) << "the preview in the edit surface";
        EXPECT_EQ(h.docPixel(38, 5), gdi::WHITE) << "but not in the image";
    }
    h.hover(20, 30);
    EXPECT_EQ(s.editBitmap->getPixel(38, 5), gdi::WHITE) << "the last preview is restored";
    h.press(45, 5);
    h.release(45, 5);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool square = x >= 38 && y >= 5 && y < 15;
            ASSERT_EQ(h.docPixel(x, y), square ? gdi::BLACK : gdi::WHITE) << x << "," << y;
        }
    // The right button does nothing with the eraser.
    h.mouse(kit::WM_RBUTTONDOWN, kit::MK_RBUTTON, 10, 30);
    EXPECT_EQ(h.docPixel(10, 30), gdi::WHITE);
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
        CanvasHarness h;
        EditorState& s = h.state();
        s.leftColor = INK;
        s.brushShapeIndex = c.shape;
        h.choose(ToolBrush);
        const gdi::BitmapPtr before = editImage.bitmap()->clone();
        h.hover(20, 20);
        h.press(20, 20);
        h.release(20, 20);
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
        int tool;
        gdi::ColorRef painted;
    };
    const Case cases[] = {{"brush", ToolBrush, INK}, {"eraser", ToolEraser, gdi::BLACK}};
    for (const Case& c : cases) {
        CanvasHarness h;
        EditorState& s = h.state();
        s.leftColor = INK;
        s.brushShapeIndex = 2;  // one pixel
        s.eraserSizeIndex = 0;
        h.choose(c.tool);
        h.hover(5, 5);
        h.press(5, 5);
        h.drag(25, 5);
        h.drag(25, 20);
        h.release(25, 20);
        for (int x = 5; x <= 25; ++x) EXPECT_EQ(h.docPixel(x, 5), c.painted) << c.name << " x " << x;
        for (int y = 5; y <= 20; ++y) EXPECT_EQ(h.docPixel(25, y), c.painted) << c.name << " y " << y;
        EXPECT_EQ(h.docPixel(15, 12), gdi::WHITE) << c.name << ": nothing off the segments";
        h.post(res::CMD_UNDO);
        EXPECT_EQ(h.docPixel(15, 5), gdi::WHITE) << c.name << ": one Undo takes the stroke";
        EXPECT_EQ(h.docPixel(5, 5), gdi::WHITE) << c.name;
    }
}

// The preview follows the pointer over the image only: it goes when the
// pointer leaves the image or the window, and is never left at the edge.
TEST(Brush, ThePreviewGoesOffTheImageAndWhenThePointerLeaves) {
    struct Case {
        const char* name;
        int tool;
        gdi::ColorRef preview;
    };
    const Case cases[] = {{"brush", ToolBrush, INK}, {"eraser", ToolEraser, gdi::BLACK}};
    for (const Case& c : cases) {
        CanvasHarness h;
        EditorState& s = h.state();
        s.leftColor = INK;
        s.brushShapeIndex = 2;
        h.choose(c.tool);
        h.hover(46, 20);
        ASSERT_EQ(s.editBitmap->getPixel(46, 20), c.preview) << c.name;
        h.hover(60, 20);  // past the right edge
        for (int x = 40; x < 48; ++x) EXPECT_EQ(s.editBitmap->getPixel(x, 20), gdi::WHITE) << c.name << " " << x;
        h.hover(30, 30);
        ASSERT_EQ(s.editBitmap->getPixel(30, 30), c.preview) << c.name;
        h.post(kit::WM_MOUSELEAVE);
        EXPECT_EQ(s.editBitmap->getPixel(30, 30), gdi::WHITE) << c.name << ": gone with the pointer";
        EXPECT_EQ(kit::shownPixel(h.canvasWindow(), {6 + 30, 6 + 30}), gdi::WHITE) << c.name << ": on the screen too";
    }
}

TEST(Fill, RecordsTheEditAreaAndIsUndone) {
    CanvasHarness h;
    EditorState& s = h.state();
    s.leftColor = INK;
    h.choose(ToolFill);
    h.press(3, 3);
    h.release(3, 3);
    EXPECT_EQ(h.docPixel(47, 47), INK);
    EXPECT_EQ(s.editBitmap->getPixel(0, 0), INK);
    ASSERT_EQ(s.undoList.count(), 1u);
    EXPECT_EQ(s.undoList.last().rect, (gdi::Rect{0, 0, 48, 48}));
    h.post(res::CMD_UNDO);
    EXPECT_EQ(h.docPixel(47, 47), gdi::WHITE);
}

// Each change reports the pixels it touched to the views beside the
// canvas, once: a pencil's pixel, nothing for a pixel that had its colour
// already, the edit area for a fill, what Undo put back.
TEST(RepaintSink, ReportsWhatEachChangeTouched) {
    CanvasHarness h;
    h.state().leftColor = INK;
    h.choose(ToolPencil);
    h.press(3, 4);
    EXPECT_EQ(h.takeReported(), (std::vector<gdi::Rect>{{3, 4, 4, 5}}));
    h.drag(3, 4);
    EXPECT_TRUE(h.takeReported().empty()) << "the pixel shows its colour already";
    h.release(3, 4);
    h.choose(ToolFill);
    h.press(10, 10);
    EXPECT_EQ(h.takeReported(), (std::vector<gdi::Rect>{{0, 0, 48, 48}}));
    h.release(10, 10);
    h.post(res::CMD_UNDO);
    h.post(res::CMD_UNDO);
    EXPECT_EQ(h.takeReported(), (std::vector<gdi::Rect>{{0, 0, 48, 48}, {3, 4, 4, 5}}));
}

// Every dab seeds with the calendar second: ticks within one second put
// the same dots down, the next second adds others.
TEST(Spray, TicksWithinOneSecondPaintTheSameDots) {
    CanvasHarness h;
    EditorState& s = h.state();
    std::int64_t second = 1000;
    kit::setCalendarClock([&] { return second; });
    s.leftColor = gdi::BLACK;
    h.choose(ToolSpray);
    h.hover(20, 20);
    h.press(20, 20);
    ASSERT_NE(s.sprayTimerId, 0);
    EXPECT_EQ(kit::getCapture(), h.canvasWindow());
    h.post(kit::WM_TIMER, 173);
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
        h.post(kit::WM_TIMER, 173);
    }
    EXPECT_TRUE(changedPixels(*once).empty()) << "the same second, the same dots";
    second = 1001;
    h.post(kit::WM_TIMER, 173);
    EXPECT_FALSE(changedPixels(*once).empty());
    h.release(20, 20);
    EXPECT_EQ(s.sprayTimerId, 0);
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
    ASSERT_EQ(s.undoList.last().kind, UndoGroup);
    EXPECT_EQ(s.undoList.last().count, 5);
    h.post(res::CMD_UNDO);
    EXPECT_TRUE(changedPixels(*white).empty());
}

// Esc during a stroke undoes it silently: nothing to redo, the capture
// and the spray's timer gone. A stroke of one record has nothing left to
// cancel once released.
TEST(Cancel, EscTakesBackTheStrokeInProgress) {
    for (const int tool : {ToolPencil, ToolBrush, ToolEraser, ToolSpray}) {
        CanvasHarness h;
        EditorState& s = h.state();
        s.leftColor = s.rightColor = INK;
        h.choose(tool);
        h.hover(5, 5);
        h.press(5, 5);
        if (tool == ToolSpray) {
            h.post(kit::WM_TIMER, 173);
            h.post(kit::WM_TIMER, 173);
        }
        h.drag(9, 6);
        h.drag(20, 8);
        h.post(UM_CANCEL);
        EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW) << tool;
        EXPECT_EQ(s.sprayTimerId, 0) << tool;
        EXPECT_EQ(s.strokeUndoCount, 0) << tool;
        EXPECT_TRUE(s.undoList.empty()) << tool;
        EXPECT_TRUE(s.redoList.empty()) << tool;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) ASSERT_EQ(h.docPixel(x, y), gdi::WHITE) << tool << " at " << x << "," << y;
    }
    CanvasHarness h;
    h.choose(ToolPencil);
    h.press(5, 5);
    h.release(5, 5);
    h.post(UM_CANCEL);
    EXPECT_EQ(h.state().undoList.count(), 1u) << "the finished click stays";
}

}  // namespace
