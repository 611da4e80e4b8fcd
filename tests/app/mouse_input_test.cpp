// The canvas's mouse handling in the running editor: cursors and status
// posts, the hover cross-hair, the image-size handles and their drag with
// its snapping, limits and the Shift stretch.

#include <gtest/gtest.h>

#include "canvas/canvas_view.h"
#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "platform/kit/core/cursor.h"
#include "resources/strings.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

using namespace canvasfix;

// Client points, not pixels: the handles sit in the frame beside the image.
void mouseAt(Harness& h, std::uint32_t message, std::uint32_t flags, int x, int y) {
    h.post(h.canvasWindow(), message, flags, kit::makeLong(x, y));
    h.pump();
}

void setZoom(Harness& h, int index) {
    h.state().zoomIndex = index;
    h.state().refreshZoom();
    h.post(h.frameWindow(), UM_FRAME_REFRESH, 1, 0);
    h.pump();
}

// A frame large enough that the 48 by 48 image at pitch 8 and its handles
// are all in the canvas's client area.
void bigFrame(Harness& h) {
    kit::moveWindow(h.frameWindow(), {0, 0, 1200, 900});
    h.pump();
}

TEST(MouseInput, CursorAndPositionFollowThePointer) {
    Harness h;
    chooseTool(h, PENCIL);
    hover(h, 10, 12);
    EXPECT_EQ(kit::currentCursor(), h.state().currentCursor);
    EXPECT_EQ(h.statusPane(res::IDS_PANE_POSITION), "X:10 Y:12");
    EXPECT_EQ(h.statusPane(res::IDS_PANE_SIZE), "");
    hover(h, 60, 12);  // beside the image
    EXPECT_EQ(kit::currentCursor(), kit::IDC_ARROW);
    EXPECT_EQ(h.statusPane(res::IDS_PANE_POSITION), "X:10 Y:12") << "nothing posted outside";
    chooseTool(h, ERASER);
    hover(h, 10, 12);
    EXPECT_EQ(kit::visibleCursor(), 0u) << "the eraser hides the pointer";
}

TEST(MouseInput, HoverCrossHairFollowsAndLeavesWithThePointer) {
    Harness h;
    EditorState& s = h.state();
    s.currentTool = ToolRectangle;
    hover(h, 10, 20);
    EXPECT_EQ(s.feedbackShown, 1);
    EXPECT_EQ(s.anchorPoint, (gdi::Point{10, 20}));
    const kit::Hwnd c = h.canvasWindow();
    EXPECT_EQ(kit::shownPixel(c, {16, 40}), gdi::BLACK) << "column 10 inverted";
    hover(h, 11, 20);
    EXPECT_EQ(kit::shownPixel(c, {16, 40}), gdi::WHITE) << "the old column is back";
    EXPECT_EQ(kit::shownPixel(c, {17, 40}), gdi::BLACK);
    hover(h, 70, 20);  // into the margin
    EXPECT_EQ(s.feedbackShown, 0);
    EXPECT_EQ(kit::shownPixel(c, {17, 40}), gdi::WHITE);
}

TEST(MouseInput, HandlesShowSizeCursorsOutsideLibraryModeOnly) {
    Harness h;
    chooseTool(h, PENCIL);
    // 48 by 48 at pitch 1: Wd = Hd = 48.
    struct Case { int x, y; kit::Cursor cursor; };
    const Case cases[] = {{57, 30, kit::IDC_SIZEWE}, {57, 57, kit::IDC_SIZENWSE}, {30, 57, kit::IDC_SIZENS}};
    for (const Case& c : cases) {
        mouseAt(h, kit::WM_MOUSEMOVE, 0, c.x, c.y);
        EXPECT_EQ(kit::currentCursor(), c.cursor) << c.x << "," << c.y;
    }
    libraryModeOn(h);
    chooseTool(h, PENCIL);
    mouseAt(h, kit::WM_MOUSEMOVE, 0, 25, 24);  // the cell's right-middle frame
    EXPECT_EQ(kit::currentCursor(), kit::IDC_ARROW);
    mouseAt(h, kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, 25, 24);
    EXPECT_NE(h.state().currentTool, ToolResizeImage);
}

