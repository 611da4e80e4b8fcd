// The selection tools in the running editor: marking rectangles and
// free-form areas, lifting, moving, copying with Control, stretching, the
// transparent background, putting the selection down and the undo steps
// this makes, Select All in library mode, and Esc.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "platform/kit/core/window.h"
#include "resources/commands.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

using namespace canvasfix;

// Drives the selection tools with mouse and command messages and compares pictures of the image:
// the document in editImage, the working copy in EditorState::editBitmap, where a floating
// selection is drawn, and in places the canvas itself. A typical test draws a pattern, keeps a
// clone, marks a rectangle, drags it, which lifts it out of the document, and puts it down,
// comparing with the clone on the way. The undo and redo lists show how these changes are grouped.
// Where a cut-out is checked, rightColor is set before the lift, because the hole is filled with
// it.
constexpr int SELECT_RECT = 18, SELECT_FREE = 19;
constexpr gdi::ColorRef RED = 0x0000FF, GREEN = 0x008000, BLUE = 0xFF0000;

// A pattern that differs from pixel to pixel at every depth: any colour of
// the image's table, by position.
gdi::ColorRef patternAt(const gdi::Bitmap& doc, int x, int y) {
    const std::uint32_t colours = 1u << doc.bitsPerPixel();
    // The sum is reduced to an index into the 2, 16 or 256 colours of the depth: (5, 5) gives 35 +
    // 15 + 25 = 75, which is index 1 at 1 bit, 11 at 4 bits and 75 at 8 bits.
    return doc.decode((std::uint32_t(x) * 7 + std::uint32_t(y) * 3 + std::uint32_t(x * y)) % colours);
}

// A new 48 by 48 image of this depth in the pattern, and the selection tool
// chosen; returns the image as it was.
gdi::BitmapPtr startSelecting(Harness& h, int depth, int tool = SELECT_RECT) {
    newImage(h, depth, patternAt);
    // The clone is a separate bitmap, so later edits of the document do not reach it and it can
    // serve as the reference for the whole test.
    gdi::BitmapPtr before = editImage.bitmap()->clone();
    chooseTool(h, tool);
    return before;
}

// Takes image pixels, and both of them belong to the selection: from (5, 5) to (9, 9) marks the
// half-open rectangle {5, 5, 10, 10}, which is 5 by 5.
void markRect(Harness& h, gdi::Point a, gdi::Point b) {
    hover(h, a.x, a.y);
    press(h, a.x, a.y);
    drag(h, b.x, b.y);
    release(h, b.x, b.y);
}

// Drags the selection from a to b; with Control held a copy stays behind.
void moveSelection(Harness& h, gdi::Point a, gdi::Point b, bool copy = false) {
    // Control travels in the key flags of all three messages. The release carries it without
    // MK_LBUTTON, since the button is up by then.
    const std::uint32_t ctrl = copy ? std::uint32_t(kit::MK_CONTROL) : 0;
    mouse(h, kit::WM_LBUTTONDOWN, kit::MK_LBUTTON | ctrl, a.x, a.y);
    mouse(h, kit::WM_MOUSEMOVE, kit::MK_LBUTTON | ctrl, b.x, b.y);
    mouse(h, kit::WM_LBUTTONUP, ctrl, b.x, b.y);
}

// Commits whatever selection there is; the message is sent, so it is handled before the pump runs
// what it left in the queue.
void putDown(Harness& h) {
    h.send(h.canvasWindow(), UM_COMMIT_SELECTION);
    h.pump();
}


