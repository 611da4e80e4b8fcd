// Scenarios of the document commands: New, Open, Save, Save As and closing,
// the unsaved-changes question, the window title, library mode on Open, and
// files dropped on the window.

#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>

#include "image/messages.h"
#include "image/row_padding.h"
#include "platform/kit/core/clipboard.h"
#include "platform/kit/core/controls.h"
#include "platform/kit/core/file_drop.h"
#include "resources/commands.h"
#include "resources/strings.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/document_fixtures.h"
#include "tests/app/harness.h"
#include "tests/image/tiny_mount.h"
#include "tests/kit/recorder.h"

namespace {

using Kind = kit::ModalQuestion::Kind;
using docfix::imageLook;

// The expected texts are written out here in full, so a change to the program's wording of a
// question, an error or the title has to be made here as well.
const std::string PROMPT = "Изображение было изменено!\nВы хотите сохранить изображение?";
const std::string CANNOT_READ = "Невозможно прочитать файл!";
const std::string CANNOT_WRITE = "Невозможно записать файл!";
const std::string UNTITLED_TITLE = "Ралмина - <без имени>";

// The cell width is part of the text, so a notice naming 16 and one naming 25 compare as
// different.
std::string widthMessage(int cellWidth) {
    return "Ширина изображения не кратна " + std::to_string(cellWidth) + "!\nРежим библиотеки будет недоступен.";
}

// A file that cannot be opened gives an empty vector and no error, so a caller comparing contents
// needs to know that the file existed when it took the first copy.
std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets a new editor and a new directory, because gtest builds a fresh fixture object for
// every TEST_F. Unsaved changes and queued answers therefore do not pass from one test to the
// next, though they do pass between the turns of a loop inside a test.
class DocumentTest : public ::testing::Test {
protected:
    // Opens path through the Open command; the image is unmodified before.
    void open(const std::string& path) {
        // The answer is queued before the command, because the dialog asks for it while the
        // command is handled. If the document carries changes, the caller first queues a button
        // for the question that comes ahead of the file dialog.
        h.modal().answerPath(path);
        h.command(res::CMD_OPEN);
        h.pump();
    }
    // An edit as the tools make one: an undo record and the modified mark.
    void edit() {
        // The pixels must stay as they are here: tests take imageLook() before calling edit() and
        // compare a saved file with it afterwards. A test that needs different pixels sets them
        // itself.
        h.state().undoList.pushPixel(0, 0, 0);
        h.state().modified = true;
    }

