// EditorState: initial values, zoom and pitch, the colour-table refresh, the
// size operations and the brush-shape pictures.

#include <gtest/gtest.h>

#include "image/edit_image.h"
#include "image/editor_state.h"

namespace {

// Checks EditorState by setting its fields and calling the refresh step that depends on them.
// refreshZoom turns zoomIndex into the base and the pitch that viewSize multiplies by;
// refreshColorTable copies from the program-wide editImage, so that image has to be recreated or
// loaded first; loadBrushShapes fills the brush pictures and resets the chosen one. As editImage
// outlives a test, the test that uses it releases the bitmap at the end.
TEST(EditorState, StartsWithTheDocumentedValues) {
    EditorState s;
    EXPECT_EQ(s.imageWidth, 48);
    EXPECT_EQ(s.imageHeight, 48);
    EXPECT_EQ(s.bitsPerPixel, 4);
    EXPECT_TRUE(s.gridByPixels);
    EXPECT_FALSE(s.gridByImages);
    EXPECT_EQ(s.imageGridWidth, 16);
    EXPECT_EQ(s.imageGridHeight, 15);
    EXPECT_EQ(s.libraryCellWidth, 16);
    EXPECT_EQ(s.libraryCellHeight, 15);
    EXPECT_EQ(s.leftColor, 0x00FFFFFFu);  // white on the left, black on the right
    EXPECT_EQ(s.rightColor, 0x00000000u);
    EXPECT_EQ(s.selectionBackground, SELECTION_OPAQUE);
    EXPECT_EQ(s.splitterPosition, 150);
    EXPECT_EQ(s.currentCursor, kit::IDC_ARROW);
    EXPECT_EQ(s.zoomBase, (gdi::Point{1, 1}));
    EXPECT_EQ(s.pixelPitch(), 1);
    EXPECT_FALSE(s.editBitmap);
    EXPECT_EQ(s.undoList.count(), 0u);
    EXPECT_TRUE(s.textBuffer.empty());
    for (gdi::ColorRef c : s.colorTable) EXPECT_EQ(c, 0u);
}

TEST(EditorState, ZoomIndexGivesBaseAndPitch) {
    struct Case { int index, base, pitch; };
    EditorState s;
    // From index 1 on, the pitch is the base plus 2; at index 0 both are 1.
    for (const Case c : {Case{0, 1, 1}, {1, 2, 4}, {2, 6, 8}, {3, 8, 10}}) {
        s.zoomIndex = c.index;
        s.refreshZoom();
        EXPECT_EQ(s.zoomBase, (gdi::Point{c.base, c.base})) << c.index;
        EXPECT_EQ(s.pixelPitch(), c.pitch) << c.index;
    }
}

TEST(EditorState, SizesFollowLibraryEditingAndPitch) {
    EditorState s;
    s.imageWidth = 64;
    s.imageHeight = 30;
    s.zoomIndex = 2;
    s.refreshZoom();
    EXPECT_EQ(s.editSize(), (Extent{64, 30}));
    // Index 2 has a pitch of 8: 64 by 30 becomes 512 by 240.
    EXPECT_EQ(s.viewSize(), (Extent{512, 240}));
    s.libraryEditing = 1;
    EXPECT_EQ(s.editSize(), (Extent{16, 15}));
    EXPECT_EQ(s.viewSize(), (Extent{128, 120}));
}

TEST(EditorState, RefreshColorTableCopiesOnlyTheImagesEntries) {
    EditorState s;
    struct Case { int depth; std::size_t filled; };
    for (const Case c : {Case{1, 2}, {4, 16}, {8, 256}}) {
        SCOPED_TRACE(c.depth);
        ASSERT_TRUE(editImage.recreate(4, 4, c.depth, false, false));
        // A marker value, so an entry left untouched is told apart from one set to zero.
        s.colorTable.fill(0x123456);
        s.bitsPerPixel = c.depth;
        s.refreshColorTable();
        const auto& t = editImage.bitmap()->colorTable();
        for (std::size_t i = 0; i < 256; ++i)
            EXPECT_EQ(s.colorTable[i], i < c.filled ? gdi::toColorRef(t[i]) : 0u) << i;
    }
    // Left from the 8-bit case; the check after loading the 24-bit file compares with this value.
    EXPECT_EQ(s.colorTable[15], 0x00FFFFFFu);
    ASSERT_TRUE(editImage.loadFromFile(std::string(RALMINA_SHARED_DIR) + "/bmpsuite/g/rgb24.bmp"));
    s.bitsPerPixel = 24;
    s.refreshColorTable();  // a true-colour image leaves the previous table
    EXPECT_EQ(s.colorTable[15], 0x00FFFFFFu);
    editImage.releaseBitmap();
}

TEST(EditorState, BrushShapesAreBlackPicturesOnWhite) {
    EditorState s;
    // A nonzero start shows that loading resets the index.
    s.brushShapeIndex = 5;
    s.loadBrushShapes();
    EXPECT_EQ(s.brushShapeIndex, 0);
    // Four kinds in three sizes, three pictures to a kind. A square has n * n black pixels and a
    // diagonal n; the 4 by 4 disc has 12 of its 16.
    const int sides[BRUSH_SHAPE_COUNT] = {7, 4, 1, 8, 5, 2, 8, 5, 2, 8, 5, 2};
    const int blackPixels[BRUSH_SHAPE_COUNT] = {37, 12, 1, 64, 25, 4, 8, 5, 2, 8, 5, 2};
    for (int i = 0; i < BRUSH_SHAPE_COUNT; ++i) {
        SCOPED_TRACE(i);
        const gdi::Bitmap* b = s.brushShapes[std::size_t(i)].get();
        ASSERT_TRUE(b);
        const int n = sides[i];
        ASSERT_EQ(b->width(), n);
        ASSERT_EQ(b->height(), n);
        EXPECT_EQ(b->bitsPerPixel(), 1);
        int black = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) black += b->getPixel(x, y) == gdi::BLACK;
        EXPECT_EQ(black, blackPixels[i]);
        const int kind = i / 3;  // disc, square, rising, falling
        // Index 7 is kind 2, a rising line, which is black at the bottom left and white at the top
        // left. The one-pixel disc is black in both tests, as its two corners are the same pixel.
        const bool cornerTopLeft = kind == 1 || kind == 3 || n == 1;
        const bool cornerBottomLeft = kind == 1 || kind == 2 || n == 1;
        EXPECT_EQ(b->getPixel(0, 0) == gdi::BLACK, cornerTopLeft);
        EXPECT_EQ(b->getPixel(0, n - 1) == gdi::BLACK, cornerBottomLeft);
    }
}

