// The canvas in the running editor: what its surface shows, its scroll
// extent and centring.

#include <gtest/gtest.h>

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_paint.h"
#include "canvas/canvas_view.h"
#include "image/edit_image.h"
#include "image/replace_image.h"
#include "image/messages.h"
#include "panels/client_pane.h"
#include "resources/commands.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

// Checks the canvas by reading pixels from its window surface and by comparing its scroll position
// with worked-out values. The helpers set the zoom or replace the image and pump the queue, so
// that the surface is painted before a test samples it; the feedback test instead calls the view's
// drawing methods directly and reads the result at once. The sampled points rest on one rule:
// image pixel x starts at 6 + x * magnification, less the scroll position.
CanvasView& canvasView(Harness& h) {
    return *dynamic_cast<CanvasView*>(kit::fromHandle(h.state().canvasWindow));
}

// Zoom as the options panel sets it: the index, then the frame's rescale.
void setZoom(Harness& h, int index) {
    // The index has to be set before refreshZoom, and both before the frame is told to rescale.
    h.state().zoomIndex = index;
    h.state().refreshZoom();
    h.post(h.frameWindow(), UM_FRAME_REFRESH, 1, 0);
    h.pump();
}

// A new white image of this size, as after dragging the frame's handles:
// the splitter reloads the edit area.
void newImage(Harness& h, int w, int hgt) {
    ASSERT_TRUE(recreateImage(w, hgt, 4, false, false));
    rebuildEditArea();
    h.pump();
    // Tests the edit surface, not the document, to show that the reload has happened. A failed
    // ASSERT leaves this helper, but the calling test runs on.
    ASSERT_EQ(h.state().editBitmap->width(), w);
    ASSERT_EQ(h.state().editBitmap->height(), hgt);
}

TEST(CanvasView, ShowsThe48By48ImageWithFrameAndStripsAtMagnification4) {
    Harness h;
    setZoom(h, 1);
    const gdi::Bitmap& s = *h.surface(h.canvasWindow());
    EXPECT_EQ(s.getPixel(6, 6), gdi::BLACK) << "pixel grid dot at the image's origin";
    EXPECT_EQ(s.getPixel(7, 7), gdi::WHITE) << "the white image";
    EXPECT_EQ(s.getPixel(196, 6), gdi::BLACK) << "last grid dot of the top row";
    // The image covers 6 to 6 + 48 * 4 - 1 = 197 in both directions, so 198 is the first column of
    // the right band.
    EXPECT_EQ(s.getPixel(197, 197), gdi::WHITE) << "the image's last pixel";
    EXPECT_EQ(s.getPixel(2, 50), gdi::BLACK) << "left band dot";
    EXPECT_EQ(s.getPixel(198, 50), gdi::BLACK) << "right band dot";
    // The framed view is 192 + 12 = 204 high; the handle's outline starts 3 above the middle, at
    // 102 - 3 = 99. The next sample lies two pixels further in each way.
    EXPECT_EQ(s.getPixel(198, 99), canvas::HANDLE_COLOR) << "right-middle handle outline";
    EXPECT_EQ(s.getPixel(200, 101), canvas::HANDLE_COLOR) << "right-middle handle filled";
    for (int x = 204; x < 216; ++x) EXPECT_EQ(s.getPixel(x, 50), gdi::WHITE) << x;
}

TEST(CanvasView, ResizeHandlesAreWhiteInLibraryMode) {
    Harness h;
    setZoom(h, 1);
    canvasfix::libraryModeOn(h);
    ASSERT_EQ(h.state().libraryEditing, 1);
    // The 16 by 15 pictogram: W = 64, H = 60, Wf = 76, Hf = 72, a = 36.
    const gdi::Bitmap& s = *h.surface(h.canvasWindow());
    EXPECT_EQ(s.getPixel(70, 33), canvas::HANDLE_COLOR) << "outline";
    EXPECT_EQ(s.getPixel(72, 35), gdi::WHITE) << "right-middle handle not filled";
    EXPECT_EQ(s.getPixel(72, 68), gdi::WHITE) << "bottom-right handle not filled";
}

TEST(CanvasView, ScrollExtentFollowsTheViewAndTheClient) {
    Harness h;
    newImage(h, 120, 30);
    setZoom(h, 1);
    const kit::Hwnd c = h.canvasWindow();
    const kit::Rect client = kit::clientRect(c);
    ASSERT_LT(client.width(), 480);
    const kit::ScrollInfo bar = kit::scrollInfo(c, kit::SB_HORZ);
    // The last scroll position is inclusive, hence the + 1. For a client 300 wide the extent would
    // be 480 + 480 % 301 = 659.
    EXPECT_EQ(bar.max + 1, 480 + 480 % (client.width() + 1));
    EXPECT_EQ(bar.pos, 0);
    EXPECT_EQ(canvasView(h).scrollPosition(), (gdi::Point{0, 0}));
}