    Harness h;
    fixtures::ScratchDir dir;
};

TEST_F(DocumentTest, NewCancelledInTheImageDialogChangesNothing) {
    ASSERT_TRUE(docfix::writePicture(dir.file("a.bmp"), 32, 30, 4));
    open(dir.file("a.bmp"));
    edit();
    const docfix::ImageLook before = imageLook();
    // Both answers are queued in the order in which New asks: first about the changes, then for
    // the parameters of the image.
    h.modal().answerButton(kit::IDNO);      // do not save the changes
    h.modal().answerButton(kit::IDCANCEL);  // the image-parameters dialog
    h.command(res::CMD_NEW);
    h.pump();
    // One dialog shown proves that the command got past the question and was stopped by the Cancel
    // in the dialog.
    ASSERT_EQ(docfix::ofKind(h.modal(), Kind::Dialog).size(), 1u);
    EXPECT_EQ(h.title(), "Ралмина - a.bmp *");
    EXPECT_EQ(h.frame().filePath, dir.file("a.bmp"));
    EXPECT_FALSE(h.frame().untitled);
    // The one record is the one edit() pushed, so opening the file had left the list empty and the
    // cancelled New did not clear it.
    EXPECT_EQ(h.state().undoList.count(), 1u);
    EXPECT_TRUE(h.state().modified);
    EXPECT_EQ(imageLook(), before);
}

TEST_F(DocumentTest, NewWithOkMakesAModifiedWhiteImageOfTheEnteredSize) {
    // The callback plays the user inside the open dialog: it fills the fields and presses the
    // buttons through their child windows, so the dialog's own handling of them is tested too.
    h.modal().answerDialog([](kit::ModalDialog& d) {
        kit::typeText(kit::childById(d.dialogWindow(), 1003), "20");
        kit::typeText(kit::childById(d.dialogWindow(), 1004), "10");
        kit::clickButton(kit::childById(d.dialogWindow(), 1007));
        kit::clickButton(kit::childById(d.dialogWindow(), kit::IDOK));
        return kit::IDOK;
    });
    h.command(res::CMD_NEW);
    h.pump();
    // No question before the dialog: the document was not modified.
    ASSERT_EQ(h.modal().asked.size(), 2u);
    EXPECT_EQ(h.modal().asked[0].dialogId, 5000);
    // 20 leaves 4 over a cell width of 16, so the width notice follows the dialog. The height of
    // 10 is no multiple of 15 either, but with two entries in asked there is room for one notice
    // only.
    EXPECT_EQ(docfix::boxTexts(h.modal()), std::vector<std::string>{widthMessage(16)});
    EXPECT_EQ(imageLook().width, 20);
    EXPECT_EQ(imageLook().height, 10);
    EXPECT_EQ(imageLook().depth, 8);
    // (19, 9) is the last pixel of a 20 × 10 image, so the white has to reach the far corner.
    EXPECT_EQ(editImage.bitmap()->getPixel(19, 9), gdi::WHITE);
    EXPECT_EQ(h.state().bitsPerPixel, 8);
    // A new image counts as changed from the start, though nobody has drawn on it: Save is enabled
    // and the title has its mark.
    EXPECT_TRUE(h.state().modified);
    EXPECT_TRUE(h.toolBarEnabled(res::CMD_SAVE));
    EXPECT_EQ(h.title(), UNTITLED_TITLE + " *");
    EXPECT_TRUE(h.frame().untitled);
}

TEST(Documents, OpenSwitchesLibraryModeByTheFilesSize) {
    fixtures::ScratchDir dir;
    enum Notice { NONE, WIDTH, HEIGHT };
    struct Case {
        int width, height, cellWidth;
        bool libraryBefore, libraryAfter;
        Notice notice;
    };
    // The mode before matters for the height alone. 40 = 2 × 16 + 8 brings the width notice
    // whether the mode was on or off. 32 = 2 × 15 + 2 rows switches the mode off with a notice,
    // while 20 = 15 + 5 rows with the mode already off passes in silence. A file that fits both
    // ways turns the mode on.
    const Case cases[] = {
        {32, 30, 16, true, true, NONE},  // 2 × 2 pictograms
        {32, 30, 16, false, true, NONE},
        {40, 30, 16, false, false, WIDTH},  // not whole pictograms across
        {40, 30, 16, true, false, WIDTH},
        {60, 30, 25, false, false, WIDTH},  // the message names the pictogram width
        // Whole across only: the last rows would lie outside every cell.
        {32, 32, 16, true, false, HEIGHT},
        {32, 20, 16, false, false, NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.libraryBefore ? " on" : " off"));
        // A new editor for each case, so that neither the mode nor the boxes recorded in the last
        // case count in this one.
        Harness run;
        // Set before the mode is switched on and before the file is opened, since both depend on
        // the cell width.
        run.state().libraryCellWidth = c.cellWidth;
        if (c.libraryBefore) {
            canvasfix::libraryModeOn(run);
            ASSERT_TRUE(run.frame().libraryModeOn());
        }
        const std::string path = dir.file("p.bmp");
        ASSERT_TRUE(docfix::writePicture(path, c.width, c.height, 8));
        run.modal().answerPath(path);
        run.command(res::CMD_OPEN);
        run.pump();
        EXPECT_EQ(run.frame().libraryModeOn(), c.libraryAfter);
        EXPECT_EQ(run.menuChecked(res::CMD_LIBRARY_MODE), c.libraryAfter);
        // Indexed by Notice, so the order here has to follow the enum: nothing, width, height. The
        // height text is fixed at 15, while the width text follows the case.
        const std::vector<std::string> notices[] = {
            {}, {widthMessage(c.cellWidth)}, {"Высота изображения не кратна 15!\nРежим библиотеки будет недоступен."}};
        EXPECT_EQ(docfix::boxTexts(run.modal()), notices[c.notice]);
        EXPECT_EQ(run.state().imageWidth, c.width);
        EXPECT_EQ(run.state().imageHeight, c.height);
        EXPECT_EQ(run.state().bitsPerPixel, 8);
        EXPECT_EQ(run.state().libraryCellWidth, c.cellWidth);
        EXPECT_EQ(run.title(), "Ралмина - p.bmp");
        EXPECT_FALSE(run.state().modified);
    }
}

