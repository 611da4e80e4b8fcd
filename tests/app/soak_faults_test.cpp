// Faults the random-input soak found, each as the shortest sequence that
// showed it: a tool chosen in the middle of a selection gesture, the
// accelerators of disabled commands, Paste's state from the clipboard
// service, a pencil press with no pointer move before it, Undo in the
// middle of a stroke, a stroke's records grouped over another step, and a
// press beside the image that starts a gesture in part.

#include <gtest/gtest.h>

#include <string>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "platform/kit/core/clipboard.h"
#include "platform/kit/core/window.h"
#include "resources/commands.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

using namespace canvasfix;

constexpr int LINE = 7, CURVE = 8, RECTANGLE = 9, ELLIPSE = 15, SELECT_RECT = 18, SELECT_FREE = 19;
constexpr gdi::ColorRef RED = 0x0000FF, BLUE = 0xFF0000;

// A new 4-bit image whose colours differ from pixel to pixel; the document
// as it was then.
gdi::BitmapPtr patternedImage(Harness& h) {
    newImage(h, 4, [](const gdi::Bitmap& doc, int x, int y) {
        return doc.decode(std::uint32_t(x * 7 + y * 3 + x * y) % 16);
    });
    return editImage.bitmap()->clone();
}

// The first pixel where the edit surface does not show the document; empty
// when it shows it everywhere.
std::string editSurfaceUnlikeDocument(const EditorState& s) {
    return firstMismatch(*s.editBitmap, pixelsOf(*editImage.bitmap()));
}

std::string windowUnlikeAFreshPaint(Harness& h) {
    return firstPixelUnlikeAFreshPaint(h, kit::clientRect(h.canvasWindow()));
}

// ---- A tool chosen during a selection gesture ---------------------------------

// The pencil's button on the tool palette, pressed (the other tests choose
// a tool by message).
void pressPencilButton(Harness& h) {
    h.post(h.state().toolPaletteWindow, kit::WM_COMMAND, res::CMD_TOOL_PENCIL);
    h.pump();
}

// The free-form tool's outline from (4, 4) over (16, 4) to (4, 16), its
// release still to come.
void drawOutline(Harness& h) {
    chooseTool(h, SELECT_FREE);
    press(h, 4, 4);
    drag(h, 16, 4);
    drag(h, 4, 16);
}

TEST(ToolChosenMidGesture, AFreeFormOutlineComesOffTheEditSurfaceAndSelectsNothing) {
    Harness h;
    EditorState& s = h.state();
    const gdi::BitmapPtr before = patternedImage(h);
    drawOutline(h);
    ASSERT_NE(editSurfaceUnlikeDocument(s), "");  // the inverted path
    pressPencilButton(h);
    EXPECT_EQ(s.currentTool, ToolPencil);
    EXPECT_EQ(editSurfaceUnlikeDocument(s), "");
    EXPECT_FALSE(s.selectionActive || s.markingInProgress);
    EXPECT_TRUE(s.lassoPoints.empty());
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
    EXPECT_TRUE(changedPixels(*before).empty());
    EXPECT_TRUE(s.undoList.empty());
}

// A press while an outline is still drawn (its release went elsewhere, as
// a double click delivers it) starts a new outline: the old one comes off.
TEST(ToolChosenMidGesture, ASecondPressDuringAnOutlineTakesTheFirstOneOff) {
    Harness h;
    EditorState& s = h.state();
    patternedImage(h);
    drawOutline(h);
    press(h, 30, 30);
    release(h, 30, 30);
    EXPECT_EQ(editSurfaceUnlikeDocument(s), "");
    EXPECT_FALSE(s.selectionActive || s.markingInProgress);
}

