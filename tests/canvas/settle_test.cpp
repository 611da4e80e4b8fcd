// Whoever ends what the mouse has under way, it ends the same way: a tool
// switch, a command, a save, a new image. A stroke keeps its records as one
// step and the moves after it paint nothing; a selection being moved lands
// where it shows.

#include <gtest/gtest.h>

#include "canvas/tool_values.h"
#include "resources/commands.h"
#include "tests/canvas/canvas_harness.h"
#include "tests/canvas/pixel_changes.h"

namespace {

constexpr gdi::ColorRef INK = 0x0000FF;

struct Reason {
    const char* name;
    std::uint32_t message;
    kit::WParam wParam;
};
constexpr Reason REASONS[] = {
    {"tool switch", UM_ERASE_FEEDBACK, 0},
    {"command", UM_COMMIT_SELECTION, 0},
    {"save", UM_SETTLE, SETTLE_SAVE},
    {"new image", UM_SETTLE, SETTLE_IMAGE_REPLACED},
};

TEST(Settle, EveryReasonEndsAStrokeAsItsReleaseWould) {
    for (const Reason& r : REASONS) {
        CanvasHarness h;
        EditorState& s = h.state();
        s.leftColor = INK;
        h.choose(ToolPencil);
        h.press(2, 2);
        h.drag(3, 2);
        h.drag(4, 2);
        h.send(r.message, r.wParam);
        EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW) << r.name;
        EXPECT_EQ(s.strokeUndoCount, 0) << r.name;
        ASSERT_EQ(s.undoList.count(), 4u) << r.name << ": three pixels and their group";
        EXPECT_EQ(s.undoList.last().kind, UndoGroup) << r.name;
        const gdi::BitmapPtr before = editImage.bitmap()->clone();
        h.drag(10, 10);
        EXPECT_TRUE(changedPixels(*before).empty()) << r.name << ": the stroke is over";
        h.release(10, 10);
        EXPECT_EQ(s.undoList.count(), 4u) << r.name;
    }
}

// The move ends where the pixels show and the selection tool is current
// again; all but a tool switch (which leaves that to the put-down that the
// palette asks for next) also put the selection down.
TEST(Settle, EveryReasonEndsASelectionMoveWhereItShows) {
    for (const Reason& r : REASONS) {
        CanvasHarness h;
        EditorState& s = h.state();
        editImage.bitmap()->setPixel(6, 6, INK);
        s.editBitmap->setPixel(6, 6, INK);
        h.choose(ToolSelectRect);
        h.hover(5, 5);
        h.press(5, 5);
        h.drag(9, 9);
        h.release(9, 9);
        h.press(6, 6);
        h.drag(16, 16);
        ASSERT_EQ(s.currentTool, ToolMoveSelection) << r.name;
        h.send(r.message, r.wParam);
        EXPECT_EQ(s.currentTool, ToolSelectRect) << r.name;
        EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW) << r.name;
        EXPECT_EQ(s.selectionActive, r.message == UM_ERASE_FEEDBACK) << r.name;
        h.send(UM_COMMIT_SELECTION);
        EXPECT_EQ(h.docPixel(16, 16), INK) << r.name;
        EXPECT_EQ(h.docPixel(6, 6), s.rightColor) << r.name << ": the place it left";
        h.post(res::CMD_UNDO);
        EXPECT_EQ(h.docPixel(6, 6), INK) << r.name << ": one Undo takes the move back";
        EXPECT_EQ(h.docPixel(16, 16), gdi::WHITE) << r.name;
    }
}

}  // namespace