TEST_F(DocumentTest, AFileThatCannotBeReadChangesNothingAndItsReasonGoesToStandardError) {
    const std::string text = dir.file("notes.bmp");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is opened below.
    std::ofstream(text) << "not a bitmap";
    // A PNG cut inside its pixels and an icon whose directory runs past its end.
    std::string reason;
    std::vector<std::uint8_t> png = encodePng(*fixtures::randomBitmap(40, 30, 8, 2), {}, reason);
    // The last 12 bytes of a PNG are its IEND chunk and the 4 before them the checksum of the
    // chunk ahead. Taking off 100 removes these 16 and 84 bytes of pixel data, so the reader runs
    // out inside IDAT.
    png.resize(png.size() - 100);
    std::ofstream(dir.file("cut.png"), std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                std::streamsize(png.size()));
    // The length of 6 is needed because the text starts with a zero byte and would otherwise be
    // empty. The header announces 5 images, whose entries of 16 bytes each would need 80 more
    // bytes, and none follow.
    std::ofstream(dir.file("cut.ico"), std::ios::binary) << std::string("\0\0\1\0\5\0", 6);
    struct Case { std::string path, reason; };
    for (const Case& c : {Case{dir.file("missing.bmp"), "No such file or directory"},
                          Case{text, "not a BMP file (no BM signature)"},
                          Case{dir.file("cut.png"), "file ends inside chunk IDAT"},
                          Case{dir.file("cut.ico"), "the icon directory ends early"}}) {
        const std::string& path = c.path;
        SCOPED_TRACE(path);
        h.modal().asked.clear();
        edit();
        const docfix::ImageLook before = imageLook();
        h.modal().answerButton(kit::IDNO);
        // Capturing starts just before the command, so the comparison below covers the whole
        // output of this one attempt.
        testing::internal::CaptureStderr();
        open(path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "ralmina: " + path + ": " + c.reason + "\n");
        // The three are the question about the changes, the Open dialog and the error box.
        ASSERT_EQ(h.modal().asked.size(), 3u);
        EXPECT_EQ(h.modal().asked[1].kind, Kind::OpenFile);
        EXPECT_EQ(h.modal().asked[2].box.text, CANNOT_READ);
        EXPECT_EQ(h.modal().asked[2].box.title, "Ошибка");
        EXPECT_EQ(imageLook(), before);
        // Answering No does not yet give up the changes: the old image, its mark and its title
        // stay until another file has really been read.
        EXPECT_TRUE(h.state().modified);
        EXPECT_TRUE(h.frame().untitled);
        EXPECT_EQ(h.title(), UNTITLED_TITLE + " *");
    }
}

