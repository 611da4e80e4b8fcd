// Windows that see their client area in device pixels at a desktop scale
// above 1, beside windows that stay in logical pixels.

#include <gtest/gtest.h>

#include "tests/kit/recorder.h"

using namespace kit;
using namespace kittest;

namespace {

// Sets the ratio for one test and puts 1 back, as the other tests expect.
class RatioScope {
public:
    explicit RatioScope(double ratio) { setDevicePixelRatio(ratio); }
    ~RatioScope() { setDevicePixelRatio(1.0); }
    RatioScope(const RatioScope&) = delete;
    RatioScope& operator=(const RatioScope&) = delete;
};

class DevicePixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        top.make(NO_WINDOW, {10, 20, 410, 320}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        // A client area of 101 by 61 logical pixels at (31, 41) of the top
        // level: odd sizes and places, where rounding shows.
        scaled.make(top.hwnd(), {30, 40, 133, 103}, WS_CHILD | WS_VISIBLE | WS_STATICEDGE | CS_DEVICEPIXELS);
        plain.make(top.hwnd(), {200, 40, 301, 101});
        settle(log);
    }
    Log log;
    Recorder top{log, "top"};
    Recorder scaled{log, "scaled"};
    Recorder plain{log, "plain"};
};

}  // namespace

TEST_F(DevicePixelsTest, TheClientAreaIsCountedInDevicePixelsAndFollowsTheRatio) {
    struct Case {
        double ratio;
        Rect client;  // of the scaled window; the plain one keeps 101 by 61
    };
    const Case cases[] = {{1.0, {0, 0, 101, 61}}, {1.25, {0, 0, 127, 77}}, {1.5, {0, 0, 152, 92}},
                          {1.75, {0, 0, 177, 107}}, {2.0, {0, 0, 202, 122}}};
    for (const Case& c : cases) {
        RatioScope scope(c.ratio);
        EXPECT_EQ(clientRect(scaled.hwnd()), c.client) << c.ratio;
        EXPECT_EQ(logicalClientRect(scaled.hwnd()), (Rect{0, 0, 101, 61})) << c.ratio;
        EXPECT_EQ(clientRect(plain.hwnd()), (Rect{0, 0, 101, 61})) << c.ratio;
        // What a paint draws on covers the device pixels.
        PaintContext pc = beginPaint(scaled.hwnd());
        pc.dc.setPixel(0, 0, gdi::BLACK);
        endPaint(pc);
        ASSERT_NE(surface(scaled.hwnd()), nullptr) << c.ratio;
        EXPECT_EQ(surface(scaled.hwnd())->width(), c.client.width()) << c.ratio;
        EXPECT_EQ(surface(scaled.hwnd())->height(), c.client.height()) << c.ratio;
    }
}

TEST_F(DevicePixelsTest, AChangeOfRatioTellsOnlyTheScaledWindowItsNewSize) {
    {
        RatioScope scope(1.5);
        EXPECT_EQ(only(log, WM_SIZE), (std::vector<std::string>{"scaled:0"}));
        const Entry& size = log.back();
        EXPECT_EQ(loWord(size.lParam), 152u);
        EXPECT_EQ(hiWord(size.lParam), 92u);
        log.clear();
        setDevicePixelRatio(1.5);  // no change, no message
        EXPECT_TRUE(only(log, WM_SIZE).empty());
        setDevicePixelRatio(0.5);  // below 1: taken as 1
        EXPECT_EQ(devicePixelRatio(), 1.0);
        EXPECT_EQ(clientRect(scaled.hwnd()), (Rect{0, 0, 101, 61}));
    }
    EXPECT_EQ(devicePixelRatio(), 1.0);
}

// Device pixel 3 at 1.5 starts in logical pixel 2; logical pixel 2 starts in
// device pixel 3. The pointer given in device pixels comes back exact.
TEST_F(DevicePixelsTest, PointsMapBetweenDeviceAndLogicalPixelsAndThePointerStaysExact) {
    RatioScope scope(1.5);
    const Point origin = mapPoint(scaled.hwnd(), NO_WINDOW, {0, 0});
    EXPECT_EQ(origin, (Point{10 + 31, 20 + 41}));
    EXPECT_EQ(mapPoint(scaled.hwnd(), NO_WINDOW, {3, 4}), (Point{origin.x + 2, origin.y + 2}));
    EXPECT_EQ(mapPoint(NO_WINDOW, scaled.hwnd(), {origin.x + 2, origin.y + 3}), (Point{3, 4}));
    EXPECT_EQ(mapPoint(scaled.hwnd(), plain.hwnd(), {151, 0}), (Point{31 + 100 - 200, 41 - 40}));
    EXPECT_EQ(mapPoint(plain.hwnd(), plain.hwnd(), {7, 9}), (Point{7, 9}));

    postMessage(scaled.hwnd(), WM_MOUSEMOVE, 0, makeLong(4, 7));
    pumpMessages();
    EXPECT_EQ(cursorPos(scaled.hwnd()), (Point{4, 7}));
    EXPECT_EQ(cursorPos(top.hwnd()), (Point{31 + 2, 41 + 4}));
    setCursorPos(scaled.hwnd(), {151, 91});
    EXPECT_EQ(cursorPos(scaled.hwnd()), (Point{151, 91}));
    // Once the window has moved, the pointer is where the screen has it.
    moveWindow(scaled.hwnd(), {40, 40, 143, 103});
    EXPECT_EQ(cursorPos(scaled.hwnd()), (Point{135, 90}));
}

TEST(DevicePixelLengths, RoundUpToCoverOrToTheNearestStep) {
    struct Case {
        double ratio;
        int logical, over, near, device, logicalOver;
    };
    const Case cases[] = {
        {1.0, 15, 15, 15, 15, 15}, {1.25, 3, 4, 4, 5, 4}, {1.5, 15, 23, 23, 16, 11},
        {1.5, 10, 15, 15, 15, 10}, {1.75, 10, 18, 18, 16, 10}, {2.0, 0, 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        setDevicePixelRatio(c.ratio);
        EXPECT_EQ(devicePixelsOver(c.logical), c.over) << c.ratio << " " << c.logical;
        EXPECT_EQ(devicePixelsNear(c.logical), c.near) << c.ratio << " " << c.logical;
        EXPECT_EQ(logicalPixelsOver(c.device), c.logicalOver) << c.ratio << " " << c.device;
    }
    setDevicePixelRatio(1.0);
}
