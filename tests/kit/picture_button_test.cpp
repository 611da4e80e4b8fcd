// Picture buttons: the click protocol, the edge, focus and disabled looks,
// and the embossed grey of disabled pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/core/button_look.h"
#include "platform/kit/core/greyed_image.h"
#include "platform/kit/core/picture_button.h"
#include "tests/kit/recorder.h"

using namespace kit;
using namespace kittest;

namespace {

// Drives a small picture button with posted mouse messages and checks what its parent is told and
// what ends up on its surface. The window tests each build a fresh Fixture: a top-level recorder,
// the button as its child, and a log the recorder fills from its defaultProc. A mouse step posts
// one message and pumps the queue, so state, pixels and log can be read straight after it. The
// last test needs no window and compares the colour and mask bitmaps from greyedImage with a drawn
// pattern.
constexpr int ID = 171;
constexpr gdi::ColorRef RED = 0x0000FF;

// 20 by 20, black (transparent) with a red block from (4, 4) to (15, 15).
gdi::BitmapPtr picture() {
    gdi::BitmapPtr b = gdi::Bitmap::create(20, 20, 32);
    // The right and bottom edges are exclusive, so 4 to 16 fills columns and rows 4 to 15, a block
    // of 12 by 12.
    gdi::DC(b.get()).fillRect({4, 4, 16, 16}, gdi::Brush::solid(RED));
    return b;
}

struct Fixture {
    Fixture() {
        top.make(NO_WINDOW, {0, 0, 200, 100}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        // The handle from picture() lives only until the end of this statement, so the fixture
        // keeps no bitmap alive for the button.
        button.create(top.hwnd(), ID, {30, 10}, *picture(), gdi::BLACK);
        settle(log);
    }
    void mouse(std::uint32_t message, int x, int y) {
        const WParam keys = message == WM_LBUTTONUP ? 0 : WParam(MK_LBUTTON);
        postMessage(button.hwnd(), message, keys, makeLong(x, y));
        pumpMessages();
    }
    gdi::ColorRef pixel(int x, int y) const { return surface(button.hwnd())->getPixel(x, y); }
    std::vector<std::string> commands() const { return only(log, WM_COMMAND); }

    // The recorder holds a reference to the log, so the log comes first: members are destroyed in
    // reverse order and it outlives both windows.
    Log log;
    Recorder top{log, "top"};
    PictureButton button;
};

// The text only() builds for a click: the window's name, then the wParam with the id in its low
// word and the notification code in its high word.
const std::string CLICKED = "top:" + std::to_string(makeLong(ID, BN_CLICKED));

TEST(PictureButton, IsAChildWithItsIdSizedToThePicture) {
    Fixture f;
    EXPECT_EQ(parentOf(f.button.hwnd()), f.top.hwnd());
    EXPECT_EQ(controlId(f.button.hwnd()), ID);
    EXPECT_EQ(windowRect(f.button.hwnd()), (Rect{30, 10, 50, 30}));
    EXPECT_EQ(clientRect(f.button.hwnd()), (Rect{0, 0, 20, 20}));
}

TEST(PictureButton, AReleaseInsidePostsTheCommandWithTheButtonsHandle) {
    Fixture f;
    f.mouse(WM_LBUTTONDOWN, 5, 5);
    EXPECT_EQ(getCapture(), f.button.hwnd());
    EXPECT_TRUE(f.button.pressed());
    EXPECT_TRUE(f.commands().empty()) << "nothing before the release";
    // (19, 19) is the last pixel inside the 20 by 20 client area.
    f.mouse(WM_LBUTTONUP, 19, 19);
    EXPECT_EQ(getCapture(), NO_WINDOW);
    EXPECT_FALSE(f.button.pressed());
    ASSERT_EQ(f.commands(), std::vector<std::string>{CLICKED});
    // The assertion above guarantees an entry, so back() is valid; it also means the command is
    // the last message the parent logged.
    EXPECT_EQ(f.log.back().lParam, LParam(f.button.hwnd()));
}

TEST(PictureButton, MovingOutWhileHeldRaisesItAndAReleaseOutsideSendsNothing) {
    Fixture f;
    f.mouse(WM_LBUTTONDOWN, 5, 5);
    // Column 20 is the first one outside the button.
    f.mouse(WM_MOUSEMOVE, 20, 5);
    EXPECT_FALSE(f.button.pressed());
    EXPECT_EQ(f.pixel(0, 0), COLOR_3DHILIGHT);
    f.mouse(WM_MOUSEMOVE, 10, 10);
    EXPECT_TRUE(f.button.pressed());
    EXPECT_EQ(f.pixel(0, 0), COLOR_3DDKSHADOW);
    // The button is pressed again at this point, so it is the position of the release itself that
    // stops the command.
    f.mouse(WM_LBUTTONUP, -1, 10);
    EXPECT_TRUE(f.commands().empty());
    EXPECT_EQ(getCapture(), NO_WINDOW);
}

TEST(PictureButton, DisabledOrLosingTheCaptureItSendsNothing) {
    {
        Fixture f;
        enableWindow(f.button.hwnd(), false);
        f.mouse(WM_LBUTTONDOWN, 5, 5);
        f.mouse(WM_LBUTTONUP, 5, 5);
        EXPECT_EQ(getCapture(), NO_WINDOW);
        EXPECT_TRUE(f.commands().empty());
    }
    {
        Fixture f;
        f.mouse(WM_LBUTTONDOWN, 5, 5);
        // Checked below without pumping: the press must end as soon as another window takes the
        // capture.
        setCapture(f.top.hwnd());
        EXPECT_FALSE(f.button.pressed());
        f.mouse(WM_LBUTTONUP, 5, 5);
        EXPECT_TRUE(f.commands().empty());
    }
    {
        Fixture f;  // disabled while held: the press is given up
        f.mouse(WM_LBUTTONDOWN, 5, 5);
        enableWindow(f.button.hwnd(), false);
        // Enabled again before the release; otherwise the missing command would only show that a
        // disabled button ignores the mouse.
        enableWindow(f.button.hwnd(), true);
        f.mouse(WM_LBUTTONUP, 5, 5);
        EXPECT_TRUE(f.commands().empty());
    }
}

// Edge rings, the picture over the face, the shift while pressed, the
// focus dots and the greyed picture, at a few places.
TEST(PictureButton, DrawsItsEdgeFocusAndPictureForEachState) {
    Fixture f;
    struct Probe {
        int x, y;
        gdi::ColorRef color;
    };
    // The corner (19, 0) belongs to the dark right edge, while (18, 0) is still highlight. (3, 3)
    // and (16, 16) lie just outside the red block, where the black of the picture lets the face
    // through.
    const Probe raised[] = {{0, 0, COLOR_3DHILIGHT}, {1, 1, COLOR_3DLIGHT}, {18, 0, COLOR_3DHILIGHT},
                            {19, 0, COLOR_3DDKSHADOW}, {19, 19, COLOR_3DDKSHADOW},
                            {18, 18, COLOR_3DSHADOW}, {3, 3, COLOR_BTNFACE}, {4, 4, RED},
                            {16, 16, COLOR_BTNFACE}};
    for (const Probe& p : raised) EXPECT_EQ(f.pixel(p.x, p.y), p.color) << "raised " << p.x << "," << p.y;

    f.mouse(WM_LBUTTONDOWN, 5, 5);  // pressed, and focused
    // A focus dot inverts the face: the XOR flips all 24 colour bits.
    const gdi::ColorRef dot = COLOR_BTNFACE ^ 0xFFFFFF;
    // Pressing swaps light and dark edges and shifts the picture by one pixel each way, so the
    // block covers 5 to 16: (4, 4) turns to face and (5, 5) is its first red pixel. The dots
    // alternate, with one at (3, 3) and none at (4, 3).
    const Probe pressed[] = {{0, 0, COLOR_3DDKSHADOW}, {1, 1, COLOR_3DSHADOW}, {19, 19, COLOR_3DHILIGHT},
                             {18, 18, COLOR_3DLIGHT}, {3, 3, dot}, {4, 3, COLOR_BTNFACE},
                             {4, 4, COLOR_BTNFACE}, {5, 5, RED}, {15, 15, RED}};
    for (const Probe& p : pressed) EXPECT_EQ(f.pixel(p.x, p.y), p.color) << "pressed " << p.x << "," << p.y;

    f.mouse(WM_LBUTTONUP, 30, 30);
    // Without the focus no dots are drawn, so (3, 3) must show the plain face again.
    setFocus(f.top.hwnd());
    enableWindow(f.button.hwnd(), false);
    pumpMessages();
    // The dark copy covers 4 to 15 and lies over a light copy one pixel further down and right,
    // which is why (16, 16) shows the highlight.
    const Probe disabled[] = {{0, 0, COLOR_3DHILIGHT}, {3, 3, COLOR_BTNFACE}, {4, 4, COLOR_3DSHADOW},
                              {15, 15, COLOR_3DSHADOW}, {16, 16, COLOR_3DHILIGHT}};
    for (const Probe& p : disabled) EXPECT_EQ(f.pixel(p.x, p.y), p.color) << "disabled " << p.x << "," << p.y;
}

// The greyed image of a tiny picture, row by row: 'G' dark grey, 'W' white,
// '.' not drawn. Black is the transparent colour: dark, yet left out.
TEST(GreyedImage, EmbossesTheDarkPixelsAndLeavesTheRestOut) {
    const char* input[] = {"rrkyy", "krkgy", "kkkky"};
    // A dark pixel gives G in its place and W one step down and right, unless a G is there. The
    // red at (1, 0) gives the W at (2, 1), while the W of the red at (0, 0) is hidden by the G at
    // (1, 1). Yellow is too light to count.
    const char* expected[] = {"GG...", ".GWG.", "..W.W"};
    auto colorOf = [](char c) -> gdi::ColorRef {
        switch (c) {
        case 'r': return RED;
        case 'y': return 0x00FFFF;
        case 'g': return 0x808080;
        default: return gdi::BLACK;
        }
    };
    gdi::BitmapPtr image = gdi::Bitmap::create(5, 3, 32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) image->setPixel(x, y, colorOf(input[y][x]));
    const MaskedImage greyed = greyedImage(*image, gdi::BLACK);
    ASSERT_NE(greyed.color, nullptr);
    for (int y = 0; y < 3; ++y) {
        std::string row;
        for (int x = 0; x < 5; ++x) {
            const bool shown = greyed.mask->getPixel(x, y) == gdi::BLACK;
            const gdi::ColorRef c = greyed.color->getPixel(x, y);
            // A drawn pixel of some other colour becomes '?', which matches nothing in the
            // expected rows.
            row += !shown ? '.' : c == COLOR_3DSHADOW ? 'G' : c == COLOR_3DHILIGHT ? 'W' : '?';
        }
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
}

}  // namespace