// Scrolling moves the window contents and paints only the uncovered strip:
// the result must equal a full repaint at the new position.
TEST(CanvasView, ScrolledContentsMatchAFullRepaint) {
    Harness h;
    newImage(h, 48, 48);
    for (int i = 0; i < 48; ++i) h.state().editBitmap->setPixel(i, i, 0x0000FF);
    setZoom(h, 3);
    const kit::Hwnd c = h.canvasWindow();
    // An offset of 37 is no multiple of the magnification 10, so the uncovered strip begins in the
    // middle of an image pixel.
    h.post(c, kit::WM_HSCROLL, kit::makeLong(kit::SB_THUMBPOSITION, 37));
    h.post(c, kit::WM_VSCROLL, kit::makeLong(kit::SB_LINEDOWN, 0));
    h.pump();
    const CanvasView& view = canvasView(h);
    EXPECT_EQ(view.scrollPosition(), (gdi::Point{37, view.lineY}));
    const gdi::BitmapPtr scrolled = h.surface(c)->clone();
    kit::invalidateRect(c, std::nullopt, true);
    h.pump();
    const gdi::Bitmap& full = *h.surface(c);
    int wrong = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x) wrong += scrolled->getPixel(x, y) != full.getPixel(x, y);
    EXPECT_EQ(wrong, 0);
    // Guards against two equally blank pictures: the middle of diagonal pixel (10, 10) is at 6 +
    // 100 + 5 = 111, less the scroll position, so at x = 74.
    EXPECT_EQ(full.getPixel(6 + 10 * 10 + 5 - 37, 6 + 10 * 10 + 5 - view.lineY), 0x0000FFu);
}

TEST(CanvasView, CentreOnPixelScrollsOnlyWhenTheViewDoesNotFit) {
    Harness h;
    setZoom(h, 1);
    h.post(h.canvasWindow(), UM_CENTER_ON_PIXEL, 0, kit::makeLong(40, 40));
    h.pump();
    EXPECT_EQ(canvasView(h).scrollPosition(), (gdi::Point{0, 0})) << "192 by 192 fits";

    newImage(h, 48, 400);  // fits horizontally only
    h.post(h.canvasWindow(), UM_CENTER_ON_PIXEL, 0, kit::makeLong(30, 200));
    h.pump();
    const kit::Rect client = kit::clientRect(h.canvasWindow());
    const int m = client.height() / 4;
    // m is the number of image rows in view. With a client 400 high it is 100, and row 200 is
    // centred by scrolling to (200 - 50) * 4 + 6 = 606. Across, the view starts at column 0, which
    // gives 0 * 4 + 6 = 6.
    EXPECT_EQ(canvasView(h).scrollPosition(), (gdi::Point{6, (200 - m / 2) * 4 + 6}));
}

TEST(CanvasView, FeedbackIsInvertedOnTheWindowAndErasedOnce) {
    Harness h;
    setZoom(h, 1);
    CanvasView& c = canvasView(h);
    const gdi::Bitmap& s = *h.surface(h.canvasWindow());
    // Pixel (10, 5): canvas column 46..49, row 26..29.
    const gdi::ColorRef onColumn = s.getPixel(47, 100), onRow = s.getPixel(100, 27),
                        crossing = s.getPixel(47, 27);
    h.state().anchorPoint = {10, 5};
    c.drawCrossHair(10, 5);
    // The flag is set by hand because the cross hair was drawn directly; eraseFeedback relies on
    // it to know that there is something to take off.
    h.state().feedbackShown = 1;
    EXPECT_EQ(s.getPixel(47, 100), onColumn ^ 0xFFFFFF);
    EXPECT_EQ(s.getPixel(100, 27), onRow ^ 0xFFFFFF);
    EXPECT_EQ(s.getPixel(47, 27), crossing) << "inverted twice where the bars cross";
    c.eraseFeedback();
    EXPECT_EQ(s.getPixel(47, 100), onColumn);
    EXPECT_EQ(h.state().feedbackShown, 0);
    c.eraseFeedback();
    EXPECT_EQ(s.getPixel(47, 100), onColumn) << "nothing drawn the second time";

    // The rubber band from the anchor to (12, 7) in a drag.
    const gdi::ColorRef top = s.getPixel(50, 26), right = s.getPixel(56, 31),
                        inside = s.getPixel(51, 31);
    // The band spans columns 46 to 57 and rows 26 to 37. Column 56 falls in pixel 12, its right
    // bar, while (51, 31) falls in pixel (11, 6), which it encloses. Drawing it again inverts the
    // same points back.
    c.drawRubberBand(12, 7);
    EXPECT_EQ(s.getPixel(50, 26), top ^ 0xFFFFFF) << "top bar";
    EXPECT_EQ(s.getPixel(56, 31), right ^ 0xFFFFFF) << "right bar";
    EXPECT_EQ(s.getPixel(51, 31), inside) << "inside unchanged";
    c.drawRubberBand(12, 7);
    EXPECT_EQ(s.getPixel(50, 26), top);
}

}  // namespace
