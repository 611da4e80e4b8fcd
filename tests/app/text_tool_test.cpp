// The text tool in the running program: the dialog types into a text box on
// the canvas that grows and shrinks from its corner, in both backgrounds;
// commits make one undo record; moving the box leaves the image alone; the
// tool ends by its dialog (back to the tool before) or by another tool
// (which stays, the text committed).

#include <gtest/gtest.h>

#include <algorithm>

#include "canvas/canvas_view.h"
#include "canvas/text_layout.h"
#include "canvas/tool_values.h"
#include "platform/kit/core/controls.h"
#include "platform/kit/core/registry.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/text_fixtures.h"

using namespace canvasfix;
using namespace textfix;

namespace {

// The number handed to chooseTool. The state reports the chosen tool as ToolText instead, so the
// two must not be swapped in a check.
constexpr int TEXT = 20;
const gdi::ColorRef GREEN = gdi::rgb(0, 255, 0);

// A menu command (Undo, Redo) to the frame, the queue run.
void menuCommand(Harness& h, int command) {
    h.command(command);
    h.pump();
}

// Every document pixel one colour, the edit surface alike.
void paintDocument(Harness& h, gdi::ColorRef c) {
    // Both bitmaps are painted directly, past the tools, so the undo list stays empty and the
    // document unmodified. The tests that count undo records start from that zero.
    EditorState& s = h.state();
    gdi::DC(editImage.bitmap()).fillRect({0, 0, s.imageWidth, s.imageHeight}, gdi::Brush::solid(c));
    gdi::DC(s.editBitmap.get()).fillRect({0, 0, s.imageWidth, s.imageHeight}, gdi::Brush::solid(c));
}

// Reads the edit surface, where an uncommitted box already shows; docPixel reads the document,
// where it does not. Most checks here rest on that difference.
gdi::ColorRef shown(int x, int y) { return editorState.editBitmap->getPixel(x, y); }

// Measures with the font in force at the call, so after a font change the expected size must be
// asked for again.
canvas::TextSize sizeOf(const std::string& text) { return canvas::measureText(*editorState.textFont, text); }

// The text tool after the pencil, the document green, black text on white.
struct TextScene {
    // The pencil comes first because the text tool remembers the tool before it, and closing the
    // dialog must return to a known one. The colours are set before any text is typed, so the
    // first drawing already uses them.
    explicit TextScene(Harness& h) : h(h) {
        chooseTool(h, PENCIL);
        paintDocument(h, GREEN);
        h.state().leftColor = gdi::BLACK;
        h.state().rightColor = gdi::WHITE;
        chooseTool(h, TEXT);
    }
    Harness& h;
};

// The pixels of a bitmap under a box, row by row.
std::vector<gdi::ColorRef> pixelsUnder(const gdi::Bitmap& bmp, const gdi::Rect& box) {
    // Right and bottom are exclusive: a box {0, 0, 10, 48} gives 480 colours, an empty box none.
    // The position is not kept, so a box can be compared with its moved copy as long as both have
    // the same size.
    std::vector<gdi::ColorRef> out;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) out.push_back(bmp.getPixel(x, y));
    return out;
}

// The edit surface's pixels under a box, to compare with the document's.
std::vector<gdi::ColorRef> shownUnder(const gdi::Rect& box) { return pixelsUnder(*editorState.editBitmap, box); }
std::vector<gdi::ColorRef> documentUnder(const gdi::Rect& box) { return pixelsUnder(*editImage.bitmap(), box); }

// The text's box after typing it, and the pixels the edit surface shows there.
struct TypedBox {
    gdi::Rect box;
    std::vector<gdi::ColorRef> text;
};
TypedBox typeShown(Harness& h, const std::string& text) {
    type(h, text);
    // Copied by value while the box is still open, since a commit ends the selection and the tests
    // need the old place afterwards to look into the document.
    const gdi::Rect box = h.state().selectionRect;
    return {box, shownUnder(box)};
}

}  // namespace

