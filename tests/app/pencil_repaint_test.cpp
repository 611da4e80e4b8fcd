// What a pencil move asks to repaint: the pixel it changes on the canvas and
// in the preview, and nothing when the pixel had the stroke's colour already
// (the move is recorded all the same).

#include <gtest/gtest.h>

#include "platform/kit/core/window.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

using namespace canvasfix;

constexpr gdi::ColorRef INK = 0x0000FF;  // red, in the 16-colour table

// A move with the left button held, handled at once: the queue is not run,
// so what it asked to repaint is still waiting.
void moveUnpainted(Harness& h, int x, int y) {
    kit::sendMessage(h.canvasWindow(), kit::WM_MOUSEMOVE, kit::MK_LBUTTON, at(h, x, y));
}

TEST(PencilRepaint, OnlyAChangedPixelIsRepaintedOnTheCanvasAndInThePreview) {
    Harness h;
    EditorState& s = h.state();
    s.leftColor = INK;
    chooseTool(h, PENCIL);
    hover(h, 5, 5);
    press(h, 5, 5);
    const kit::Hwnd canvas = h.canvasWindow(), preview = s.previewWindow;
    ASSERT_TRUE(kit::getUpdateRect(canvas).isEmpty());

    moveUnpainted(h, 5, 5);
    EXPECT_EQ(s.strokeUndoCount, 2) << "recorded";
    EXPECT_TRUE(kit::getUpdateRect(canvas).isEmpty()) << "the same pixel again";
    EXPECT_TRUE(kit::getUpdateRect(preview).isEmpty());

    moveUnpainted(h, 6, 5);
    EXPECT_EQ(docPixel(6, 5), INK);
    EXPECT_EQ(kit::getUpdateRect(canvas), (kit::Rect{12, 11, 13, 12})) << "pixel (6, 5) at pitch 1";
    EXPECT_EQ(kit::getUpdateRect(preview), (kit::Rect{6, 5, 7, 6}));
    h.pump();

    moveUnpainted(h, 5, 5);  // back onto the first pixel, painted already
    EXPECT_EQ(s.strokeUndoCount, 4);
    EXPECT_TRUE(kit::getUpdateRect(canvas).isEmpty());
    EXPECT_TRUE(kit::getUpdateRect(preview).isEmpty());
    release(h, 5, 5);
    EXPECT_EQ(s.undoList.last().count, 4);
}

}  // namespace
