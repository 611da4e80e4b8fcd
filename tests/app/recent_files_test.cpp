// The recent files: the list itself (order, limit, removal, what a damaged
// store gives), the menu captions, and in the running editor the File
// menu's items across a restart, a file that is gone, and the folder the
// file dialogs start in.

#include <gtest/gtest.h>

#include <QAction>

#include <filesystem>
#include <fstream>

#include "app/recent_files.h"
#include "resources/commands.h"
#include "tests/app/document_fixtures.h"
#include "tests/app/harness.h"

namespace {

using Kind = kit::ModalQuestion::Kind;

// Tests the recent files first as a plain list kept in a store file, then through the File menu of
// a running editor. The list tests build RecentFiles directly on a path in a scratch folder, and a
// second object on the same path stands for the next start. The menu tests read the list back
// through shownItems, which sees only visible items, newest first. Dialog answers are given before
// the command that asks for them, and the queue is pumped before the menu is read.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(RecentFiles, KeepsEightNewestFirstOnceEachAcrossALoad) {
    fixtures::ScratchDir dir;
    const std::string store = dir.file("config/recent-files");
    RecentFiles recent(store);
    recent.load();
    EXPECT_TRUE(recent.files().empty());
    // Ten additions leave 9 down to 2, as the limit of eight drops 0 and 1. Adding 5 again moves
    // it to the front, the relative name is ignored, and removing 8 leaves the seven expected
    // below.
    for (int i = 0; i < 10; ++i) recent.add("/pics/" + std::to_string(i) + ".bmp");
    recent.add("/pics/5.bmp");  // again: to the front, not twice
    recent.add("relative.bmp");  // not a path that can be found again
    recent.remove("/pics/8.bmp");
    const std::vector<std::string> expected = {"/pics/5.bmp", "/pics/9.bmp", "/pics/7.bmp", "/pics/6.bmp",
                                               "/pics/4.bmp", "/pics/3.bmp", "/pics/2.bmp"};
    EXPECT_EQ(recent.files(), expected);
    // The refused relative name, though added last, does not change the folder.
    EXPECT_EQ(recent.lastFolder(), "/pics");
    RecentFiles again(store);
    // Nothing above asks for a save, so add and remove must have written the store themselves.
    again.load();
    EXPECT_EQ(again.files(), expected);
}

TEST(RecentFiles, ADamagedOrUnreadableStoreGivesWhatCanBeTrusted) {
    fixtures::ScratchDir dir;
    const std::string header = "# ralmina recent files, newest first\n";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> files;
    };
    // Without the header line nothing in a file is taken, even if it contains paths. With it,
    // relative, blank and repeated lines are skipped, and a last line without a line break still
    // counts. The binary text is given with its length because it ends in zero bytes. The huge
    // line begins like a path, yet the good line after it is not taken either.
    const Case cases[] = {
        {"empty", "", {}},
        {"another program's file", "[General]\nrecent=/a.bmp\n", {}},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), {}},
        {"bad lines skipped", header + "/a.bmp\nnot a path\n\n/a.bmp\n/b.bmp", {"/a.bmp", "/b.bmp"}},
        {"more than eight", header + "/1\n/2\n/3\n/4\n/5\n/6\n/7\n/8\n/9\n", {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"}},
        {"one huge line", header + std::string(200000, '/') + "\n/a.bmp\n", {}},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same store file, as opening it for writing empties it first.
        writeText(dir.file("store"), c.text);
        RecentFiles recent(dir.file("store"));
        recent.load();
        EXPECT_EQ(recent.files(), c.files) << c.name;
    }
    // A folder where the store should be: nothing read, and adding neither
    // fails nor throws.
    std::filesystem::create_directory(dir.file("folder"));
    RecentFiles blocked(dir.file("folder"));
    blocked.load();
    blocked.add("/a.bmp");
    // The list still works in memory when it cannot be written.
    EXPECT_EQ(blocked.files(), std::vector<std::string>{"/a.bmp"});
}

