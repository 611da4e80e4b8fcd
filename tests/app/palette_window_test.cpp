// Scenarios of the palette window and the standard palette: picking any
// entry for either button and drawing with it, editing and swapping
// entries, importing and exporting palette files, each change one step that
// Undo and Redo take back and bring again byte for byte, in library mode
// and across a save too.

#include <gtest/gtest.h>

#include <fstream>

#include "app/palette_window.h"
#include "image/bmp_file.h"
#include "image/palette_file.h"
#include "image/standard_colors.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/document_fixtures.h"
#include "tests/app/harness.h"

namespace {

using canvasfix::chooseTool;
using canvasfix::PENCIL;

// Drives a whole editor through posted messages and menu commands, then compares the document's
// stored bytes before and after each palette change. distinctImage loads an image with known
// indices and colours. openPalette and the cell helpers act on the window as a user would, pumping
// the queue so that each message is handled before the next check. expectOneStepExact closes most
// scenarios that change the document. Dialog answers must be given before the click or command
// that raises the dialog, since the dialog is asked while that command is handled.
constexpr int KEY_F8 = kit::VK_F1 + 7;

// Entry i's colour: red i, so that every entry differs.
gdi::ColorRef distinct(int i) { return gdi::rgb(i, (i * 7) & 0xFF, 255 - i); }

// Every stored byte of the document and its table.
struct Bytes {
    // Both members are copies, so a value taken before a change still holds the old bytes after
    // the bitmap is edited or replaced.
    std::vector<std::uint8_t> pixels;
    std::vector<gdi::RgbQuad> table;
    friend bool operator==(const Bytes&, const Bytes&) = default;
};
// Reads the whole document, not the bitmap being edited, which in library mode is a single
// pictogram. A document must be loaded, because the bitmap pointer is used unchecked.
Bytes documentBytes() {
    const gdi::Bitmap& b = *editImage.bitmap();
    return {std::vector<std::uint8_t>(b.bits(), b.bits() + b.imageBytes()), b.colorTable()};
}

// A 48 by 48 image of this depth whose table has distinct colours, pixel
// (x, y) holding index (x + y) mod entries, loaded as a new image is.
void distinctImage(Harness& h, int depth) {
    // The black image goes through the normal loading path first; the table and indices are then
    // written straight into its bitmap. Those writes are no undo step, so the undo list does not
    // hold them when a test makes its first change.
    canvasfix::newImage(h, depth, [](const gdi::Bitmap&, int, int) { return gdi::BLACK; });
    gdi::Bitmap& doc = *editImage.bitmap();
    std::vector<gdi::RgbQuad> table;
    // The table gets exactly 2, 16 or 256 entries for depths 1, 4 and 8. Red equals the index, so
    // even 256 entries never repeat a colour, and a wrong index always shows as a wrong colour.
    for (int i = 0; i < (1 << depth); ++i) table.push_back(gdi::toQuad(distinct(i)));
    doc.setColorTable(table);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) doc.setValue(x, y, std::uint32_t((x + y) % (1 << depth)));
    // Direct writes tell no window that anything changed. This message makes the editor take up
    // the new table and pixels, and the pump below lets it finish before the test goes on.
    h.post(h.frame().clientPane().splitter().hwnd(), UM_IMAGE_SIZE_CHANGED);
    h.pump();
}

// Opens the window by its command and returns the frame's own object. The reference is good only
// while the harness lives, and the pointer is used unchecked, so the command must have opened the
// window.
PaletteWindow& openPalette(Harness& h) {
    h.command(res::CMD_PALETTE_WINDOW);
    h.pump();
    return *h.frame().paletteWindow();
}