// Compares the box with measureText, its pixels with the two chosen colours, and then types a
// shorter text to see the image come back where the box no longer reaches.
TEST(TextTool, TwoLettersOnAnOpaqueBackgroundFillABoxAsWideAsTheyAreAndShrinkWithTheText) {
    Harness h;
    TextScene scene(h);
    ASSERT_NE(textDialog(), kit::NO_WINDOW);
    EXPECT_TRUE(kit::isVisible(textDialog()));
    type(h, "Wj");
    // A reference to the live state, so the checks after the second typing see the new rectangle
    // through the same name.
    const EditorState& s = h.state();
    const canvas::TextSize two = sizeOf("Wj");
    ASSERT_TRUE(s.selectionActive);
    EXPECT_EQ(s.selectionRect, (gdi::Rect{0, 0, two.width, two.height}));
    int black = 0;
    for (int y = 0; y < two.height; ++y)
        for (int x = 0; x < two.width; ++x) {
            // Only the two colours may occur, so blended glyph edges would fail too. The assertion
            // stops at the first stray pixel instead of reporting hundreds.
            ASSERT_TRUE(shown(x, y) == gdi::BLACK || shown(x, y) == gdi::WHITE) << x << "," << y;
            black += shown(x, y) == gdi::BLACK;
        }
    EXPECT_GT(black, 0) << "the glyphs are drawn";
    // The right edge is exclusive, so column two.width is the first one outside the box.
    EXPECT_EQ(shown(two.width, 0), GREEN);
    EXPECT_EQ(docPixel(0, 0), GREEN) << "the image changes only at the commit";

    // Typing replaces the whole text of the edit box, so this leaves "W" and not "WjW".
    type(h, "W");
    const canvas::TextSize one = sizeOf("W");
    EXPECT_EQ(s.selectionRect, (gdi::Rect{0, 0, one.width, one.height}));
    for (int x = one.width; x < two.width; ++x) EXPECT_EQ(shown(x, 1), GREEN) << "the freed part, x " << x;
}

TEST(TextTool, ATransparentBackgroundKeepsTheImageAroundTheGlyphs) {
    Harness h;
    TextScene scene(h);
    // Set before typing, so the first drawing of the text already leaves out the background.
    h.state().selectionBackground = SELECTION_TRANSPARENT;
    type(h, "Wj");
    const canvas::TextSize size = sizeOf("Wj");
    int black = 0, green = 0;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            black += shown(x, y) == gdi::BLACK;
            green += shown(x, y) == GREEN;
        }
    EXPECT_GT(black, 0);
    // A white or blended pixel would be in neither count: in a box of 10 by 13, one such pixel
    // gives 129 instead of 130.
    EXPECT_EQ(black + green, size.width * size.height) << "no background colour anywhere";
}

TEST(TextTool, TheBoxFollowsTheLinesAndStopsAtTheImageEdge) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {{"a line break at the end adds an empty line", "AB\n"},
                          {"a carriage return before the line feed is not drawn", "AB\r\nC"},
                          {"a text wider than the image is cut at its right edge", std::string(40, 'W')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new program for each case, so no text or box is carried over from the case before.
        Harness h;
        TextScene scene(h);
        type(h, c.text);
        const canvas::TextSize size = sizeOf(c.text);
        int lineHeight = 0, w = 0;
        // The extent of an empty string still gives the height of a line, a measure that does not
        // go through measureText.
        editorState.textFont->extent("", w, lineHeight);
        EXPECT_EQ(size.height, lineHeight * int(canvas::textLines(c.text).size()));
        // The 48s are the image's width and height: 40 letters W measure far more than that, and
        // the box ends at the edge.
        EXPECT_EQ(h.state().selectionRect,
                  (gdi::Rect{0, 0, std::min(size.width, 48), std::min(size.height, 48)}));
    }
}

TEST(TextTool, ClosingTheDialogCommitsWithOneUndoRecordAndReturnsToTheToolBefore) {
    Harness h;
    TextScene scene(h);
    const auto [box, text] = typeShown(h, "Hi");
    closeDialog(h);
    EXPECT_EQ(textDialog(), kit::NO_WINDOW);
    EXPECT_EQ(h.state().currentTool, ToolPencil);
    EXPECT_FALSE(h.state().selectionActive);
    EXPECT_EQ(documentUnder(box), text);
    EXPECT_EQ(h.state().undoList.count(), 1u);
    EXPECT_TRUE(h.state().modified);

    menuCommand(h, res::CMD_UNDO);
    // Here text.size() is the number of pixels in the box, not of letters: the whole box must be
    // green again.
    EXPECT_EQ(documentUnder(box), std::vector<gdi::ColorRef>(text.size(), GREEN));
}