TEST(RecentFiles, CaptionsAreNumberedWithTheFolderShortened) {
    struct Case {
        int number;
        const char* path;
        const char* caption;
    };
    // The home folder becomes ~ only as a whole path component, so /home/annie stays as it is. Of
    // a longer path the last two folders are kept: a/b/c becomes …/b/c. An & in a name is doubled,
    // because a single one would mark the next letter as the menu key.
    const Case cases[] = {
        {1, "/home/ann/icons/pic.bmp", "&1 ~/icons/pic.bmp"},
        {2, "/home/ann/pic.bmp", "&2 ~/pic.bmp"},
        {3, "/home/ann/a/b/c/pic.bmp", "&3 ~/…/b/c/pic.bmp"},
        {4, "/tmp/x/pic.bmp", "&4 /tmp/x/pic.bmp"},
        {5, "/srv/art/tool/bars/strip.bmp", "&5 /…/tool/bars/strip.bmp"},
        {6, "/home/annie/pic.bmp", "&6 /home/annie/pic.bmp"},
        {7, "/tmp/R&D.bmp", "&7 /tmp/R&&D.bmp"},
    };
    for (const Case& c : cases) EXPECT_EQ(recentCaption(c.number, c.path, "/home/ann"), c.caption) << c.path;
}

// The items have consecutive command numbers, and index 0 is the newest file.
QAction* recentItem(Harness& h, int index) {
    return h.frame().menuBar().actions().find(res::CMD_RECENT_FILE_FIRST + index);
}

std::vector<std::string> shownItems(Harness& h) {
    std::vector<std::string> shown;
    for (int i = 0; i < int(RecentFiles::MAX_FILES); ++i) {
        // Every one of the eight items exists in the menu all the time; those without a file are
        // merely hidden.
        if (recentItem(h, i)->isVisible()) shown.push_back(recentItem(h, i)->text().toStdString());
    }
    return shown;
}

TEST(RecentFilesMenu, ListsOpenedAndSavedFilesAndOpensThemAfterARestart) {
    fixtures::ScratchDir dir;
    ASSERT_TRUE(docfix::writePicture(dir.file("a.bmp"), 16, 15, 4));
    ASSERT_TRUE(docfix::writePicture(dir.file("b.bmp"), 32, 15, 8));
    {
        // This editor must be gone before the next one starts, hence the inner block; the second
        // then reads what the first one stored.
        Harness h;
        EXPECT_TRUE(shownItems(h).empty());
        EXPECT_FALSE(recentItem(h, 0)->isVisible());
        for (const char* name : {"a.bmp", "b.bmp"}) {
            h.modal().answerPath(dir.file(name));
            h.command(res::CMD_OPEN);
            h.pump();
        }
        h.modal().answerPath(dir.file("c.bmp"));
        h.command(res::CMD_SAVE_AS);
        h.pump();
        // Saving under a new name counts as using the file, so the order is c, b, a.
        ASSERT_EQ(shownItems(h).size(), 3u);
        EXPECT_TRUE(shownItems(h)[0].starts_with("&1 ") && shownItems(h)[0].ends_with("/c.bmp"));
        EXPECT_TRUE(shownItems(h)[2].ends_with("/a.bmp"));
    }
    Harness h(Harness::Settings::Kept);
    ASSERT_EQ(shownItems(h).size(), 3u);
    // The open dialog of an untitled image starts in the folder last used.
    h.command(res::CMD_OPEN);
    h.pump();
    ASSERT_EQ(h.modal().asked.size(), 1u);
    EXPECT_EQ(h.modal().asked[0].file.initialPath, dir.path());
    // The third item is a.bmp, the oldest of the three.
    h.command(res::CMD_RECENT_FILE_FIRST + 2);
    h.pump();
    EXPECT_EQ(h.title(), "Ралмина - a.bmp");
    EXPECT_TRUE(shownItems(h)[0].ends_with("/a.bmp")) << "opened again: the newest";
}

TEST(RecentFilesMenu, AFileThatIsGoneShowsTheReadMessageAndLeavesTheList) {
    fixtures::ScratchDir dir;
    ASSERT_TRUE(docfix::writePicture(dir.file("a.bmp"), 16, 15, 4));
    Harness h;
    h.modal().answerPath(dir.file("a.bmp"));
    h.command(res::CMD_OPEN);
    h.pump();
    // Set by hand so that the question about unsaved changes comes before the file is read.
    h.state().modified = true;
    std::filesystem::remove(dir.file("a.bmp"));
    // Forgets the dialog of the first opening, so only what the recent item asks is left to
    // examine.
    h.modal().asked.clear();
    h.modal().answerButton(kit::IDNO);  // the unsaved changes: not saved
    h.command(res::CMD_RECENT_FILE_FIRST);
    h.pump();
    // The order matters: the user is asked about the changes first, and only then does reading
    // fail.
    EXPECT_EQ(docfix::boxTexts(h.modal()),
              (std::vector<std::string>{"Изображение было изменено!\nВы хотите сохранить изображение?",
                                        "Невозможно прочитать файл!"}));
    EXPECT_TRUE(shownItems(h).empty());
    EXPECT_TRUE(h.frame().recentFiles().files().empty());
}

}  // namespace
