// Scenarios of PNG and icon documents: Save keeps the format and the table
// layout of the file opened; an icon of several pictures asks which to open
// and Save writes that picture back in its place; the icon export writes
// the image, or every pictogram in library mode, and leaves the document
// as it was.

#include <gtest/gtest.h>

#include <fstream>

#include "image/ico_file.h"
#include "image/image_file.h"
#include "image/png_file.h"
#include "platform/kit/core/controls.h"
#include "resources/commands.h"
#include "tests/app/document_fixtures.h"
#include "tests/app/harness.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = kit::ModalQuestion::Kind;

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// next line reads the file. Binary mode keeps them free of newline translation.
void writeBytes(const std::string& path, const Bytes& b) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Each test gets a fixture of its own, so no document, queued answer or scratch file passes from
// one test to the next.
class ImageFormatsTest : public ::testing::Test {
protected:
    void open(const std::string& path) {
        // The answer must be queued before the command, because the file dialog takes it while the
        // command runs.
        h.modal().answerPath(path);
        h.command(res::CMD_OPEN);
        h.pump();
    }
    void command(int id) {
        h.command(id);
        h.pump();
    }
    Harness h;
    fixtures::ScratchDir dir;
};

TEST_F(ImageFormatsTest, SaveOfAPngKeepsItsFormatTableAndMask) {
    std::string reason;
    const PaletteLayout layout{4, 2, 1};  // a 2-bit file whose entry 1 is clear
    writePng(dir.file("a.png"), *fixtures::limitedBitmap(16, 15, 4, 4, 3), layout, reason);
    open(dir.file("a.png"));
    ASSERT_EQ(h.title(), "Ралмина - a.png (маска: 1)");  // the file's clear entry is the mask
    EXPECT_EQ(editImage.file.format, ImageFormat::Png);
    // The value 3 is the highest a 2-bit index can hold, so the edited picture still fits the
    // file's layout.
    editImage.bitmap()->setValue(2, 3, 3);
    // The pixel was set directly on the bitmap, so the flag is raised by hand; otherwise the check
    // that Save clears it would prove nothing.
    h.state().modified = true;
    command(res::CMD_SAVE);
    EXPECT_FALSE(h.state().modified);
    const PictureRead back = readPng(dir.file("a.png"));
    ASSERT_TRUE(back.bitmap) << back.reason;
    EXPECT_EQ(back.layout, layout);
    EXPECT_EQ(back.bitmap->getValue(2, 3), 3u);
    EXPECT_TRUE(fixtures::samePixels(*back.bitmap, *editImage.bitmap()));
}

TEST_F(ImageFormatsTest, AnIconOfSeveralPicturesAsksWhichAndSavesItBackInPlace) {
    // The three pictures differ in size and depth, so opening or replacing the wrong one cannot
    // pass unnoticed.
    const gdi::BitmapPtr a = fixtures::limitedBitmap(16, 16, 4, 16, 1), b = fixtures::limitedBitmap(32, 32, 8, 200, 2),
                         c = fixtures::limitedBitmap(48, 48, 1, 2, 3);
    // The entries hold plain pointers into a, b and c, which must stay alive until encodeIco
    // returns.
    const IconImage icons[] = {{a.get(), {}}, {b.get(), {}}, {c.get(), {}}};
    std::string reason;
    writeBytes(dir.file("three.ico"), encodeIco(icons, reason));
    const Bytes before = fixtures::fileBytes(dir.file("three.ico"));

    h.modal().answerPath(dir.file("three.ico"));
    // The path answers the file dialog and the button the question that follows, so it is the
    // choice of picture that is cancelled.
    h.modal().answerButton(kit::IDCANCEL);
    command(res::CMD_OPEN);
    EXPECT_EQ(h.modal().asked.back().dialogId, 5005);
    EXPECT_TRUE(h.frame().untitled);
    EXPECT_EQ(docfix::imageLook().width, 48);  // still the new image

    h.modal().answerPath(dir.file("three.ico"));
    h.modal().answerDialog([](kit::ModalDialog& d) {
        EXPECT_EQ(kit::windowText(kit::childById(d.dialogWindow(), 1102)), "2. 32 × 32, 256 цветов");
        // Three pictures leave this button without one to offer, so it must be hidden.
        EXPECT_FALSE(kit::isVisible(kit::childById(d.dialogWindow(), 1104)));
        kit::clickButton(kit::childById(d.dialogWindow(), 1102));
        kit::clickButton(kit::childById(d.dialogWindow(), kit::IDOK));
        return kit::IDOK;
    });
    command(res::CMD_OPEN);
    ASSERT_EQ(h.title(), "Ралмина - three.ico");
    EXPECT_TRUE(fixtures::samePixels(*editImage.bitmap(), *b));

    editImage.bitmap()->setValue(0, 0, 7);
    h.state().modified = true;
    command(res::CMD_SAVE);
    const Bytes after = fixtures::fileBytes(dir.file("three.ico"));
    std::vector<IcoEntry> was, now;
    ASSERT_TRUE(listIcoEntries(before, was, reason) && listIcoEntries(after, now, reason));
    ASSERT_EQ(now.size(), 3u);
    // The first and third pictures must keep their bytes, but not their offsets: rewriting the
    // second may change its length and shift the third. Each side is therefore read through its
    // own entry, and std::equal with both ends given also fails on unequal lengths.
    for (std::size_t i : {0u, 2u})
        EXPECT_TRUE(std::equal(before.begin() + was[i].offset, before.begin() + was[i].offset + was[i].size,
                               after.begin() + now[i].offset, after.begin() + now[i].offset + now[i].size));
    // Entries count from 0, so index 1 is the picture the dialog numbers 2.
    const PictureRead saved = decodeIcoEntry(after, 1);
    ASSERT_TRUE(saved.bitmap);
    EXPECT_TRUE(fixtures::samePixels(*saved.bitmap, *editImage.bitmap()));
}