TEST(SelectionMarking, BothCornersBelongToTheRectangleWhicheverWayAndItIsClampedToTheImage) {
    struct Case {
        gdi::Point from, to;
        gdi::Rect selected;
    } cases[] = {
        {{10, 10}, {5, 5}, {5, 5, 11, 11}},
        {{5, 5}, {10, 10}, {5, 5, 11, 11}},
        {{40, 3}, {60, -9}, {40, 0, 48, 4}},
    };
    // In the last case the pointer leaves the image at (60, -9). It counts as the nearest pixel,
    // (47, 0), which with (40, 3) gives {40, 0, 48, 4}.
    for (const Case& c : cases) {
        Harness h;
        EditorState& s = h.state();
        const gdi::BitmapPtr before = startSelecting(h, 4);
        markRect(h, c.from, c.to);
        EXPECT_TRUE(s.selectionActive);
        EXPECT_EQ(s.selectionRect, c.selected);
        EXPECT_EQ(s.selectionSourceRect, c.selected);
        EXPECT_FALSE(s.selectionFloating || s.markingInProgress || s.liftPending);
        EXPECT_EQ(s.toolStage, 0);
        EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
        // Marking alone neither changes the document nor adds an undo step; both wait for the
        // lift.
        EXPECT_TRUE(changedPixels(*before).empty());
        EXPECT_TRUE(s.undoList.empty());
        ASSERT_TRUE(s.selectionBitmap);
        // The selection's bitmap has its own origin at (0, 0), so the rectangle's corner is added
        // to find the matching image pixel.
        EXPECT_EQ(firstMismatch(*s.selectionBitmap, [&](int x, int y) {
                      return before->getPixel(x + c.selected.left, y + c.selected.top);
                  }), "");
    }
}

TEST(SelectionMarking, TheMarqueeShowsItsHandlesAndAPointerOverThemItsCursor) {
    Harness h;
    chooseTool(h, SELECT_RECT);
    markRect(h, {10, 10}, {19, 19});
    // At 1:1 the band is 6 wide: S = (16, 16)-(26, 26), O = (10, 10)-(32, 32).
    EXPECT_EQ(kit::shownPixel(h.canvasWindow(), {12, 12}), 0xBE0000u);  // top-left handle
    // Image pixel x sits at x + 6 on the canvas here, so columns 10 to 19 take 16 to 25 and the
    // band beside them 26 to 31, which holds 29.
    EXPECT_EQ(kit::shownPixel(h.canvasWindow(), {29, 20}), 0xBE0000u);  // right middle
    h.post(h.canvasWindow(), kit::WM_MOUSEMOVE, 0, kit::makeLong(29, 20));
    h.pump();
    EXPECT_EQ(kit::currentCursor(), kit::IDC_SIZEWE);
    h.post(h.canvasWindow(), kit::WM_MOUSEMOVE, 0, kit::makeLong(20, 20));
    h.pump();
    EXPECT_EQ(kit::currentCursor(), kit::IDC_CROSS);
    EXPECT_EQ(h.state().feedbackShown, 0);  // no cross-hair over the selection
}

TEST(SelectionMove, AClickInsideLiftsItAndPuttingItDownIsOneUndoStepWithTheLift) {
    Harness h;
    EditorState& s = h.state();
    s.rightColor = BLUE;
    const gdi::BitmapPtr before = startSelecting(h, 4);
    markRect(h, {5, 5}, {10, 10});
    press(h, 7, 7);
    release(h, 7, 7);
    EXPECT_TRUE(s.selectionFloating);
    EXPECT_TRUE(s.liftPending);
    EXPECT_EQ(s.selectionRect, (gdi::Rect{5, 5, 11, 11}));
    EXPECT_EQ(docPixel(7, 7), BLUE);  // cut out of the document ...
    EXPECT_EQ(s.editBitmap->getPixel(7, 7), before->getPixel(7, 7));  // ... floating in its place

    putDown(h);
    EXPECT_FALSE(s.selectionActive || s.selectionFloating || s.liftPending);
    // The selection lands on the hole it was lifted from, so the document looks untouched although
    // it was changed twice. The undo list must hold those changes all the same, and one Undo has
    // to remove all three records.
    EXPECT_TRUE(changedPixels(*before).empty());
    ASSERT_EQ(s.undoList.count(), 3u);
    EXPECT_EQ(s.undoList.last().kind, UndoGroup);
    postToCanvas(h, res::CMD_UNDO);
    EXPECT_TRUE(s.undoList.empty());
    EXPECT_TRUE(changedPixels(*before).empty());
}