// The second press of a double click during a move starts nothing: the
// release still ends the move and returns to the selection tool.
TEST(ToolChosenMidGesture, ASecondPressDuringAMoveLeavesItToItsRelease) {
    Harness h;
    EditorState& s = h.state();
    const gdi::BitmapPtr before = patternedImage(h);
    chooseTool(h, SELECT_RECT);
    startSelectionMove(h, 8, 8);
    press(h, 8, 8);  // inside the place the move started from
    release(h, 8, 8);
    EXPECT_EQ(s.currentTool, ToolSelectRect);
    EXPECT_EQ(s.selectionRect, (gdi::Rect{7, 7, 12, 12}));
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
    h.send(h.canvasWindow(), UM_COMMIT_SELECTION);
    h.pump();
    EXPECT_EQ(editSurfaceUnlikeDocument(s), "");
    EXPECT_EQ(docPixel(11, 11), before->getPixel(9, 9));
}

// The move ends where the pixels are drawn, then the selection goes down
// there: one Undo takes the whole move back.
TEST(ToolChosenMidGesture, AMovedSelectionIsPutDownWhereItsPixelsShow) {
    Harness h;
    EditorState& s = h.state();
    s.rightColor = BLUE;
    const gdi::BitmapPtr before = patternedImage(h);
    chooseTool(h, SELECT_RECT);
    startSelectionMove(h, 20, 20);
    chooseTool(h, ELLIPSE);
    EXPECT_EQ(s.currentTool, ToolEllipse);
    EXPECT_FALSE(s.selectionActive);
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
    EXPECT_EQ(editSurfaceUnlikeDocument(s), "");
    EXPECT_EQ(windowUnlikeAFreshPaint(h), "");
    for (int y = 5; y < 10; ++y)
        for (int x = 5; x < 10; ++x) {
            EXPECT_EQ(docPixel(x + 14, y + 14), before->getPixel(x, y)) << x << "," << y;
            EXPECT_EQ(docPixel(x, y), BLUE) << x << "," << y;
        }
    postToCanvas(h, res::CMD_UNDO);
    EXPECT_TRUE(changedPixels(*before).empty());
    EXPECT_TRUE(s.undoList.empty());
}

// The stretch ends as its release would: the stretched copy goes down over
// its source and the inverted frame leaves the window.
TEST(ToolChosenMidGesture, AStretchIsAppliedAndItsFrameLeavesTheWindow) {
    Harness h;
    EditorState& s = h.state();
    const gdi::BitmapPtr before = patternedImage(h);
    chooseTool(h, SELECT_RECT);
    markSelection(h, 10, 10, 19, 19);
    // Right-middle handle at 1:1: x 26..32, y 18..24 on the canvas.
    h.post(h.canvasWindow(), kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, kit::makeLong(29, 21));
    h.pump();
    ASSERT_EQ(s.currentTool, ToolStretchSelection);
    drag(h, 24, 15);
    ASSERT_EQ(s.dragRect, (gdi::Rect{10, 10, 24, 20}));
    pressPencilButton(h);
    EXPECT_EQ(s.currentTool, ToolPencil);
    EXPECT_FALSE(s.selectionActive);
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
    EXPECT_EQ(editSurfaceUnlikeDocument(s), "");
    EXPECT_EQ(windowUnlikeAFreshPaint(h), "");
    for (int y = 10; y < 20; ++y) {
        EXPECT_EQ(docPixel(10, y), before->getPixel(10, y)) << y;
        EXPECT_EQ(docPixel(23, y), before->getPixel(19, y)) << y;  // the last column, replicated
    }
    postToCanvas(h, res::CMD_UNDO);
    EXPECT_TRUE(changedPixels(*before).empty());
}

// ---- Command states -----------------------------------------------------------