// The extension chooses the format: PNG and ICO by theirs, BMP for the rest.
TEST_F(DocumentTest, SaveAsAddsBmpOnlyToANameWithoutExtension) {
    struct Case {
        const char* chosen;
        const char* written;
        ImageFormat format;
    };
    // Anything after a dot counts as an extension, so pic.v1 keeps its name and is written as BMP.
    // PNG is recognised in capitals too, and the name keeps the case in which it was typed.
    for (const Case c : {Case{"pic", "pic.bmp", ImageFormat::Bmp}, Case{"pic.ico", "pic.ico", ImageFormat::Ico},
                         Case{"дом", "дом.bmp", ImageFormat::Bmp}, Case{"pic.PNG", "pic.PNG", ImageFormat::Png},
                         Case{"pic.v1", "pic.v1", ImageFormat::Bmp}}) {
        SCOPED_TRACE(c.chosen);
        h.modal().asked.clear();
        // The save in the turn before cleared the mark and the undo list, so each turn needs a new
        // edit for the checks below to show anything.
        edit();
        h.modal().answerPath(dir.file(c.chosen));
        h.command(res::CMD_SAVE_AS);
        h.pump();
        EXPECT_EQ(formatOfFile(dir.file(c.written)), c.format);
        DocumentFile file;
        // Reading the file back and comparing its colours shows that each format holds the edited
        // image, beyond merely having the right name.
        const gdi::BitmapPtr written = readImageFile(dir.file(c.written), 0, file).bitmap;
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(fixtures::colorDigest(*written), imageLook().pixels);
        EXPECT_EQ(h.title(), std::string("Ралмина - ") + c.written);
        EXPECT_EQ(h.frame().filePath, dir.file(c.written));
        EXPECT_FALSE(h.state().modified);
        EXPECT_TRUE(h.state().undoList.empty());
        ASSERT_EQ(h.modal().asked.size(), 1u);
        const kit::FileDialogRequest& asked = h.modal().asked[0].file;
        ASSERT_EQ(asked.filters.size(), 4u);
        EXPECT_EQ(asked.filters[0].name, "All");
        EXPECT_EQ(asked.filters[1].name, "MS Windows Bitmap");
        EXPECT_EQ(asked.filters[1].pattern, "*.bmp");
        EXPECT_EQ(asked.filters[2].name, "PNG");
        EXPECT_EQ(asked.filters[2].pattern, "*.png");
        EXPECT_EQ(asked.filters[3].name, "ICO");
        EXPECT_EQ(asked.filters[3].pattern, "*.ico");
        EXPECT_EQ(asked.defaultExtension, ".bmp");
        EXPECT_TRUE(asked.confirmReplace);
    }
}

TEST_F(DocumentTest, SaveOfANamedImageWritesWithoutAskingAndEmptiesUndo) {
    ASSERT_TRUE(docfix::writePicture(dir.file("a.bmp"), 16, 15, 1));
    open(dir.file("a.bmp"));
    editImage.bitmap()->setPixel(3, 4, gdi::BLACK);
    edit();
    // Puts something into the redo list, so that finding it empty after the save means that the
    // save emptied it.
    h.state().redoList.pushEmpty();
    // Drops the Open dialog from the record, which leaves only what Save itself might ask.
    h.modal().asked.clear();
    h.command(res::CMD_SAVE);
    h.pump();
    EXPECT_TRUE(h.modal().asked.empty());
    EXPECT_EQ(fixtures::colorDigest(*readBmp(dir.file("a.bmp"))), imageLook().pixels);
    EXPECT_TRUE(h.state().undoList.empty());
    EXPECT_TRUE(h.state().redoList.empty());
    EXPECT_FALSE(h.toolBarEnabled(res::CMD_SAVE));
}

// Yes, then Cancel in the save dialog: New, Open and closing stop, and the
// changes stay.
TEST_F(DocumentTest, YesThenCancelInTheSaveDialogKeepsTheChanges) {
    for (int command : {res::CMD_NEW, res::CMD_OPEN, res::CMD_EXIT}) {
        SCOPED_TRACE(command);
        h.modal().asked.clear();
        edit();
        // Taken after edit(), since the changes survive each turn and the list grows by one record
        // every time.
        const std::size_t edits = h.state().undoList.count();
        const docfix::ImageLook before = imageLook();
        h.modal().answerButton(kit::IDYES);
        // No path stands for Cancel in the file dialog.
        h.modal().answerPath(std::nullopt);
        h.command(command);
        h.pump();
        // Just the question and the save dialog: the command went no further, so neither the image
        // dialog of New nor the file dialog of Open appeared.
        ASSERT_EQ(h.modal().asked.size(), 2u);
        EXPECT_EQ(h.modal().asked[0].box.text, PROMPT);
        EXPECT_EQ(h.modal().asked[1].kind, Kind::SaveFile);
        EXPECT_TRUE(kit::isWindow(h.frameWindow()));
        EXPECT_TRUE(h.state().modified);
        EXPECT_EQ(h.state().undoList.count(), edits);
        EXPECT_EQ(imageLook(), before);
        EXPECT_EQ(h.title(), UNTITLED_TITLE + " *");
    }
}

