// Copy, Cut and Paste in the running program, on Qt's clipboard within this
// process: what a copy offers, pictures coming back with every index, paste
// placement and enlargement with its questions, refusals, Cut of marked and
// floating selections, and one Undo for a paste.

#include <gtest/gtest.h>

#include <algorithm>

#include "canvas/canvas_view.h"
#include "canvas/tool_values.h"
#include "image/bmp_file.h"
#include "platform/kit/core/clipboard.h"
#include "resources/strings.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/document_fixtures.h"

using namespace canvasfix;

namespace {

// Runs the clipboard commands in a whole editor and checks three things against each other: the
// bytes on the clipboard, the floating selection on the edit surface, and the document. The
// helpers put a picture on the clipboard or read one back, while the canvas fixtures supply the
// mouse and the tools. A paste shows on the edit surface first and reaches the document when it is
// put down, so many tests look at both. The constants here are palette indices for chooseTool.
constexpr int SELECT_RECT = 18, SELECT_FREE = 19, TEXT = 20;

CanvasView& canvasOf(Harness& h) { return *dynamic_cast<CanvasView*>(kit::fromHandle(h.canvasWindow())); }

// Makes picture the document and the edit surface, as opening it would.
void useImage(Harness& h, const gdi::Bitmap& picture) {
    EditorState& s = h.state();
    // The document gets a clone, so the caller's picture stays unchanged and can serve as the
    // expected result.
    editImage.replaceBitmap(picture.clone());
    s.imageWidth = picture.width();
    s.imageHeight = picture.height();
    s.bitsPerPixel = picture.bitsPerPixel();
    // The device context refers to the old edit bitmap by plain pointer, and the next assignment
    // gives that bitmap up. It is deselected first and the new one selected afterwards.
    s.editDC.selectBitmap(nullptr);
    s.editBitmap = editImage.copyRect(0, 0, s.imageWidth, s.imageHeight);
    s.editDC.selectBitmap(s.editBitmap.get());
    // Comes last, once the new bitmaps and their depth are in place, so that the state follows the
    // new colour table.
    s.refreshColorTable();
}

// A picture whose table repeats a colour (the first and the last entry), with
// every index used, so that only kept values bring it back.
gdi::BitmapPtr repeatingTable(int bits, int w, int h) {
    const int n = 1 << bits;
    std::vector<gdi::RgbQuad> table;
    for (int i = 0; i < n; ++i) table.push_back(gdi::toQuad(gdi::rgb(i * 13, 200 - i * 9, i * 5)));
    // A lookup by colour cannot tell these two entries apart, so a copy that went through colours
    // would lose one of the indices. At one bit both entries are the same colour and the index
    // alone distinguishes the pixels.
    table[std::size_t(n - 1)] = table[0];
    gdi::BitmapPtr p = gdi::Bitmap::create(w, h, bits, table);
    // The index rises by one along a row and by three from row to row, modulo the table size: with
    // 16 entries, pixel (5, 4) gets 17 % 16 = 1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p->setValue(x, y, std::uint32_t((x + 3 * y) % n));
    return p;
}

gdi::BitmapPtr solid(int w, int h, gdi::ColorRef c) {
    gdi::BitmapPtr p = gdi::Bitmap::create(w, h, 24);
    gdi::DC(p.get()).fillRect({0, 0, w, h}, gdi::Brush::solid(c));
    return p;
}

// Puts contents on the clipboard as another program would. The session object lives no longer than
// this function, so it is gone before the editor's own command asks for the clipboard.
void offer(kit::ClipboardContents c) {
    kit::ClipboardSession board(1);
    ASSERT_TRUE(board.opened());
    board->setContents(std::move(c));
}

// Gives an empty optional where the format is not offered, so callers test the result before they
// decode it.
std::optional<std::vector<std::uint8_t>> offered(std::string_view mime) {
    kit::ClipboardSession board(1);
    return board->data(mime);
}

void paste(Harness& h) {
    h.command(res::CMD_PASTE);
    h.pump();
}

// Both corners belong to the selection: (2, 3) to (9, 7) marks 8 by 5 pixels.
void selectRect(Harness& h, int x0, int y0, int x1, int y1) {
    chooseTool(h, SELECT_RECT);
    press(h, x0, y0);
    drag(h, x1, y1);
    release(h, x1, y1);
}

const gdi::ColorRef RED = gdi::rgb(255, 0, 0);

}  // namespace

