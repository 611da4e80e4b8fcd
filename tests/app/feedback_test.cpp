// The inverted rubber band of a marking in the running editor: however the
// gesture goes (the pointer resting on an image-size handle, the view
// scrolling under it, the pointer leaving, Esc, the window deactivated),
// taking the band off leaves the canvas as a fresh paint shows it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "canvas/canvas_view.h"
#include "image/messages.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

using namespace canvasfix;

constexpr int SELECT_RECT = 18;

// The client point over the middle of the right-middle image-size handle,
// the canvas scrolled to (0, 0).
kit::LParam rightHandle(Harness& h) {
    const EditorState& s = h.state();
    const int p = s.pixelPitch();
    return kit::makeLong(s.imageWidth * p + 9, (s.imageHeight * p + 12) / 2);
}

// The zoom as the options panel sets it: the index, then the frame's rescale.
void setZoom(Harness& h, int index) {
    h.state().zoomIndex = index;
    h.state().refreshZoom();
    h.post(h.frameWindow(), UM_FRAME_REFRESH, 1, 0);
    h.pump();
}

void post(Harness& h, std::uint32_t message, kit::WParam w = 0, kit::LParam l = 0) {
    h.post(h.canvasWindow(), message, w, l);
    h.pump();
}

void escape(Harness& h) { post(h, UM_CANCEL); }

void dragOntoHandle(Harness& h) { post(h, kit::WM_MOUSEMOVE, kit::MK_LBUTTON, rightHandle(h)); }

TEST(RubberBand, TakingItOffLeavesTheCanvasAsAFreshPaintShowsIt) {
    struct Case {
        std::string name;
        int zoomIndex;
        std::function<void(Harness&)> gesture;
    };
    const Case cases[] = {
        {"resting on a handle, then Esc", 0,
         [](Harness& h) {
             dragOntoHandle(h);
             escape(h);
         }},
        {"resting on a handle, then back into the image and Esc", 0,
         [](Harness& h) {
             dragOntoHandle(h);
             drag(h, 10, 12);
             escape(h);
         }},
        {"resting on a handle, then the main window deactivated", 0,
         [](Harness& h) {
             dragOntoHandle(h);
             h.post(h.frameWindow(), kit::WM_ACTIVATE, 0);
             h.pump();
         }},
        {"resting on a handle, then leaving over the border", 0,
         [](Harness& h) {
             dragOntoHandle(h);
             post(h, kit::WM_NCMOUSEMOVE);
         }},
        {"the wheel scrolling the view, then Esc", 3,
         [](Harness& h) {
             post(h, kit::WM_MOUSEWHEEL, kit::makeLong(kit::MK_LBUTTON, std::uint16_t(-120)), at(h, 20, 20));
             escape(h);
         }},
        {"past the window's edge, scrolling it, then Esc", 3,
         [](Harness& h) {
             const gdi::Rect client = kit::clientRect(h.canvasWindow());
             post(h, kit::WM_MOUSEMOVE, kit::MK_LBUTTON, kit::makeLong(client.right + 20, client.bottom / 2));
             escape(h);
         }},
    };
    for (const Case& c : cases) {
        Harness h;
        EditorState& s = h.state();
        setZoom(h, c.zoomIndex);
        chooseTool(h, SELECT_RECT);
        hover(h, 5, 5);
        press(h, 5, 5);
        drag(h, 20, 20);
        ASSERT_EQ(s.feedbackShown, 1) << c.name;
        c.gesture(h);
        EXPECT_EQ(s.feedbackShown, 0) << c.name;
        // The band lies on the image; the frame's dots keep the screen's
        // phase when the view scrolls, so the frame is left out.
        const CanvasView& view = *dynamic_cast<CanvasView*>(kit::fromHandle(h.canvasWindow()));
        EXPECT_EQ(firstPixelUnlikeAFreshPaint(h, view.visibleImageRect()), "") << c.name;
    }
}

}  // namespace
