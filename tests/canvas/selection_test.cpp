// The selection's pixels over a tool context alone (no canvas window): a
// lift and a stamp make one undo step, and a pasted picture cut away leaves
// no record behind.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/selection.h"
#include "canvas/tool_values.h"
#include "image/undo_apply.h"
#include "platform/kit/core/loop.h"

namespace {

constexpr gdi::ColorRef INK = 0x0000FF;  // red, in the 16-colour table

// The tools' window stand-in: what the selection asked to repaint.
struct RecordingHost : ToolHost {
    std::vector<gdi::Rect> refreshed;
    void captureMouse() override {}
    void releaseMouse() override {}
    bool holdsMouse() const override { return false; }
    bool startTimer(int, int) override { return true; }
    void stopTimer(int) override {}
    void showCursor(kit::Cursor) override {}
    bool scrollToShow(gdi::Point) override { return false; }
    gdi::Point pointerImagePoint() const override { return {}; }
    void showBands(std::span<const gdi::Rect>, gdi::Point, bool) override {}
    void refreshSelectionArea(const gdi::Rect& r) override { refreshed.push_back(r); }
    void repaintNow() override {}
    void invertSizeOutline(const gdi::Rect&) override {}
};

struct NoSink : RepaintSink {
    void editRectChanged(const gdi::Rect&) override {}
};

// A white 48 x 48 4-bit image edited whole, with a red square at (4, 4).
class SelectionFixture {
public:
    SelectionFixture() {
        kit::resetGlobalState();
        editorState.~EditorState();
        new (&editorState) EditorState();
        EditorState& s = editorState;
        EXPECT_TRUE(editImage.recreate(48, 48, 4, false, false));
        s.imageWidth = s.imageHeight = 48;
        s.bitsPerPixel = 4;
        s.refreshColorTable();
        for (int y = 4; y < 8; ++y)
            for (int x = 4; x < 8; ++x) editImage.bitmap()->setPixel(x, y, INK);
        s.editBitmap = editImage.copyRect(0, 0, 48, 48);
        s.editDC.selectBitmap(s.editBitmap.get());
        s.currentTool = ToolSelectRect;
    }
    ~SelectionFixture() {
        editorState.editDC.selectBitmap(nullptr);
        editorState.editBitmap.reset();
        editImage.releaseBitmap();
    }
    gdi::ColorRef doc(int x, int y) const { return editImage.bitmap()->getPixel(x, y); }
    gdi::ColorRef edit(int x, int y) const { return editorState.editBitmap->getPixel(x, y); }

    RecordingHost host;
    NoSink sink;
    ToolContext tools{editorState, editImage, sink, host};
    Selection selection{tools};
};

TEST(Selection, ALiftAndItsStampElsewhereAreOneUndoStep) {
    SelectionFixture f;
    EditorState& s = editorState;
    s.rightColor = gdi::WHITE;
    f.selection.begin({4, 4, 8, 8});
    ASSERT_TRUE(s.selectionActive);
    ASSERT_TRUE(f.selection.lift(s.selectionRect));
    EXPECT_TRUE(s.liftPending);
    EXPECT_EQ(f.doc(5, 5), gdi::WHITE) << "cut out of the document";
    s.selectionRect = {20, 10, 24, 14};
    s.selectionFloating = true;
    f.selection.putDown();
    EXPECT_FALSE(s.selectionActive);
    EXPECT_EQ(f.doc(21, 11), INK);
    EXPECT_EQ(f.edit(21, 11), INK);
    EXPECT_EQ(f.doc(5, 5), gdi::WHITE);
    EXPECT_EQ(s.undoList.count(), 3u) << "lift, stamp and the group over them";
    applyNewestStep(s, editImage, s.undoList, &s.redoList);
    EXPECT_TRUE(s.undoList.empty());
    EXPECT_EQ(f.doc(5, 5), INK);
    EXPECT_EQ(f.doc(21, 11), gdi::WHITE);
    EXPECT_EQ(f.edit(21, 11), gdi::WHITE);
}

// A paste floats on an empty record its stamp would join; cut away before
// any stamp, the record goes with it and the document is as it was.
TEST(Selection, APastedPictureCutAwayLeavesNoRecord) {
    SelectionFixture f;
    EditorState& s = editorState;
    gdi::BitmapPtr picture = editImage.copyRect(4, 4, 4, 4);
    ASSERT_TRUE(s.pushLiftPlace());
    f.selection.floatPicture(std::move(picture), {30, 30, 30, 30});
    EXPECT_EQ(s.selectionRect, (gdi::Rect{30, 30, 34, 34}));
    EXPECT_EQ(f.edit(31, 31), INK) << "floating on the edit surface";
    EXPECT_EQ(f.doc(31, 31), gdi::WHITE) << "not yet in the document";
    EXPECT_EQ(f.selection.area(), (gdi::Rect{30, 30, 34, 34}));
    f.selection.cut();
    EXPECT_FALSE(s.selectionActive);
    EXPECT_TRUE(f.selection.area().isEmpty());
    EXPECT_TRUE(s.undoList.empty());
    EXPECT_EQ(f.edit(31, 31), gdi::WHITE);
    EXPECT_EQ(f.host.refreshed.back(), (gdi::Rect{30, 30, 34, 34}));
}

}  // namespace