TEST(Clipboard, ACopyOffersTheSelectionAsOurBmpAtTheImageDepthAndAsPng) {
    Harness h;
    const gdi::BitmapPtr picture = repeatingTable(4, 20, 12);
    useImage(h, *picture);
    selectRect(h, 2, 3, 9, 7);
    h.command(res::CMD_COPY);
    h.pump();
    const auto bmp = offered(kit::MIME_BMP);
    ASSERT_TRUE(bmp);
    const gdi::BitmapPtr got = decodeBmp(*bmp);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->bitsPerPixel(), 4);
    EXPECT_EQ(got->colorTable(), picture->colorTable());
    ASSERT_EQ(got->width(), 8);
    ASSERT_EQ(got->height(), 5);
    // The copy starts at the selection's corner, so its pixel (0, 0) is the picture's (2, 3), with
    // index 2 + 3 * 3 = 11.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(got->getValue(x, y), picture->getValue(x + 2, y + 3));
    const std::vector<std::string> formats = kit::clipboard().formats();
    EXPECT_NE(std::find(formats.begin(), formats.end(), "image/png"), formats.end());
}

TEST(Clipboard, OneAndFourBitCopiesPasteBackWithTheirIndices) {
    for (int bits : {1, 4}) {
        SCOPED_TRACE(bits);
        Harness h;
        const gdi::BitmapPtr picture = repeatingTable(bits, 16, 16);
        useImage(h, *picture);
        h.command(res::CMD_SELECT_ALL);
        h.pump();
        h.command(res::CMD_COPY);
        h.pump();
        // Drops the marked selection, so that the one examined below can come from the paste
        // alone.
        h.command(res::CMD_DESELECT);
        h.pump();
        paste(h);
        const EditorState& s = h.state();
        ASSERT_TRUE(s.selectionActive);
        EXPECT_TRUE(s.selectionFloating);
        ASSERT_NE(s.selectionBitmap, nullptr);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(s.selectionBitmap->getValue(x, y), picture->getValue(x, y)) << x << "," << y;
    }
}

TEST(Clipboard, AnotherProgramsPictureTakesTheNearestColoursOfTheTable) {
    Harness h;
    gdi::BitmapPtr picture = solid(3, 2, gdi::rgb(250, 10, 5));
    // With a null picture and just the file bytes on offer, the paste has to decode the BMP and
    // then fit its 24-bit colours to the 4-bit table.
    offer({nullptr, {{"image/bmp", encodeBmp(*picture)}}});
    paste(h);
    ASSERT_NE(h.state().selectionBitmap, nullptr);
    EXPECT_EQ(h.state().selectionBitmap->bitsPerPixel(), 4);
    EXPECT_EQ(h.state().selectionBitmap->getPixel(2, 1), RED);
}

