// The vertical splitter: first sizing, clamping, proportional resizing and
// the bar drag with an inverted outline.

#include <gtest/gtest.h>

#include "platform/kit/core/splitter.h"
#include "tests/kit/recorder.h"

using namespace kit;
using namespace kittest;

namespace {

// Lays out two recorder panes on either side of a bar 4 pixels wide and checks where the bar goes
// on sizing, dragging and losing the capture. The subclass only supplies the starting position,
// which the splitter asks for at its first real sizing. The fixture therefore creates the splitter
// empty, hands it the panes and then sizes it to 504 by 300. Drags are posted and pumped step by
// step, and shownPixel reads what is visible on a pane, so the outline can be checked while the
// panes stay where they are.
class TestSplitter : public Splitter {
public:
    explicit TestSplitter(int initial) : initial_(initial) {}
    int initialPosition() const override { return initial_; }

private:
    int initial_;
};

struct Fixture {
    explicit Fixture(int initial) : splitter(initial) {
        top.make(NO_WINDOW, {0, 0, 1000, 400}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        CreateParams p;
        p.parent = top.hwnd();
        p.background = COLOR_BTNFACE;
        splitter.create(p);
        left.make(splitter.hwnd(), {});
        right.make(splitter.hwnd(), {});
        // The panes are set before the sizing below, so the first layout already places them.
        splitter.setPanes(left.hwnd(), right.hwnd(), false);
        moveWindow(splitter.hwnd(), {0, 0, 504, 300});  // the first sizing: created empty
        pumpMessages();
    }
    void mouse(std::uint32_t message, int x) {
        const WParam keys = message == WM_LBUTTONUP ? 0 : WParam(MK_LBUTTON);
        postMessage(splitter.hwnd(), message, keys, makeLong(x, 10));
        pumpMessages();
    }
    Log log;
    // The recorders keep a reference to the log, so it is declared before them and destroyed after
    // them.
    Recorder top{log, "top"}, left{log, "left"}, right{log, "right"};
    TestSplitter splitter;
};

TEST(Splitter, FirstSizingPlacesTheBarClampedAndStopsFullDrag) {
    struct Case {
        int initial, bar, proportional;
    };
    // A pane keeps at least 4 pixels, so the bar lies between 4 and 504 - 4 - 4 = 496, and -1 asks
    // for the middle, (504 - 4) / 2 = 250. The share is in ten-thousandths of the whole width: 150
    // * 10000 / 504 gives 2976.
    const Case cases[] = {{150, 150, 2976}, {1, 4, 79}, {600, 496, 9841}, {-1, 250, 4960}};
    for (const Case& c : cases) {
        Fixture f(c.initial);
        EXPECT_EQ(f.splitter.barPosition, c.bar) << c.initial;
        EXPECT_EQ(f.splitter.proportionalPosition, c.proportional) << c.initial;
        EXPECT_EQ(windowRect(f.left.hwnd()), (Rect{0, 0, c.bar, 300})) << c.initial;
        EXPECT_EQ(windowRect(f.right.hwnd()), (Rect{c.bar + 4, 0, 504, 300})) << c.initial;
        EXPECT_FALSE(f.splitter.fullDrag);
        EXPECT_FALSE(f.splitter.firstSizingPending);
        EXPECT_EQ(f.splitter.splitterRect, (Rect{0, 0, 504, 300}));
    }
}

TEST(Splitter, TheBarKeepsItsShareWhenTheSplitterIsResized) {
    Fixture f(150);
    moveWindow(f.splitter.hwnd(), {0, 0, 604, 300});
    EXPECT_EQ(f.splitter.barPosition, 180);  // 2976 * 604 / 10000 = 179.75
    EXPECT_EQ(windowRect(f.right.hwnd()), (Rect{184, 0, 604, 300}));
    moveWindow(f.splitter.hwnd(), {0, 0, 604, 0});  // an empty size changes nothing
    EXPECT_EQ(f.splitter.barPosition, 180);
    // The remembered rectangle stays too, so the layout still describes the last size that had an
    // area.
    EXPECT_EQ(f.splitter.splitterRect, (Rect{0, 0, 604, 300}));
}

TEST(Splitter, DraggingShowsAnInvertedOutlineAndMovesThePanesAtTheRelease) {
    Fixture f(150);
    ASSERT_EQ(shownPixel(f.splitter.hwnd(), {151, 5}), COLOR_BTNFACE);  // the bar
    EXPECT_EQ(surfaceRect(f.splitter.hwnd()), f.splitter.barRect());  // the panes cover the rest
    ASSERT_EQ(shownPixel(f.left.hwnd(), {100, 5}), gdi::WHITE);
    f.mouse(WM_MOUSEMOVE, 152);
    EXPECT_EQ(currentCursor(), IDC_SIZEWE);
    // The bar covers 150 to 153, so it is grabbed 2 pixels in; that distance is kept, and a
    // pointer at 102 means a bar at 100.
    f.mouse(WM_LBUTTONDOWN, 152);
    EXPECT_EQ(getCapture(), f.splitter.hwnd());
    f.mouse(WM_MOUSEMOVE, 102);
    // The outline covers 100..103 of the left pane; the panes have not moved.
    EXPECT_EQ(windowRect(f.left.hwnd()).right, 150);
    for (int x : {99, 100, 103, 104}) {
        const bool inside = x >= 100 && x <= 103;
        EXPECT_EQ(shownPixel(f.left.hwnd(), {x, 5}), inside ? gdi::BLACK : gdi::WHITE) << x;
    }
    // Inverting the same pixels a second time restores them, so each move must first take the
    // outline off its old place.
    EXPECT_EQ(shownPixel(f.splitter.hwnd(), {151, 5}), COLOR_BTNFACE);  // the old place is back
    f.mouse(WM_MOUSEMOVE, 2);  // clamped to the minimum pane
    // The outline now lies at 4 to 7, so column 100 must be white again.
    EXPECT_EQ(shownPixel(f.left.hwnd(), {100, 5}), gdi::WHITE);
    f.mouse(WM_MOUSEMOVE, 102);
    f.mouse(WM_LBUTTONUP, 102);
    EXPECT_EQ(getCapture(), NO_WINDOW);
    EXPECT_EQ(f.splitter.barPosition, 100);
    EXPECT_EQ(windowRect(f.left.hwnd()), (Rect{0, 0, 100, 300}));
    EXPECT_EQ(windowRect(f.right.hwnd()), (Rect{104, 0, 504, 300}));
    // The release also renews the share, 100 * 10000 / 504 = 1984, which a later resize works
    // from.
    EXPECT_EQ(f.splitter.proportionalPosition, 1984);
    EXPECT_EQ(shownPixel(f.splitter.hwnd(), {101, 5}), COLOR_BTNFACE);
    EXPECT_EQ(surfaceRect(f.splitter.hwnd()), f.splitter.barRect());
}

// However far the pointer goes, the bar stops at the ends; the position just
// left of the edge is no request for the middle.
TEST(Splitter, DraggingPastEitherEdgeStopsTheBarThere) {
    struct Case {
        int releaseX, bar;
    };
    // With the grab 2 pixels into the bar, a release at 1 asks for position -1, the value that
    // means the middle as a starting position. Here it must be clamped to 4 like any other.
    const Case cases[] = {{1, 4}, {0, 4}, {-2000, 4}, {504, 496}, {5000, 496}};
    for (const Case& c : cases) {
        Fixture f(150);
        f.mouse(WM_LBUTTONDOWN, 152);  // grabbed 2 pixels into the bar
        f.mouse(WM_MOUSEMOVE, c.releaseX);
        f.mouse(WM_LBUTTONUP, c.releaseX);
        EXPECT_EQ(f.splitter.barPosition, c.bar) << c.releaseX;
        EXPECT_EQ(windowRect(f.left.hwnd()).right, c.bar) << c.releaseX;
        EXPECT_EQ(windowRect(f.right.hwnd()).left, c.bar + 4) << c.releaseX;
    }
}

// A splitter narrower than the bar and two minimum panes still lays its
// panes out inside itself, at every width down to 1.
TEST(Splitter, ASplitterNarrowerThanItsBarKeepsThePanesInside) {
    Fixture f(150);
    // 12 is the bar plus two minimum panes, 4 + 4 + 4, so below it the usual limits can no longer
    // all be kept.
    for (int width = 12; width >= 1; --width) {
        moveWindow(f.splitter.hwnd(), {0, 0, width, 300});
        EXPECT_GE(f.splitter.barPosition, 0) << width;
        EXPECT_LE(windowRect(f.left.hwnd()).right, width) << width;
        const Rect right = windowRect(f.right.hwnd());
        // The right pane may vanish, but if it has any area it must end at the splitter's edge.
        EXPECT_TRUE(right.isEmpty() || right.right == width) << width;
    }
    moveWindow(f.splitter.hwnd(), {0, 0, 504, 300});
    EXPECT_EQ(windowRect(f.right.hwnd()).right, 504);
}

TEST(Splitter, LosingTheCaptureTakesTheOutlineAwayAndLeavesTheBar) {
    Fixture f(150);
    f.mouse(WM_LBUTTONDOWN, 151);
    f.mouse(WM_MOUSEMOVE, 301);
    // Grabbed 1 pixel in, the bar's outline starts at 300. The right pane begins at 154, so that
    // column is 146 in its own coordinates.
    EXPECT_EQ(shownPixel(f.right.hwnd(), {300 - 154, 5}), gdi::BLACK);
    // Another window takes the capture in mid-drag, which must end it without a release; the
    // capture is then given up so that none is left held.
    setCapture(f.left.hwnd());
    releaseCapture();
    EXPECT_EQ(shownPixel(f.right.hwnd(), {300 - 154, 5}), gdi::WHITE);
    EXPECT_FALSE(f.splitter.dragging());
    EXPECT_EQ(f.splitter.barPosition, 150);
}

TEST(Splitter, PressesOffTheBarAndFullDragMoveThePanesAsTheyShould) {
    Fixture f(150);
    f.mouse(WM_LBUTTONDOWN, 50);  // not on the bar: nothing starts
    EXPECT_FALSE(f.splitter.dragging());
    // Set after the fixture is built, because the first sizing leaves it off.
    f.splitter.fullDrag = true;
    f.mouse(WM_LBUTTONDOWN, 150);
    f.mouse(WM_MOUSEMOVE, 200);
    // Checked before the release: with full drag the panes follow the pointer at once.
    EXPECT_EQ(windowRect(f.left.hwnd()).right, 200);  // live
    f.mouse(WM_LBUTTONUP, 200);
    EXPECT_EQ(f.splitter.barPosition, 200);
}

}  // namespace
