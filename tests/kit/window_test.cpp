// Windows: creation and destruction, message maps, geometry with edges and
// scroll bars, painting into surfaces, capture, focus and cursors.

#include <gtest/gtest.h>

#include <limits>

#include "platform/kit/core/cursor.h"
#include "tests/kit/recorder.h"

using namespace kit;
using namespace kittest;

namespace {

// Every test starts from one visible top-level window and a log that settle() has emptied, so the
// messages of creating that window never count. Windows made by a test write into the same log as
// top, so a check must pick entries by window name or by message when both may have spoken.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        top.make(NO_WINDOW, {10, 20, 210, 170}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        settle(log);
    }
    // Stays declared before top: top is built with this log, and members go away in reverse order,
    // so the log outlives the recorder that uses it.
    Log log;
    Recorder top{log, "top"};
};

// Keeps the order of arrival and drops the parameters, so a result can be compared with a plain
// list of message numbers. A window that logged nothing gives an empty list.
std::vector<std::uint32_t> messagesOf(const Log& log, const std::string& window) {
    std::vector<std::uint32_t> out;
    for (const Entry& e : log)
        if (e.window == window) out.push_back(e.message);
    return out;
}

// Besides the order of messages, this checks that destroying a parent takes the child's handle
// away while the child's Recorder object is still alive.
TEST_F(WindowTest, CreationSendsCreateThenSizeAndDestructionGoesChildrenFirst) {
    {
        Recorder parent(log, "parent"), child(log, "child");
        parent.make(top.hwnd(), {0, 0, 50, 40});
        const Hwnd c = child.make(parent.hwnd(), {1, 1, 11, 6});
        EXPECT_EQ(messagesOf(log, "child"), (std::vector<std::uint32_t>{WM_CREATE, WM_SIZE}));
        // The box {1, 1, 11, 6} is 10 wide and 5 high. The last entry is the child's WM_SIZE,
        // which carries that client size, not the position.
        EXPECT_EQ(log.back().lParam, makeLong(10, 5));
        EXPECT_EQ(parentOf(c), parent.hwnd());
        EXPECT_EQ(childrenOf(parent.hwnd()), std::vector<Hwnd>{c});
        log.clear();
        parent.destroy();
        EXPECT_FALSE(isWindow(c));
        // only() takes the entries of all windows and writes each as name, colon and wParam, so
        // this one list proves both who was told and in which order.
        EXPECT_EQ(only(log, WM_DESTROY), (std::vector<std::string>{"child:0", "parent:0"}));
    }
    EXPECT_TRUE(childrenOf(top.hwnd()).empty());
    Recorder orphan(log, "orphan");
    // The parent handle names no window, so creation fails and returns NO_WINDOW instead of making
    // a top-level window.
    EXPECT_EQ(orphan.make(424242, {0, 0, 5, 5}), NO_WINDOW);
}

// The handle is kept outside the block so that it can be tested after the Recorder is gone. It
// must then be neither a window nor lead back to the dead object.
TEST_F(WindowTest, TheObjectGoingAwayDestroysItsWindowWithoutItsHandlers) {
    Hwnd h;
    {
        Recorder w(log, "w");
        h = w.make(top.hwnd(), {0, 0, 5, 5});
    }
    EXPECT_FALSE(isWindow(h));
    EXPECT_EQ(fromHandle(h), nullptr);
}

// A handler counts as having handled its message unless it sets the flag to false. The first one
// leaves it alone: 21 * 2 comes back as 42 and nothing is logged. The second clears it, so its 99
// is dropped, the default answers 0, and the message appears in the log.
TEST_F(WindowTest, MessageMapsRunHandlersAndPassUnhandledOnesToTheDefault) {
    Recorder w(log, "w");
    w.make(top.hwnd(), {0, 0, 5, 5});
    w.onMessage(WM_USER + 1, [](WParam wp, LParam, bool&) -> LResult { return LResult(wp * 2); });
    w.onMessage(WM_USER + 2, [](WParam, LParam, bool& handled) -> LResult {
        handled = false;
        return 99;
    });
    settle(log);
    EXPECT_EQ(sendMessage(w.hwnd(), WM_USER + 1, 21), 42);
    EXPECT_EQ(sendMessage(w.hwnd(), WM_USER + 2), 0);
    EXPECT_EQ(messagesOf(log, "w"), std::vector<std::uint32_t>{WM_USER + 2});
}

