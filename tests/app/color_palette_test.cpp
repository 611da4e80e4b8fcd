// The colour palette in the running editor: picks from the cells and from
// the frame set the two colours and the indicator, the messages a pick
// posts, and the cells following the image's colour table.

#include <gtest/gtest.h>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/replace_image.h"
#include "image/messages.h"
#include "image/standard_colors.h"
#include "panels/client_pane.h"
#include "tests/app/harness.h"

namespace {

ColorPalette& colorPalette(Harness& h) { return h.frame().clientPane().sidePanel().colorPalette(); }

// A release in cell's client coordinates, by default in its middle.
void releaseOnCell(Harness& h, int cell, std::uint32_t button, int x = 9, int y = 9) {
    h.post(colorPalette(h).cell(cell)->hwnd(), button, 0, kit::makeLong(x, y));
    h.pump();
}

// Inside the indicator's left (top-left) and right (bottom-right) squares.
gdi::ColorRef shownLeft(Harness& h) { return kit::shownPixel(colorPalette(h).indicator().hwnd(), {8, 8}); }
gdi::ColorRef shownRight(Harness& h) { return kit::shownPixel(colorPalette(h).indicator().hwnd(), {26, 26}); }

TEST(ColorPalette, CellsSitInTheGridBesideAndUnderTheIndicator) {
    Harness h;
    const kit::Rect first = kit::windowRect(colorPalette(h).cell(0)->hwnd());
    EXPECT_EQ(first, (kit::Rect{44, 2, 63, 21}));
    EXPECT_EQ(kit::windowRect(colorPalette(h).cell(3)->hwnd()), (kit::Rect{65, 23, 84, 42}));
    EXPECT_EQ(kit::windowRect(colorPalette(h).cell(4)->hwnd()), (kit::Rect{2, 44, 21, 63}));
    EXPECT_EQ(kit::windowRect(colorPalette(h).cell(15)->hwnd()), (kit::Rect{65, 86, 84, 105}));
    EXPECT_EQ(kit::clientRect(colorPalette(h).indicator().hwnd()), (kit::Rect{0, 0, 34, 34}));
    EXPECT_EQ(shownLeft(h), gdi::WHITE);
    EXPECT_EQ(shownRight(h), gdi::BLACK);
    // A cell is its colour inside a black border.
    const kit::Hwnd red = colorPalette(h).cell(3)->hwnd();
    EXPECT_EQ(kit::shownPixel(red, {0, 0}), gdi::BLACK);
    EXPECT_EQ(kit::shownPixel(red, {18, 18}), gdi::BLACK);
    EXPECT_EQ(kit::shownPixel(red, {1, 17}), gdi::rgb(255, 0, 0));
}

TEST(ColorPalette, LeftAndRightReleasesSetOnlyTheirOwnColour) {
    Harness h;
    releaseOnCell(h, 3, kit::WM_LBUTTONUP);  // red
    EXPECT_EQ(h.state().leftColor, gdi::rgb(255, 0, 0));
    EXPECT_EQ(h.state().rightColor, gdi::BLACK);
    EXPECT_EQ(shownLeft(h), gdi::rgb(255, 0, 0));
    EXPECT_EQ(shownRight(h), gdi::BLACK);

    releaseOnCell(h, 11, kit::WM_RBUTTONUP);  // blue
    EXPECT_EQ(h.state().leftColor, gdi::rgb(255, 0, 0));
    EXPECT_EQ(h.state().rightColor, gdi::rgb(0, 0, 255));
    EXPECT_EQ(shownLeft(h), gdi::rgb(255, 0, 0));
    EXPECT_EQ(shownRight(h), gdi::rgb(0, 0, 255));

    // The picker's picks come through the frame the same way; a value that
    // is no colour (the platform's invalid colour) changes nothing.
    h.post(h.frameWindow(), UM_PICK_RIGHT_COLOR, 0, gdi::rgb(1, 2, 3));
    h.post(h.frameWindow(), UM_PICK_LEFT_COLOR, 0, 0xFFFFFFFF);
    h.pump();
    EXPECT_EQ(h.state().rightColor, gdi::rgb(1, 2, 3));
    EXPECT_EQ(h.state().leftColor, gdi::rgb(255, 0, 0));
}

TEST(ColorPalette, AReleaseCountsWhereThePointerIsNotWhereTheButtonWentDown) {
    Harness h;
    // Pressed on cell 3 (red, at (65, 23)): released over cell 11 (blue, at
    // (65, 65)), then over the indicator and outside the palette.
    releaseOnCell(h, 3, kit::WM_LBUTTONUP, 9, 51);
    EXPECT_EQ(h.state().leftColor, gdi::rgb(0, 0, 255));
    h.clearPosted();
    releaseOnCell(h, 3, kit::WM_RBUTTONUP, -40, 0);
    releaseOnCell(h, 3, kit::WM_RBUTTONUP, 30, 0);
    EXPECT_EQ(h.state().rightColor, gdi::BLACK);
    EXPECT_TRUE(h.postedTo(colorPalette(h).hwnd()).empty());
}

TEST(ColorPalette, APickRepaintsTheSidePanelsAndRestylesWhatTheToolShows) {
    struct Case {
        const char* name;
        int tool;
        std::uint32_t button;
        std::uint32_t atCanvas;  // 0: nothing
    };
    const Case cases[] = {
        {"right, rectangle selection", ToolSelectRect, kit::WM_RBUTTONUP, UM_SELECTION_STYLE_CHANGED},
        {"right, free-form selection", ToolSelectFree, kit::WM_RBUTTONUP, UM_SELECTION_STYLE_CHANGED},
        {"left, rectangle selection", ToolSelectRect, kit::WM_LBUTTONUP, 0},
        {"right, pencil", ToolPencil, kit::WM_RBUTTONUP, 0},
        {"left, text", ToolText, kit::WM_LBUTTONUP, UM_TEXT_STYLE_CHANGED},
        {"right, text", ToolText, kit::WM_RBUTTONUP, UM_TEXT_STYLE_CHANGED},
    };
    Harness h;
    for (const Case& c : cases) {
        h.state().currentTool = c.tool;
        h.clearPosted();
        releaseOnCell(h, 7, c.button);
        const auto atCanvas = h.messagesPostedTo(h.canvasWindow());
        if (c.atCanvas) EXPECT_EQ(atCanvas, std::vector<std::uint32_t>{c.atCanvas}) << c.name;
        else EXPECT_TRUE(atCanvas.empty()) << c.name;
        const auto atFrame = h.postedTo(h.frameWindow());
        ASSERT_EQ(atFrame.size(), 1u) << c.name;
        EXPECT_EQ(atFrame[0].message, UM_FRAME_REFRESH) << c.name;
        EXPECT_EQ(atFrame[0].lParam, 1u) << c.name;
    }
}

TEST(ColorPalette, CellsFollowTheColourTableOfAMonochromeImage) {
    Harness h;
    ASSERT_TRUE(recreateImage(48, 48, 1, false, false));
    rebuildEditArea();
    h.pump();
    const gdi::ColorRef first = h.state().colorTable[0], second = h.state().colorTable[1];
    EXPECT_EQ(colorPalette(h).cell(0)->color(), first);
    EXPECT_EQ(colorPalette(h).cell(1)->color(), second);
    EXPECT_EQ(kit::shownPixel(colorPalette(h).cell(1)->hwnd(), {9, 9}), second);
    for (int i = 2; i < ColorPalette::CELL_COUNT; ++i) {
        EXPECT_EQ(colorPalette(h).cell(i)->color(), gdi::BLACK) << i;
    }
    EXPECT_EQ(kit::shownPixel(colorPalette(h).cell(9)->hwnd(), {9, 9}), gdi::BLACK);
    releaseOnCell(h, 9, kit::WM_LBUTTONUP);
    EXPECT_EQ(h.state().leftColor, gdi::BLACK);
}

}  // namespace