TEST(TextTool, EscEndsTheToolAsClosingTheDialogDoes) {
    Harness h;
    TextScene scene(h);
    type(h, "Hi");
    // With no drag going on, the cancel message ends the tool. The undo record checked below shows
    // that the text is committed, not thrown away.
    postToCanvas(h, UM_CANCEL);
    EXPECT_EQ(textDialog(), kit::NO_WINDOW);
    EXPECT_EQ(h.state().currentTool, ToolPencil);
    EXPECT_EQ(h.state().undoList.count(), 1u);
}

TEST(TextTool, ChoosingAnotherToolKeepsItAndPutsTheTextIntoTheImage) {
    // Choosing the text tool while it is in use counts as a change as well: the old text is
    // committed, and a dialog is there for the next one.
    for (int next : {int(BRUSH), TEXT}) {
        SCOPED_TRACE(next);
        Harness h;
        TextScene scene(h);
        const auto [box, text] = typeShown(h, "Hi");
        chooseTool(h, next);
        EXPECT_EQ(h.state().currentTool, next == TEXT ? ToolText : ToolBrush);
        EXPECT_EQ(textDialog() != kit::NO_WINDOW, next == TEXT) << "the dialog goes with the tool";
        EXPECT_EQ(documentUnder(box), text);
        EXPECT_EQ(h.state().undoList.count(), 1u);
        EXPECT_FALSE(h.state().selectionActive);
    }
}

TEST(TextTool, AnEmptiedTextLeavesNoBoxAndCommitsNothing) {
    Harness h;
    TextScene scene(h);
    type(h, "Hi");
    // Emptying the edit box takes the box down again. The whole surface is compared below, so no
    // remains of the glyphs can hide outside the old rectangle.
    type(h, "");
    EXPECT_FALSE(h.state().selectionActive);
    EXPECT_EQ(h.state().selectionBitmap, nullptr);
    EXPECT_EQ(shownUnder({0, 0, 48, 48}), std::vector<gdi::ColorRef>(48 * 48, GREEN));
    closeDialog(h);
    EXPECT_TRUE(h.state().undoList.empty());
    EXPECT_FALSE(h.state().modified);
}

TEST(TextTool, ABoxMarkedWithoutTextCommitsNothing) {
    Harness h;
    TextScene scene(h);
    // Marking alone makes a box active, with no text in it. Closing must then leave neither an
    // undo record nor the modified flag.
    press(h, 5, 5);
    drag(h, 20, 20);
    release(h, 20, 20);
    EXPECT_TRUE(h.state().selectionActive);
    closeDialog(h);
    EXPECT_TRUE(h.state().undoList.empty());
    EXPECT_FALSE(h.state().modified);
}

TEST(TextTool, APressOutsideTheBoxCommitsItAndTheNextTextGoesToTheBoxMarked) {
    Harness h;
    TextScene scene(h);
    const auto [first, text] = typeShown(h, "A");
    // This one press does two things: it commits "A", as it falls outside that box, and starts
    // marking the next one. The text buffer has to be emptied too, or "A" would belong to both
    // boxes.
    press(h, 20, 30);
    drag(h, 40, 40);
    release(h, 40, 40);
    EXPECT_EQ(documentUnder(first), text);
    EXPECT_EQ(h.state().undoList.count(), 1u);
    EXPECT_TRUE(h.state().textBuffer.empty());
    type(h, "B");
    EXPECT_EQ(h.state().selectionRect.left, 20);
    EXPECT_EQ(h.state().selectionRect.top, 30);
}