// The middle of the cell, in the grid's client coordinates, packed as mouse messages carry it: x
// in the low half and y in the high half. The middle keeps the point clear of the borders with the
// neighbouring cells.
kit::LParam cellPoint(int entry) {
    const gdi::Rect r = PaletteGrid::cellRect(entry);
    return kit::makeLong((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Posts to the grid itself, not to its parent window, because cellPoint is relative to the grid.
// The flags are the buttons and keys held down at that moment, as in a real mouse message.
void onCell(Harness& h, const PaletteWindow& w, std::uint32_t message, std::uint32_t flags, int entry) {
    h.post(w.grid().hwnd(), message, flags, cellPoint(entry));
    h.pump();
}
// The release carries no button flag: by then the button is up, and the flags describe the state
// after the event.
void clickCell(Harness& h, const PaletteWindow& w, int entry, bool right) {
    onCell(h, w, right ? kit::WM_RBUTTONDOWN : kit::WM_LBUTTONDOWN, right ? kit::MK_RBUTTON : kit::MK_LBUTTON, entry);
    onCell(h, w, right ? kit::WM_RBUTTONUP : kit::WM_LBUTTONUP, 0, entry);
}
// The modifier is sent with the move and the release but not with the press, like a user who
// presses Ctrl after the drag has begun. The grid must therefore read Ctrl during or at the end of
// the drag.
void dragCell(Harness& h, const PaletteWindow& w, int from, int to, std::uint32_t modifiers) {
    onCell(h, w, kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, from);
    onCell(h, w, kit::WM_MOUSEMOVE, kit::MK_LBUTTON | modifiers, to);
    onCell(h, w, kit::WM_LBUTTONUP, modifiers, to);
}

void undoRedo(Harness& h, int command) {
    h.command(command);
    h.pump();
}

// Undo gives back before, Redo after, each byte for byte.
void expectOneStepExact(Harness& h, const Bytes& before, const Bytes& after) {
    undoRedo(h, res::CMD_UNDO);
    EXPECT_EQ(documentBytes(), before);
    EXPECT_TRUE(h.state().undoList.empty());
    undoRedo(h, res::CMD_REDO);
    EXPECT_EQ(documentBytes(), after);
    EXPECT_EQ(h.state().undoList.count(), 1u);
}

TEST(PaletteWindow, F8OpensItWithEveryEntryOfTheDepth) {
    for (int depth : {1, 4, 8}) {
        SCOPED_TRACE(depth);
        Harness h;
        distinctImage(h, depth);
        h.key(KEY_F8);
        h.pump();
        ASSERT_NE(h.frame().paletteWindow(), nullptr);
        const PaletteWindow& w = *h.frame().paletteWindow();
        ASSERT_TRUE(kit::isWindow(w.hwnd()));
        EXPECT_EQ(kit::windowText(w.hwnd()), "Палитра");
        ASSERT_EQ(w.grid().entries().colors.size(), std::size_t(1) << depth);
        // The last entry is the one a grid that stops early would miss: index 1, 15 or 255.
        EXPECT_EQ(w.grid().entries().colors.back(), distinct((1 << depth) - 1));
        // Pixel (x, y) holds index x + y: 95 indices at most.
        EXPECT_EQ(kit::windowText(kit::childById(w.hwnd(), PaletteWindow::ID_STATUS)),
                  "Используется цветов: " + std::to_string(std::min(1 << depth, 95)) + " из " +
                      std::to_string(1 << depth));
        // The grid fits in the window at every depth.
        EXPECT_TRUE(kit::clientRect(w.hwnd()).contains({PaletteGrid::SIDE, PaletteGrid::SIDE}));
    }
}

TEST(PaletteWindow, PicksEntriesPastSixteenForBothButtonsAndDrawsWithThem) {
    Harness h;
    distinctImage(h, 8);
    // The editor's side palette is checked as well as this window, so the picked colour must reach
    // the shared state and not just the grid.
    const PaletteWindow& w = openPalette(h);
    clickCell(h, w, 200, false);
    clickCell(h, w, 150, true);
    EXPECT_EQ(h.state().leftColor, distinct(200));
    EXPECT_EQ(h.state().rightColor, distinct(150));
    EXPECT_EQ(h.frame().clientPane().sidePanel().colorPalette().indicator().left(), distinct(200));
    // The colour alone would not prove which cell was picked, so the grid's marked indices are
    // checked too.
    EXPECT_EQ(w.grid().entries().left, 200);
    EXPECT_EQ(w.grid().entries().right, 150);
    chooseTool(h, PENCIL);
    canvasfix::press(h, 1, 1);
    canvasfix::release(h, 1, 1);
    canvasfix::mouse(h, kit::WM_RBUTTONDOWN, kit::MK_RBUTTON, 3, 1);
    canvasfix::mouse(h, kit::WM_RBUTTONUP, 0, 3, 1);
    // Pixel (1, 1) held index 2 and pixel (3, 1) held index 4. The pencil must write the picked
    // entries' own indices, not one of the first sixteen.
    EXPECT_EQ(editImage.bitmap()->getValue(1, 1), 200u);
    EXPECT_EQ(editImage.bitmap()->getValue(3, 1), 150u);
    onCell(h, w, kit::WM_MOUSEMOVE, 0, 37);
    // Entry 37 has red 37 = 25 hex, green 37 * 7 = 259, which masks to 3, and blue 255 - 37 = 218
    // = DA hex. The tip writes them in the order red, green, blue.
    EXPECT_EQ(kit::toolTip(w.grid().hwnd()), "Индекс 37: #2503DA");
}

TEST(PaletteWindow, EditingAnEntryRecoloursItsPixelsAsOneStep) {
    Harness h;
    distinctImage(h, 8);
    const PaletteWindow& w = openPalette(h);
    const Bytes before = documentBytes();
    // The value holds blue in the high byte and red in the low one: red 3F, green 75, blue 05.
    h.modal().answerColor(0x0005753F);
    // A double click: its first click picks the entry for the left button,
    // which then draws with the entry's new colour.
    clickCell(h, w, 3, false);
    // A double click arrives as press, release, double-click message, release: the double-click
    // message takes the place of the second press. The clickCell call above supplies the first
    // pair.
    onCell(h, w, kit::WM_LBUTTONDBLCLK, kit::MK_LBUTTON, 3);
    onCell(h, w, kit::WM_LBUTTONUP, 0, 3);
    EXPECT_EQ(h.state().leftColor, 0x0005753Fu);
    EXPECT_EQ(w.grid().entries().left, 3);
    // Just the left button follows the edited entry; the right one keeps the colour it had.
    EXPECT_EQ(h.state().rightColor, gdi::BLACK);
    const auto asked = docfix::ofKind(h.modal(), kit::ModalQuestion::Kind::ChooseColor);
    ASSERT_EQ(asked.size(), 1u);
    // The dialog must start from the entry's present colour, not from the last one chosen.
    EXPECT_EQ(asked[0].color, distinct(3));
    const Bytes after = documentBytes();
    // Editing touches one table entry and no index, so every pixel that holds index 3 changes
    // colour without being rewritten.
    EXPECT_EQ(after.pixels, before.pixels);
    EXPECT_EQ(gdi::toColorRef(after.table[3]), 0x0005753Fu);
    // Pixel (3, 0) holds index 3: the canvas and the cell of entry 3 show it.
    EXPECT_EQ(h.state().editBitmap->getPixel(3, 0), 0x0005753Fu);
    EXPECT_EQ(h.frame().clientPane().sidePanel().colorPalette().cell(3)->color(), 0x0005753Fu);
    // Reads the pixel from the canvas window's painted surface, so a change that reached the
    // bitmap but was never repainted would fail here.
    const kit::LParam shown = canvasfix::at(h, 3, 0);
    EXPECT_EQ(h.surface(h.canvasWindow())->getPixel(kit::xOf(shown), kit::yOf(shown)), 0x0005753Fu);
    EXPECT_TRUE(h.state().modified);
    expectOneStepExact(h, before, after);
    // A cancelled dialog changes nothing.
    onCell(h, w, kit::WM_LBUTTONDBLCLK, kit::MK_LBUTTON, 4);
    // The comparison is with the edited state because expectOneStepExact ended on a Redo. No
    // colour was answered for this second dialog, so it counts as cancelled.
    EXPECT_EQ(documentBytes(), after);
}

// Without Ctrl the pixels follow their colours (the look stays), with it
// they keep their indices (the look changes).
TEST(PaletteWindow, DraggingAnEntryOntoAnotherSwapsThem) {
    for (const bool ctrl : {false, true}) {
        SCOPED_TRACE(ctrl);
        Harness h;
        distinctImage(h, 8);
        const PaletteWindow& w = openPalette(h);
        const Bytes before = documentBytes();
        // Taken before the drag, so that the look can be compared apart from the stored bytes: a
        // swap without Ctrl changes the bytes but not what is seen.
        const std::uint64_t look = docfix::imageLook().pixels;
        dragCell(h, w, 1, 2, ctrl ? std::uint32_t(kit::MK_CONTROL) : 0u);
        const Bytes after = documentBytes();
        // The two table entries change places with or without Ctrl; only the treatment of the
        // pixels differs.
        EXPECT_EQ(gdi::toColorRef(after.table[1]), distinct(2));
        EXPECT_EQ(gdi::toColorRef(after.table[2]), distinct(1));
        // Pixel (1, 0) held index 1. Without Ctrl it moves to index 2, where its colour now is;
        // with Ctrl it stays at 1 and takes the colour that was entry 2's.
        EXPECT_EQ(editImage.bitmap()->getValue(1, 0), ctrl ? 1u : 2u);
        EXPECT_EQ(docfix::imageLook().pixels == look, !ctrl);
        expectOneStepExact(h, before, after);
    }
}

struct ImportCase {
    const char* file;
    std::string_view text;  // empty: a colour table written by the program
};

// Each format, both ways: "Заменить таблицу" keeps the indices, "Привести
// к палитре" takes each pixel to its nearest colour.
TEST(PaletteWindow, ImportsEachFormatBothWays) {
    fixtures::ScratchDir dir;
    // The order black, white, gray is not sorted by brightness, so an import that reorders the
    // colours would be noticed.
    const std::vector<gdi::RgbQuad> gray = {{0, 0, 0, 0}, {255, 255, 255, 0}, {128, 128, 128, 0}};
    const ImportCase cases[] = {
        {"p.gpl", "GIMP Palette\nName: p\n#\n  0   0   0\tblack\n255 255 255\twhite\n128 128 128\tgray\n"},
        {"p.pal", "JASC-PAL\r\n0100\r\n3\r\n0 0 0\r\n255 255 255\r\n128 128 128\r\n"},
        {"p.act", ""},
    };
    for (const ImportCase& c : cases) {
        for (const bool remap : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (remap ? " remap" : " replace"));
            const std::string path = dir.file(c.file);
            if (c.text.empty()) ASSERT_TRUE(writePaletteFile(path, gray));
            else std::ofstream(path, std::ios::binary) << c.text;
            Harness h;
            distinctImage(h, 4);
            const Bytes before = documentBytes();
            h.modal().answerPath(path);
            // The import asks for the path first and then which way to apply it: Yes replaces the
            // table, No maps the pixels.
            h.modal().answerButton(remap ? kit::IDNO : kit::IDYES);
            kit::clickButton(kit::childById(openPalette(h).hwnd(), PaletteWindow::ID_IMPORT));
            h.pump();
            const Bytes after = documentBytes();
            // The file has 3 colours but a 4-bit image keeps its full table of 16, so entries 3 to
            // 15 have to be filled.
            ASSERT_EQ(after.table.size(), 16u);
            EXPECT_EQ(std::vector<gdi::RgbQuad>(after.table.begin(), after.table.begin() + 3), gray);
            EXPECT_EQ(after.table[3], gdi::RgbQuad{});  // padded with black
            if (remap) {
                for (int x = 0; x < 16; ++x) {
                    const gdi::ColorRef was = distinct(x);
                    // In row 0 pixel x held index x, so its old colour was distinct(x). The
                    // expected index is searched in the whole new table, padding included, as that
                    // is the table the image now has.
                    ASSERT_EQ(editImage.bitmap()->getValue(x, 0), std::uint32_t(gdi::nearestIndex(after.table, was)));
                }
            } else {
                EXPECT_EQ(after.pixels, before.pixels);
            }
            const auto boxes = docfix::ofKind(h.modal(), kit::ModalQuestion::Kind::MessageBox);
            // Three colours fit into 16 places, so the question is the only box and no message
            // about cut colours follows.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].box.captions[kit::IDYES], "Заменить таблицу");
            EXPECT_EQ(boxes[0].box.captions[kit::IDNO], "Привести к палитре");
            expectOneStepExact(h, before, after);
        }
    }
}

TEST(PaletteWindow, ALongerTableIsCutWithAMessage) {
    fixtures::ScratchDir dir;
    const std::string path = dir.file("long.gpl");
    ASSERT_TRUE(writePaletteFile(path, defaultColorTable(8)));
    Harness h;
    distinctImage(h, 4);
    h.modal().answerPath(path);
    h.modal().answerButton(kit::IDYES);
    kit::clickButton(kit::childById(openPalette(h).hwnd(), PaletteWindow::ID_IMPORT));
    h.pump();
    // The file holds the 256-colour default table, and its first 16 entries must equal the
    // 16-colour default table for this to hold. The cut keeps the beginning and drops the last 256
    // - 16 = 240.
    EXPECT_EQ(editImage.bitmap()->colorTable(), defaultColorTable(4));
    const std::vector<std::string> texts = docfix::boxTexts(h.modal());
    // The first box is the question which way to import; the message about the cut comes second.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "В палитре 256 цветов, а в таблице изображения 16 мест: последние 240 цветов не вошли.");
}

TEST(PaletteWindow, BadPaletteFilesNameTheLineAndChangeNothing) {
    struct Case {
        const char* file;
        std::string_view text;
        const char* message;
    };
    const Case cases[] = {
        {"bin.gpl", std::string_view("GIMP Palette\n\x01\x00\x02", 16),
         "Строка 2: это не текст. Файл не является палитрой."},
        {"head.gpl", "GIMP\n0 0 0\n",
         "Строка 1: неизвестный заголовок. Палитра начинается строкой «GIMP Palette» или строками «JASC-PAL» и «0100»."},
        {"value.pal", "JASC-PAL\n0100\n2\n0 0 0\n0 0 256\n", "Строка 5: значение цвета должно быть от 0 до 255."},
        {"empty.gpl", "GIMP Palette\n# nothing\n", "Строка 2: в палитре нет ни одного цвета."},
        {"short.act", "too short",
         "Таблица цветов занимает 768 или 772 байта и не больше 256 цветов; этот файл не такой."},
        {"missing.gpl", "", "Невозможно прочитать файл!"},
    };
    fixtures::ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir.file(c.file);
        // The case with empty text writes no file at all, which is how the missing file comes
        // about.
        if (!c.text.empty()) std::ofstream(path, std::ios::binary) << c.text;
        Harness h;
        distinctImage(h, 8);
        const Bytes before = documentBytes();
        h.modal().answerPath(path);
        kit::clickButton(kit::childById(openPalette(h).hwnd(), PaletteWindow::ID_IMPORT));
        h.pump();
        // Exactly one box: a bad file is refused before the question how to apply it is asked, so
        // no button is answered here.
        EXPECT_EQ(docfix::boxTexts(h.modal()), std::vector<std::string>{c.message});
        EXPECT_EQ(documentBytes(), before);
        EXPECT_TRUE(h.state().undoList.empty());
    }
}

TEST(PaletteWindow, ExportWritesExactlyTheTable) {
    fixtures::ScratchDir dir;
    for (const char* name : {"out.gpl", "out.pal", "out.act"}) {
        SCOPED_TRACE(name);
        Harness h;
        distinctImage(h, 4);
        h.modal().answerPath(dir.file(name));
        kit::clickButton(kit::childById(openPalette(h).hwnd(), PaletteWindow::ID_EXPORT));
        h.pump();
        // Reading back with the program's own reader checks that writer and reader agree for each
        // extension, down to the number of colours.
        const PaletteReadResult back = readPaletteFile(dir.file(name));
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back.colors, editImage.bitmap()->colorTable());
        // Exporting only reads the document, so it must not bring up the question about unsaved
        // changes later.
        EXPECT_FALSE(h.state().modified);
    }
    // A picture's name is refused: the picture stays as it was.
    const std::string picture = dir.file("picture.bmp");
    ASSERT_TRUE(docfix::writePicture(picture, 4, 4, 8));
    // Taken before the export, so that even a file opened for writing and left empty would be
    // noticed.
    const std::vector<std::uint8_t> bytes = fixtures::fileBytes(picture);
    Harness h;
    h.modal().answerPath(picture);
    kit::clickButton(kit::childById(openPalette(h).hwnd(), PaletteWindow::ID_EXPORT));
    h.pump();
    EXPECT_EQ(docfix::boxTexts(h.modal()),
              std::vector<std::string>{"Палитра записывается в файл с расширением .gpl, .pal или .act.\nФайл не записан."});
    EXPECT_EQ(fixtures::fileBytes(picture), bytes);
}