// Both messages are logged twice, first by w and then by top. The log therefore alternates, and
// entries 1 and 3 are the ones that reached the parent.
TEST_F(WindowTest, UnhandledCommandsAndWheelGoUpToTheParent) {
    Recorder w(log, "w");
    w.make(top.hwnd(), {30, 40, 60, 60});
    settle(log);
    sendMessage(w.hwnd(), WM_COMMAND, makeLong(57600, 0));
    sendMessage(w.hwnd(), WM_MOUSEWHEEL, makeLong(0, 120), makeLong(1, 2));
    ASSERT_EQ(messagesOf(log, "top"), (std::vector<std::uint32_t>{WM_COMMAND, WM_MOUSEWHEEL}));
    EXPECT_EQ(log[1].wParam, makeLong(57600, 0));
    // The wheel's point is relative to the window that gets the message, so passing it up adds the
    // child's corner: 1 + 30 and 2 + 40. The command's parameters go up unchanged.
    EXPECT_EQ(log[3].lParam, makeLong(31, 42));  // in the parent's coordinates
}

// Each window is 100 by 80. A static edge takes 1 pixel on each side, a client edge 2, and both
// together 3. A shown scroll bar takes 16 more, so 100 - 4 - 16 leaves a width of 80.
TEST_F(WindowTest, ClientAreaLeavesOutEdgesAndShownScrollBars) {
    struct Case {
        const char* name;
        std::uint32_t style;
        bool barsShown;
        Rect client;
    };
    const Case cases[] = {
        {"plain", 0, false, {0, 0, 100, 80}},
        {"static edge", WS_STATICEDGE, false, {0, 0, 98, 78}},
        {"client edge", WS_CLIENTEDGE, false, {0, 0, 96, 76}},
        {"both edges", WS_STATICEDGE | WS_CLIENTEDGE, false, {0, 0, 94, 74}},
        {"bars hidden", WS_CLIENTEDGE | WS_HSCROLL | WS_VSCROLL, false, {0, 0, 96, 76}},
        {"bars shown", WS_CLIENTEDGE | WS_HSCROLL | WS_VSCROLL, true, {0, 0, 80, 60}},
    };
    for (const Case& c : cases) {
        Recorder w(log, "w");
        const Hwnd h = w.make(top.hwnd(), {5, 5, 105, 85}, WS_CHILD | WS_VISIBLE | c.style);
        // The scroll bar styles alone reserve no room. The bars appear once a range larger than
        // the page is set, here 500 positions with a page of 50.
        if (c.barsShown) {
            setScrollInfo(h, SB_HORZ, 0, 499, 50, 0);
            setScrollInfo(h, SB_VERT, 0, 499, 50, 0);
        }
        EXPECT_EQ(clientRect(h), c.client) << c.name;
        gdi::DC dc = getDC(h);
        dc.setPixel(0, 0, gdi::BLACK);  // a window that draws has a surface
        ASSERT_NE(surface(h), nullptr) << c.name;
        EXPECT_EQ(surface(h)->width(), c.client.width()) << c.name;
        EXPECT_EQ(surface(h)->height(), c.client.height()) << c.name;
        EXPECT_EQ(surface(h)->bitsPerPixel(), 32) << c.name;
        // The edge's thickness on one side, worked out from the expected client box. With bars
        // shown it is (100 - 80 - 16) / 2 = 2. The 16 is taken off first because the bars lie at
        // the right and bottom and do not shift the client's origin.
        const int e = c.client.left + (100 - c.client.width() - (c.barsShown ? 16 : 0)) / 2;
        EXPECT_EQ(mapPoint(h, top.hwnd(), {0, 0}), (Point{5 + e, 5 + e})) << c.name;
    }
}

TEST_F(WindowTest, MovingSendsSizeOnlyWhenTheClientSizeChanges) {
    Recorder w(log, "w");
    const Hwnd h = w.make(top.hwnd(), {0, 0, 20, 20});
    // Gives the window a surface, so that the later checks can see it follow the new size and then
    // go away.
    getDC(h).setPixel(0, 0, gdi::BLACK);
    settle(log);
    // The box moves but stays 20 by 20, so no WM_SIZE is due. The next move makes it 30 by 25.
    moveWindow(h, {10, 10, 30, 30});
    EXPECT_TRUE(only(log, WM_SIZE).empty());
    moveWindow(h, {10, 10, 40, 35});
    ASSERT_EQ(only(log, WM_SIZE).size(), 1u);
    EXPECT_EQ(log.back().lParam, makeLong(30, 25));
    pumpMessages();  // the repaint fits the surface
    EXPECT_EQ(surface(h)->width(), 30);
    EXPECT_EQ(windowRect(h), (Rect{10, 10, 40, 35}));
    // Adds up the corners on the way to the screen: 10 + 10 + 1 across and 20 + 10 + 2 down.
    EXPECT_EQ(mapPoint(h, NO_WINDOW, {1, 2}), (Point{21, 32}));
    moveWindow(h, {0, 0, -5, 10});  // an inverted box is empty, not negative
    EXPECT_EQ(clientRect(h), (Rect{0, 0, 0, 10}));
    EXPECT_EQ(surface(h), nullptr);
}

