// The scrolling view: ranges, pages, steps, thumb, wheel and resizing.

#include <gtest/gtest.h>

#include "platform/kit/core/scroll_view.h"
#include "tests/kit/recorder.h"

using namespace kit;
using namespace kittest;

namespace {

// Puts a scrolling view inside a top-level window and checks its position, its steps and the state
// of its bars after scroll, wheel and size messages. The fixture gives each test a view with a 100
// by 100 client area over an extent of 1000 by 500, so positions run to 900 across and 400 down.
// Scroll and wheel messages are posted and then pumped, while moveWindow has its effect by the
// time it returns. The later tests hook WM_SIZE and change the extent from inside it, so bars come
// and go while a sizing is still under way.
class View : public ScrollView {
public:
    Hwnd make(Hwnd parent, Rect rect) {
        CreateParams p;
        p.parent = parent;
        p.rect = rect;
        p.style = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL;
        return create(p);
    }
    using ScrollView::onMessage;
};

class ScrollViewTest : public ::testing::Test {
protected:
    // The extent is set after the view exists, because the bars belong to its window. Settling
    // last empties the queue, so a test starts with no message left over from the set-up.
    void SetUp() override {
        top.make(NO_WINDOW, {0, 0, 400, 400}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        view.make(top.hwnd(), {0, 0, 116, 116});  // 100 by 100 once both bars show
        view.setScrollSize(1000, 500);
        settle(log);
    }
    Log log;
    Recorder top{log, "top"};
    View view;
};

TEST_F(ScrollViewTest, ScrollSizeSetsRangesPagesAndSteps) {
    EXPECT_EQ(view.clientW, 100);
    EXPECT_EQ(view.clientH, 100);
    const ScrollInfo h = scrollInfo(view.hwnd(), SB_HORZ), v = scrollInfo(view.hwnd(), SB_VERT);
    // The maximum is the last position of the extent, 1000 - 1, and the page is the client size.
    EXPECT_EQ(h.max, 999);
    EXPECT_EQ(h.page, 100);
    EXPECT_EQ(v.max, 499);
    EXPECT_EQ(v.page, 100);
    // A line is a hundredth of the extent and a page a tenth: 1000 gives 10 and 100, 500 gives 5
    // and 50. The page step is therefore not the page size of the bar, as the vertical values 50
    // and 100 show.
    EXPECT_EQ(view.lineX, 10);
    EXPECT_EQ(view.lineY, 5);
    EXPECT_EQ(view.pageX, 100);
    EXPECT_EQ(view.pageY, 50);
    view.setScrollSize(50, 40);  // fits: no bars, steps at least 1
    EXPECT_FALSE(scrollBarShown(view.hwnd(), SB_HORZ));
    EXPECT_FALSE(scrollBarShown(view.hwnd(), SB_VERT));
    EXPECT_EQ(view.clientW, 116);
    // A hundredth of 50 would round down to 0 and the view could not move, so the step is held at
    // 1.
    EXPECT_EQ(view.lineX, 1);
    EXPECT_EQ(view.pageY, 4);
}

TEST_F(ScrollViewTest, BarActionsMoveByTheirStepsWithinRange) {
    struct Case {
        const char* name;
        int code, thumb, startY, endY;
    };
    // The lowest position is 500 - 100 = 400. A page down from 390 would reach 440 and a thumb at
    // 460 lies beyond it, so both stop at 400.
    const Case cases[] = {
        {"line down", SB_LINEDOWN, 0, 0, 5},      {"line up at top", SB_LINEUP, 0, 0, 0},
        {"page down", SB_PAGEDOWN, 0, 20, 70},    {"page up", SB_PAGEUP, 0, 70, 20},
        {"page down at end", SB_PAGEDOWN, 0, 390, 400}, {"bottom", SB_BOTTOM, 0, 0, 400},
        {"top", SB_TOP, 0, 300, 0},               {"thumb", SB_THUMBTRACK, 123, 0, 123},
        {"thumb past end", SB_THUMBPOSITION, 460, 0, 400}, {"end scroll", SB_ENDSCROLL, 0, 50, 50},
    };
    for (const Case& c : cases) {
        // Each case sets its own start, so the order of the table does not matter.
        view.scrollTo(0, c.startY);
        postMessage(view.hwnd(), WM_VSCROLL, makeLong(c.code, c.thumb));
        pumpMessages();
        EXPECT_EQ(view.scrollY, c.endY) << c.name;
        EXPECT_EQ(scrollInfo(view.hwnd(), SB_VERT).pos, c.endY) << c.name;
    }
    // The line code is the same for both bars; the message decides the direction, and a step
    // across is 10.
    postMessage(view.hwnd(), WM_HSCROLL, makeLong(SB_LINEDOWN, 0));
    pumpMessages();
    EXPECT_EQ(view.scrollX, 10);
}

TEST_F(ScrollViewTest, TheThumbBeyondSixteenBitsComesFromTheBar) {
    view.setScrollSize(200000, 500);
    setScrollTrackPos(view.hwnd(), SB_HORZ, 70000);
    // The message has room for 16 bits only, so it carries 70000 - 65536 = 4464. The view must
    // take the full position from the bar, which is why the track position is set first.
    postMessage(view.hwnd(), WM_HSCROLL, makeLong(SB_THUMBTRACK, 70000 & 0xFFFF));
    pumpMessages();
    EXPECT_EQ(view.scrollX, 70000);
}

TEST_F(ScrollViewTest, WheelStepsThreeLinesPerNotchAndKeepsTheRemainder) {
    view.scrollTo(0, 200);
    struct Case {
        int delta, scrollY, remainder;
    };
    // The cases build on each other. A notch of 120 moves 3 lines of 5, so 15. The first -60 only
    // adds to the remainder, and the second completes the notch and moves from 215 to 230. 130 is
    // one notch up, to 185, with 10 left over.
    const Case cases[] = {{-120, 215, 0}, {-60, 215, -60}, {-60, 230, 0}, {240, 200, 0}, {130, 185, 10}};
    for (const Case& c : cases) {
        postMessage(view.hwnd(), WM_MOUSEWHEEL, makeLong(0, c.delta), 0);
        pumpMessages();
        EXPECT_EQ(view.scrollY, c.scrollY) << c.delta;
        EXPECT_EQ(view.wheelDelta, c.remainder) << c.delta;
    }
    setWheelScrollLines(1);
    sendMessage(view.hwnd(), WM_SETTINGCHANGE);
    // The setting is shared by all windows, so it goes back to 3 for later tests. The view is not
    // told of this and still holds the 1 it read at the settings message.
    setWheelScrollLines(3);
    EXPECT_EQ(view.wheelLines, 1);
}

TEST_F(ScrollViewTest, WithoutAVerticalBarTheWheelScrollsSideways) {
    view.setScrollSize(1000, 50);
    ASSERT_FALSE(scrollBarShown(view.hwnd(), SB_VERT));
    postMessage(view.hwnd(), WM_MOUSEWHEEL, makeLong(0, -120), 0);
    pumpMessages();
    // Three lines of 10, the horizontal step.
    EXPECT_EQ(view.scrollX, 30);
    EXPECT_EQ(view.scrollY, 0);
}

TEST_F(ScrollViewTest, ScrollingMovesTheContentsAndAsksForTheStripOnly) {
    pumpMessages();
    gdi::DC dc = getDC(view.hwnd());
    // A mark put straight on the surface; since the handler below draws nothing, it can only move
    // if the scroll copies the pixels.
    dc.bitmap()->setPixel(50, 60, gdi::BLACK);
    releaseDC(view.hwnd(), dc);
    Rect painted;
    // Stands in for the view's own painting and keeps the rectangle that beginPaint reports.
    view.onMessage(WM_PAINT, [&](WParam, LParam, bool&) -> LResult {
        PaintContext pc = beginPaint(view.hwnd());
        painted = pc.updateRect;
        endPaint(pc);
        return 0;
    });
    postMessage(view.hwnd(), WM_VSCROLL, makeLong(SB_LINEDOWN, 0));
    pumpMessages();
    EXPECT_EQ(surface(view.hwnd())->getPixel(50, 55), gdi::BLACK);
    // One line moves the contents up by 5, so the mark goes from row 60 to 55 and only rows 95 to
    // 99 are new.
    EXPECT_EQ(painted, (Rect{0, 95, 100, 100}));
}

TEST_F(ScrollViewTest, GrowingTheWindowPullsThePositionBackIntoRange) {
    // The furthest position in both directions: 1000 - 100 and 500 - 100.
    view.scrollTo(900, 400);
    ASSERT_EQ(view.scrollX, 900);
    moveWindow(view.hwnd(), {0, 0, 316, 216});
    EXPECT_EQ(view.clientW, 300);
    // The client area is now 300 by 200, so the furthest position drops to 1000 - 300 = 700 and
    // 500 - 200 = 300.
    EXPECT_EQ(view.scrollX, 700);
    EXPECT_EQ(view.scrollY, 300);
    moveWindow(view.hwnd(), {0, 0, 1200, 700});  // everything fits: both bars go
    EXPECT_EQ(view.clientW, 1200);
    EXPECT_EQ(view.clientH, 700);
    EXPECT_EQ(view.scrollX, 0);
    EXPECT_EQ(view.scrollY, 0);
}

TEST_F(ScrollViewTest, BarsComingAndGoingDuringSizingEndInAStateThatFits) {
    // Like the canvas: every WM_SIZE recomputes the extent from the client
    // size before the view's own handling, and bars appear in between.
    view.onMessage(WM_SIZE, [&](WParam, LParam, bool& handled) -> LResult {
        const Rect c = clientRect(view.hwnd());
        // The extent is always wider and always lower than the client area, so the horizontal bar
        // is wanted and the vertical one is not, whatever size the bars leave.
        view.setScrollSize(c.width() + 10, c.height() - 10);
        handled = false;
        return 0;
    });
    for (const Rect& r : {Rect{0, 0, 200, 150}, Rect{0, 0, 150, 220}, Rect{0, 0, 300, 300}}) {
        moveWindow(view.hwnd(), r);
        const Rect c = clientRect(view.hwnd());
        EXPECT_EQ(view.clientW, c.width());
        EXPECT_EQ(view.clientH, c.height());
        for (int bar : {SB_HORZ, SB_VERT}) {
            const ScrollInfo s = scrollInfo(view.hwnd(), bar);
            EXPECT_EQ(s.page, bar == SB_HORZ ? c.width() : c.height()) << bar;
            // max + 1 is the extent, so a bar is shown exactly when the page is smaller than the
            // extent.
            EXPECT_EQ(scrollBarShown(view.hwnd(), bar), s.page < s.max + 1) << bar;
        }
    }
}

TEST_F(ScrollViewTest, AFixedExtentSetInTheSizeHandlerSettlesAtEverySize) {
    // Like the preview: every WM_SIZE sets the same extent again before the
    // view's own handling. Shrinking past it and growing back makes bars
    // come and go inside the nested sizing.
    view.onMessage(WM_SIZE, [&](WParam, LParam, bool& handled) -> LResult {
        view.setScrollSize(37, 23);
        handled = false;
        return 0;
    });
    // The sizes run from room for the whole 37 by 23 extent down to windows smaller than the bars
    // themselves.
    for (int w = 60; w >= 1; --w) {
        for (int h = 60; h >= 1; --h) {
            // Every size is reached from the same state: 36 is one short of the extent's 37, so
            // the horizontal bar is needed, while the height has plenty of room.
            moveWindow(view.hwnd(), {0, 0, 36, 500});
            moveWindow(view.hwnd(), {0, 0, w, h});
            const Rect c = clientRect(view.hwnd());
            EXPECT_EQ(view.clientW, c.width()) << w << "x" << h;
            EXPECT_EQ(view.clientH, c.height()) << w << "x" << h;
            for (int bar : {SB_HORZ, SB_VERT}) {
                const ScrollInfo s = scrollInfo(view.hwnd(), bar);
                EXPECT_EQ(s.page, bar == SB_HORZ ? c.width() : c.height()) << w << "x" << h;
            }
        }
    }
}

TEST_F(ScrollViewTest, ASubclassHandlerThatPassesOnStillGetsTheSizeHandling) {
    int seen = 0;
    view.onMessage(WM_SIZE, [&](WParam, LParam l, bool& handled) -> LResult {
        seen = loWord(l);
        handled = false;
        return 0;
    });
    moveWindow(view.hwnd(), {0, 0, 216, 116});
    // The low word of a size message is the client width: 216 less the 16 of the vertical bar.
    EXPECT_EQ(seen, 200);
    EXPECT_EQ(view.clientW, 200);
}

}  // namespace