TEST(TextTool, MovingTheBoxLeavesTheImageUnderItAlone) {
    for (int background : {SELECTION_OPAQUE, SELECTION_TRANSPARENT}) {
        SCOPED_TRACE(background);
        Harness h;
        TextScene scene(h);
        h.state().selectionBackground = background;
        const auto [box, text] = typeShown(h, "Hi");
        // A press inside the box switches to the moving tool for the length of the drag; the
        // release brings the text tool back.
        press(h, 1, 1);
        EXPECT_EQ(h.state().currentTool, ToolMoveSelection);
        drag(h, 5, 9);
        release(h, 11, 21);
        // The shift is release minus press: 11 - 1 = 10 across and 21 - 1 = 20 down. The point
        // passed at (5, 9) adds nothing.
        const gdi::Rect moved = box.offset(10, 20);
        EXPECT_EQ(h.state().currentTool, ToolText);
        EXPECT_EQ(h.state().selectionRect, moved);
        // The image is one even green, so the moved text looks the same in both backgrounds, and
        // anything left at the old place would show up here.
        EXPECT_EQ(documentUnder(box), std::vector<gdi::ColorRef>(text.size(), GREEN));
        EXPECT_EQ(shownUnder(moved), text);
        EXPECT_TRUE(h.state().undoList.empty()) << "a move records nothing";

        closeDialog(h);
        EXPECT_EQ(documentUnder(moved), text);
        // The moved box starts at column 10, so the first ten columns of the old one cannot be
        // covered by it. For a box 16 high that is 160 pixels that must still be green.
        EXPECT_EQ(documentUnder(box.intersect({0, 0, 10, 48})),
                  std::vector<gdi::ColorRef>(box.intersect({0, 0, 10, 48}).width() * box.height(), GREEN));
        EXPECT_EQ(h.state().undoList.count(), 1u);
        EXPECT_EQ(h.state().currentTool, ToolPencil) << "the drag did not change the tool to return to";
    }
}

TEST(TextTool, EscDuringAMovePutsTheBoxBack) {
    Harness h;
    TextScene scene(h);
    const auto [box, text] = typeShown(h, "Hi");
    press(h, 1, 1);
    drag(h, 20, 20);
    // No release has come, so the cancel ends just the drag: the text tool stays and nothing is
    // committed, unlike a cancel with no drag.
    postToCanvas(h, UM_CANCEL);
    EXPECT_EQ(h.state().currentTool, ToolText);
    EXPECT_EQ(h.state().selectionRect, box);
    EXPECT_EQ(shownUnder(box), text);
    // The drag shifted the box by 19 both ways, so this point lies 11 pixels in from the dragged
    // corner, where a leftover would show.
    EXPECT_EQ(shown(30, 30), GREEN);
    EXPECT_TRUE(h.state().undoList.empty());
}

TEST(TextTool, AChosenFontRendersTheTextAgainAndACancelledOneChangesNothing) {
    Harness h;
    TextScene scene(h);
    type(h, "Hi");
    const gdi::LogFont before = h.state().textLogFont;
    // Answers are queued before the click, because the font question is asked while the click is
    // handled. An empty answer stands for a cancelled one.
    h.modal().answerFont(std::nullopt);
    kit::clickButton(kit::childById(textDialog(), 1009));
    h.pump();
    EXPECT_EQ(h.state().textLogFont, before);

    gdi::LogFont big = before;
    big.height = 30;
    big.weight = 700;
    h.modal().answerFont(big);
    kit::clickButton(kit::childById(textDialog(), 1009));
    h.pump();
    EXPECT_EQ(h.state().textLogFont, big);
    // Nothing is typed again: the new font alone makes the box change size, and sizeOf now
    // measures with that font.
    EXPECT_EQ(h.state().selectionRect, (gdi::Rect{0, 0, sizeOf("Hi").width, sizeOf("Hi").height}));
    ASSERT_NE(kit::controlOf(textEdit())->font(), std::nullopt);
    EXPECT_EQ(*kit::controlOf(textEdit())->font(), big) << "the edit box shows the font";
    ASSERT_EQ(h.modal().asked.size(), 2u);
    // The second question opens with the font in force, which the cancelled first one left as it
    // was.
    EXPECT_EQ(h.modal().asked[1].font, before);
}