// A new depth, and an image without a table, redraw the window at idle time.
TEST(PaletteWindow, FollowsTheImage) {
    Harness h;
    distinctImage(h, 8);
    // The same window object is kept through all the image changes below; it must refresh itself
    // and not be opened again.
    const PaletteWindow& w = openPalette(h);
    distinctImage(h, 1);
    EXPECT_EQ(w.grid().entries().colors, (std::vector<gdi::ColorRef>{distinct(0), distinct(1)}));
    for (int x = 0; x < 48; ++x) {
        for (int y = 0; y < 48; ++y) editImage.bitmap()->setValue(x, y, 0);
    }
    // Unlike distinctImage, the loop above posts no message about its direct writes, so the window
    // has to find the change by itself when the editor is idle.
    h.nudge();
    h.pump();
    // Entry 1 still exists but no pixel holds it any more, so it stays in the grid as unused.
    EXPECT_EQ(w.grid().entries().used, (std::vector<bool>{true, false}));
    EXPECT_EQ(kit::windowText(kit::childById(w.hwnd(), PaletteWindow::ID_STATUS)), "Используется цветов: 1 из 2");
    canvasfix::newImage(h, 24, [](const gdi::Bitmap&, int, int) { return gdi::WHITE; });
    // A 24-bit image stores colours in its pixels and has no table, so the list empties and the
    // commands that need a table are switched off.
    EXPECT_TRUE(w.grid().entries().colors.empty());
    EXPECT_EQ(kit::windowText(kit::childById(w.hwnd(), PaletteWindow::ID_STATUS)), "У изображения нет таблицы цветов");
    EXPECT_FALSE(kit::isWindowEnabled(kit::childById(w.hwnd(), PaletteWindow::ID_IMPORT)));
    EXPECT_FALSE(h.menuEnabled(res::CMD_STANDARD_PALETTE));
}

