// The tool-button strip: wrapping layout and hit tests, clicks, the
// program's pressed-in and enabled states, tool tips, and the looks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/core/button_look.h"
#include "platform/kit/core/button_strip.h"
#include "tests/kit/recorder.h"

using namespace kit;
using namespace kittest;

namespace {

// Drives a ButtonStrip as a user would: messages are posted to its window and pumped, and then the
// logged commands, the tool tip or the painted pixels are examined. Fixture puts a strip of 21
// buttons, unless told otherwise, into a top window whose Recorder logs what the strip sends. A
// button is 29 by 27 pixels with a 22 by 20 picture, and the probed pixels follow from these
// numbers and the place of the blue block. Pressed-in and enabled states come from calls, hover
// and hold from the mouse.
constexpr int FIRST = 3003;  // commands FIRST .. FIRST + 20
constexpr gdi::ColorRef MAGENTA = 0xFF00FF;
constexpr gdi::ColorRef BLUE = 0x800000;

// 21 pictures of 22 by 20 side by side, magenta (transparent) around a blue
// block from (6, 5) to (15, 14) of each.
gdi::BitmapPtr pictures() {
    gdi::BitmapPtr b = gdi::Bitmap::create(22 * 21, 20, 32);
    gdi::DC dc(b.get());
    dc.fillRect({0, 0, 22 * 21, 20}, gdi::Brush::solid(MAGENTA));
    for (int i = 0; i < 21; ++i) dc.fillRect({22 * i + 6, 5, 22 * i + 16, 15}, gdi::Brush::solid(BLUE));
    return b;
}

ButtonStripSetup toolSetup(bool tips) {
    // The setup holds a bare pointer to the pictures, so they are static and outlive the strips
    // that use them.
    static const gdi::BitmapPtr images = pictures();
    // Centring a 22 by 20 picture in a 29 by 27 button leaves 3 pixels at the left and top, so the
    // blue block starts at (3 + 6, 3 + 5) = (9, 8).
    ButtonStripSetup setup{{29, 27}, {22, 20}, images.get(), MAGENTA, {}, {}, NO_WINDOW};
    for (int i = 0; i < 21; ++i) {
        setup.commands.push_back(FIRST + i);
        if (tips) setup.toolTips.push_back("tip " + std::to_string(i + 1));
    }
    return setup;
}

struct Fixture {
    // The strip takes its setup before its parent window exists; its own window is made in the
    // body, once the parent has a handle.
    explicit Fixture(bool tips = false, std::vector<int> commands = {}, int width = 88)
        : strip(setup(tips, commands)) {
        top.make(NO_WINDOW, {0, 0, 300, 600}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        strip.create(top.hwnd(), {0, 0, width, 189});
        settle(log);
    }
    static ButtonStripSetup setup(bool tips, const std::vector<int>& commands) {
        ButtonStripSetup s = toolSetup(tips);
        if (!commands.empty()) s.commands = commands;
        return s;
    }
    void mouse(std::uint32_t message, Point p, WParam keys = 0) {
        postMessage(strip.hwnd(), message, keys, makeLong(p.x, p.y));
        pumpMessages();
    }
    void click(Point down, Point up) {
        mouse(WM_MOUSEMOVE, down);
        mouse(WM_LBUTTONDOWN, down, MK_LBUTTON);
        mouse(WM_LBUTTONUP, up);
    }
    gdi::ColorRef pixel(int x, int y) const { return surface(strip.hwnd())->getPixel(x, y); }
    std::vector<std::string> commands() const { return only(log, WM_COMMAND); }

    Log log;
    Recorder top{log, "top"};
    ButtonStrip strip;
};

// The log text of a click: the receiver's name and the wParam, which packs the command and the
// notification code.
std::string clicked(int command) { return "top:" + std::to_string(makeLong(command, BN_CLICKED)); }

TEST(ButtonStrip, WrapsTwentyOneButtonsIntoSevenRowsOfThreeIn88Pixels) {
    Fixture f;
    // Three buttons of 29 take 87 of the 88 pixels, and seven rows of 27 make 189.
    EXPECT_EQ(f.strip.layoutHeight(), 189);
    EXPECT_EQ(f.strip.buttonRect(FIRST), (Rect{0, 0, 29, 27}));
    EXPECT_EQ(f.strip.buttonRect(FIRST + 2), (Rect{58, 0, 87, 27}));
    EXPECT_EQ(f.strip.buttonRect(FIRST + 3), (Rect{0, 27, 29, 54}));
    EXPECT_EQ(f.strip.buttonRect(FIRST + 20), (Rect{58, 162, 87, 189}));
    EXPECT_TRUE(f.strip.buttonRect(42).isEmpty());
    struct Hit {
        Point p;
        int command;
    };
    // Right and bottom edges are exclusive. x 87 is the unused last column, y 189 is below the
    // last row, and (30, 170) is column 1 of row 6, so 6 * 3 + 1 = 19.
    const Hit hits[] = {{{0, 0}, FIRST},           {{28, 26}, FIRST},     {{29, 0}, FIRST + 1},
                        {{86, 26}, FIRST + 2},     {{87, 5}, STRIP_SEPARATOR}, {{30, 170}, FIRST + 19},
                        {{10, 189}, STRIP_SEPARATOR}, {{-1, 5}, STRIP_SEPARATOR}};
    for (const Hit& h : hits) EXPECT_EQ(f.strip.commandAt(h.p), h.command) << h.p.x << "," << h.p.y;
}

TEST(ButtonStrip, RowsFollowTheWidthAndSeparatorsLeaveAGap) {
    Fixture f;
    struct Case {
        int width, height;
    };
    // At 58 two columns just fit, giving 11 rows or 297 pixels; at 57 there is room for one,
    // giving 21 rows or 567. A width of 1 still gets one column.
    const Case cases[] = {{1000, 27}, {88, 189}, {58, 297}, {57, 567}, {1, 567}};
    for (const Case& c : cases) {
        moveWindow(f.strip.hwnd(), {0, 0, c.width, 189});
        EXPECT_EQ(f.strip.layoutHeight(), c.height) << c.width;
    }
    // The gap is 8 wide, so command 2 starts at 29 + 8 = 37. Command 3 would end at 95, past the
    // width of 90, and wraps.
    Fixture gaps(false, {1, STRIP_SEPARATOR, 2, 3}, 90);
    EXPECT_EQ(gaps.strip.buttonRect(2), (Rect{37, 0, 66, 27}));
    EXPECT_EQ(gaps.strip.buttonRect(3), (Rect{0, 27, 29, 54}));
    EXPECT_EQ(gaps.strip.commandAt({31, 5}), STRIP_SEPARATOR);
    // The gap is dropped at a row break: command 2 starts at x 0.
    Fixture narrow(false, {1, STRIP_SEPARATOR, 2}, 36);  // no room for the gap
    EXPECT_EQ(narrow.strip.buttonRect(2), (Rect{0, 27, 29, 54}));
}

TEST(ButtonStrip, AClickOnOneEnabledButtonPostsItsCommandToTheReceiver) {
    Fixture f;
    f.click({72, 13}, {60, 1});
    ASSERT_EQ(f.commands(), std::vector<std::string>{clicked(FIRST + 2)});
    EXPECT_EQ(f.log.back().lParam, LParam(f.strip.hwnd()));
    EXPECT_EQ(getCapture(), NO_WINDOW);
    f.log.clear();
    f.click({72, 13}, {40, 13});  // released on another button
    f.click({72, 13}, {87, 13});  // released between buttons
    f.strip.setEnabled(FIRST + 2, false);
    f.click({72, 13}, {72, 13});
    EXPECT_TRUE(f.commands().empty());
    EXPECT_FALSE(f.strip.isEnabled(FIRST + 2));
    f.strip.setEnabled(FIRST + 2, true);
    f.click({72, 13}, {72, 13});
    EXPECT_EQ(f.commands(), std::vector<std::string>{clicked(FIRST + 2)});
}

TEST(ButtonStrip, CommandsGoToAReceiverGivenInsteadOfTheParent) {
    Log log;
    Recorder other(log, "other");
    other.make(NO_WINDOW, {0, 0, 10, 10});
    ButtonStripSetup setup = toolSetup(false);
    setup.receiver = other.hwnd();
    Recorder top(log, "top");
    top.make(NO_WINDOW, {0, 0, 100, 200}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ButtonStrip strip(setup);
    strip.create(top.hwnd(), {0, 0, 88, 189});
    settle(log);
    // No mouse move comes first: a press finds its button without a hover.
    postMessage(strip.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, makeLong(5, 5));
    postMessage(strip.hwnd(), WM_LBUTTONUP, 0, makeLong(5, 5));
    pumpMessages();
    const std::string expected = "other:" + std::to_string(makeLong(FIRST, BN_CLICKED));
    EXPECT_EQ(only(log, WM_COMMAND), std::vector<std::string>{expected});
}

// Sunken on a white and face checkerboard, the picture one pixel down and
// right; a click neither sets nor clears it.
TEST(ButtonStrip, OnlyTheProgramPressesAButtonIn) {
    Fixture f;
    ASSERT_EQ(f.pixel(0, 0), COLOR_BTNFACE);
    ASSERT_EQ(f.pixel(9, 8), BLUE);  // the picture sits at (3, 3) of the button
    f.strip.setPressed(FIRST, true);
    EXPECT_TRUE(f.strip.isPressed(FIRST));
    struct Probe {
        int x, y;
        gdi::ColorRef color;
    };
    // Inside the border, a pixel with an even x + y has the face colour and one with an odd sum is
    // white. The picture has moved to (4, 4), so its block covers (10, 9) to (19, 18), and (9, 8)
    // now shows the checkerboard.
    const Probe in[] = {{0, 0, COLOR_3DSHADOW}, {27, 0, COLOR_3DSHADOW}, {28, 26, COLOR_3DHILIGHT},
                        {1, 1, COLOR_BTNFACE}, {2, 1, COLOR_3DHILIGHT}, {1, 2, COLOR_3DHILIGHT},
                        {9, 8, COLOR_3DHILIGHT}, {10, 9, BLUE}, {19, 18, BLUE}};
    for (const Probe& p : in) EXPECT_EQ(f.pixel(p.x, p.y), p.color) << p.x << "," << p.y;
    f.click({5, 5}, {5, 5});
    EXPECT_TRUE(f.strip.isPressed(FIRST));
    EXPECT_EQ(f.pixel(2, 1), COLOR_3DHILIGHT);
    f.click({35, 5}, {35, 5});
    EXPECT_FALSE(f.strip.isPressed(FIRST + 1));
    f.strip.setPressed(FIRST, false);
    EXPECT_EQ(f.pixel(0, 0), COLOR_BTNFACE);
    EXPECT_EQ(f.pixel(9, 8), BLUE);
}

// Hot: a raised 1-pixel edge; held: sunken; disabled: the greyed picture
// and no hot edge.
TEST(ButtonStrip, HoverHoldAndDisabledLooks) {
    Fixture f;
    f.mouse(WM_MOUSEMOVE, {40, 10});  // over the second button, at x 29..57
    EXPECT_EQ(f.pixel(29, 0), COLOR_3DHILIGHT);
    EXPECT_EQ(f.pixel(57, 26), COLOR_3DSHADOW);
    EXPECT_EQ(f.pixel(57, 0), COLOR_3DSHADOW);
    EXPECT_EQ(f.pixel(30, 1), COLOR_BTNFACE);
    f.mouse(WM_LBUTTONDOWN, {40, 10}, MK_LBUTTON);
    EXPECT_EQ(f.pixel(29, 0), COLOR_3DSHADOW);
    EXPECT_EQ(f.pixel(39, 9), BLUE);  // shifted: 29 + 3 + 6 + 1
    f.mouse(WM_MOUSEMOVE, {40, 40}, MK_LBUTTON);  // out while held: flat
    EXPECT_EQ(f.pixel(29, 0), COLOR_BTNFACE);
    EXPECT_EQ(f.pixel(29, 27), COLOR_BTNFACE) << "no hot edge while another button is held";
    f.mouse(WM_LBUTTONUP, {40, 40});
    EXPECT_EQ(f.pixel(29, 27), COLOR_3DHILIGHT) << "hot once the press is over";
    f.mouse(WM_MOUSELEAVE, {});
    EXPECT_EQ(f.pixel(29, 27), COLOR_BTNFACE);

    f.strip.setEnabled(FIRST + 3, false);  // at (0, 27): picture block at (9, 35)
    // The greyed picture is a dark shape in the block's place with a light one a pixel down and
    // right, which shows beyond it at (19, 45).
    EXPECT_EQ(f.pixel(9, 35), COLOR_3DSHADOW);
    EXPECT_EQ(f.pixel(19, 45), COLOR_3DHILIGHT);
    f.mouse(WM_MOUSEMOVE, {5, 30});
    EXPECT_EQ(f.pixel(0, 27), COLOR_BTNFACE);
}

TEST(ButtonStrip, RepaintsOnlyTheButtonsWhoseLookChanged) {
    Fixture f;
    gdi::DC dc = getDC(f.strip.hwnd());
    // Black marks drawn straight onto the window, one on each of three buttons. A repaint of a
    // button wipes its mark, so a mark that stays shows that the button was left alone.
    for (Point p : {Point{35, 5}, Point{5, 30}, Point{64, 5}}) dc.setPixel(p.x, p.y, gdi::BLACK);
    releaseDC(f.strip.hwnd(), dc);
    f.strip.setPressed(FIRST, true);
    f.strip.setEnabled(FIRST + 2, false);
    f.mouse(WM_MOUSEMOVE, {40, 40});  // over FIRST + 4
    pumpMessages();
    EXPECT_EQ(f.pixel(35, 5), gdi::BLACK);
    EXPECT_EQ(f.pixel(5, 30), gdi::BLACK);
    EXPECT_EQ(f.pixel(64, 5), COLOR_BTNFACE) << "the disabled button was repainted";
}

TEST(ButtonStrip, ToolTipsFollowTheHoveredButtonOnlyWhenGiven) {
    Fixture f(true);
    f.mouse(WM_MOUSEMOVE, {40, 10});
    EXPECT_EQ(toolTip(f.strip.hwnd()), "tip 2");
    // y 180 is in row 6 and x 20 in column 0: index 18, and the tips count from 1.
    f.mouse(WM_MOUSEMOVE, {20, 180});
    EXPECT_EQ(toolTip(f.strip.hwnd()), "tip 19");
    f.mouse(WM_MOUSEMOVE, {87, 180});
    EXPECT_EQ(toolTip(f.strip.hwnd()), "");
    f.mouse(WM_MOUSEMOVE, {40, 10});
    f.mouse(WM_MOUSELEAVE, {});
    EXPECT_EQ(toolTip(f.strip.hwnd()), "");

    Fixture none;
    // Without tips in the setup, the strip must leave the window's own text alone while the mouse
    // moves over it.
    setToolTip(none.strip.hwnd(), "the strip's own");
    none.mouse(WM_MOUSEMOVE, {40, 10});
    none.mouse(WM_MOUSEMOVE, {87, 10});
    EXPECT_EQ(toolTip(none.strip.hwnd()), "the strip's own");
}

}  // namespace