// At pitch 8 with the pictogram grid of 16 by 15 the dragged corner snaps
// to multiples of 128 and 120 canvas pixels, plus the 6 of the margin.
TEST(ResizeDrag, SnapsToThePictogramGrid) {
    Harness h;
    EditorState& s = h.state();
    bigFrame(h);
    setZoom(h, 2);
    s.gridByImages = true;
    chooseTool(h, PENCIL);
    // Wd = Hd = 384: the corner handle is x, y in (390, 396).
    mouseAt(h, kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, 393, 393);
    ASSERT_EQ(s.currentTool, ToolResizeImage);
    EXPECT_EQ(s.previousTool, ToolPencil);
    EXPECT_EQ(s.dragHandle, 6);
    EXPECT_EQ(s.dragRect, (gdi::Rect{6, 6, 390, 390}));
    // The outline's dots invert every other pixel of its edges.
    const kit::Hwnd c = h.canvasWindow();
    const gdi::Point dots[] = {{262, 104}, {100, 246}}, gaps[] = {{262, 105}, {101, 246}};
    gdi::ColorRef was[2][2];
    for (int i = 0; i < 2; ++i) {
        was[i][0] = kit::shownPixel(c, dots[i]);
        was[i][1] = kit::shownPixel(c, gaps[i]);
    }
    mouseAt(h, kit::WM_MOUSEMOVE, kit::MK_LBUTTON, 300, 300);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(kit::shownPixel(c, dots[i]), was[i][0]) << "dot " << i;
        EXPECT_EQ(kit::shownPixel(c, gaps[i]), was[i][1]) << "gap " << i;
    }
    struct Case { int x, y; gdi::Rect rect; };
    const Case cases[] = {
        {300, 300, {6, 6, 262, 246}},
        {520, 500, {6, 6, 518, 486}},
        {140, 130, {6, 6, 134, 126}},
    };
    for (const Case& c : cases) {
        mouseAt(h, kit::WM_MOUSEMOVE, kit::MK_LBUTTON, c.x, c.y);
        EXPECT_EQ(s.dragRect, c.rect) << c.x << "," << c.y;
    }
    EXPECT_EQ(kit::shownPixel(c, dots[0]), was[0][0]) << "the outline moved on";
    mouseAt(h, kit::WM_LBUTTONUP, 0, 140, 130);
    EXPECT_EQ(s.currentTool, ToolPencil);
    EXPECT_EQ(s.dragHandle, 0);
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
    EXPECT_EQ(s.imageWidth, 16);
    EXPECT_EQ(s.imageHeight, 15);
    EXPECT_EQ(editImage.bitmap()->width(), 16);
    EXPECT_EQ(s.editBitmap->height(), 15) << "the splitter rebuilt the edit area";
    EXPECT_TRUE(s.modified);
}

// Shift at the release scales the picture; without it the picture is cut.
TEST(ResizeDrag, ShiftStretchesOtherwiseCrops) {
    for (const bool shift : {false, true}) {
        Harness h;
        EditorState& s = h.state();
        s.gridByPixels = false;
        editImage.bitmap()->setPixel(47, 47, gdi::BLACK);
        s.undoList.pushPixel(0, 0, 0);
        chooseTool(h, FILL);
        mouseAt(h, kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, 57, 57);
        mouseAt(h, kit::WM_MOUSEMOVE, kit::MK_LBUTTON, 30, 30);
        mouseAt(h, kit::WM_LBUTTONUP, shift ? std::uint32_t(kit::MK_SHIFT) : 0, 30, 30);
        ASSERT_EQ(editImage.bitmap()->width(), 24);
        ASSERT_EQ(editImage.bitmap()->height(), 24);
        EXPECT_EQ(editImage.bitmap()->getPixel(23, 23), shift ? gdi::BLACK : gdi::WHITE) << shift;
        EXPECT_EQ(s.undoList.count(), 2u) << "the new size is a step of its own";
        EXPECT_EQ(s.currentTool, ToolFill);
    }
}

// The drag never gives a side below one pixel; a click that keeps the size
// keeps the image and its history.
TEST(ResizeDrag, StopsAtOnePixelAndAClickChangesNothing) {
    Harness h;
    EditorState& s = h.state();
    s.gridByPixels = false;
    chooseTool(h, PENCIL);
    mouseAt(h, kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, 57, 30);
    mouseAt(h, kit::WM_MOUSEMOVE, kit::MK_LBUTTON, 0, 30);
    EXPECT_EQ(s.dragRect, (gdi::Rect{6, 6, 7, 54}));
    mouseAt(h, kit::WM_LBUTTONUP, 0, 0, 30);
    EXPECT_EQ(s.imageWidth, 1);
    EXPECT_EQ(s.imageHeight, 48);

    s.undoList.pushPixel(0, 0, 0);
    const std::size_t steps = s.undoList.count();
    s.modified = false;
    mouseAt(h, kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, 30 - 26, 57);  // bottom handle of 1 by 48
    mouseAt(h, kit::WM_LBUTTONUP, 0, 4, 57);
    EXPECT_EQ(s.imageWidth, 1);
    EXPECT_EQ(s.undoList.count(), steps);
    EXPECT_FALSE(s.modified);
}

// A press in the preview released left of or above it centres on the
// nearest edge pixel, not on a coordinate wrapped through 16 bits.
TEST(PreviewPress, AReleaseOutsideCentresOnTheNearestEdgePixel) {
    Harness h;
    struct Case { int x, y; kit::LParam centre; };
    const Case cases[] = {{-5, 10, kit::makeLong(0, 10)}, {12, -300, kit::makeLong(12, 0)},
                          {3, 3, kit::makeLong(3, 3)}, {900, 5, kit::makeLong(47, 5)}};
    for (const Case& c : cases) {
        h.clearPosted();
        h.post(h.state().previewWindow, kit::WM_LBUTTONUP, 0, kit::makeLong(c.x, c.y));
        h.pump();
        const std::vector<kit::Msg> posted = h.postedTo(h.canvasWindow());
        ASSERT_EQ(posted.size(), 1u) << c.x << "," << c.y;
        EXPECT_EQ(posted[0].lParam, c.centre) << c.x << "," << c.y;
    }
}

}  // namespace