TEST_F(WindowTest, ScrollBarsKeepThePositionInRangeAndHideWhenThePageCoversIt) {
    Recorder w(log, "w");
    const Hwnd h = w.make(top.hwnd(), {0, 0, 100, 100}, WS_CHILD | WS_VISIBLE | WS_HSCROLL);
    settle(log);
    // The position asked for, 150, lies past the end and is cut to 199 - 100 + 1 = 100.
    setScrollInfo(h, SB_HORZ, 0, 199, 100, 150);
    EXPECT_TRUE(scrollBarShown(h, SB_HORZ));
    EXPECT_EQ(scrollInfo(h, SB_HORZ).pos, 100);  // last position: max - page + 1
    EXPECT_EQ(only(log, WM_SIZE).size(), 1u);     // the bar took 16 rows
    setScrollPos(h, SB_HORZ, -3);
    EXPECT_EQ(scrollInfo(h, SB_HORZ).pos, 0);
    // A page of 100 covers all positions from 0 to 99, so the only valid position is 0 and the bar
    // has nothing to do. It hides, and the client area gets its 16 rows back.
    setScrollInfo(h, SB_HORZ, 0, 99, 100, 40);
    EXPECT_FALSE(scrollBarShown(h, SB_HORZ));
    EXPECT_EQ(scrollInfo(h, SB_HORZ).pos, 0);
    EXPECT_EQ(clientRect(h).height(), 100);
    setScrollInfo(h, SB_VERT, 0, 999, 10, 0);  // no WS_VSCROLL: kept, never shown
    EXPECT_FALSE(scrollBarShown(h, SB_VERT));
    // A bar number that is neither horizontal nor vertical reads as an empty range.
    EXPECT_EQ(scrollInfo(h, 7).max, 0);
}

TEST_F(WindowTest, PaintErasesOnlyWhenAskedAndClipsToTheUpdateBox) {
    struct Painter : Recorder {
        using Recorder::Recorder;
        Rect painted;
    } w(log, "w");
    CreateParams p;
    p.parent = top.hwnd();
    p.rect = {0, 0, 40, 30};
    p.style = WS_CHILD | WS_VISIBLE;
    p.background = COLOR_BTNFACE;
    const Hwnd h = w.create(p);
    // Added after creation because it needs the handle. The first WM_PAINT still finds it, since
    // painting waits for the messages to be pumped.
    w.onMessage(WM_PAINT, [&](WParam, LParam, bool&) -> LResult {
        PaintContext pc = beginPaint(h);
        w.painted = pc.updateRect;
        EXPECT_EQ(pc.dc.clip, pc.updateRect);
        endPaint(pc);
        return 0;
    });
    pumpMessages();
    EXPECT_EQ(surface(h), nullptr);  // erased, nothing drawn: the background needs no pixels
    EXPECT_EQ(shownPixel(h, {39, 29}), COLOR_BTNFACE);

    struct Case {
        const char* name;
        std::vector<Rect> invalid;
        bool erase;
        Rect painted;
    };
    // Boxes invalidated before a paint are joined into the smallest box around them, then cut to
    // the 40 by 30 client area. A box wholly outside leaves nothing, so w.painted stays empty.
    const Case cases[] = {
        {"two boxes join", {{1, 1, 5, 5}, {10, 2, 12, 20}}, false, {1, 1, 12, 20}},
        {"cut to the client", {{30, 20, 90, 90}}, true, {30, 20, 40, 30}},
        {"outside", {{50, 50, 60, 60}}, true, {}},
    };
    for (const Case& c : cases) {
        gdi::DC dc = getDC(h);
        // A marker written straight into the surface, past any clipping. It lies at (35, 25),
        // which only the second case's box covers, so it survives unless the background is really
        // erased there.
        dc.bitmap()->setPixel(35, 25, gdi::BLACK);
        releaseDC(h, dc);
        log.clear();
        w.painted = {};
        for (const Rect& r : c.invalid) invalidateRect(h, r, c.erase);
        pumpMessages();
        EXPECT_EQ(w.painted, c.painted) << c.name;
        const bool erased = !only(log, WM_ERASEBKGND).empty();
        EXPECT_EQ(erased, c.erase && !c.painted.isEmpty()) << c.name;
        EXPECT_EQ(surface(h)->getPixel(35, 25), erased ? COLOR_BTNFACE : gdi::BLACK) << c.name;
    }
}