TEST(SelectionMove, UndoPutsAMovedSelectionDownAndTakesTheWholeMoveBackRedoMovesItAgain) {
    Harness h;
    EditorState& s = h.state();
    s.rightColor = BLUE;
    const gdi::BitmapPtr before = startSelecting(h, 8);
    markRect(h, {5, 5}, {9, 9});
    moveSelection(h, {6, 6}, {26, 16});
    EXPECT_EQ(s.selectionRect, (gdi::Rect{25, 15, 30, 20}));
    // Undo arrives while the selection still floats. It has to finish the move first, so that
    // there is a complete step to take back and later to redo.
    postToCanvas(h, res::CMD_UNDO);
    EXPECT_FALSE(s.selectionActive);
    EXPECT_TRUE(changedPixels(*before).empty());
    // The working copy is compared as well as the document, since the moved pixels were drawn
    // there while they floated.
    EXPECT_EQ(firstMismatch(*s.editBitmap, pixelsOf(*before)), "");
    postToCanvas(h, res::CMD_REDO);
    // The move was (20, 10), so the pixel from (7, 7) must come back at (27, 17) with its hole
    // filled again.
    EXPECT_EQ(docPixel(27, 17), before->getPixel(7, 7));
    EXPECT_EQ(docPixel(7, 7), BLUE);
}

TEST(SelectionMove, RedoDropsAMarkedSelectionWithoutStampingIt) {
    Harness h;
    EditorState& s = h.state();
    s.leftColor = RED;
    chooseTool(h, PENCIL);
    press(h, 7, 7);
    release(h, 7, 7);
    postToCanvas(h, res::CMD_UNDO);
    chooseTool(h, SELECT_RECT);
    // The marked area covers (7, 7) and its bitmap was taken after the dot was undone. If Redo
    // stamped that bitmap, the dot it brings back would be painted over.
    markRect(h, {5, 5}, {9, 9});
    postToCanvas(h, res::CMD_REDO);
    EXPECT_FALSE(s.selectionActive || s.selectionFloating || s.liftPending);
    EXPECT_EQ(docPixel(7, 7), RED);
    EXPECT_EQ(s.editBitmap->getPixel(7, 7), RED);
}

TEST(SelectionMove, AControlDragLeavesTheSourceAndOneUndoRemovesOnlyTheCopy) {
    Harness h;
    EditorState& s = h.state();
    newImage(h, 4, patternAt);
    s.leftColor = RED;
    chooseTool(h, PENCIL);
    press(h, 40, 40);
    release(h, 40, 40);
    // Cloned after the pencil's dot, so that the comparison after Undo fails if the dot goes along
    // with the copy.
    const gdi::BitmapPtr before = editImage.bitmap()->clone();

    chooseTool(h, SELECT_RECT);
    markRect(h, {5, 5}, {9, 9});
    moveSelection(h, {6, 6}, {26, 6}, true);
    EXPECT_TRUE(changedPixels(*before).empty());  // the source stays; the copy floats
    putDown(h);
    for (int y = 5; y < 10; ++y)
        for (int x = 5; x < 10; ++x) {
            ASSERT_EQ(docPixel(x, y), before->getPixel(x, y));
            ASSERT_EQ(docPixel(x + 20, y), before->getPixel(x, y));
        }
    postToCanvas(h, res::CMD_UNDO);
    EXPECT_TRUE(changedPixels(*before).empty());
    EXPECT_EQ(docPixel(40, 40), RED);  // the pencil's dot is another step
}

TEST(SelectionMove, AControlPressOnAFloatingSelectionStampsACopyAndKeepsFloating) {
    Harness h;
    EditorState& s = h.state();
    s.rightColor = BLUE;
    const gdi::BitmapPtr before = startSelecting(h, 4);
    markRect(h, {5, 5}, {9, 9});
    moveSelection(h, {6, 6}, {16, 6});
    // The first move brought the selection to {15, 5, 20, 10}. The Control press stamps it there
    // before the drag takes it 20 rows down, so source pixel (7, 7) ends up at (17, 7) and, once
    // put down, at (17, 27).
    moveSelection(h, {16, 6}, {16, 26}, true);
    EXPECT_TRUE(s.selectionFloating);
    EXPECT_EQ(docPixel(17, 7), before->getPixel(7, 7));  // the copy left behind
    EXPECT_EQ(docPixel(7, 7), BLUE);
    putDown(h);
    EXPECT_EQ(docPixel(17, 27), before->getPixel(7, 7));
    postToCanvas(h, res::CMD_UNDO);  // the last copy
    EXPECT_EQ(docPixel(17, 27), before->getPixel(17, 27));
    EXPECT_EQ(docPixel(17, 7), before->getPixel(7, 7));
    postToCanvas(h, res::CMD_UNDO);  // the move with its first stamp
    EXPECT_TRUE(changedPixels(*before).empty());
}