// A stroke's records become one step only while they are the newest: an
// Undo that took one of them and a push after it (a paste's place) leave
// the list as it is, though it holds as many records as before.
TEST(EditorState, CloseStrokeGroupsOnlyTheStrokesOwnRecords) {
    for (const bool undoneAndReplaced : {false, true}) {
        EditorState s;
        s.undoList.pushEmpty();  // an earlier step
        for (int x = 0; x < 2; ++x) {
            s.undoList.pushPixel(x, 0, 0);
            s.countStrokeRecord();
        }
        if (undoneAndReplaced) {
            s.undoList.popLast();
            s.undoList.pushEmpty();
        }
        EXPECT_EQ(s.closeStroke(), !undoneAndReplaced);
        EXPECT_EQ(s.strokeUndoCount, 0);
        EXPECT_EQ(s.undoList.count(), undoneAndReplaced ? 3u : 4u);
        EXPECT_TRUE(s.undoList.groupsFit());
    }
}

// A stamp joins its selection's pick-up only when the pick-up lies right
// beneath it; any other record there stays a step of its own.
TEST(EditorState, JoinLiftGroupsTheStampWithThePickUpOnly) {
    for (const bool recordBetween : {false, true}) {
        EditorState s;
        ASSERT_TRUE(s.pushLiftPlace());
        EXPECT_TRUE(s.liftPending);
        if (recordBetween) s.undoList.pushPixel(0, 0, 0);
        s.undoList.pushPixel(1, 1, 0);  // the stamp
        s.joinLift();
        EXPECT_FALSE(s.liftPending);
        EXPECT_EQ(s.undoList.last().kind == UndoGroup, !recordBetween);
        EXPECT_TRUE(s.undoList.groupsFit());
    }
}

}  // namespace
