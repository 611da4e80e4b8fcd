// The compiled-in resources: string lookups, command hints and tool tips, and
// the consistency of the menu, tool-bar and accelerator tables.

#include <gtest/gtest.h>

#include <set>

#include "resources/accelerators.h"
#include "resources/commands.h"
#include "resources/icons.h"
#include "resources/menus.h"
#include "resources/strings.h"
#include "resources/tool_bars.h"

namespace {

// Calls the res lookup functions directly, with no editor running, and compares the answers with
// expected texts, counts and art pixels. The tests share no state, so their order does not matter.
// Besides the entries that exist, they pin down what a lookup gives for an unknown number: a null
// pointer, an empty string or list, or -1, depending on the function.
TEST(StringTable, LooksUpTextsAndReportsMissingOnes) {
    EXPECT_STREQ(res::resourceString(6004), "Ралмина");
    EXPECT_EQ(res::loadString(6008), "<без имени>");
    EXPECT_EQ(res::loadString(57648), "ОК");
    EXPECT_EQ(res::loadString(57654), "Нет");
    // For a missing text resourceString returns null while loadString returns an empty string, so
    // only the first can tell a missing text from an empty one.
    EXPECT_EQ(res::resourceString(res::IDS_IDLE_TEXT), nullptr);
    EXPECT_EQ(res::loadString(res::IDS_IDLE_TEXT), "");
    EXPECT_EQ(res::resourceString(0), nullptr);
    EXPECT_EQ(res::resourceString(-1), nullptr);
}

TEST(StringTable, SplitsCommandStringsIntoHintAndToolTip) {
    struct Case {
        int command;
        const char* hint;
        const char* toolTip;
    };
    const Case cases[] = {
        {res::CMD_NEW, "Создать новый файл", "Новый"},
        {res::CMD_SAVE, "Записать файл", "Записать"},
        {res::CMD_UNDO, "Отменить последнее действие", "Отменить"},
        // Redo has a hint of its own; its number still names the read error.
        {res::CMD_REDO, "Вернуть отменённое действие", "Вернуть"},
        {res::CMD_SAVE_AS, "", ""},
        {res::CMD_STANDARD_PALETTE, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(res::commandHint(c.command), c.hint) << c.command;
        EXPECT_EQ(res::commandToolTip(c.command), c.toolTip) << c.command;
    }
    EXPECT_EQ(res::loadString(res::CMD_REDO), "Невозможно прочитать файл!");
}

TEST(MainMenu, HasEachCommandOnceAndNoEmptyPopup) {
    std::set<int> seen;
    const auto menu = res::findMenu(res::IDR_MAIN_MENU);
    ASSERT_FALSE(menu.empty());
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const res::MenuEntry& e = menu[i];
        if (e.kind == res::MenuKind::Item) {
            EXPECT_TRUE(seen.insert(e.command).second) << e.command;
        }
        if (e.kind == res::MenuKind::Popup) {
            ASSERT_LT(i + 1, menu.size());
            EXPECT_EQ(menu[i + 1].depth, e.depth + 1) << e.caption;
        }
        if (i > 0) {
            EXPECT_LE(e.depth, menu[i - 1].depth + 1) << i;
        }
    }
    EXPECT_EQ(seen.size(), 45u);  // 37 commands and the eight recent files
    EXPECT_TRUE(res::findMenu(999).empty());
}

TEST(MainToolBar, HasAPictureAndAToolTipForEveryButton) {
    const res::ToolBarResource* bar = res::findToolBar(res::IDR_MAIN_TOOLBAR);
    ASSERT_NE(bar, nullptr);
    // Counts buttons without separators, which take no picture: in a bar of button, separator,
    // button, the second button has image index 1.
    std::size_t buttons = 0;
    for (int command : bar->buttons) {
        if (command == res::TOOLBAR_SEPARATOR) continue;
        EXPECT_EQ(res::imageIndexOf(*bar, command), int(buttons)) << command;
        EXPECT_FALSE(res::commandToolTip(command).empty()) << command;
        ++buttons;
    }
    EXPECT_EQ(buttons, 8u);
    EXPECT_EQ(bar->images.size(), buttons);
    EXPECT_EQ(res::imageIndexOf(*bar, res::CMD_SAVE_AS), -1);
    for (const res::PixelArt& art : bar->images) {
        EXPECT_EQ(art.width, 16);
        EXPECT_EQ(art.height, 15);
        // The corner shows the bar through the mask colour.
        EXPECT_EQ(res::artPixel(art, 0, 0), res::TOOLBAR_MASK_COLOR);
    }
}

TEST(MainIcon, ComesAt32And16PixelsWithTransparentCorners) {
    const auto images = res::findIcon(res::IDI_MAIN_ICON);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].width, 32);
    EXPECT_EQ(images[1].width, 16);
    EXPECT_EQ(res::artPixel(images[0], 0, 0), res::ART_TRANSPARENT);
    // Column 32 is one past the last, 31, so reading outside the picture must give transparent
    // too.
    EXPECT_EQ(res::artPixel(images[0], 32, 0), res::ART_TRANSPARENT);
    EXPECT_NE(res::artPixel(images[0], 10, 10), res::ART_TRANSPARENT);
}

}  // namespace

// A tool key is shown where the user looks for it: at the end of the tool's
// tool tip, "(P)", and after the tab of its menu caption when it has one.
TEST(ToolKeys, EveryToolKeyIsNamedInItsToolTipAndMenuCaption) {
    std::set<int> keyed;
    for (const res::Accelerator& a : res::findAccelerators(res::IDR_MAIN_ACCELERATORS)) {
        const bool plainLetter = a.flags == res::ACCEL_VIRTKEY && a.key >= 'A' && a.key <= 'Z';
        if (!plainLetter || a.command < res::CMD_TOOL_SELECT_RECT || a.command > res::CMD_TOOL_ELLIPSE_FILLED)
            continue;
        keyed.insert(a.command);
        const std::string key(1, char(a.key));
        const std::string tip = res::commandToolTip(a.command);
        EXPECT_TRUE(tip.ends_with("(" + key + ")")) << a.command << " " << tip;
        for (const res::MenuEntry& e : res::findMenu(res::IDR_MAIN_MENU)) {
            if (e.kind == res::MenuKind::Item && e.command == a.command) {
                EXPECT_TRUE(std::string(e.caption).ends_with("\t" + key)) << e.caption;
            }
        }
    }
    EXPECT_EQ(keyed.size(), 15u);
    // Every tool button has a tool tip, the variants of a shape too.
    for (int c = res::CMD_TOOL_SELECT_RECT; c <= res::CMD_TOOL_ELLIPSE_FILLED; ++c) {
        EXPECT_EQ(res::commandHint(c), "") << c;
        EXPECT_TRUE(res::commandToolTip(c).ends_with(")")) << c;
    }
}