TEST(SelectionMove, AMoveAgainstAnEdgeStopsThereWithoutShrinking) {
    struct Case {
        gdi::Point to;
        gdi::Rect placed;
    } cases[] = {
        {{-30, 7}, {0, 5, 10, 15}},
        {{90, 7}, {38, 5, 48, 15}},
        {{9, -30}, {5, 0, 15, 10}},
        {{60, 90}, {38, 38, 48, 48}},
    };
    // The rectangle {5, 5, 15, 15} is gripped at (9, 7). A drag to x = 90 asks for a shift of 81,
    // but the left edge stops at 48 - 10 = 38 so that all ten columns stay inside.
    for (const Case& c : cases) {
        Harness h;
        EditorState& s = h.state();
        const gdi::BitmapPtr before = startSelecting(h, 4);
        markRect(h, {5, 5}, {14, 14});
        moveSelection(h, {9, 7}, c.to);
        EXPECT_EQ(s.selectionRect, c.placed);
        putDown(h);
        // The shift really made, taken from the clamped rectangle and not from the pointer: (33,
        // 0) in the second case.
        const gdi::Point d{c.placed.left - 5, c.placed.top - 5};
        for (int y = 5; y < 15; ++y)
            for (int x = 5; x < 15; ++x) ASSERT_EQ(docPixel(x + d.x, y + d.y), before->getPixel(x, y));
    }
}

// The selection (2, 2)-(6, 6): red on the left, rightColor (blue) on the
// right, moved onto green: the blue pixels let the green show.
TEST(SelectionBackground, TransparentRightColourPixelsDoNotCoverWhileFloatingNorWhenStamped) {
    Harness h;
    EditorState& s = h.state();
    s.rightColor = BLUE;
    newImage(h, 4, [](const gdi::Bitmap&, int x, int y) {
        // Columns 2 and 3 are red, 4 and 5 blue. Moved by 18 they land on 20 to 23, where green
        // lies ready, so blue at 22 and 23 has something to let through.
        if (y >= 2 && y < 6 && x >= 2 && x < 6) return x < 4 ? RED : BLUE;
        return x >= 20 && x < 24 && y >= 2 && y < 6 ? GREEN : gdi::WHITE;
    });
    chooseTool(h, SELECT_RECT);
    s.selectionBackground = SELECTION_TRANSPARENT;
    markRect(h, {2, 2}, {5, 5});
    moveSelection(h, {3, 3}, {21, 3});
    // One expectation serves both the floating and the stamped picture, so the two ways of drawing
    // must agree pixel for pixel. The cut-out is blue over its whole width, including the columns
    // that were red.
    const auto expected = [](int x, int y) {
        if (y < 2 || y >= 6) return gdi::WHITE;
        if (x >= 2 && x < 6) return BLUE;  // the cut-out
        if (x >= 20 && x < 22) return RED;
        return x >= 22 && x < 24 ? GREEN : gdi::WHITE;
    };
    EXPECT_EQ(firstMismatch(*s.editBitmap, expected), "");
    putDown(h);
    EXPECT_EQ(firstMismatch(*editImage.bitmap(), expected), "");
}

TEST(SelectionBackground, ChangingTheBackgroundRedrawsTheFloatingSelection) {
    Harness h;
    EditorState& s = h.state();
    s.rightColor = BLUE;
    newImage(h, 4, [](const gdi::Bitmap&, int x, int y) {
        if (y >= 2 && y < 6 && x >= 2 && x < 6) return x < 4 ? RED : BLUE;
        return gdi::WHITE;
    });
    chooseTool(h, SELECT_RECT);
    markRect(h, {2, 2}, {5, 5});
    moveSelection(h, {3, 3}, {21, 3});
    // Column 23 holds the selection's blue column 5. It must show while the background is opaque,
    // or the white found later would prove nothing.
    EXPECT_EQ(s.editBitmap->getPixel(23, 3), BLUE);
    s.selectionBackground = SELECTION_TRANSPARENT;
    // The field was written by hand, so the test also posts the message that the options panel
    // sends the canvas when a background is picked.
    h.post(h.canvasWindow(), UM_SELECTION_STYLE_CHANGED);
    h.pump();
    EXPECT_EQ(s.editBitmap->getPixel(23, 3), gdi::WHITE);
    EXPECT_EQ(s.editBitmap->getPixel(21, 3), RED);
    putDown(h);
    EXPECT_EQ(docPixel(23, 3), gdi::WHITE);
}

