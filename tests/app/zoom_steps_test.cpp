// Zooming past 10x from the canvas: Ctrl with the wheel keeps the image
// point under the pointer, Ctrl + "+" / "-" the one at the view's centre,
// through all seven factors; the status pane follows, and the zoom page
// keeps its four rows and highlights none past them.

#include <gtest/gtest.h>

#include "canvas/canvas_view.h"
#include "panels/client_pane.h"
#include "panels/option_pages.h"
#include "resources/strings.h"
#include "tests/app/canvas_fixtures.h"

using namespace canvasfix;

namespace {

CanvasView& canvasOf(Harness& h) { return *dynamic_cast<CanvasView*>(kit::fromHandle(h.canvasWindow())); }

// The image pixel under a client point of the canvas.
gdi::Point pixelUnder(Harness& h, gdi::Point client) {
    const gdi::Point scroll = canvasOf(h).scrollPosition();
    return canvasOf(h).canvasToImage({client.x + scroll.x, client.y + scroll.y});
}

void wheel(Harness& h, gdi::Point at, int delta, std::uint32_t flags = kit::MK_CONTROL) {
    h.post(h.canvasWindow(), kit::WM_MOUSEWHEEL, kit::makeLong(int(flags), delta), kit::makeLong(at.x, at.y));
    h.pump();
}

const int PITCHES[] = {1, 4, 8, 10, 16, 24, 32};

}  // namespace

// The pixel stays under the pointer wherever the view can scroll that far;
// a view smaller than the window cannot move, so from 10x on here.
TEST(ZoomSteps, CtrlWheelStepsThroughEveryFactorKeepingThePixelUnderThePointer) {
    Harness h;
    const gdi::Point pointer{100, 90};
    for (int i = 1; i < 7; ++i) {
        wheel(h, pointer, 120);
        ASSERT_EQ(h.state().pixelPitch(), PITCHES[i]);
        EXPECT_EQ(h.statusPane(res::IDS_PANE_ZOOM), std::to_string(PITCHES[i]) + ":1");
    }
    wheel(h, pointer, 120);
    EXPECT_EQ(h.state().zoomIndex, 6) << "32 is the last";
    wheel(h, pointer, -120 * 3);
    ASSERT_EQ(h.state().pixelPitch(), 10);
    const gdi::Point under = pixelUnder(h, pointer);
    for (int i = 4; i < 7; ++i) {
        wheel(h, pointer, 120);
        EXPECT_EQ(pixelUnder(h, pointer), under) << PITCHES[i];
    }
    // Half notches add up; a notch back goes one factor down.
    wheel(h, pointer, -60);
    EXPECT_EQ(h.state().zoomIndex, 6);
    wheel(h, pointer, -60);
    EXPECT_EQ(h.state().zoomIndex, 5);
    EXPECT_EQ(pixelUnder(h, pointer), under);
    wheel(h, pointer, -120 * 9);
    EXPECT_EQ(h.state().zoomIndex, 0);
    // Without Ctrl the wheel scrolls and leaves the factor.
    wheel(h, pointer, 120 * 2, 0);
    EXPECT_EQ(h.state().zoomIndex, 0);
}

TEST(ZoomSteps, CtrlPlusAndMinusKeepThePixelAtTheViewsCentre) {
    Harness h;
    h.state().zoomIndex = 3;
    h.state().refreshZoom();
    canvasOf(h).recalcScrollSizes(true);
    h.pump();
    const gdi::Rect client = kit::clientRect(h.canvasWindow());
    const gdi::Point centre{client.width() / 2, client.height() / 2};
    const gdi::Point before = pixelUnder(h, centre);
    h.key(kit::VK_OEM_PLUS, Harness::Ctrl);
    h.pump();
    EXPECT_EQ(h.state().pixelPitch(), 16);
    EXPECT_EQ(pixelUnder(h, centre), before);
    h.key(kit::VK_OEM_PLUS, Harness::Ctrl | Harness::Shift);
    h.pump();
    EXPECT_EQ(h.state().pixelPitch(), 24);
    for (int i = 0; i < 2; ++i) h.key(kit::VK_OEM_MINUS, Harness::Ctrl);
    h.pump();
    EXPECT_EQ(h.state().pixelPitch(), 10);
    EXPECT_EQ(pixelUnder(h, centre), before);
}

TEST(ZoomSteps, TheZoomPageHighlightsNoneOfItsRowsPastTen) {
    Harness h;
    ToolPalette& palette = h.frame().clientPane().sidePanel().toolPalette();
    palette.selectTool(1);
    h.pump();
    wheel(h, {30, 30}, 120 * 4);
    ASSERT_EQ(h.state().pixelPitch(), 16);
    for (int row = 0; row < ZOOM_PAGE_ROWS; ++row) {
        const gdi::Point inRow{1, 3 + row * 19};
        EXPECT_EQ(kit::shownPixel(palette.optionsPanel().hwnd(), inRow), kit::COLOR_BTNFACE) << row;
    }
    // A release on a row still chooses its factor.
    h.post(palette.optionsPanel().hwnd(), kit::WM_LBUTTONUP, 0, kit::makeLong(40, 22));
    h.pump();
    EXPECT_EQ(h.state().pixelPitch(), 4);
}