TEST_F(DocumentTest, CancelAtTheQuestionStopsAndNoGoesOnWithoutSaving) {
    edit();
    h.modal().answerButton(kit::IDCANCEL);
    h.command(res::CMD_OPEN);
    h.pump();
    // asked is not cleared in this test, so the count runs on: one question here, then two more
    // entries make the 3 below.
    EXPECT_EQ(h.modal().asked.size(), 1u);
    ASSERT_TRUE(docfix::writePicture(dir.file("b.bmp"), 32, 15, 4));
    h.modal().answerButton(kit::IDNO);
    open(dir.file("b.bmp"));
    EXPECT_EQ(h.modal().asked.size(), 3u);  // the question and the Open dialog
    EXPECT_EQ(h.title(), "Ралмина - b.bmp");
    EXPECT_EQ(dir.entries(), 1u);  // nothing saved
}

// Yes on closing saves as Save does: a titled image to its own file, with
// no dialog; an untitled one under the name the dialog gives.
TEST_F(DocumentTest, YesOnCloseSavesToTheFilesNameAndCloses) {
    ASSERT_TRUE(docfix::writePicture(dir.file("a.bmp"), 16, 15, 4));
    open(dir.file("a.bmp"));
    gdi::Bitmap& doc = *editImage.bitmap();
    // Adding one modulo 16 keeps the value within 4 bits and always changes it: 7 becomes 8, and
    // 15 goes round to 0.
    doc.setValue(0, 0, (doc.getValue(0, 0) + 1) % 16);
    // The digest is taken before closing, to be compared with the file once the window is gone.
    const docfix::ImageLook changed = imageLook();
    edit();
    h.modal().asked.clear();
    h.modal().answerButton(kit::IDYES);
    h.command(res::CMD_EXIT);
    h.pump();
    EXPECT_FALSE(kit::isWindow(h.frameWindow()));
    ASSERT_EQ(h.modal().asked.size(), 1u) << "the question alone";
    const gdi::BitmapPtr saved = readBmp(dir.file("a.bmp"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(fixtures::colorDigest(*saved), changed.pixels);
}

TEST_F(DocumentTest, YesOnClosingAnUntitledImageAsksForAName) {
    edit();
    h.modal().answerButton(kit::IDYES);
    // The name has no extension, so the file checked below is b.bmp, as with Save As.
    h.modal().answerPath(dir.file("b"));
    h.command(res::CMD_EXIT);
    h.pump();
    EXPECT_FALSE(kit::isWindow(h.frameWindow()));
    EXPECT_NE(readBmp(dir.file("b.bmp")), nullptr);
    EXPECT_EQ(h.modal().asked[1].kind, Kind::SaveFile);
}

// The title carries " *" from the first change until a save or an Open.
TEST_F(DocumentTest, TheTitleMarksUnsavedChanges) {
    ASSERT_TRUE(docfix::writePicture(dir.file("pic.bmp"), 16, 15, 4));
    open(dir.file("pic.bmp"));
    EXPECT_EQ(h.title(), "Ралмина - pic.bmp");
    edit();
    // edit() only sets the mark in the state; the title is read after the frame has had a chance
    // to catch up.
    h.nudge();
    h.pump();
    EXPECT_EQ(h.title(), "Ралмина - pic.bmp *");
    h.command(res::CMD_SAVE);
    h.pump();
    EXPECT_EQ(h.title(), "Ралмина - pic.bmp");
}

TEST(Documents, AFailedSaveKeepsTheOldFileTheNameAndTheChanges) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "read-only");
        // Made anew on each pass, so that the count of entries at the end starts from an empty
        // directory. The mount lies over it and is declared after it, so it is destroyed first.
        fixtures::ScratchDir place;
        fixtures::TinyMount mount(place.path());
        // Skipping returns from the whole test, so the other pass does not run either.
        if (!mount.mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
        const std::string path = place.file("old.bmp");
        ASSERT_TRUE(docfix::writePicture(path, 16, 15, 8));
        // The reference copy is taken before the editor starts, so it shows the file as it was
        // written here.
        const std::vector<std::uint8_t> before = fileBytes(path);
        Harness run;
        run.modal().answerPath(path);
        run.command(res::CMD_OPEN);
        run.pump();
        if (full) {
            // 300 × 300 pixels at 8 bits are 90,000 bytes against the 240 pixels of old.bmp, too
            // much for the small mount, so the write fails for want of room.
            ASSERT_TRUE(editImage.recreate(300, 300, 8, true, false));  // about 90 KiB
        } else {
            // Only now, because old.bmp had to be written to the same mount first.
            ASSERT_TRUE(mount.makeReadOnly());
        }
        // Set by hand, because the read-only pass has not touched the image and the checks below
        // want a mark that survives the failure.
        run.state().modified = true;
        for (int command : {res::CMD_SAVE, res::CMD_SAVE_AS}) {
            run.modal().asked.clear();
            // This matters to Save As; Save writes to old.bmp without asking for a name.
            run.modal().answerPath(place.file("new.bmp"));
            run.command(command);
            run.pump();
            EXPECT_EQ(docfix::boxTexts(run.modal()), std::vector<std::string>{CANNOT_WRITE}) << command;
            EXPECT_EQ(fileBytes(path), before);
            EXPECT_TRUE(run.state().modified);
            // After a failed Save As the document still belongs to old.bmp, so a later Save does
            // not go to the name that could not be written.
            EXPECT_EQ(run.frame().filePath, path);
            EXPECT_EQ(run.title(), "Ралмина - old.bmp *");
        }
        // old.bmp alone is left: neither new.bmp nor a partly written file stays behind.
        EXPECT_EQ(place.entries(), 1u);
    }
}

