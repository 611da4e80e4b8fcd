#include "resources/accelerators.h"

#include "resources/commands.h"

namespace res {
namespace {

// Standard virtual-key codes of the keys the table uses.
constexpr int KEY_BACKSPACE = 0x08;
constexpr int KEY_ESCAPE = 0x1B;
constexpr int KEY_INSERT = 0x2D;
constexpr int KEY_DELETE = 0x2E;
constexpr int KEY_F8 = 0x77;
constexpr int KEY_PLUS = 0xBB;   // "=" and "+", on the main keys or the keypad
constexpr int KEY_MINUS = 0xBD;
constexpr int KEY_LEFT = 0x25;
constexpr int KEY_UP = 0x26;
constexpr int KEY_RIGHT = 0x27;
constexpr int KEY_DOWN = 0x28;

constexpr std::uint32_t VK = ACCEL_VIRTKEY;

constexpr Accelerator MAIN_ACCELERATORS[] = {
    {VK | ACCEL_CONTROL, 'N', CMD_NEW},
    {VK | ACCEL_CONTROL, 'O', CMD_OPEN},
    {VK | ACCEL_CONTROL, 'S', CMD_SAVE},
    {VK | ACCEL_CONTROL, 'Z', CMD_UNDO},
    {VK | ACCEL_ALT, KEY_BACKSPACE, CMD_UNDO},
    {VK | ACCEL_CONTROL, 'A', CMD_REDO},
    {VK | ACCEL_CONTROL, 'Y', CMD_REDO},
    {VK | ACCEL_CONTROL | ACCEL_SHIFT, 'Z', CMD_REDO},
    {0, 0x18, CMD_CUT},  // Ctrl+X as typed
    {VK | ACCEL_SHIFT, KEY_DELETE, CMD_CUT},
    {0, 0x03, CMD_COPY},  // Ctrl+C as typed
    {VK | ACCEL_CONTROL, KEY_INSERT, CMD_COPY},
    {0, 0x16, CMD_PASTE},  // Ctrl+V as typed
    {VK | ACCEL_SHIFT, KEY_INSERT, CMD_PASTE},
    {VK, KEY_ESCAPE, CMD_CANCEL},
    {VK, KEY_DELETE, CMD_ERASE_SELECTION},
    {VK | ACCEL_CONTROL, KEY_PLUS, CMD_ZOOM_IN},
    {VK | ACCEL_CONTROL | ACCEL_SHIFT, KEY_PLUS, CMD_ZOOM_IN},  // Ctrl+"+" typed with Shift
    {VK | ACCEL_CONTROL, KEY_MINUS, CMD_ZOOM_OUT},
    // Library mode: the open pictogram moves as a double click in the grid
    // would move it.
    {VK | ACCEL_CONTROL, KEY_RIGHT, CMD_CELL_NEXT},
    {VK | ACCEL_CONTROL, KEY_LEFT, CMD_CELL_PREVIOUS},
    {VK | ACCEL_CONTROL, KEY_DOWN, CMD_CELL_DOWN},
    {VK | ACCEL_CONTROL, KEY_UP, CMD_CELL_UP},
    // Tool keys, with no modifier held. R, O and U pressed again step
    // through the shape's variants (MainFrame).
    {VK, 'S', CMD_TOOL_SELECT_RECT},
    {VK, 'L', CMD_TOOL_SELECT_FREE},
    {VK, 'I', CMD_TOOL_PICKER},
    {VK, 'E', CMD_TOOL_ERASER},
    {VK, 'F', CMD_TOOL_FILL},
    {VK, 'Z', CMD_TOOL_ZOOM},
    {VK, 'P', CMD_TOOL_PENCIL},
    {VK, 'B', CMD_TOOL_BRUSH},
    {VK, 'A', CMD_TOOL_SPRAY},
    {VK, 'N', CMD_TOOL_LINE},
    {VK, 'C', CMD_TOOL_CURVE},
    {VK, 'T', CMD_TOOL_TEXT},
    {VK, 'R', CMD_TOOL_RECT},
    {VK, 'O', CMD_TOOL_ELLIPSE},
    {VK, 'U', CMD_TOOL_ROUNDRECT},
    {VK, 'X', CMD_SWAP_COLORS},
    {VK, KEY_F8, CMD_PALETTE_WINDOW},
};

}  // namespace

std::span<const Accelerator> findAccelerators(int id) {
    if (id == IDR_MAIN_ACCELERATORS) return MAIN_ACCELERATORS;
    return {};
}

}  // namespace res
