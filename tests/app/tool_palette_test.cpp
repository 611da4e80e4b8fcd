// The tool palette in the running editor: its buttons choose tools, the
// magnifier's page returns to the tool in use, and the frame's commands
// reach selectTool.

#include <gtest/gtest.h>

#include <algorithm>

#include "canvas/tool_values.h"
#include "image/messages.h"
#include "panels/client_pane.h"
#include "platform/kit/core/resource_art.h"
#include "resources/commands.h"
#include "resources/cursors.h"
#include "resources/strings.h"
#include "tests/app/harness.h"

namespace {

ToolPalette& palette(Harness& h) { return h.frame().clientPane().sidePanel().toolPalette(); }

// Read-only on purpose: the tests read rectangles and pressed states from the strip, while clicks
// go to its window as messages and take the same way as the pointer's.
const kit::ButtonStrip& buttons(Harness& h) { return *palette(h).buttons(); }

// A left click in the middle of a tool button, as the pointer makes it.
void clickButton(Harness& h, int command) {
    const kit::Rect r = buttons(h).buttonRect(command);
    // For the first button, 0 to 29 by 0 to 27, integer division gives the point (14, 13).
    const kit::LParam at = kit::makeLong((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // Press and release are both queued before the queue runs, so they are handled in this order.
    // The release carries no button flag, as the button is up by then.
    h.post(buttons(h).hwnd(), kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, at);
    h.post(buttons(h).hwnd(), kit::WM_LBUTTONUP, 0, at);
    h.pump();
}

// A release alone is enough for the options panel, so no press is posted. The point is in the
// panel's own coordinates.
void clickOptions(Harness& h, int x, int y) {
    h.post(palette(h).optionsPanel().hwnd(), kit::WM_LBUTTONUP, 0, kit::makeLong(x, y));
    h.pump();
}

// The commands of the buttons shown pressed in.
std::vector<int> pressedButtons(Harness& h) {
    std::vector<int> pressed;
    // This relies on the tool commands being numbered in one run from the rectangular selection to
    // the filled ellipse. The result is in ascending order, and a list rather than a single
    // command lets a second button left pressed in fail the comparison.
    for (int c = res::CMD_TOOL_SELECT_RECT; c <= res::CMD_TOOL_ELLIPSE_FILLED; ++c) {
        if (buttons(h).isPressed(c)) pressed.push_back(c);
    }
    return pressed;
}

TEST(ToolPalette, StartsWithNoToolNoButtonAndTheBlankPage) {
    Harness h;
    EXPECT_EQ(h.state().currentTool, ToolNone);
    EXPECT_TRUE(pressedButtons(h).empty());
    EXPECT_EQ(palette(h).pressedCommand(), -1);
    EXPECT_EQ(palette(h).optionsPanel().mode(), 0);
    // 7 rows of 3 buttons of 29 by 27 over the top of the palette.
    EXPECT_EQ(buttons(h).buttonRect(res::CMD_TOOL_SELECT_RECT), (kit::Rect{0, 0, 29, 27}));
    // Third column of the first row: 2 * 29 = 58 to 3 * 29 = 87.
    EXPECT_EQ(buttons(h).buttonRect(res::CMD_TOOL_PICKER), (kit::Rect{58, 0, 87, 27}));
    // Last button, in the seventh row: 6 * 27 = 162 to 7 * 27 = 189, which is also the bottom of
    // the strip.
    EXPECT_EQ(buttons(h).buttonRect(res::CMD_TOOL_ELLIPSE_FILLED), (kit::Rect{58, 162, 87, 189}));
    EXPECT_EQ(kit::windowRect(palette(h).optionsPanel().hwnd()), (kit::Rect{2, 191, 86, 275}));
}

TEST(ToolPalette, EachButtonChoosesItsToolPageCursorAndShapeStyle) {
    // Zero in cursorResource means that the cursor field holds the expected value as it stands;
    // any other number is loaded as a resource and compared instead.
    constexpr int SYSTEM = 0;
    struct Case {
        int command, paletteIndex, tool;
        kit::Cursor cursor;
        int cursorResource;  // instead of cursor when not SYSTEM
        // These are compared for rectangles and ellipses alone. The rows of other tools leave them
        // out, because those tools must not touch the flags.
        bool filled = false, outlined = false, rounded = false;
    };
    // The magnifier and the text tool have no row: the first keeps the tool in use and the second
    // opens a dialog, and tests further down cover both.
    const Case cases[] = {
        {res::CMD_TOOL_SELECT_RECT, 18, ToolSelectRect, 0, SYSTEM},
        {res::CMD_TOOL_SELECT_FREE, 19, ToolSelectFree, kit::IDC_CROSS, SYSTEM},
        {res::CMD_TOOL_PICKER, 2, ToolColorPick, 0, res::IDC_PIPETTE_CURSOR},
        {res::CMD_TOOL_ERASER, 5, ToolEraser, 0, SYSTEM},
        {res::CMD_TOOL_FILL, 4, ToolFill, 0, res::IDC_BUCKET_CURSOR},
        {res::CMD_TOOL_PENCIL, 3, ToolPencil, 0, res::IDC_PENCIL_CURSOR},
        {res::CMD_TOOL_BRUSH, 6, ToolBrush, 0, SYSTEM},
        {res::CMD_TOOL_SPRAY, 21, ToolSpray, 0, res::IDC_SPRAY_CURSOR},
        {res::CMD_TOOL_LINE, 7, ToolLine, kit::IDC_CROSS, SYSTEM},
        {res::CMD_TOOL_CURVE, 8, ToolCurve, kit::IDC_CROSS, SYSTEM},
        {res::CMD_TOOL_RECT, 9, ToolRectangle, kit::IDC_CROSS, SYSTEM, false, false, false},
        {res::CMD_TOOL_RECT_OUTLINED, 10, ToolRectangle, kit::IDC_CROSS, SYSTEM, false, true, false},
        {res::CMD_TOOL_RECT_FILLED, 11, ToolRectangle, kit::IDC_CROSS, SYSTEM, true, false, false},
        {res::CMD_TOOL_ROUNDRECT, 12, ToolRectangle, kit::IDC_CROSS, SYSTEM, false, false, true},
        {res::CMD_TOOL_ROUNDRECT_OUTLINED, 13, ToolRectangle, kit::IDC_CROSS, SYSTEM, false, true, true},
        {res::CMD_TOOL_ROUNDRECT_FILLED, 14, ToolRectangle, kit::IDC_CROSS, SYSTEM, true, false, true},
        {res::CMD_TOOL_ELLIPSE, 15, ToolEllipse, kit::IDC_CROSS, SYSTEM, false, false, false},
        {res::CMD_TOOL_ELLIPSE_OUTLINED, 16, ToolEllipse, kit::IDC_CROSS, SYSTEM, false, true, false},
        {res::CMD_TOOL_ELLIPSE_FILLED, 17, ToolEllipse, kit::IDC_CROSS, SYSTEM, true, false, false},
    };
    Harness h;
    // One harness serves all rows, so each click must also release the button that the row before
    // left pressed in.
    for (const Case& c : cases) {
        // Leftovers of the previous tool that every choice clears.
        h.state().toolStage = 2;
        // A point other than the default, so that a cleared anchor can be told from one left
        // alone.
        h.state().anchorPoint = {5, 5};
        // All three start as true. A plain rectangle must therefore clear them, while the pencil,
        // which has no shape style, must leave them true.
        h.state().shapeFilled = h.state().shapeOutlined = h.state().shapeRounded = true;
        clickButton(h, c.command);
        const kit::Cursor cursor = c.cursorResource ? kit::loadCursor(c.cursorResource) : c.cursor;
        const bool shape = c.tool == ToolRectangle || c.tool == ToolEllipse;
        // The line, the curve, the shapes, the rectangular selection (18) and the spray (21) reset
        // the anchor. The tools on pages 2 to 6 and the free selection (19) leave it at (5, 5).
        const bool anchored = c.paletteIndex >= 7 && c.paletteIndex != 19;
        EXPECT_EQ(h.state().currentTool, c.tool) << c.command;
        EXPECT_EQ(h.state().currentCursor, cursor) << c.command;
        EXPECT_EQ(pressedButtons(h), std::vector<int>{c.command}) << c.command;
        EXPECT_EQ(palette(h).optionsPanel().mode(), c.paletteIndex) << c.command;
        EXPECT_EQ(h.state().toolStage, 0) << c.command;
        EXPECT_EQ(h.state().anchorPoint, (anchored ? gdi::Point{} : gdi::Point{5, 5})) << c.command;
        EXPECT_EQ(h.state().shapeFilled, shape ? c.filled : true) << c.command;
        EXPECT_EQ(h.state().shapeOutlined, shape ? c.outlined : true) << c.command;
        EXPECT_EQ(h.state().shapeRounded, shape ? c.rounded : true) << c.command;
    }
}

TEST(ToolPalette, MagnifierKeepsThePencilAndANewFactorBringsItsButtonBack) {
    Harness h;
    clickButton(h, res::CMD_TOOL_PENCIL);
    // Showing the zoom page presses the magnifier's button but leaves currentTool at the pencil,
    // which is what the palette goes back to once a new factor is picked.
    clickButton(h, res::CMD_TOOL_ZOOM);
    clickButton(h, res::CMD_TOOL_ZOOM);  // a second press keeps the way back
    EXPECT_EQ(h.state().currentTool, ToolPencil);
    EXPECT_EQ(pressedButtons(h), std::vector<int>{res::CMD_TOOL_ZOOM});
    EXPECT_EQ(palette(h).optionsPanel().mode(), 1);
    EXPECT_EQ(h.state().currentCursor, kit::IDC_ARROW);

    // The factor already in force keeps the zoom page up.
    h.clearPosted();
    clickOptions(h, 40, 10);
    EXPECT_EQ(palette(h).optionsPanel().mode(), 1);
    // This also means that the four messages counted later all come from the second click.
    EXPECT_TRUE(h.postedTo(h.frameWindow()).empty());

    clickOptions(h, 40, 45);  // the third row: 8x
    EXPECT_EQ(h.state().zoomIndex, 2);
    EXPECT_EQ(h.state().pixelPitch(), 8);
    EXPECT_EQ(h.state().currentTool, ToolPencil);
    EXPECT_EQ(pressedButtons(h), std::vector<int>{res::CMD_TOOL_PENCIL});
    EXPECT_EQ(h.state().currentCursor, kit::loadCursor(res::IDC_PENCIL_CURSOR));
    // Page 3 is the pencil's own: tool, button, cursor and page all come back together.
    EXPECT_EQ(palette(h).optionsPanel().mode(), 3);
    EXPECT_EQ(h.statusPane(res::IDS_PANE_ZOOM), "8:1");
    const auto posted = h.postedTo(h.frameWindow());
    // An assertion that stops the test, since the lines below index up to posted[3].
    ASSERT_EQ(posted.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        // Three refreshes come first, numbered 0, 1 and 2 in lParam with wParam set on the first
        // alone, and the status update follows them. The order is part of what is checked.
        EXPECT_EQ(posted[std::size_t(i)].message, UM_FRAME_REFRESH) << i;
        EXPECT_EQ(posted[std::size_t(i)].wParam, i == 0 ? 1u : 0u) << i;
        EXPECT_EQ(posted[std::size_t(i)].lParam, kit::LParam(i)) << i;
    }
    EXPECT_EQ(posted[3].message, UM_UPDATE_STATUS);
    EXPECT_EQ(posted[3].wParam, 0xFFFFFFFFu);
}

TEST(ToolPalette, NoToolLeavesNoButtonPressedTheBlankPageAndTheArrow) {
    Harness h;
    clickButton(h, res::CMD_TOOL_FILL);
    h.state().toolStage = 1;
    // Index 0 stands for no tool. No button gives it, so it is posted to the palette directly.
    h.post(h.state().toolPaletteWindow, UM_SELECT_TOOL, 0);
    h.pump();
    EXPECT_EQ(h.state().currentTool, ToolNone);
    EXPECT_TRUE(pressedButtons(h).empty());
    EXPECT_EQ(palette(h).optionsPanel().mode(), 0);
    EXPECT_EQ(h.state().currentCursor, kit::IDC_ARROW);
    EXPECT_EQ(h.state().toolStage, 0) << "the canvas settles before every choice, no tool too";

    // An index past the palette's changes nothing.
    clickButton(h, res::CMD_TOOL_BRUSH);
    // The spray's 21 is the highest index in use, so 22 is the first one past the end. The brush
    // is chosen beforehand so that an ignored index can be told from one that falls back to no
    // tool.
    h.post(h.state().toolPaletteWindow, UM_SELECT_TOOL, 22);
    h.pump();
    EXPECT_EQ(h.state().currentTool, ToolBrush);
    EXPECT_EQ(pressedButtons(h), std::vector<int>{res::CMD_TOOL_BRUSH});
}

TEST(ToolPalette, TextAndSprayRememberTheToolBeforeThemAndTextOpensAndCloses) {
    Harness h;
    // The text tool's own messages to the canvas (its dialog's activation
    // reaches the canvas too).
    const auto textMessages = [&h] {
        // Keeps the order of posting, so a comparison with a list checks the sequence as well as
        // the messages.
        std::vector<std::uint32_t> found;
        for (std::uint32_t m : h.messagesPostedTo(h.canvasWindow()))
            if (m == UM_BEGIN_TEXT || m == UM_END_TEXT) found.push_back(m);
        return found;
    };
    clickButton(h, res::CMD_TOOL_LINE);
    clickButton(h, res::CMD_TOOL_SPRAY);
    // The spray stores the tool it replaces, here the line. The pencil chosen next stores nothing,
    // so the line stays recorded although the spray was in use in between.
    EXPECT_EQ(h.state().previousTool, ToolLine);
    clickButton(h, res::CMD_TOOL_PENCIL);
    EXPECT_EQ(h.state().previousTool, ToolLine) << "other tools leave previousTool alone";

    // Stale text that choosing the text tool must empty, or a new box would start with it.
    h.state().textBuffer = "left over";
    h.clearPosted();
    clickButton(h, res::CMD_TOOL_TEXT);
    EXPECT_EQ(h.state().previousTool, ToolPencil);
    EXPECT_TRUE(h.state().textBuffer.empty());
    EXPECT_EQ(textMessages(), std::vector<std::uint32_t>{UM_BEGIN_TEXT});

    h.clearPosted();
    clickButton(h, res::CMD_TOOL_TEXT);
    // Choosing the tool again records it as its own predecessor, since it was the one in use.
    EXPECT_EQ(h.state().previousTool, ToolText);
    // The text already open must be ended before the new one begins; the reverse order would fail
    // here.
    EXPECT_EQ(textMessages(), (std::vector<std::uint32_t>{UM_END_TEXT, UM_BEGIN_TEXT}));
}

// The menu's tool commands reach the palette, which chooses for each what
// its button chooses.
TEST(ToolPalette, EachMenuToolCommandChoosesAsItsButton) {
    const int commands[] = {res::CMD_TOOL_ERASER, res::CMD_TOOL_FILL, res::CMD_TOOL_ZOOM,
                            res::CMD_TOOL_PENCIL, res::CMD_TOOL_BRUSH, res::CMD_TOOL_SPRAY,
                            res::CMD_TOOL_LINE, res::CMD_TOOL_CURVE};
    // The two selection tools, the picker and the text tool are not in this list.
    std::vector<int> all(std::begin(commands), std::end(commands));
    // Adds the nine shape commands, which must stay numbered without a gap for this loop to be
    // right.
    for (int c = res::CMD_TOOL_RECT; c <= res::CMD_TOOL_ELLIPSE_FILLED; ++c) all.push_back(c);
    Harness h;
    for (int c : all) {
        clickButton(h, c);
        // What the button gave is noted as the expected result, so this test needs no table of
        // pages and tools.
        const int tool = h.state().currentTool, mode = palette(h).optionsPanel().mode();
        // Without this reset the button's choice would still stand, and the checks would pass even
        // if the menu command did nothing.
        palette(h).selectTool(PALETTE_NO_TOOL);
        h.command(c);
        h.pump();
        EXPECT_EQ(pressedButtons(h), std::vector<int>{c}) << c;
        EXPECT_EQ(palette(h).optionsPanel().mode(), mode) << c;
        // The magnifier keeps the tool in use, here none.
        EXPECT_EQ(h.state().currentTool, c == res::CMD_TOOL_ZOOM ? ToolNone : tool) << c;
    }
}

TEST(ToolPalette, FrameCommandsChooseToolsAndSelectAllTheSelectionPage) {
    Harness h;
    h.command(res::CMD_TOOL_ELLIPSE_OUTLINED);
    h.pump();
    EXPECT_EQ(h.state().currentTool, ToolEllipse);
    EXPECT_EQ(pressedButtons(h), std::vector<int>{res::CMD_TOOL_ELLIPSE_OUTLINED});

    h.clearPosted();
    // Select All has two effects to check: the palette changes to the rectangular selection with
    // its page 18, and the command goes on to the canvas.
    h.command(res::CMD_SELECT_ALL);
    h.pump();
    EXPECT_EQ(h.state().currentTool, ToolSelectRect);
    EXPECT_EQ(pressedButtons(h), std::vector<int>{res::CMD_TOOL_SELECT_RECT});
    EXPECT_EQ(palette(h).optionsPanel().mode(), 18);
    const auto atCanvas = h.messagesPostedTo(h.canvasWindow());
    // The command number itself is the message the canvas gets. Exactly one is expected, so a
    // command passed on twice fails as well as one that is lost.
    EXPECT_EQ(std::count(atCanvas.begin(), atCanvas.end(), std::uint32_t(res::CMD_SELECT_ALL)), 1);

    // The library-mode switch begins with no tool.
    h.command(res::CMD_LIBRARY_MODE);
    h.pump();
    // The rectangular selection was in use just before, so the empty state here comes from the
    // switch.
    EXPECT_EQ(h.state().currentTool, ToolNone);
    EXPECT_TRUE(pressedButtons(h).empty());
    EXPECT_EQ(palette(h).optionsPanel().mode(), 0);
}

}  // namespace