// A canvas stand-in: settling before a save puts the selection down, which
// writes its pixels into the image.
class FloatingSelection : public kittest::Recorder {
public:
    // Acts on SETTLE_SAVE alone and answers any other settling with 0 and no change. It sets the
    // modified mark just as a real change would, so a save that cleared the mark before settling
    // would end with the document still marked.
    explicit FloatingSelection(kittest::Log& log) : Recorder(log, "canvas") {
        onMessage(UM_SETTLE, [](kit::WParam w, kit::LParam, bool&) {
            if (w != SETTLE_SAVE) return kit::LResult(0);
            editImage.bitmap()->setPixel(5, 6, gdi::BLACK);
            editorState.modified = true;
            editorState.selectionActive = false;
            return kit::LResult(0);
        });
    }
};

TEST_F(DocumentTest, SaveWritesAFloatingSelectionDownFirst) {
    kittest::Log log;
    FloatingSelection canvas(log);
    // The window has to exist before its handle can take the place of the canvas in the state
    // below.
    canvas.make(h.frame().clientWindow(), {0, 0, 10, 10});
    const kit::Hwnd realCanvas = h.state().canvasWindow;
    h.state().canvasWindow = canvas.hwnd();
    h.state().currentTool = 11;  // rectangular selection
    h.state().selectionActive = true;
    edit();
    h.modal().answerPath(dir.file("sel.bmp"));
    h.command(res::CMD_SAVE);
    h.pump();
    h.state().canvasWindow = realCanvas;
    const gdi::BitmapPtr written = readBmp(dir.file("sel.bmp"));
    ASSERT_NE(written, nullptr);
    // The handler is what blackens this pixel in the test, so finding it in the file shows that
    // settling came before the writing.
    EXPECT_EQ(written->getPixel(5, 6), gdi::BLACK);
    EXPECT_FALSE(h.state().selectionActive);
    EXPECT_FALSE(h.state().modified);
}