// While a selection is dragged Cut and Copy are greyed, but their keys still
// reach the canvas, as every accelerator does; there they wait for no gesture
// and do nothing, and Undo puts the moved selection down and takes it back.
TEST(CommandStatesFromServices, CutAndCopyKeysDuringASelectionMoveChangeNothing) {
    Harness h;
    const gdi::BitmapPtr before = patternedImage(h);
    chooseTool(h, SELECT_RECT);
    startSelectionMove(h, 20, 20);
    h.clearPosted();
    h.key('X', Harness::Ctrl);
    h.key('C', Harness::Ctrl);
    h.key('Z', Harness::Ctrl);
    h.pump();
    const std::vector<std::uint32_t> expected = {res::CMD_CUT, res::CMD_COPY, res::CMD_UNDO};
    EXPECT_EQ(h.messagesPostedTo(h.canvasWindow()), expected);
    EXPECT_TRUE(changedPixels(*before).empty());
    EXPECT_EQ(editSurfaceUnlikeDocument(h.state()), "");
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
}

// Qt's clipboard is empty here: only the service knows of the picture.
TEST(CommandStatesFromServices, PasteFollowsTheClipboardService) {
    Harness h;
    kit::Clipboard& host = kit::clipboard();
    kit::InMemoryClipboard board;
    kit::setClipboard(&board);
    h.nudge();
    h.pump();
    EXPECT_FALSE(h.toolBarEnabled(res::CMD_PASTE));
    ASSERT_TRUE(board.open(h.frameWindow()));
    board.setContents({gdi::Bitmap::create(4, 4, 24), {}});
    board.close();
    h.nudge();
    h.pump();
    EXPECT_TRUE(h.toolBarEnabled(res::CMD_PASTE));
    kit::setClipboard(&host);
}

// ---- The pencil's press -------------------------------------------------------

// With no move before it, a press of either button paints its own pixel
// only, not a line from the point of the event before.
TEST(PencilPress, APressWithNoMoveBeforeItPaintsOnlyItsPixel) {
    for (const std::uint32_t button : {kit::WM_LBUTTONDOWN, kit::WM_RBUTTONDOWN}) {
        Harness h;
        EditorState& s = h.state();
        s.leftColor = s.rightColor = RED;
        const gdi::BitmapPtr before = editImage.bitmap()->clone();
        chooseTool(h, PENCIL);
        const std::uint32_t flags = button == kit::WM_LBUTTONDOWN ? kit::MK_LBUTTON : kit::MK_RBUTTON;
        const std::uint32_t up = button == kit::WM_LBUTTONDOWN ? kit::WM_LBUTTONUP : kit::WM_RBUTTONUP;
        for (const gdi::Point p : {gdi::Point{20, 20}, gdi::Point{30, 5}}) {
            mouse(h, button, flags, p.x, p.y);
            mouse(h, up, 0, p.x, p.y);
        }
        const std::vector<gdi::Point> expected = {{30, 5}, {20, 20}};
        EXPECT_EQ(changedPixels(*before), expected) << button;
    }
}

// ---- Undo during a stroke ----------------------------------------------------

// Ctrl+Z with the button still down ends the stroke first, as a tool switch
// does, and takes the whole stroke back as one step; the moves after it
// draw nothing. Before, the stroke went on counting the records Undo had
// taken, and its group at the release swallowed an earlier step, so that
// one Redo brought back several.
TEST(UndoDuringAStroke, EndsTheStrokeAndTakesItBackWhole) {
    for (const int tool : {PENCIL, BRUSH}) {
        Harness h;
        EditorState& s = h.state();
        s.leftColor = RED;
        chooseTool(h, tool);
        press(h, 40, 40);
        release(h, 40, 40);  // an earlier step
        const gdi::BitmapPtr before = editImage.bitmap()->clone();
        press(h, 5, 5);
        for (int x = 6; x <= 9; ++x) drag(h, x, 5);
        h.key('Z', Harness::Ctrl);
        h.pump();
        EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW) << tool;
        EXPECT_TRUE(changedPixels(*before).empty()) << tool;
        for (int x = 10; x <= 13; ++x) drag(h, x, 5);
        release(h, 13, 5);
        EXPECT_TRUE(changedPixels(*before).empty()) << tool;
        EXPECT_TRUE(s.undoList.groupsFit() && s.redoList.groupsFit()) << tool;
        h.command(res::CMD_REDO);
        h.pump();
        EXPECT_EQ(editImage.bitmap()->getPixel(9, 5), RED) << tool;
        EXPECT_TRUE(s.redoList.empty()) << tool;
        h.command(res::CMD_UNDO);
        h.pump();
        EXPECT_TRUE(changedPixels(*before).empty()) << tool;
        h.command(res::CMD_UNDO);
        h.pump();
        EXPECT_NE(editImage.bitmap()->getPixel(40, 40), RED) << tool;
        EXPECT_TRUE(s.undoList.empty()) << tool;
    }
}

