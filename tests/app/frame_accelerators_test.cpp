// Matching keys and typed characters against accelerator table 500.

#include <gtest/gtest.h>

#include "platform/kit/frame_accelerators.h"
#include "resources/commands.h"

namespace {

// Runs a list of keyboard messages through the main accelerator table and compares the command
// found for each with the expected one. Modifiers must match exactly: Z gives undo with Ctrl, redo
// with Ctrl+Shift, the zoom page alone, and nothing with Ctrl+Alt.
TEST(AcceleratorTable, MatchesKeysWithExactModifiersAndTypedCharacters) {
    const kit::AcceleratorTable table(res::findAccelerators(res::IDR_MAIN_ACCELERATORS));
    constexpr std::uint32_t CTRL = res::ACCEL_CONTROL, SHIFT = res::ACCEL_SHIFT,
                            ALT = res::ACCEL_ALT;
    struct Case {
        const char* name;
        std::uint32_t message;
        // A virtual key for WM_KEYDOWN and WM_KEYUP, but a character code for WM_CHAR. Ctrl with a
        // letter types its place in the alphabet, so Ctrl+X is 24, or 0x18.
        int key;
        std::uint32_t modifiers;
        int command;  // 0: no match
    };
    // Cut, copy and paste by letter match the typed character, not the key: with Ctrl held,
    // WM_CHAR 0x18 gives CMD_CUT while WM_KEYDOWN 'X' gives nothing. The rows expecting 0 keep
    // near misses from matching.
    const Case cases[] = {
        {"Ctrl+N", kit::WM_KEYDOWN, 'N', CTRL, res::CMD_NEW},
        {"Ctrl+O", kit::WM_KEYDOWN, 'O', CTRL, res::CMD_OPEN},
        {"Ctrl+S", kit::WM_KEYDOWN, 'S', CTRL, res::CMD_SAVE},
        {"Ctrl+Z", kit::WM_KEYDOWN, 'Z', CTRL, res::CMD_UNDO},
        {"Alt+Backspace", kit::WM_KEYDOWN, kit::VK_BACK, ALT, res::CMD_UNDO},
        {"Ctrl+A", kit::WM_KEYDOWN, 'A', CTRL, res::CMD_REDO},
        {"Ctrl+Y", kit::WM_KEYDOWN, 'Y', CTRL, res::CMD_REDO},
        {"Ctrl+Shift+Z", kit::WM_KEYDOWN, 'Z', CTRL | SHIFT, res::CMD_REDO},
        {"Ctrl+X typed", kit::WM_CHAR, 0x18, CTRL, res::CMD_CUT},
        {"Shift+Delete", kit::WM_KEYDOWN, kit::VK_DELETE, SHIFT, res::CMD_CUT},
        {"Ctrl+C typed", kit::WM_CHAR, 0x03, CTRL, res::CMD_COPY},
        {"Ctrl+Insert", kit::WM_KEYDOWN, kit::VK_INSERT, CTRL, res::CMD_COPY},
        {"Ctrl+V typed", kit::WM_CHAR, 0x16, CTRL, res::CMD_PASTE},
        {"Shift+Insert", kit::WM_KEYDOWN, kit::VK_INSERT, SHIFT, res::CMD_PASTE},
        {"Esc", kit::WM_KEYDOWN, kit::VK_ESCAPE, 0, res::CMD_CANCEL},
        {"Delete", kit::WM_KEYDOWN, kit::VK_DELETE, 0, res::CMD_ERASE_SELECTION},
        {"Z alone: the zoom page", kit::WM_KEYDOWN, 'Z', 0, res::CMD_TOOL_ZOOM},
        {"A alone: the spray", kit::WM_KEYDOWN, 'A', 0, res::CMD_TOOL_SPRAY},
        {"X alone: the colours swap", kit::WM_KEYDOWN, 'X', 0, res::CMD_SWAP_COLORS},
        {"Shift+P", kit::WM_KEYDOWN, 'P', SHIFT, 0},
        {"Alt+P", kit::WM_KEYDOWN, 'P', ALT, 0},
        {"Ctrl+P", kit::WM_KEYDOWN, 'P', CTRL, 0},
        {"Ctrl+Alt+Z", kit::WM_KEYDOWN, 'Z', CTRL | ALT, 0},
        {"Ctrl+Z released", kit::WM_KEYUP, 'Z', CTRL, 0},
        {"Backspace alone", kit::WM_KEYDOWN, kit::VK_BACK, 0, 0},
        {"Ctrl+Delete", kit::WM_KEYDOWN, kit::VK_DELETE, CTRL, 0},
        {"Ctrl+X key", kit::WM_KEYDOWN, 'X', CTRL, 0},
        {"character N", kit::WM_CHAR, 'N', 0, 0},
    };
    for (const Case& c : cases) {
        // The message carries only the key; the modifiers go to match() as an argument, so no keys
        // need to be held down.
        const kit::Msg msg{1, c.message, kit::WParam(c.key), 0};
        // An empty result becomes 0, so one comparison covers both matches and misses.
        EXPECT_EQ(table.match(msg, c.modifiers).value_or(0), c.command) << c.name;
    }
}

}  // namespace