TEST_F(WindowTest, HiddenWindowsAreNotPaintedUntilShown) {
    Recorder w(log, "w");
    const Hwnd h = w.make(top.hwnd(), {0, 0, 10, 10}, WS_CHILD);
    pumpMessages();
    EXPECT_TRUE(only(log, WM_PAINT).empty());
    showWindow(h, true);
    pumpMessages();
    EXPECT_EQ(only(log, WM_PAINT).size(), 1u);
    EXPECT_TRUE(isVisible(h));
    // Visibility depends on the parents too: h keeps its own visible state but is not visible
    // while top is hidden.
    showWindow(top.hwnd(), false);
    EXPECT_FALSE(isVisible(h));
    showWindow(top.hwnd(), true);
}

TEST_F(WindowTest, APaintHandlerThatNeverPaintsIsNotAskedAgainAndAgain) {
    Recorder w(log, "w");
    const Hwnd h = w.make(top.hwnd(), {0, 0, 10, 10});
    // Returns without beginPaint, so nothing in the handler marks the area as painted. The kit
    // must do so itself, or pumpMessages() would never come to an end.
    w.onMessage(WM_PAINT, [](WParam, LParam, bool&) -> LResult { return 0; });
    settle(log);
    invalidateRect(h);
    pumpMessages();
    EXPECT_TRUE(only(log, WM_PAINT).empty());  // the handler ran, the default did not
    invalidateRect(h, Rect{0, 0, 3, 3});
    // Takes the other route to the handler, a direct update instead of the message loop. It must
    // not leave a paint request behind either.
    updateWindow(h);
    Msg m;
    EXPECT_FALSE(peekMessage(m));
}

TEST_F(WindowTest, PaintingMayAskForMorePaintingWhichComesNext) {
    Recorder w(log, "w");
    const Hwnd h = w.make(top.hwnd(), {0, 0, 10, 10});
    int paints = 0;
    w.onMessage(WM_PAINT, [&](WParam, LParam, bool&) -> LResult {
        PaintContext pc = beginPaint(h);
        // Asks between beginPaint and endPaint, so endPaint must not wipe out the new request. The
        // counter limits this to the first paint; otherwise each paint would ask for another.
        if (++paints == 1) invalidateRect(h, Rect{0, 0, 2, 2}, false);
        endPaint(pc);
        return 0;
    });
    pumpMessages();
    EXPECT_EQ(paints, 2);
}

TEST_F(WindowTest, ScrollingMovesPixelsAndAsksForTheUncoveredStripWithErase) {
    Recorder w(log, "w");
    const Hwnd h = w.make(top.hwnd(), {0, 0, 10, 8});
    pumpMessages();
    gdi::DC dc = getDC(h);
    dc.bitmap()->setPixel(2, 3, gdi::BLACK);
    releaseDC(h, dc);
    struct Case {
        int dx, dy;
        Point moved;
        Rect strip;
    };
    // The cases build on one another. The black pixel starts at (2, 3), goes to (5, 3), (1, 3),
    // (1, 5) and then (2, 4). A negative moved.x means there is no pixel left to look for. In the
    // last case the distance cannot be negated within an int, yet the strip must still be the
    // whole client area.
    const Case cases[] = {
        {3, 0, {5, 3}, {0, 0, 3, 8}},
        {-4, 0, {1, 3}, {6, 0, 10, 8}},
        {0, 2, {1, 5}, {0, 0, 10, 2}},
        {1, -1, {2, 4}, {0, 0, 10, 8}},  // both strips, as one box
        {std::numeric_limits<int>::min(), 0, {-1, -1}, {0, 0, 10, 8}},  // all of it, nothing moves
    };
    for (const Case& c : cases) {
        // Clears what is still waiting to be painted, so the update box seen below comes from the
        // scroll alone.
        validateRect(h);
        scrollWindow(h, c.dx, c.dy);
        // Looked at before pumping: the fourth case's strip covers the whole window, and erasing
        // it removes the pixel.
        if (c.moved.x >= 0) {
            EXPECT_EQ(surface(h)->getPixel(c.moved.x, c.moved.y), gdi::BLACK) << c.dx << "," << c.dy;
        }
        log.clear();
        Rect seen;
        // Set anew in each round because it writes to seen, which lives for one round only.
        w.onMessage(WM_PAINT, [&](WParam, LParam, bool& handled) -> LResult {
            PaintContext pc = beginPaint(h);
            seen = pc.updateRect;
            endPaint(pc);
            handled = true;
            return 0;
        });
        pumpMessages();
        EXPECT_EQ(seen, c.strip) << c.dx << "," << c.dy;
        EXPECT_EQ(only(log, WM_ERASEBKGND).size(), 1u);
    }
}