// Each depth: a transparent and an opaque selection moved by (20, 10),
// then stamped; the key colour is the pattern's colour at (5, 5).
TEST(SelectionBackground, FloatingPixelsAreRightAtOneFourAndEightBits) {
    for (const int depth : {1, 4, 8})
        for (const int background : {SELECTION_OPAQUE, SELECTION_TRANSPARENT}) {
            Harness h;
            EditorState& s = h.state();
            const gdi::BitmapPtr before = startSelecting(h, depth);
            // The key comes from inside the selection, so a transparent move always has pixels to
            // leave out. At 1 bit it is index 1, which 75 of the 100 selected pixels have: all but
            // those with both coordinates even.
            const gdi::ColorRef key = before->getPixel(5, 5);
            s.rightColor = key;
            s.selectionBackground = background;
            markRect(h, {4, 4}, {13, 13});
            moveSelection(h, {8, 8}, {28, 18});
            const bool transparent = background == SELECTION_TRANSPARENT;
            const auto expected = [&](int x, int y) {
                if (x >= 24 && x < 34 && y >= 14 && y < 24) {
                    const gdi::ColorRef moved = before->getPixel(x - 20, y - 10);
                    // A key-coloured pixel of a transparent selection falls through to what lies
                    // beneath. Columns 24 to 33 do not meet the cut-out at 4 to 13, so that is the
                    // untouched image.
                    if (!transparent || moved != key) return moved;
                }
                if (x >= 4 && x < 14 && y >= 4 && y < 14) return key;  // the cut-out
                return before->getPixel(x, y);
            };
            const std::string name = std::to_string(depth) + " bits, background " + std::to_string(background);
            EXPECT_EQ(firstMismatch(*s.editBitmap, expected), "") << name;
            putDown(h);
            EXPECT_EQ(firstMismatch(*editImage.bitmap(), expected), "") << name;
        }
}

TEST(SelectionStretch, TheRightMiddleHandleDraggedOntoTheLeftEdgeLeavesOneColumn) {
    Harness h;
    EditorState& s = h.state();
    s.rightColor = BLUE;
    const gdi::BitmapPtr before = startSelecting(h, 4);
    markRect(h, {10, 10}, {19, 19});
    // Right-middle handle at 1:1: x 26..32, y 18..24 on the canvas.
    h.post(h.canvasWindow(), kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, kit::makeLong(29, 21));
    h.pump();
    // A press on a handle swaps the current tool for the stretching one, and the release gives the
    // rectangle tool back.
    EXPECT_EQ(s.currentTool, ToolStretchSelection);
    drag(h, 14, 15);
    drag(h, 10, 15);
    drag(h, 3, 15);
    release(h, 3, 15);
    EXPECT_EQ(s.currentTool, ToolSelectRect);
    // The pointer ends at x = 3, well past the left edge at 10. The right edge stops at 11, so the
    // rectangle neither becomes empty nor turns over.
    EXPECT_EQ(s.selectionRect, (gdi::Rect{10, 10, 11, 20}));
    EXPECT_TRUE(s.selectionFloating);
    EXPECT_TRUE(changedPixels(*before).empty());  // a stretched copy floats over its source
    putDown(h);
    postToCanvas(h, res::CMD_UNDO);
    EXPECT_TRUE(changedPixels(*before).empty());
}

TEST(SelectionStretch, AStretchSnappedToThePictogramGridKeepsItsLastValidRectangle) {
    Harness h;
    EditorState& s = h.state();
    s.gridByImages = true;  // 16 by 15
    chooseTool(h, SELECT_RECT);
    markRect(h, {18, 18}, {27, 27});
    // S = (24, 24)-(34, 34), O = (18, 18)-(40, 40): the right-middle handle.
    h.post(h.canvasWindow(), kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, kit::makeLong(37, 29));
    h.pump();
    drag(h, 36, 22);  // right edge 37 snaps to 32
    // A middle handle moves one edge only: the left edge stays at 18 although that is off the
    // 16-pixel grid, and the bottom stays at 28 although the pointer's y changed.
    EXPECT_EQ(s.dragRect, (gdi::Rect{18, 18, 32, 28}));
    drag(h, 20, 22);  // right edge 21 would snap to 16, left of the left edge
    EXPECT_EQ(s.dragRect, (gdi::Rect{18, 18, 32, 28}));
    release(h, 20, 22);
    // The release comes at the refused position, so the result is the last accepted dragRect and
    // not one worked out from the pointer.
    EXPECT_EQ(s.selectionRect, (gdi::Rect{18, 18, 32, 28}));
}