// The pixels take the nearest standard colours: the look is kept as far as
// the table allows, in one step.
TEST(StandardPalette, MapsThePictureOntoTheStandardTable) {
    Harness h;
    distinctImage(h, 4);
    EXPECT_TRUE(h.menuEnabled(res::CMD_STANDARD_PALETTE));
    const Bytes before = documentBytes();
    h.command(res::CMD_STANDARD_PALETTE);
    h.pump();
    const Bytes after = documentBytes();
    EXPECT_EQ(after.table, defaultColorTable(4));
    for (int x = 0; x < 16; ++x) {
        // In row 0 pixel x held index x, so each of the 16 old colours is checked once against the
        // new table.
        ASSERT_EQ(editImage.bitmap()->getValue(x, 0), std::uint32_t(gdi::nearestIndex(after.table, distinct(x))));
    }
    // The editor's state has a colour table of its own beside the bitmap's, and it must change
    // along with it.
    EXPECT_EQ(h.state().colorTable[1], STANDARD_COLORS[1]);
    expectOneStepExact(h, before, after);
}

TEST(PaletteWindow, ChangesInLibraryModeAreExactToo) {
    Harness h;
    distinctImage(h, 8);
    canvasfix::openPictogram(h, 1, 1);
    const PaletteWindow& w = openPalette(h);
    const Bytes before = documentBytes();
    // Without Ctrl, so the pixels are renumbered as well: the change has to reach the open
    // pictogram's pixels and those of the whole document.
    dragCell(h, w, 31, 40, 0);
    const Bytes after = documentBytes();
    // The open pictogram's pixels (0, 0) and (9, 0) are the document's
    // (16, 15) and (25, 15): indices 31 and 40, now each other's.
    EXPECT_EQ(h.state().editBitmap->getValue(0, 0), 40u);
    EXPECT_EQ(h.state().editBitmap->getValue(9, 0), 31u);
    expectOneStepExact(h, before, after);
    // The open pictogram is a bitmap with its own table. Checked after the Redo, it must have
    // followed the document through both Undo and Redo.
    EXPECT_EQ(h.state().editBitmap->colorTable(), after.table);
}

