// Faults of the text box the random-input soak found: an image-size drag
// while a box shows text, a release that no marking was waiting for, the
// tool chosen while the box is dragged, and typing during a marking (seen
// also through Open, whose save first puts the box down).

#include <gtest/gtest.h>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "resources/commands.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"
#include "tests/app/text_fixtures.h"

namespace {

using namespace canvasfix;
using namespace textfix;

constexpr int TEXT = 20;

// The first pixel where the edit surface does not show the document.
std::string editSurfaceUnlikeDocument() { return firstMismatch(*editorState.editBitmap, pixelsOf(*editImage.bitmap())); }

// The text tool, chosen after the pencil, over a white image: black text on
// an opaque white box at the top-left (none for no text).
void typeIntoABox(Harness& h, const std::string& text) {
    newImage(h, 4, [](const gdi::Bitmap&, int, int) { return gdi::WHITE; });
    h.state().leftColor = gdi::BLACK;
    h.state().rightColor = gdi::WHITE;
    chooseTool(h, PENCIL);
    chooseTool(h, TEXT);
    type(h, text);
    ASSERT_EQ(h.state().selectionActive, !text.empty());
}

int blackPixels(const gdi::Bitmap& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.getPixel(x, y) == gdi::BLACK;
    return n;
}

// The corner handle of a 48 by 48 image at 1:1 lies at canvas (57, 57); the
// outline dragged to (16, 46), below the box, makes the image 10 by 40. The
// box, wider than that, is committed into the image before it shrinks; the
// tool and its dialog stay.
TEST(TextBoxFaults, AnImageSizeDragPutsTheBoxDownBeforeTheImageChanges) {
    Harness h;
    typeIntoABox(h, "WWWWWWWW");
    ASSERT_GT(h.state().selectionRect.right, 10);
    ASSERT_LT(h.state().selectionRect.bottom, 40);
    const gdi::BitmapPtr typed = h.state().editBitmap->clone();
    EditorState& s = h.state();
    s.gridByPixels = false;
    struct Event {
        std::uint32_t message, flags;
        int x, y;
    };
    for (const Event& e : {Event{kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, 57, 57},
                           Event{kit::WM_MOUSEMOVE, kit::MK_LBUTTON, 16, 46}, Event{kit::WM_LBUTTONUP, 0, 16, 46}}) {
        h.post(h.canvasWindow(), e.message, e.flags, kit::makeLong(e.x, e.y));
        h.pump();
    }
    ASSERT_EQ(s.imageWidth, 10);
    ASSERT_EQ(s.imageHeight, 40);
    EXPECT_EQ(s.currentTool, ToolText);
    EXPECT_NE(textDialog(), kit::NO_WINDOW);
    EXPECT_FALSE(s.selectionActive);
    const std::size_t undoSteps = s.undoList.count();
    closeDialog(h);  // with the box still open, its commit wrote past the edit surface
    EXPECT_EQ(s.undoList.count(), undoSteps) << "nothing left to commit";
    EXPECT_EQ(firstMismatch(*editImage.bitmap(), pixelsOf(*typed)), "") << "the typed text, cut to 10 by 40";
    EXPECT_EQ(editSurfaceUnlikeDocument(), "");
    EXPECT_GT(blackPixels(*editImage.bitmap()), 0);
}

// A left release on the canvas whose press was elsewhere (on a colour cell)
// ends no marking: the box keeps its text, and the next tool commits it.
TEST(TextBoxFaults, AReleaseWithNoMarkingLeavesTheBoxAndItsText) {
    Harness h;
    typeIntoABox(h, "abc");
    const gdi::BitmapPtr typed = h.state().editBitmap->clone();
    release(h, 16, 12);
    EXPECT_TRUE(h.state().selectionActive);
    chooseTool(h, PENCIL);
    EXPECT_EQ(firstMismatch(*editImage.bitmap(), pixelsOf(*typed)), "");
    EXPECT_EQ(editSurfaceUnlikeDocument(), "");
    EXPECT_EQ(h.state().undoList.count(), 1u);
}

// The text tool chosen again while its box is dragged: the drag ends where
// the box shows, the box goes down there and the capture goes.
TEST(TextBoxFaults, ChoosingTheTextToolDuringADragOfTheBoxEndsTheDrag) {
    Harness h;
    typeIntoABox(h, "abc");
    press(h, 1, 1);
    drag(h, 11, 21);
    ASSERT_EQ(h.state().currentTool, ToolMoveSelection);
    const gdi::BitmapPtr shown = h.state().editBitmap->clone();
    chooseTool(h, TEXT);
    const EditorState& s = h.state();
    EXPECT_EQ(s.currentTool, ToolText);
    EXPECT_EQ(kit::getCapture(), kit::NO_WINDOW);
    EXPECT_FALSE(s.selectionActive);
    EXPECT_EQ(firstMismatch(*editImage.bitmap(), pixelsOf(*shown)), "") << "the box where it was dragged";
    EXPECT_EQ(editSurfaceUnlikeDocument(), "");
    EXPECT_NE(s.previousTool, ToolMoveSelection) << "the drag's own tool is never one to return to";
}

// Typing while a new box is being marked: the text waits for the box, which
// the release makes; nothing is drawn at the top-left of the view meanwhile
// to stay behind on the edit surface, and the next change shows it there.
TEST(TextBoxFaults, TextTypedDuringAMarkingGoesToTheBoxMarked) {
    Harness h;
    typeIntoABox(h, "");
    press(h, 30, 23);
    drag(h, 40, 30);
    type(h, "abc");
    EXPECT_FALSE(h.state().selectionActive);
    EXPECT_EQ(editSurfaceUnlikeDocument(), "");
    release(h, 47, 43);
    EXPECT_EQ(editSurfaceUnlikeDocument(), "");
    type(h, "abcd");
    EXPECT_EQ(h.state().selectionRect.left, 30);
    EXPECT_EQ(h.state().selectionRect.top, 23);
    chooseTool(h, PENCIL);
    EXPECT_EQ(editSurfaceUnlikeDocument(), "");
    EXPECT_GT(blackPixels(*editImage.bitmap()), 0);
}

// The same marking with text typed during it and after, then Open with the
// changes to be saved and the save failing (the chosen folder does not
// exist): the box goes down before the save, the question and the failure
// leave the edit surface showing the document, and Open stops with the
// changes kept.
TEST(TextBoxFaults, AFailedSaveBeforeOpenLeavesTheBoxDownAndTheSurfaceTrue) {
    Harness h;
    typeIntoABox(h, "");
    press(h, 30, 23);
    drag(h, 40, 30);
    type(h, "abc");
    release(h, 47, 43);
    type(h, "abcd");
    h.state().modified = true;  // changes made before, to be saved first
    h.modal().answerButton(kit::IDYES);
    h.modal().answerPath("/nonexistent-folder/picture.bmp");
    h.modal().answerButton(kit::IDOK);
    h.command(res::CMD_OPEN);
    h.pump();
    const EditorState& s = h.state();
    EXPECT_EQ(h.modal().asked.size(), 3u) << "no file to open was asked for";
    EXPECT_TRUE(s.modified);
    EXPECT_FALSE(s.selectionActive);
    EXPECT_EQ(editSurfaceUnlikeDocument(), "");
    EXPECT_GT(blackPixels(*editImage.bitmap()), 0);
}

}  // namespace