TEST(SelectionLibrary, SelectAllTakesThePictogramAndNoStampReachesANeighbour) {
    Harness h;
    EditorState& s = h.state();
    gdi::Bitmap& doc = *editImage.bitmap();
    for (int y = 0; y < doc.height(); ++y)
        for (int x = 0; x < doc.width(); ++x) doc.setPixel(x, y, patternAt(doc, x, y));
    openPictogram(h, 1, 1);
    const gdi::BitmapPtr before = doc.clone();
    s.rightColor = BLUE;

    h.command(res::CMD_SELECT_ALL);
    h.pump();
    EXPECT_EQ(s.currentTool, ToolSelectRect);
    EXPECT_TRUE(s.selectionActive);
    EXPECT_EQ(s.selectionRect, (gdi::Rect{0, 0, 16, 15}));
    // The selection fills the whole 16 by 15 pictogram, so there is no room to move it. The
    // rectangle is in the pictogram's own coordinates, not the document's.
    moveSelection(h, {8, 8}, {30, 30});
    EXPECT_EQ(s.selectionRect, (gdi::Rect{0, 0, 16, 15}));

    h.command(res::CMD_DESELECT);
    h.pump();
    markRect(h, {2, 2}, {5, 5});
    moveSelection(h, {3, 3}, {40, 40});
    // The 4 by 4 selection stops at 16 - 4 = 12 and 15 - 4 = 11, the last place where it fits into
    // the pictogram.
    EXPECT_EQ(s.selectionRect, (gdi::Rect{12, 11, 16, 15}));
    h.command(res::CMD_DESELECT);
    h.pump();
    EXPECT_FALSE(s.selectionActive);
    for (const gdi::Point& p : changedPixels(*before)) {
        // Pictogram (1, 1) takes columns 16 to 31 and rows 15 to 29 of the document; a changed
        // pixel elsewhere would belong to a neighbour.
        ASSERT_TRUE(p.x >= 16 && p.x < 32 && p.y >= 15 && p.y < 30) << p.x << "," << p.y;
    }
    EXPECT_EQ(docPixel(16 + 14, 15 + 13), before->getPixel(16 + 3, 15 + 3));
}

TEST(SelectionFreeForm, OnlyTheInsideOfTheOutlineMovesAndTheInvertedPathGoes) {
    Harness h;
    EditorState& s = h.state();
    s.rightColor = BLUE;
    const gdi::BitmapPtr before = startSelecting(h, 8, SELECT_FREE);
    hover(h, 4, 4);
    press(h, 4, 4);
    drag(h, 16, 4);
    drag(h, 4, 16);
    EXPECT_NE(s.editBitmap->getPixel(8, 4), before->getPixel(8, 4));  // the path, inverted
    release(h, 4, 16);
    ASSERT_TRUE(s.selectionActive);
    EXPECT_EQ(s.selectionRect, (gdi::Rect{4, 4, 17, 17}));
    // The inverted path was drawn into the working copy, so finishing the outline has to restore
    // those pixels, or they would stay visible after the marking.
    EXPECT_EQ(firstMismatch(*s.editBitmap, pixelsOf(*before)), "");

    moveSelection(h, {6, 6}, {26, 6});
    putDown(h);
    EXPECT_EQ(docPixel(26, 6), before->getPixel(6, 6));  // inside the triangle
    EXPECT_EQ(docPixel(6, 6), BLUE);
    // The selection's bounds are a square but its content a triangle with x + y up to 20. Source
    // pixel (15, 15) lies in the square only, so its target 20 columns to the right keeps its
    // colour and the pixel itself is not cut out.
    EXPECT_EQ(docPixel(35, 15), before->getPixel(35, 15));  // outside it, in its bounds
    EXPECT_EQ(docPixel(15, 15), before->getPixel(15, 15));
}