TEST_F(ImageFormatsTest, IconExportWritesEveryPictogramAndLeavesTheDocument) {
    struct Case {
        const char* name;
        int width, height;
        bool library;
        std::size_t pictures;
    };
    // A strip 128 wide holds 128 / 16 = 8 pictograms; without library mode the 40 by 30 image is a
    // single picture.
    for (const Case& c : {Case{"a strip of 8", 128, 15, true, 8}, Case{"a picture", 40, 30, false, 1}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(docfix::writePicture(dir.file("doc.bmp"), c.width, c.height, 4, 5));
        open(dir.file("doc.bmp"));
        // The command toggles the mode, and one Harness serves both cases, so it is sent only when
        // the current mode is not the one wanted.
        if (h.frame().libraryModeOn() != c.library) command(res::CMD_LIBRARY_MODE);
        h.state().modified = true;
        // Opening the document has already asked for a path; clearing the record lets the count
        // below cover the export alone.
        h.modal().asked.clear();
        // The name is given without an extension, and the result is read from strip.ico, so the
        // export has to add it.
        h.modal().answerPath(dir.file("strip"));
        command(res::CMD_EXPORT_ICON);
        ASSERT_EQ(h.modal().asked.size(), 1u);
        EXPECT_EQ(h.modal().asked[0].kind, Kind::SaveFile);
        // The dialog proposes the document's own path with .bmp taken off.
        EXPECT_EQ(h.modal().asked[0].file.initialPath, dir.file("doc"));
        const Bytes ico = fixtures::fileBytes(dir.file("strip.ico"));
        std::vector<IcoEntry> entries;
        std::string reason;
        ASSERT_TRUE(listIcoEntries(ico, entries, reason)) << reason;
        ASSERT_EQ(entries.size(), c.pictures);
        const int cellWidth = c.library ? 16 : c.width;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const PictureRead cell = decodeIcoEntry(ico, int(i));
            ASSERT_TRUE(cell.bitmap);
            // Picture i is compared with its own columns of the strip: i = 3 starts at 3 * 16 = 48
            // and covers x 48 to 63. For the plain picture i is only 0, which takes the whole
            // image.
            const gdi::BitmapPtr expected = editImage.copyRect(int(i) * cellWidth, 0, cellWidth, c.library ? 15 : c.height);
            EXPECT_TRUE(fixtures::samePixels(*cell.bitmap, *expected)) << i;
        }
        EXPECT_EQ(h.title(), "Ралмина - doc.bmp *");  // still modified
        EXPECT_EQ(h.frame().filePath, dir.file("doc.bmp"));
        EXPECT_TRUE(h.state().modified);
        // A changed format here would make the next Save write the document as an icon.
        EXPECT_EQ(editImage.file.format, ImageFormat::Bmp);
        h.state().modified = false;  // the next case opens without the question
    }
}

}  // namespace