// ---- Stroke records ----------------------------------------------------------

// The eraser's moves with the button down once erased after a press beside
// the image, which starts no stroke; their records kept counting past a
// tool switch, and the next release grouped that count over whatever lay
// newest: here a fill, which one Undo then took back with them.
TEST(StrokeRecords, AStrokeNeverGroupsAnotherStepIn) {
    Harness h;
    patternedImage(h);
    chooseTool(h, ERASER);
    press(h, -2, 5);
    drag(h, 3, 5);
    drag(h, 8, 5);
    chooseTool(h, FILL);
    const gdi::BitmapPtr erased = editImage.bitmap()->clone();
    press(h, 30, 30);
    release(h, 30, 30);
    ASSERT_FALSE(changedPixels(*erased).empty());
    chooseTool(h, ERASER);
    press(h, -2, 5);
    release(h, -2, 5);
    EXPECT_TRUE(h.state().undoList.groupsFit());
    h.command(res::CMD_UNDO);
    h.pump();
    EXPECT_TRUE(changedPixels(*erased).empty());
}

// A blue 4 x 4 picture on the clipboard.
void offerBluePicture(Harness& h) {
    gdi::BitmapPtr picture = gdi::Bitmap::create(4, 4, 24);
    gdi::DC(picture.get()).fillRect({0, 0, 4, 4}, gdi::Brush::solid(BLUE));
    kit::ClipboardSession board(h.frameWindow());
    ASSERT_TRUE(board.opened());
    board->setContents({std::move(picture), {}});
}

// A press beside the image either starts the whole gesture (the pencil
// paints the nearest pixel, the spray sprays wherever the pointer is) or
// none of it: the moves over the image with the button still down then
// record nothing and change no pixel.
TEST(StrokeRecords, APressBesideTheImageStartsTheWholeGestureOrNothing) {
    struct Case { int tool; bool starts; };
    const Case cases[] = {
        {PENCIL, true}, {SPRAY, true},     {ERASER, false},    {BRUSH, false},
        {LINE, false},  {CURVE, false},    {RECTANGLE, false}, {ELLIPSE, false},
    };
    for (const Case& c : cases) {
        Harness h;
        EditorState& s = h.state();
        s.leftColor = RED;
        s.rightColor = BLUE;
        const gdi::BitmapPtr before = patternedImage(h);
        chooseTool(h, c.tool);
        press(h, -1, 5);
        EXPECT_EQ(kit::getCapture() == h.canvasWindow(), c.starts) << c.tool;
        for (const int x : {3, 8}) {
            if (c.tool == SPRAY) h.post(h.canvasWindow(), kit::WM_TIMER, 173);
            drag(h, x, 5);
        }
        release(h, 8, 5);
        EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW) << c.tool;
        EXPECT_TRUE(s.undoList.groupsFit()) << c.tool;
        if (c.starts) {
            EXPECT_FALSE(changedPixels(*before).empty()) << c.tool;
            h.command(res::CMD_UNDO);
            h.pump();
        }
        EXPECT_TRUE(changedPixels(*before).empty()) << c.tool;
        EXPECT_TRUE(s.undoList.empty()) << c.tool;
    }
}