TEST(Clipboard, APasteFloatsAtTheTopLeftOfTheViewAndIsShiftedToFit) {
    struct Case {
        const char* name;
        int zoom, scrollX, scrollY;
        gdi::Point at;
    };
    // The top-left visible pixel is (scroll - 6) / 4, rounded down and not below 0: a scroll of
    // 100 gives 94 / 4 = 23. In the last case the view starts at pixel (44, 40), where a picture
    // 10 wide would reach past 48, so both coordinates come back to 48 - 10 = 38.
    const Case cases[] = {
        {"scrolled to (100, 100) at magnification 4", 1, 100, 100, {23, 23}},
        {"the view at its origin", 1, 0, 0, {0, 0}},
        {"near the right and bottom edges", 1, 6 + 44 * 4, 6 + 40 * 4, {38, 38}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.state().zoomIndex = c.zoom;
        h.state().refreshZoom();
        // The offsets are written straight into the view, so the cases do not depend on the range
        // of the scroll bars.
        canvasOf(h).scrollX = c.scrollX;
        canvasOf(h).scrollY = c.scrollY;
        offer({solid(10, 10, RED), {}});
        paste(h);
        const EditorState& s = h.state();
        EXPECT_EQ(s.selectionRect, (gdi::Rect{c.at.x, c.at.y, c.at.x + 10, c.at.y + 10}));
        EXPECT_EQ(s.currentTool, ToolSelectRect);
        EXPECT_TRUE(s.liftPending);
        EXPECT_EQ(s.editBitmap->getPixel(c.at.x, c.at.y), RED) << "shown floating";
        EXPECT_NE(docPixel(c.at.x, c.at.y), RED) << "not yet in the document";
    }
}

TEST(Clipboard, ALargerPictureEnlargesTheImageWhenAnsweredOk) {
    Harness h;
    // The corner pixel is marked in the document and on the edit surface alike, because the two
    // must agree before the enlargement.
    gdi::DC(editImage.bitmap()).setPixel(47, 47, RED);
    gdi::DC(h.state().editBitmap.get()).setPixel(47, 47, RED);
    // A record from before the paste shows that enlarging the image keeps the history: 1 + 2 = 3
    // records at the end.
    h.state().undoList.pushEmpty();
    // The answer has to be waiting before the paste, since the question comes up while the command
    // runs.
    h.modal().answerButton(kit::IDOK);
    offer({solid(64, 20, gdi::rgb(0, 0, 255)), {}});
    paste(h);
    const EditorState& s = h.state();
    ASSERT_EQ(h.modal().asked.size(), 1u);
    EXPECT_EQ(h.modal().asked[0].box.text, res::loadString(res::IDS_PASTE_LARGER_ASK));
    EXPECT_EQ(h.modal().asked[0].box.flags, kit::MB_OKCANCEL | kit::MB_ICONWARNING);
    // Each side takes the larger of the two sizes: max(48, 64) = 64 across and max(48, 20) = 48
    // down.
    EXPECT_EQ(s.imageWidth, 64);
    EXPECT_EQ(s.imageHeight, 48);
    EXPECT_EQ(editImage.bitmap()->width(), 64);
    EXPECT_EQ(s.editBitmap->width(), 64);
    EXPECT_EQ(docPixel(47, 47), RED) << "the old pixels stay at the top left";
    EXPECT_EQ(s.selectionRect, (gdi::Rect{0, 0, 64, 20}));
    ASSERT_EQ(s.undoList.count(), 3u) << "the record before, the enlargement and the paste";
    EXPECT_TRUE(s.redoList.empty());
}

TEST(Clipboard, ALargerPictureDeclinedOrInLibraryModeOrPastTheLimitChangesNothing) {
    // Starts from a valid one-pixel file and changes just its width field, four little-endian
    // bytes from offset 18: 0x70 + 0x11 * 256 + 0x01 * 65536 = 70000. The pixel data no longer
    // match, yet the message expected is the one about size, not the one about unreadable bytes.
    std::vector<std::uint8_t> huge = encodeBmp(*gdi::Bitmap::create(1, 1, 24));
    huge[18] = 0x70;  // 70000 pixels wide: past the image limit
    huge[19] = 0x11;
    huge[20] = 0x01;
    struct Case {
        const char* name;
        bool library;
        kit::ClipboardContents offer;
        int answer;
        int message;
    };
    // The library picture is one pixel wider than the 16 by 15 pictogram. Its answer is OK, as in
    // the two cases after it, so that the unchanged image comes from the refusal and not from a
    // Cancel.
    Case cases[] = {
        {"declined", false, {solid(64, 20, RED), {}}, kit::IDCANCEL, res::IDS_PASTE_LARGER_ASK},
        {"library mode", true, {solid(17, 15, RED), {}}, kit::IDOK, res::IDS_PASTE_LARGER_LIBRARY},
        {"past the image limit", false, {nullptr, {{"image/bmp", huge}}}, kit::IDOK, res::IDS_PASTE_TOO_LARGE},
        {"broken bytes", false, {nullptr, {{"image/png", {'n', 'o'}}}}, kit::IDOK, res::IDS_PASTE_UNREADABLE},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        if (c.library) openPictogram(h, 0, 0);
        // Taken after the switch to library mode, so that the switch does not count as a change
        // made by the paste.
        const docfix::ImageLook before = docfix::imageLook();
        h.modal().answerButton(c.answer);
        offer(std::move(c.offer));
        paste(h);
        ASSERT_EQ(h.modal().asked.size(), 1u);
        EXPECT_EQ(h.modal().asked[0].box.text, res::loadString(c.message));
        EXPECT_EQ(docfix::imageLook(), before);
        EXPECT_FALSE(h.state().selectionActive);
        EXPECT_TRUE(h.state().undoList.empty());
    }
}

TEST(Clipboard, UndoAfterPasteTakesThePictureAwayInOneStep) {
    Harness h;
    const docfix::ImageLook before = docfix::imageLook();
    offer({solid(10, 10, RED), {}});
    paste(h);
    // A move without a press before it must not carry the picture along: it is still put down at
    // (0, 0).
    drag(h, 3, 3);
    chooseTool(h, PENCIL);  // puts the paste down
    EXPECT_EQ(docPixel(0, 0), RED);
    h.command(res::CMD_UNDO);
    h.pump();
    EXPECT_EQ(docfix::imageLook(), before);
    EXPECT_TRUE(h.state().undoList.empty());
}

TEST(Clipboard, CutOfAFreeFormSelectionFillsOnlyItsInsideAndOffersItsBounds) {
    Harness h;
    h.state().rightColor = RED;
    chooseTool(h, SELECT_FREE);
    // The outline is a right triangle with corners (10, 10), (30, 10) and (10, 30), its long side
    // along x + y = 40. Point (12, 12) sums to 24 and lies inside; (29, 29) sums to 58 and lies
    // outside, though within the bounds. The bounds include both ends, 10 to 30, which makes 21
    // pixels.
    press(h, 10, 10);
    drag(h, 30, 10);
    drag(h, 10, 30);
    release(h, 10, 30);
    ASSERT_TRUE(h.state().selectionActive);
    h.command(res::CMD_CUT);
    h.pump();
    EXPECT_FALSE(h.state().selectionActive);
    EXPECT_EQ(docPixel(12, 12), RED) << "inside";
    EXPECT_NE(docPixel(29, 29), RED) << "inside the bounds, outside the outline";
    const auto bmp = offered(kit::MIME_BMP);
    ASSERT_TRUE(bmp);
    const gdi::BitmapPtr got = decodeBmp(*bmp);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->width(), 21);
    EXPECT_EQ(got->height(), 21);
    h.command(res::CMD_UNDO);
    h.pump();
    EXPECT_NE(docPixel(12, 12), RED) << "one Undo brings the cut-out back";
}