TEST_F(DocumentTest, ADroppedFileOpensAfterTheQuestion) {
    ASSERT_TRUE(docfix::writePicture(dir.file("drop.bmp"), 32, 30, 4, 7));
    ASSERT_TRUE(kit::acceptsFileDrops(h.frameWindow()));
    edit();
    h.modal().answerButton(kit::IDCANCEL);
    ASSERT_TRUE(kit::postFileDrop(h.frameWindow(), {dir.file("drop.bmp")}));
    h.pump();
    EXPECT_EQ(h.title(), UNTITLED_TITLE + " *");
    h.modal().answerButton(kit::IDNO);
    // Of several dropped files the first is opened. other.bmp does not exist, and trying it would
    // have added an error box to the two questions expected below.
    ASSERT_TRUE(kit::postFileDrop(h.frameWindow(), {dir.file("drop.bmp"), dir.file("other.bmp")}));
    h.pump();
    EXPECT_EQ(docfix::boxTexts(h.modal()), (std::vector<std::string>{PROMPT, PROMPT}));
    EXPECT_EQ(h.title(), "Ралмина - drop.bmp");
    EXPECT_EQ(imageLook().width, 32);
    // 32 × 30 is 2 × 2 whole cells of 16 × 15, so a dropped file switches library mode on just as
    // the Open command does.
    EXPECT_TRUE(h.frame().libraryModeOn());
}

// Found by the soak: a pasted selection still floating when a file was
// opened or a new image made went down into the new pixels (and into the
// row padding of a narrower 1-bit file).
TEST(Documents, OpenAndNewPutAFloatingSelectionDownOnTheOldImageFirst) {
    fixtures::ScratchDir dir;
    const std::string path = dir.file("narrow.bmp");
    gdi::BitmapPtr narrow = gdi::Bitmap::createMonochrome(16, 48);
    // One white pixel in each row, moving right and starting over after 16: row 17 has it at x =
    // 1. Black pasted over any full row would wipe its pixel out and show in the comparison.
    for (int y = 0; y < 48; ++y) narrow->setPixel(y % 16, y, gdi::WHITE);
    ASSERT_TRUE(writeBmp(path, *narrow));
    for (const int command : {res::CMD_OPEN, res::CMD_NEW}) {
        SCOPED_TRACE(command);
        Harness h;
        gdi::BitmapPtr black = gdi::Bitmap::create(40, 40, 24);
        {
            // The inner scope ends this session before the paste, which has to read the clipboard
            // itself.
            kit::ClipboardSession board(h.frameWindow());
            ASSERT_TRUE(board.opened());
            board->setContents({std::move(black), {}});
        }
        h.command(res::CMD_PASTE);
        h.pump();
        // Without a floating selection the rest of the test would pass and prove nothing.
        ASSERT_TRUE(h.state().selectionActive);
        h.modal().answerButton(kit::IDNO);  // the pasted pixels are not saved
        if (command == res::CMD_OPEN) {
            h.modal().answerPath(path);
        } else {
            h.modal().answerDialog([](kit::ModalDialog& d) {
                // Only the width is entered, which makes the new image narrower than the 40 pixels
                // of the selection; the height stays as the dialog offers it.
                kit::typeText(kit::childById(d.dialogWindow(), 1003), "16");
                kit::clickButton(kit::childById(d.dialogWindow(), kit::IDOK));
                return kit::IDOK;
            });
        }
        h.command(command);
        h.pump();
        // Fetched after the command, since Open and New replace the image.
        const gdi::Bitmap& now = *editImage.bitmap();
        EXPECT_FALSE(h.state().selectionActive);
        if (command == res::CMD_OPEN) {
            EXPECT_TRUE(fixtures::samePixels(now, *narrow));
        } else {
            // The new image is white and the pasted one black, so a dark corner would come from
            // the selection.
            EXPECT_EQ(now.getPixel(0, 0), gdi::WHITE);
        }
        // Checked apart from the pixels, because getPixel() and a comparison by colour do not show
        // stray bits past the end of a row.
        EXPECT_TRUE(rowPaddingClear(now));
    }
}

}  // namespace
