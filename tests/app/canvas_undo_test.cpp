// Undo and Redo on the running editor: records pushed as the tools push
// them, the commands posted as the frame posts them.

#include <gtest/gtest.h>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "resources/commands.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

constexpr gdi::ColorRef INK = 0x0000FF;  // red, in the 16-colour table

// Changes one document pixel the way a committing tool does: record first,
// then both copies.
void paintPixel(EditorState& s, int x, int y, gdi::ColorRef c) {
    s.undoList.pushPixel(x, y, editImage.bitmap()->getValue(x, y));
    editImage.bitmap()->setPixel(x, y, c);
    s.editBitmap->setPixel(x, y, c);
}

// Replaces a document rectangle by one colour, recorded as a region.
void paintRegion(EditorState& s, const gdi::Rect& r, gdi::ColorRef c) {
    s.undoList.pushRegion(r, PixelBlock::copyOf(*editImage.bitmap(), r));
    gdi::DC(editImage.bitmap()).fillRect(r, gdi::Brush::solid(c));
    gdi::DC(s.editBitmap.get()).fillRect(r, gdi::Brush::solid(c));
}

gdi::ColorRef docPixel(int x, int y) { return editImage.bitmap()->getPixel(x, y); }

TEST(CanvasUndo, AThousandSinglePixelStepsUndoOneByOne) {
    Harness h;
    EditorState& s = h.state();
    for (int i = 0; i < 1000; ++i) paintPixel(s, i % 48, i / 48, INK);
    h.nudge();
    h.pump();
    EXPECT_TRUE(h.toolBarEnabled(res::CMD_UNDO));
    EXPECT_FALSE(h.toolBarEnabled(res::CMD_REDO));
    for (int i = 999; i >= 0; --i) {
        h.post(h.canvasWindow(), res::CMD_UNDO);
        h.pump();
        ASSERT_EQ(docPixel(i % 48, i / 48), gdi::WHITE) << "step " << i;
        ASSERT_EQ(s.editBitmap->getPixel(i % 48, i / 48), gdi::WHITE) << "step " << i;
        if (i > 0) {
            ASSERT_EQ(docPixel((i - 1) % 48, (i - 1) / 48), INK) << "step " << i;
        }
    }
    EXPECT_EQ(s.undoList.count(), 0u);
    EXPECT_EQ(s.redoList.count(), 1000u);
    // The views were repainted from the restored pixels.
    EXPECT_EQ(h.surface(s.previewWindow)->getPixel(0, 0), gdi::WHITE);
    EXPECT_FALSE(h.toolBarEnabled(res::CMD_UNDO));
    EXPECT_TRUE(h.toolBarEnabled(res::CMD_REDO));
    h.post(h.canvasWindow(), res::CMD_UNDO);  // nothing left: nothing happens
    h.pump();
    EXPECT_EQ(s.redoList.count(), 1000u);
}

TEST(CanvasUndo, AGroupIsUndoneAndRedoneWhole) {
    Harness h;
    EditorState& s = h.state();
    paintPixel(s, 1, 1, INK);
    paintRegion(s, {10, 10, 20, 14}, INK);
    paintPixel(s, 40, 40, INK);
    s.undoList.groupLast(3);
    paintPixel(s, 2, 2, INK);  // a later step of its own

    h.post(h.canvasWindow(), res::CMD_UNDO);
    h.pump();
    EXPECT_EQ(docPixel(2, 2), gdi::WHITE);
    EXPECT_EQ(docPixel(1, 1), INK) << "the group is still done";

    h.post(h.canvasWindow(), res::CMD_UNDO);
    h.pump();
    for (const gdi::Point p : {gdi::Point{1, 1}, {10, 10}, {19, 13}, {40, 40}})
        EXPECT_EQ(docPixel(p.x, p.y), gdi::WHITE) << p.x << "," << p.y;
    EXPECT_EQ(s.undoList.count(), 0u);
    EXPECT_EQ(s.redoList.count(), 5u) << "the group's three records, its group and the single pixel";

    // A selection marked since is dropped, not stamped.
    s.selectionActive = true;
    s.selectionRect = {0, 0, 8, 8};
    s.selectionMask = gdi::Bitmap::createMonochrome(8, 8);
    s.maskDC.selectBitmap(s.selectionMask.get());
    h.post(h.canvasWindow(), res::CMD_REDO);
    h.pump();
    EXPECT_FALSE(s.selectionActive);
    EXPECT_EQ(s.selectionMask, nullptr);
    EXPECT_EQ(s.maskDC.bitmap(), nullptr);
    EXPECT_EQ(s.selectionRect, (gdi::Rect{}));
    for (const gdi::Point p : {gdi::Point{1, 1}, {10, 10}, {19, 13}, {40, 40}}) {
        EXPECT_EQ(docPixel(p.x, p.y), INK) << p.x << "," << p.y;
        EXPECT_EQ(s.editBitmap->getPixel(p.x, p.y), INK) << p.x << "," << p.y;
    }
    EXPECT_EQ(docPixel(2, 2), gdi::WHITE);
    EXPECT_EQ(s.undoList.count(), 4u);
    EXPECT_EQ(s.undoList.last().kind, UndoGroup);
    EXPECT_EQ(s.redoList.count(), 1u);
}

