// A tool chosen, or Select All given, while a gesture of the canvas is under
// way: the gesture ends, its inverted feedback and its capture go, and the
// undo history stays whole.

#include <gtest/gtest.h>

#include <string>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "resources/commands.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"
#include "tests/app/text_fixtures.h"

namespace {

using namespace canvasfix;

constexpr int CURVE = 8, RECT = 9, SELECT_RECT = 18, SELECT_FREE = 19, TEXT = 20;
constexpr kit::WParam SPRAY_TIMER = 173;

std::string editSurfaceUnlikeDocument() { return firstMismatch(*editorState.editBitmap, pixelsOf(*editImage.bitmap())); }
std::string windowUnlikeAFreshPaint(Harness& h) { return firstPixelUnlikeAFreshPaint(h, kit::clientRect(h.canvasWindow())); }

// A 4-bit image whose pixels differ from their neighbours, so that any
// pixel left inverted or drawn shows.
void patternedImage(Harness& h) {
    newImage(h, 4, [](const gdi::Bitmap& doc, int x, int y) {
        return gdi::toColorRef(doc.colorTable()[std::size_t(x * 7 + y * 3 + x * y) % 16]);
    });
}

void menuCommand(Harness& h, int command) {
    h.command(command);
    h.pump();
}

// The curve between its two drags holds the capture, so that its second
// press may come from anywhere; choosing another tool from the menu ends it.
TEST(ToolSwitchDuringAGesture, TheCurveBetweenItsDragsLetsTheCaptureGo) {
    Harness h;
    patternedImage(h);
    chooseTool(h, CURVE);
    press(h, 5, 5);
    drag(h, 30, 20);
    release(h, 30, 20);
    hover(h, 20, 40);
    ASSERT_EQ(h.state().toolStage, 2);
    ASSERT_EQ(kit::getCapture(), h.canvasWindow());
    menuCommand(h, res::CMD_TOOL_PENCIL);
    EXPECT_EQ(h.state().currentTool, ToolPencil);
    EXPECT_EQ(h.state().toolStage, 0);
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
    EXPECT_EQ(editSurfaceUnlikeDocument(), "") << "the curve's preview";
    EXPECT_EQ(windowUnlikeAFreshPaint(h), "");
    EXPECT_TRUE(h.state().undoList.empty());
}

// The rubber band of a marking (a rectangular selection or a text box) goes
// where it was drawn, and no cross-hair is drawn in its place; the same for
// the cross-hair of the rectangle tool's hover.
TEST(ToolSwitchDuringAGesture, TheRubberBandOrCrossHairLeavesTheWindow) {
    for (const bool marking : {true, false}) {
        SCOPED_TRACE(marking ? "a marking" : "a hover");
        Harness h;
        patternedImage(h);
        chooseTool(h, marking ? SELECT_RECT : RECT);
        hover(h, 5, 5);
        if (marking) {
            press(h, 5, 5);
            drag(h, 20, 25);
        }
        ASSERT_TRUE(h.state().feedbackShown);
        chooseTool(h, PENCIL);
        EXPECT_FALSE(h.state().feedbackShown);
        EXPECT_FALSE(h.state().selectionActive || h.state().markingInProgress);
        EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
        EXPECT_EQ(windowUnlikeAFreshPaint(h), "");
    }
}

// Select All posted while a marking is under way (a press that came after
// the tool was chosen) ends the marking first: its band and capture go.
TEST(ToolSwitchDuringAGesture, SelectAllEndsAMarkingFirst) {
    Harness h;
    patternedImage(h);
    chooseTool(h, SELECT_RECT);
    hover(h, 5, 5);
    press(h, 5, 5);
    drag(h, 20, 25);
    postToCanvas(h, res::CMD_SELECT_ALL);
    const EditorState& s = h.state();
    EXPECT_TRUE(s.selectionActive);
    EXPECT_EQ(s.selectionRect, (gdi::Rect{0, 0, 48, 48}));
    EXPECT_FALSE(s.markingInProgress || s.feedbackShown);
    EXPECT_EQ(s.toolStage, 0);
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
    EXPECT_EQ(windowUnlikeAFreshPaint(h), "");
}

// Select All given while a moved selection floats puts it down first: the
// pixels cut out of their place are stamped where they float, one Undo step.
TEST(ToolSwitchDuringAGesture, SelectAllPutsAFloatingSelectionDownFirst) {
    Harness h;
    patternedImage(h);
    const gdi::BitmapPtr before = editImage.bitmap()->clone();
    chooseTool(h, SELECT_RECT);
    startSelectionMove(h, 20, 20);
    release(h, 20, 20);
    ASSERT_TRUE(h.state().selectionFloating);
    postToCanvas(h, res::CMD_SELECT_ALL);
    EXPECT_EQ(h.state().selectionRect, (gdi::Rect{0, 0, 48, 48}));
    EXPECT_FALSE(h.state().selectionFloating);
    for (int y = 5; y < 10; ++y)
        for (int x = 5; x < 10; ++x) EXPECT_EQ(docPixel(x + 14, y + 14), before->getPixel(x, y)) << x << "," << y;
    EXPECT_EQ(editSurfaceUnlikeDocument(), "");
    EXPECT_EQ(h.state().undoList.count(), 3u) << "the lift and the stamp, grouped";
}

// Select All, a move, then the free-form tool: the move goes down with one
// undo step, and every Undo then Redo moves one step between the lists.
TEST(ToolSwitchDuringAGesture, AMoveAfterSelectAllUndoesAndRedoesInOneStep) {
    Harness h;
    patternedImage(h);
    const gdi::BitmapPtr before = editImage.bitmap()->clone();
    menuCommand(h, res::CMD_SELECT_ALL);
    press(h, 10, 10);
    drag(h, 20, 15);
    release(h, 20, 15);
    chooseTool(h, SELECT_FREE);
    const gdi::BitmapPtr moved = editImage.bitmap()->clone();
    EditorState& s = h.state();
    ASSERT_FALSE(s.selectionActive);
    menuCommand(h, res::CMD_UNDO);
    EXPECT_TRUE(s.undoList.empty());
    EXPECT_TRUE(changedPixels(*before).empty());
    const std::size_t undone = s.redoList.count();
    menuCommand(h, res::CMD_REDO);
    EXPECT_LT(s.redoList.count(), undone);
    EXPECT_TRUE(s.redoList.empty());
    EXPECT_TRUE(changedPixels(*moved).empty());
    EXPECT_EQ(editSurfaceUnlikeDocument(), "");
}

// A tool chosen in the middle of a freehand stroke ends the stroke as its
// release would: its records one undo step, the capture and the spray's
// timer gone.
TEST(ToolSwitchDuringAGesture, AFreehandStrokeEndsAsItsReleaseWould) {
    for (const int tool : {PENCIL, ERASER, BRUSH, SPRAY}) {
        SCOPED_TRACE(tool);
        Harness h;
        patternedImage(h);
        const gdi::BitmapPtr before = editImage.bitmap()->clone();
        chooseTool(h, tool);
        hover(h, 5, 5);
        press(h, 5, 5);
        for (const gdi::Point p : {gdi::Point{9, 6}, {20, 8}, {30, 30}}) {
            drag(h, p.x, p.y);
            if (tool == SPRAY) {
                h.post(h.canvasWindow(), kit::WM_TIMER, SPRAY_TIMER);
                h.pump();
            }
        }
        EditorState& s = h.state();
        const int records = s.strokeUndoCount;
        ASSERT_GT(records, 1);
        chooseTool(h, FILL);
        EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
        EXPECT_EQ(s.sprayTimerId, 0);
        EXPECT_EQ(s.strokeUndoCount, 0);
        ASSERT_EQ(s.undoList.last().kind, UndoGroup);
        EXPECT_EQ(s.undoList.last().count, records);
        postToCanvas(h, res::CMD_UNDO);
        EXPECT_TRUE(s.undoList.empty());
        EXPECT_TRUE(changedPixels(*before).empty()) << "one Undo takes back the whole stroke";
    }
}

// A tool chosen during an image-size drag gives the drag up: the outline
// goes, the image keeps its size, and the tool the drag began with is the
// one the new choice leaves (the spray's previousTool).
TEST(ToolSwitchDuringAGesture, AnImageSizeDragIsGivenUp) {
    Harness h;
    patternedImage(h);
    chooseTool(h, PENCIL);
    EditorState& s = h.state();
    const int corner = 48 * s.pixelPitch() + 9;  // in the corner handle, 6 to 12 past the image
    h.post(h.canvasWindow(), kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, kit::makeLong(corner, corner));
    h.pump();
    ASSERT_EQ(s.currentTool, ToolResizeImage);
    drag(h, 30, 30);
    chooseTool(h, SPRAY);
    EXPECT_EQ(s.currentTool, ToolSpray);
    EXPECT_EQ(s.previousTool, ToolPencil);
    EXPECT_EQ(s.dragHandle, 0);
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
    EXPECT_EQ(windowUnlikeAFreshPaint(h), "") << "the size outline";
    release(h, 30, 30);
    EXPECT_EQ(s.imageWidth, 48);
    EXPECT_EQ(s.imageHeight, 48);
    EXPECT_EQ(editImage.bitmap()->width(), 48);
}

// Choosing the text tool a second time while it is in use keeps the tool
// to go back to: closing the dialog returns to the pencil.
TEST(ToolSwitchDuringAGesture, TheTextToolChosenTwiceReturnsToTheToolBefore) {
    Harness h;
    chooseTool(h, PENCIL);
    chooseTool(h, TEXT);
    chooseTool(h, TEXT);
    ASSERT_NE(textfix::textDialog(), kit::NO_WINDOW);
    textfix::closeDialog(h);
    EXPECT_EQ(textfix::textDialog(), kit::NO_WINDOW);
    EXPECT_EQ(h.state().currentTool, ToolPencil);
}

}  // namespace