TEST(SelectionFreeForm, AnOutlineOfFewerThanThreePointsOrAroundNoPixelSelectsNothing) {
    // The second outline runs along one row and back, the third along a diagonal. Neither encloses
    // a pixel, however many points it has.
    const std::vector<std::vector<gdi::Point>> outlines = {
        {{5, 5}},
        {{5, 5}, {12, 5}, {12, 5}, {5, 5}},
        {{5, 5}, {10, 10}, {15, 15}},
    };
    for (const auto& outline : outlines) {
        Harness h;
        EditorState& s = h.state();
        const gdi::BitmapPtr before = startSelecting(h, 4, SELECT_FREE);
        press(h, outline[0].x, outline[0].y);
        for (const gdi::Point& p : outline) drag(h, p.x, p.y);
        release(h, outline.back().x, outline.back().y);
        EXPECT_FALSE(s.selectionActive) << outline.size();
        EXPECT_FALSE(s.selectionFloating);
        EXPECT_TRUE(s.lassoPoints.empty());
        EXPECT_EQ(firstMismatch(*s.editBitmap, pixelsOf(*before)), "");
        press(h, 10, 10);  // a press there starts a new outline, not a move
        EXPECT_EQ(s.currentTool, ToolSelectFree);
    }
}

TEST(SelectionCancel, EscapeWhileMarkingRemovesTheRubberBandAndLeavesNoSelection) {
    Harness h;
    EditorState& s = h.state();
    chooseTool(h, SELECT_RECT);
    hover(h, 5, 5);
    press(h, 5, 5);
    drag(h, 10, 10);
    // The pointer's pixel (10, 10) sits at 10 + 6 = 16 on the canvas. Black here makes the white
    // after the cancel meaningful.
    EXPECT_EQ(kit::shownPixel(h.canvasWindow(), {16, 16}), gdi::BLACK);  // the band's corner
    postToCanvas(h, UM_CANCEL);
    EXPECT_EQ(kit::shownPixel(h.canvasWindow(), {16, 16}), gdi::WHITE);
    EXPECT_FALSE(s.selectionActive || s.markingInProgress);
    EXPECT_EQ(s.toolStage, 0);
    EXPECT_EQ(s.feedbackShown, 0);
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
    // The user still holds the button when Esc arrives, so a release follows. It must not complete
    // the marking that was cancelled.
    release(h, 10, 10);
    EXPECT_FALSE(s.selectionActive);
}

TEST(SelectionCancel, EscapeDuringAMovePutsEverythingBackAndLeavesNothingToRedo) {
    Harness h;
    EditorState& s = h.state();
    s.rightColor = BLUE;
    const gdi::BitmapPtr before = startSelecting(h, 4);
    markRect(h, {5, 5}, {9, 9});
    press(h, 6, 6);
    drag(h, 20, 20);
    postToCanvas(h, UM_CANCEL);
    EXPECT_EQ(s.currentTool, ToolSelectRect);
    EXPECT_FALSE(s.selectionActive);
    EXPECT_TRUE(changedPixels(*before).empty());
    EXPECT_EQ(firstMismatch(*s.editBitmap, pixelsOf(*before)), "");
    EXPECT_TRUE(s.undoList.empty());
    // The drag had already lifted the selection. If the cancel left that on the redo list, Redo
    // could bring back a move that was never finished.
    EXPECT_TRUE(s.redoList.empty());
}

TEST(SelectionCancel, EscapeDuringAFreeFormOutlineTakesThePathOff) {
    Harness h;
    EditorState& s = h.state();
    const gdi::BitmapPtr before = startSelecting(h, 4, SELECT_FREE);
    press(h, 4, 4);
    drag(h, 16, 4);
    drag(h, 4, 16);
    // Esc comes before any release, so the cancel itself has to take the inverted path off the
    // working copy.
    postToCanvas(h, UM_CANCEL);
    EXPECT_FALSE(s.selectionActive || s.markingInProgress);
    EXPECT_TRUE(s.lassoPoints.empty());
    EXPECT_EQ(firstMismatch(*s.editBitmap, pixelsOf(*before)), "");
}

}  // namespace