TEST(Clipboard, CopyAndCutOfAFloatingSelectionTakeThePixelsShown) {
    Harness h;
    offer({solid(4, 4, RED), {}});
    paste(h);
    h.command(res::CMD_COPY);
    h.pump();
    const auto bmp = offered(kit::MIME_BMP);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(decodeBmp(*bmp)->getPixel(3, 3), RED);

    // The pasted picture covers (0, 0) to (3, 3), so the press takes hold of it and the pointer's
    // way of 10 pixels moves it to (10, 10).
    press(h, 1, 1);
    drag(h, 11, 11);
    release(h, 11, 11);
    ASSERT_EQ(h.state().selectionRect, (gdi::Rect{10, 10, 14, 14}));
    h.command(res::CMD_CUT);
    h.pump();
    EXPECT_FALSE(h.state().selectionActive);
    EXPECT_NE(h.state().editBitmap->getPixel(10, 10), RED) << "the floating pixels go";
    // The document is checked as well, since a cut that first put the selection down would leave
    // red there.
    EXPECT_NE(docPixel(10, 10), RED);
    EXPECT_EQ(decodeBmp(*offered(kit::MIME_BMP))->getPixel(0, 0), RED);
}

TEST(Clipboard, PasteWhileTypingCommitsTheTextAndLeavesThePictureClear) {
    Harness h;
    chooseTool(h, TEXT);
    h.state().textBuffer = "Hi";
    h.post(h.canvasWindow(), UM_TEXT_STYLE_CHANGED);
    h.pump();
    ASSERT_TRUE(h.state().selectionActive);
    // Kept now because the paste replaces selectionRect with its own, and the last check needs the
    // place of the text.
    const gdi::Rect box = h.state().selectionRect;
    offer({solid(10, 10, RED), {}});
    paste(h);
    EXPECT_EQ(h.state().currentTool, ToolSelectRect);
    EXPECT_EQ(h.state().selectionRect, (gdi::Rect{0, 0, 10, 10}));
    // Covers the whole pasted area, so a text box drawn again over the picture would show up.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(h.state().editBitmap->getPixel(x, y), RED) << x << "," << y;
    EXPECT_EQ(h.state().undoList.count(), 2u) << "the text's commit and the paste";
    EXPECT_NE(docPixel(box.left, box.top), gdi::WHITE) << "the text went into the image";
}

TEST(Clipboard, CommandsWaitWhileASelectionIsDragged) {
    Harness h;
    offer({solid(4, 4, RED), {}});
    paste(h);
    press(h, 1, 1);
    drag(h, 9, 9);
    // Posted straight to the canvas in the middle of the drag; if either took effect, the move
    // would end and the tool would no longer be ToolMoveSelection.
    for (int command : {res::CMD_CUT, res::CMD_PASTE}) h.post(h.canvasWindow(), std::uint32_t(command));
    h.pump();
    EXPECT_EQ(h.state().currentTool, ToolMoveSelection);
    release(h, 9, 9);
    EXPECT_TRUE(h.state().selectionActive);
    // The drag from (1, 1) to (9, 9) still counts in full: the 4 by 4 picture moves by 8 in both
    // directions.
    EXPECT_EQ(h.state().selectionRect, (gdi::Rect{8, 8, 12, 12}));
    EXPECT_EQ(h.state().editBitmap->getPixel(8, 8), RED);
    EXPECT_NE(h.state().editBitmap->getPixel(0, 0), RED);
}
