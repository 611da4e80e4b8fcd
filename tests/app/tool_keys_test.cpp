// Tool keys in the running editor: one key per tool, shapes stepping
// through their variants, X swapping the colours, Delete taking a selection
// without the clipboard, and none of it with Ctrl or Alt held or while the
// text box takes the typing.

#include <gtest/gtest.h>

#include "canvas/tool_values.h"
#include "platform/kit/core/clipboard.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/text_fixtures.h"

using namespace canvasfix;

namespace {

// The page number tells apart variants that share one tool value: pages 9 to 14 belong to
// ToolRectangle alone, so currentTool could not show which of them a key chose.
int shownPage(Harness& h) { return h.frame().clientPane().sidePanel().toolPalette().optionsPanel().mode(); }

// The queue is run before returning, so the checks that follow see the key's full effect.
void pressKey(Harness& h, int key, std::uint32_t modifiers = 0) {
    h.key(key, modifiers);
    h.pump();
}

const gdi::ColorRef RED = gdi::rgb(255, 0, 0);

}  // namespace

TEST(ToolKeys, EachKeyChoosesItsToolAsItsButtonDoes) {
    struct Case {
        int key, paletteIndex, tool;
    };
    const Case cases[] = {
        {'S', 18, ToolSelectRect}, {'L', 19, ToolSelectFree}, {'I', 2, ToolColorPick},
        {'E', 5, ToolEraser},      {'F', 4, ToolFill},        {'P', 3, ToolPencil},
        {'B', 6, ToolBrush},       {'A', 21, ToolSpray},      {'N', 7, ToolLine},
        {'C', 8, ToolCurve},       {'R', 9, ToolRectangle},   {'O', 15, ToolEllipse},
        {'U', 12, ToolRectangle},
    };
    Harness h;
    for (const Case& c : cases) {
        // Each key starts from the pencil. Otherwise a shape key could follow another shape, and
        // its page would depend on the order of the table.
        chooseTool(h, PENCIL);
        pressKey(h, c.key);
        EXPECT_EQ(h.state().currentTool, c.tool) << char(c.key);
        // For U this is the check that matters: R and U both give ToolRectangle, and page 12
        // against page 9 tells them apart.
        EXPECT_EQ(shownPage(h), c.paletteIndex) << char(c.key);
    }
    // Z shows the zoom page and keeps the tool in use, as the magnifier does.
    pressKey(h, 'Z');
    // The last case left the rounded rectangle in use on page 12, so page 1 can come from Z alone.
    EXPECT_EQ(shownPage(h), 1);
    EXPECT_EQ(h.state().currentTool, ToolRectangle);
}

TEST(ToolKeys, AShapeKeyAgainStepsThroughEmptyOutlinedAndFilled) {
    Harness h;
    struct Step {
        int key, paletteIndex;
    };
    // The fourth R wraps from 11 back to 9. A different shape key starts at its own empty variant,
    // and the step reached earlier is forgotten: O stops at 16, and after U and R it begins again
    // at 15.
    const Step steps[] = {{'R', 9},  {'R', 10}, {'R', 11}, {'R', 9},  {'O', 15}, {'O', 16},
                          {'U', 12}, {'U', 13}, {'R', 9},  {'O', 15}, {'O', 16}, {'O', 17}};
    for (const Step& s : steps) {
        pressKey(h, s.key);
        EXPECT_EQ(shownPage(h), s.paletteIndex) << char(s.key);
    }
    EXPECT_TRUE(h.state().shapeFilled);
    // The menu item always gives its own variant.
    h.command(res::CMD_TOOL_ELLIPSE_FILLED);
    h.pump();
    // The steps ended on 17 already. A command that stepped as the key does would have gone on to
    // 15.
    EXPECT_EQ(shownPage(h), 17);
}

