// The freehand tools in the running editor, where they need the frame: the
// colour picker's pick goes through it to the palette, and the spray's
// timer goes with the program. The tools' pixels and records are tested on
// the canvas alone (tests/canvas/freehand_test.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "platform/kit/core/loop.h"
#include "resources/commands.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

using namespace canvasfix;

// Drives the freehand tools with posted mouse, timer and command messages, then compares the
// image, the edit surface and the undo list. A test sets colours and sizes in the editor state,
// chooses the tool, and then hovers, presses, drags and releases. Records pile up while the button
// is down, and the release joins several of them into one group, so that a single Undo takes back
// the whole stroke. The edit surface may also carry a preview that the image must not have.
constexpr gdi::ColorRef INK = 0x0000FF;  // red, in the 16-colour table

TEST(ColorPicker, PicksInsideAndIgnoresPointsOutside) {
    Harness h;
    EditorState& s = h.state();
    // Set in both bitmaps directly, so the picker finds the colour whichever of them it reads and
    // no undo record is made.
    editImage.bitmap()->setPixel(4, 4, INK);
    s.editBitmap->setPixel(4, 4, INK);
    chooseTool(h, PICKER);
    h.clearPosted();
    mouse(h, kit::WM_RBUTTONDOWN, kit::MK_RBUTTON, 4, 4);
    EXPECT_EQ(s.rightColor, INK) << "through the frame to the palette";
    // Left of the image, below it, and on column 48, the first one past the last valid column 47.
    for (const gdi::Point p : {gdi::Point{-3, 4}, {4, 60}, {48, 0}}) {
        h.clearPosted();
        mouse(h, kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, p.x, p.y);
        mouse(h, kit::WM_LBUTTONUP, 0, p.x, p.y);
        const auto posted = h.messagesPostedTo(h.frameWindow());
        // The colour check alone would miss a pick that returned white, since the left colour is
        // white already. The absence of the message settles it.
        EXPECT_EQ(std::count(posted.begin(), posted.end(), UM_PICK_LEFT_COLOR), 0) << p.x << "," << p.y;
        EXPECT_EQ(s.leftColor, gdi::WHITE);
    }
}

// The spray's timer goes with the canvas window, before the window kit
// would go at exit.
TEST(Spray, TheTimerGoesWithTheCanvas) {
    Harness h;
    chooseTool(h, SPRAY);
    press(h, 20, 20);
    ASSERT_NE(h.state().sprayTimerId, 0);
    // The button is still down and no release follows, so the timer has to be stopped by the
    // closing itself.
    h.post(h.frameWindow(), kit::WM_CLOSE);
    EXPECT_FALSE(h.pump());
    // The editor state is program-wide and outlives the frame, so it can still be read here.
    EXPECT_EQ(h.state().sprayTimerId, 0);
}

}  // namespace