// The way the soak found there: a 4 x 4 picture on the clipboard, the
// eraser pressed beside the image, two moves over it with the button down,
// Ctrl+Z, Ctrl+V twice. The moves erase nothing, and each paste stays its
// own step: once the second is put down with Esc, one Undo takes back that
// paste only and the next one the first.
TEST(StrokeRecords, TheEraserBesideTheImageThenUndoAndTwoPastes) {
    Harness h;
    EditorState& s = h.state();
    const gdi::BitmapPtr before = patternedImage(h);
    offerBluePicture(h);
    chooseTool(h, ERASER);
    press(h, -1, 5);
    drag(h, 3, 5);
    drag(h, 8, 5);
    EXPECT_TRUE(s.undoList.empty());
    EXPECT_TRUE(changedPixels(*before).empty());
    for (const int key : {'Z', 'V', 'V'}) {
        h.key(key, Harness::Ctrl);
        h.pump();
        EXPECT_TRUE(s.undoList.groupsFit() && s.redoList.groupsFit()) << char(key);
    }
    h.key(kit::VK_ESCAPE);
    h.pump();
    ASSERT_FALSE(s.selectionActive);
    // Each paste: its place, its stamp and their group.
    ASSERT_EQ(s.undoList.count(), 6u);
    const gdi::BitmapPtr bothPastes = editImage.bitmap()->clone();
    EXPECT_EQ(docPixel(3, 3), BLUE);
    h.command(res::CMD_UNDO);
    h.pump();
    EXPECT_EQ(s.undoList.count(), 3u);
    EXPECT_TRUE(changedPixels(*bothPastes).empty()) << "the first paste, under the second";
    h.command(res::CMD_UNDO);
    h.pump();
    EXPECT_TRUE(changedPixels(*before).empty());
    EXPECT_TRUE(s.undoList.empty());
    EXPECT_TRUE(s.redoList.groupsFit());
    EXPECT_EQ(s.redoList.count(), 6u);
}

// Undo ends a stroke also when another window took the capture from the
// canvas in the middle of it: the stroke goes back whole, the moves after
// it record nothing, and a paste then is a step of its own. Before, Undo
// took one record and left the stroke counting, and the paste's tool
// switch closed the stroke's group over the paste's record.
TEST(UndoDuringAStroke, EndsAStrokeWhoseCaptureWasTakenAway) {
    for (const int tool : {PENCIL, BRUSH, ERASER, SPRAY}) {
        Harness h;
        EditorState& s = h.state();
        s.leftColor = s.rightColor = RED;
        const gdi::BitmapPtr before = patternedImage(h);
        chooseTool(h, tool);
        press(h, 5, 5);
        for (const int x : {9, 13}) {
            if (tool == SPRAY) h.post(h.canvasWindow(), kit::WM_TIMER, 173);
            drag(h, x, 5);
        }
        kit::setCapture(h.frameWindow());
        h.command(res::CMD_UNDO);
        h.pump();
        EXPECT_TRUE(changedPixels(*before).empty()) << tool;
        EXPECT_EQ(s.strokeUndoCount, 0) << tool;
        EXPECT_EQ(s.sprayTimerId, 0) << tool;
        h.command(res::CMD_REDO);
        h.pump();
        EXPECT_FALSE(changedPixels(*before).empty()) << tool;
        EXPECT_TRUE(s.redoList.empty()) << tool << ": the stroke comes back in one step";
        h.command(res::CMD_UNDO);
        h.pump();
        drag(h, 20, 5);
        drag(h, 30, 5);
        EXPECT_TRUE(changedPixels(*before).empty()) << tool;
        kit::releaseCapture();
        offerBluePicture(h);
        h.command(res::CMD_PASTE);
        h.pump();
        ASSERT_EQ(s.undoList.count(), 1u) << tool;
        EXPECT_EQ(s.undoList.last().kind, UndoEmpty) << tool;
    }
}

}  // namespace