TEST(ToolKeys, CtrlOrAltHeldChoosesNothingAndCtrlAStillRedoes) {
    Harness h;
    h.state().leftColor = RED;
    chooseTool(h, PENCIL);
    press(h, 3, 3);
    release(h, 3, 3);
    postToCanvas(h, res::CMD_UNDO);
    // The red dot must be gone before the keys are tried, or the check after Ctrl+A would pass
    // without a redo.
    ASSERT_NE(docPixel(3, 3), h.state().leftColor);
    // Without the modifiers E would choose the eraser and A the spray, so the pencil still in use
    // shows that the tool keys were passed over.
    pressKey(h, 'E', Harness::Ctrl);
    pressKey(h, 'E', Harness::Alt);
    pressKey(h, 'A', Harness::Ctrl);
    EXPECT_EQ(h.state().currentTool, ToolPencil);
    EXPECT_EQ(docPixel(3, 3), h.state().leftColor) << "Ctrl+A is Redo";
    const std::pair<int, std::uint32_t> redoKeys[] = {{'Y', Harness::Ctrl}, {'Z', Harness::Ctrl | Harness::Shift}};
    for (auto [key, modifiers] : redoKeys) {
        // Undone again for each key, so that every pass has a step to redo and a pixel that
        // changes.
        postToCanvas(h, res::CMD_UNDO);
        pressKey(h, key, modifiers);
        EXPECT_EQ(docPixel(3, 3), h.state().leftColor) << char(key) << " redoes";
    }
}

TEST(ToolKeys, XSwapsTheColours) {
    Harness h;
    const gdi::ColorRef left = h.state().leftColor, right = h.state().rightColor;
    pressKey(h, 'X');
    EXPECT_EQ(h.state().leftColor, right);
    EXPECT_EQ(h.state().rightColor, left);
}

TEST(ToolKeys, NoneWorksWhileTheTextBoxTakesTheTyping) {
    Harness h;
    pressKey(h, 'T');
    ASSERT_EQ(h.state().currentTool, ToolText);
    ASSERT_NE(textfix::textEdit(), kit::NO_WINDOW);
    const gdi::ColorRef left = h.state().leftColor;
    // The keys are tried with the focus in the edit box and then on the canvas: while the text
    // tool is in use, neither place lets P choose the pencil or X swap the colours.
    kit::setFocus(textfix::textEdit());
    pressKey(h, 'P');
    kit::setFocus(h.canvasWindow());
    pressKey(h, 'P');
    pressKey(h, 'X');
    EXPECT_EQ(h.state().currentTool, ToolText);
    EXPECT_EQ(shownPage(h), 20);
    EXPECT_EQ(h.state().leftColor, left);
}

TEST(ToolKeys, DeleteTakesTheSelectionAwayAndLeavesTheClipboard) {
    Harness h;
    // The hole a deleted selection leaves shows the right colour, so red marks exactly what was
    // taken out.
    h.state().rightColor = RED;
    const std::vector<std::uint8_t> kept = {'k', 'e', 'p', 't'};
    {
        // The block ends this session before Delete is pressed, so the test does not hold the
        // clipboard while the key is handled.
        kit::ClipboardSession board(1);
        ASSERT_TRUE(board.opened());
        board->setContents({nullptr, {{"text/plain", kept}}});
    }
    pressKey(h, 'S');
    // Marks from (4, 4) to (8, 8): the pixel (5, 5) checked below lies inside it and (9, 9)
    // outside.
    markSelection(h, 4, 4, 8, 8);
    ASSERT_TRUE(h.state().selectionActive);
    pressKey(h, kit::VK_DELETE);
    EXPECT_FALSE(h.state().selectionActive);
    EXPECT_EQ(docPixel(5, 5), RED) << "cut out, as Cut does";
    EXPECT_NE(docPixel(9, 9), RED);
    kit::ClipboardSession board(1);
    EXPECT_EQ(board->data("text/plain"), kept);
    // The text alone could survive beside a copied picture, so the absence of a bitmap is checked
    // too.
    EXPECT_FALSE(board->data(kit::MIME_BMP));
}
