// Paint surfaces: direct drawing shows the host only what it wrote, and
// windows hold pixels only where they draw and no child hides them.

#include <gtest/gtest.h>

#include "platform/kit/core/host.h"
#include "tests/kit/recorder.h"

using namespace kit;
using namespace kittest;

namespace {

// A host that writes down which parts of which surfaces it was told changed.
class SurfaceHost : public Host {
public:
    struct Change {
        Hwnd hwnd;
        Rect rect;
        friend bool operator==(const Change&, const Change&) = default;
    };
    std::vector<Change> changes;

    void windowCreated(Hwnd) override {}
    void windowDestroyed(Hwnd) override {}
    void windowChanged(Hwnd) override {}
    void surfaceChanged(Hwnd hwnd, const gdi::Rect& rect) override { changes.push_back({hwnd, rect}); }
    void cursorChanged(Cursor) override {}
    void focusChanged(Hwnd) override {}
    void editTextSelected(Hwnd) override {}
    void captureChanged(Hwnd) override {}
    void pointerMoved(Hwnd, gdi::Point) override {}
    void wake() override {}
    int run() override { return 0; }
    void quit(int) override {}
};

// A window whose paint fills its whole client area.
class Filler : public Recorder {
public:
    Filler(Log& log, std::string name) : Recorder(log, std::move(name)) {
        onMessage(WM_PAINT, [this](WParam, LParam, bool&) -> LResult {
            PaintContext pc = beginPaint(hwnd());
            pc.dc.fillRect(clientRect(hwnd()), gdi::Brush::solid(gdi::BLACK));
            endPaint(pc);
            return 0;
        });
    }
};

class SurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        top.make(NO_WINDOW, {0, 0, 200, 100}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        settle(log);
        setHost(&host);
    }
    void TearDown() override { setHost(nullptr); }

    // Inverts a one-pixel line on the window the way feedback is drawn.
    static void invertLine(Hwnd hwnd, Point from, Point to) {
        gdi::DC dc = getDC(hwnd);
        dc.mix = gdi::MixMode::NotXorPen;
        dc.moveTo(from.x, from.y);
        dc.lineTo(to.x, to.y);
        releaseDC(hwnd, dc);
    }

    Log log;
    Recorder top{log, "top"};
    SurfaceHost host;
};

TEST_F(SurfaceTest, DirectDrawingReportsOnlyTheBoxItWrote) {
    Filler w(log, "w"), cover(log, "cover");
    const Hwnd h = w.make(top.hwnd(), {0, 0, 100, 50});
    cover.make(h, {0, 0, 60, 50});  // the surface starts right of it
    pumpMessages();
    ASSERT_EQ(surfaceRect(h), (Rect{60, 0, 100, 50}));
    host.changes.clear();

    invertLine(h, {70, 5}, {70, 30});
    invertLine(h, {62, 49}, {130, 49});  // runs out of the client area
    invertLine(h, {10, 10}, {50, 10});   // under the child only: nothing to show
    gdi::DC idle = getDC(h);
    releaseDC(h, idle);
    const std::vector<SurfaceHost::Change> expected = {{h, {70, 5, 71, 30}}, {h, {62, 49, 100, 50}}};
    EXPECT_EQ(host.changes, expected);
    EXPECT_EQ(shownPixel(h, {70, 29}), gdi::WHITE);  // black inverted
    EXPECT_EQ(surface(h)->getPixel(10, 29), gdi::WHITE);  // the surface starts at x = 60
}

TEST_F(SurfaceTest, PaintingReportsTheUpdateRectangle) {
    Filler w(log, "w");
    const Hwnd h = w.make(top.hwnd(), {0, 0, 100, 50});
    pumpMessages();
    host.changes.clear();
    invalidateRect(h, Rect{5, 6, 20, 30});
    pumpMessages();
    EXPECT_EQ(host.changes, (std::vector<SurfaceHost::Change>{{h, {5, 6, 20, 30}}}));
}

// Only a window that draws holds pixels, and only for what its children
// leave uncovered.
TEST_F(SurfaceTest, WindowsThatOnlyEraseOrAreCoveredHoldNoSurface) {
    Recorder plain(log, "plain");
    Filler covered(log, "covered"), left(log, "left"), right(log, "right");
    const Hwnd p = plain.make(top.hwnd(), {0, 0, 50, 50});
    const Hwnd c = covered.make(top.hwnd(), {50, 0, 150, 50}, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN);
    left.make(c, {0, 0, 40, 50});
    right.make(c, {40, 0, 100, 50});
    pumpMessages();
    EXPECT_EQ(surface(p), nullptr);
    EXPECT_EQ(surface(c), nullptr);
    EXPECT_EQ(surface(top.hwnd()), nullptr);
    EXPECT_EQ(surfaceRect(right.hwnd()), (Rect{0, 0, 60, 50}));

    showWindow(right.hwnd(), false);  // uncovers part of the container, which paints it
    pumpMessages();
    EXPECT_EQ(surfaceRect(c), (Rect{40, 0, 100, 50}));
    EXPECT_EQ(shownPixel(c, {40, 0}), gdi::BLACK);
    EXPECT_EQ(shownPixel(c, {10, 0}), gdi::WHITE);  // no pixels under the child: the background
}

}  // namespace