TEST(TextTool, TextPastTheBufferIsCutOnACharacterBoundary) {
    std::string text(2045, 'a');
    text += "жж";  // two bytes each: the second would end at byte 2049
    // The limit counts bytes: 2045 letters and one two-byte letter make exactly 2047, and the
    // second two-byte letter is dropped whole.
    EXPECT_EQ(canvas::cutText(text, 2047), std::string(2045, 'a') + "ж");
    EXPECT_EQ(canvas::cutText("abc", 2047), "abc");
    Harness h;
    TextScene scene(h);
    type(h, text);
    EXPECT_EQ(h.state().textBuffer.size(), 2047u);
}

TEST(TextTool, TheCanvasGoingClosesTheDialogWithoutCommitting) {
    Harness h;
    TextScene scene(h);
    type(h, "Hi");
    kit::sendMessage(h.frameWindow(), kit::WM_CLOSE);
    EXPECT_EQ(textDialog(), kit::NO_WINDOW);
    EXPECT_EQ(docPixel(0, 0), GREEN);
    EXPECT_TRUE(editorState.undoList.empty());
}

TEST(TextTool, TheFirstBoxStartsAtTheTopLeftOfTheViewAndAPictogramCutsIt) {
    {
        // The block ends this program before the next one starts, as both work on the same global
        // editorState.
        Harness h;
        TextScene scene(h);
        h.state().zoomIndex = 1;
        h.state().refreshZoom();
        auto* canvas = dynamic_cast<CanvasView*>(kit::fromHandle(h.canvasWindow()));
        // The scroll is set in canvas pixels while the box is placed in image pixels, so at this
        // zoom 100 becomes 23.
        canvas->scrollX = canvas->scrollY = 100;
        type(h, "i");
        EXPECT_EQ(h.state().selectionRect.left, 23);
        EXPECT_EQ(h.state().selectionRect.top, 23);
    }
    Harness h;
    openPictogram(h, 1, 1);
    chooseTool(h, TEXT);
    type(h, "WWWW");
    // The box is counted from the pictogram's own corner and cut to its 16 by 15 pixels.
    EXPECT_EQ(h.state().selectionRect, (gdi::Rect{0, 0, 16, std::min(sizeOf("W").height, 15)}));
    closeDialog(h);
    EXPECT_EQ(h.state().undoList.count(), 1u);
    // The undo record is in image coordinates: the pictogram's corner (16, 15) is added, so the
    // right edge is 16 + 16 = 32.
    EXPECT_EQ(h.state().undoList.last().rect, (gdi::Rect{16, 15, 32, 15 + std::min(sizeOf("W").height, 15)}))
        << "the pictogram's place in the image";
}

TEST(TextTool, UndoTakesTheTypedTextBackAndRedoBringsItAgain) {
    Harness h;
    TextScene scene(h);
    chooseTool(h, PENCIL);
    hover(h, 40, 40);
    // With a pencil record below the text, an undo that went one step too far would remove this
    // dot and be noticed.
    press(h, 40, 40);  // an edit before the text
    release(h, 40, 40);
    chooseTool(h, TEXT);
    const gdi::Rect all{0, 0, 48, 48};
    const std::vector<gdi::ColorRef> before = documentUnder(all);
    type(h, "Hi");
    const std::vector<gdi::ColorRef> typed = shownUnder(all);
    // The text is still uncommitted here. It has to become a record before it is undone, or the
    // redo below would have nothing to bring back.
    menuCommand(h, res::CMD_UNDO);
    EXPECT_FALSE(h.state().selectionActive);
    EXPECT_EQ(documentUnder(all), before) << "only the text is taken back";
    EXPECT_EQ(shownUnder(all), before);
    menuCommand(h, res::CMD_REDO);
    EXPECT_EQ(documentUnder(all), typed);

    menuCommand(h, res::CMD_UNDO);
    // This second text is never committed: a commit would put "Ho" into the image, where the last
    // check expects the first text alone.
    type(h, "Ho");
    menuCommand(h, res::CMD_REDO);
    EXPECT_FALSE(h.state().selectionActive) << "the box goes off the image";
    EXPECT_EQ(shownUnder(all), typed) << "the first text redone, the second not drawn";
    EXPECT_EQ(documentUnder(all), typed);
}