TEST_F(WindowTest, CaptureAndFocusTellTheWindowsThatLoseThem) {
    Recorder a(log, "a"), b(log, "b");
    a.make(top.hwnd(), {0, 0, 5, 5});
    b.make(top.hwnd(), {5, 0, 10, 5});
    settle(log);
    EXPECT_EQ(setCapture(a.hwnd()), NO_WINDOW);
    EXPECT_EQ(setCapture(b.hwnd()), a.hwnd());
    EXPECT_EQ(getCapture(), b.hwnd());
    releaseCapture();
    EXPECT_EQ(getCapture(), NO_WINDOW);
    // Window a is told when b takes the capture, and b when it is released.
    EXPECT_EQ(only(log, WM_CAPTURECHANGED), (std::vector<std::string>{"a:0", "b:0"}));

    setFocus(a.hwnd());
    setFocus(b.hwnd());
    EXPECT_EQ(only(log, WM_KILLFOCUS), (std::vector<std::string>{"a:" + std::to_string(b.hwnd())}));
    // Each focus message names the other window. a gets 0 because nothing had the focus before it.
    EXPECT_EQ(only(log, WM_SETFOCUS),
              (std::vector<std::string>{"a:0", "b:" + std::to_string(a.hwnd())}));
    setCapture(b.hwnd());
    // A destroyed window must not stay behind as the holder of the capture or the focus.
    b.destroy();
    EXPECT_EQ(getCapture(), NO_WINDOW);
    EXPECT_EQ(getFocus(), NO_WINDOW);
}

TEST_F(WindowTest, MouseMessagesMoveThePointerSetKeysAndShowTheClassCursor) {
    Recorder w(log, "w");
    CreateParams p;
    p.parent = top.hwnd();
    p.rect = {20, 30, 60, 60};
    p.cursor = IDC_CROSS;
    const Hwnd h = w.create(p);
    // Sets a different cursor first, so the cross can only have come from the mouse move.
    setCursor(IDC_ARROW);
    postMessage(h, WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, makeLong(3, 4));
    pumpMessages();
    EXPECT_EQ(cursorPos(h), (Point{3, 4}));
    EXPECT_EQ(cursorPos(top.hwnd()), (Point{23, 34}));
    EXPECT_EQ(keyState(), MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(currentCursor(), IDC_CROSS);
    // Positions are signed: a point left of the window, as happens during a drag, must come back
    // as -2 and not as a large number. The empty wParam also clears the keys.
    postMessage(h, WM_LBUTTONUP, 0, makeLong(-2, 4));
    pumpMessages();
    EXPECT_EQ(cursorPos(h), (Point{-2, 4}));
    EXPECT_EQ(keyState(), 0u);
    // The position is given in top's coordinates. Since h starts at (20, 30), the same point is
    // (-20, -30) for it.
    setCursorPos(top.hwnd(), {0, 0});
    EXPECT_EQ(cursorPos(h), (Point{-20, -30}));
}

TEST(Cursor, CustomCursorsKeepTheirShapeSystemOnesHaveNone) {
    CursorShape s;
    s.hotX = 7;
    s.andMask.fill(0xFF);
    const Cursor c = createCursor(s);
    ASSERT_NE(cursorShape(c), nullptr);
    EXPECT_EQ(cursorShape(c)->hotX, 7);
    // The same shape gives a new handle each time; cursors are not shared by content.
    EXPECT_NE(createCursor(s), c);
    EXPECT_EQ(cursorShape(IDC_ARROW), nullptr);
    EXPECT_EQ(cursorShape(c + 100), nullptr);
}

}  // namespace
