// A tool chosen while a gesture of the canvas is under way: the gesture
// ends, and its inverted feedback and its capture go.

#include <gtest/gtest.h>

#include <string>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "resources/commands.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

using namespace canvasfix;

constexpr int CURVE = 8, RECT = 9, SELECT_RECT = 18, SELECT_FREE = 19;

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

}  // namespace