TEST(CanvasUndo, SilentUndoAndTheCancelledStrokeLeaveNoRedo) {
    Harness h;
    EditorState& s = h.state();
    paintPixel(s, 5, 5, INK);
    h.post(h.canvasWindow(), res::CMD_UNDO, 1);
    h.pump();
    EXPECT_EQ(docPixel(5, 5), gdi::WHITE);
    EXPECT_EQ(s.redoList.count(), 0u);

    // A pencil stroke of three events cancelled with Esc.
    s.currentTool = ToolPencil;
    for (int x = 0; x < 3; ++x) {
        paintPixel(s, x, 7, INK);
        s.countStrokeRecord();
    }
    h.post(h.canvasWindow(), UM_CANCEL);
    h.pump();
    for (int x = 0; x < 3; ++x) EXPECT_EQ(docPixel(x, 7), gdi::WHITE) << x;
    EXPECT_EQ(s.strokeUndoCount, 0);
    EXPECT_EQ(s.undoList.count(), 0u);
    EXPECT_EQ(s.redoList.count(), 0u);
}

// Where the colour table holds white twice, Undo and Redo of a pencil
// stroke give back the very indices, slow strokes (pixel records) and fast
// ones (a region) alike.
TEST(CanvasUndo, GivesBackTheIndexOfAColourTheTableHoldsTwice) {
    constexpr std::uint32_t SECOND_WHITE = 15, FIRST_WHITE = 5;
    for (const int step : {1, 6}) {
        Harness h;
        EditorState& s = h.state();
        std::vector<gdi::RgbQuad> table = editImage.bitmap()->colorTable();
        table[FIRST_WHITE] = table[SECOND_WHITE];
        editImage.bitmap()->setColorTable(table);
        s.editBitmap->setColorTable(table);
        ASSERT_EQ(editImage.bitmap()->getValue(2, 2), SECOND_WHITE);
        s.leftColor = INK;
        canvasfix::chooseTool(h, canvasfix::PENCIL);
        canvasfix::hover(h, 2, 2);
        canvasfix::press(h, 2, 2);
        for (int x = 2 + step; x <= 14; x += step) canvasfix::drag(h, x, 2);
        canvasfix::release(h, 14, 2);
        const std::uint32_t ink = editImage.bitmap()->encode(INK);
        ASSERT_EQ(editImage.bitmap()->getValue(8, 2), ink) << step;
        h.command(res::CMD_UNDO);
        h.pump();
        for (int x = 2; x <= 14; ++x) {
            EXPECT_EQ(editImage.bitmap()->getValue(x, 2), SECOND_WHITE) << step << " " << x;
            EXPECT_EQ(s.editBitmap->getValue(x, 2), SECOND_WHITE) << step << " " << x;
        }
        h.command(res::CMD_REDO);
        h.pump();
        EXPECT_EQ(editImage.bitmap()->getValue(8, 2), ink) << step;
    }
}

}  // namespace