// What a palette step leaves is what Save writes; undone before Save, the
// file is the one opened, byte for byte.
TEST(PaletteWindow, SaveWritesTheChangedTableAndAnUndoneOneAsItWas) {
    fixtures::ScratchDir dir;
    const std::string original = dir.file("in.bmp");
    ASSERT_TRUE(docfix::writePicture(original, 32, 30, 8, 5));
    Harness h;
    ASSERT_TRUE(h.frame().openPath(original));
    h.pump();
    const PaletteWindow& w = openPalette(h);
    dragCell(h, w, 7, 9, 0);
    // Taken before saving, so the file is compared with what the swap left in memory.
    const Bytes swapped = documentBytes();
    h.modal().answerPath(dir.file("swapped.bmp"));
    h.command(res::CMD_SAVE_AS);
    h.pump();
    const gdi::BitmapPtr written = readBmp(dir.file("swapped.bmp"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->colorTable(), swapped.table);
    // The swapped picture was saved under another name, so the original is still as written and
    // can be opened again for the second half.
    ASSERT_TRUE(h.frame().openPath(original));
    h.pump();
    dragCell(h, w, 7, 9, 0);
    undoRedo(h, res::CMD_UNDO);
    h.modal().answerPath(dir.file("undone.bmp"));
    h.command(res::CMD_SAVE_AS);
    h.pump();
    // Compares the complete files, headers included. The swap had changed both table and pixels,
    // so Undo must restore both exactly.
    EXPECT_EQ(fixtures::fileBytes(dir.file("undone.bmp")), fixtures::fileBytes(original));
}

}  // namespace
