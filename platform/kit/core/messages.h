#pragma once
// Message numbers and parameter packing of the window kit.
//
// The editor's own messages use the numbers it was designed with (172..191,
// 3014, 3024, 8000..8010, and command ids up to 57665 posted as messages).
// The kit's standard messages therefore start at 0x10000, where no editor
// number can reach.

#include <cstdint>

namespace kit {

using Hwnd = std::uint32_t;  // 0: no window
constexpr Hwnd NO_WINDOW = 0;
using WParam = std::uint64_t;
using LParam = std::uint64_t;
using LResult = std::int64_t;

struct Msg {
    Hwnd hwnd = NO_WINDOW;
    std::uint32_t message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
};

// Low 16 bits = lo, high 16 bits = hi, as a 32-bit value.
constexpr std::uint32_t makeLong(int lo, int hi) {
    return (std::uint32_t(lo) & 0xFFFF) | (std::uint32_t(hi) & 0xFFFF) << 16;
}
constexpr int loWord(std::uint64_t v) { return int(v & 0xFFFF); }
constexpr int hiWord(std::uint64_t v) { return int(v >> 16 & 0xFFFF); }
// Signed coordinates packed by makeLong (mouse messages).
constexpr int xOf(std::uint64_t v) { return int(std::int16_t(v & 0xFFFF)); }
constexpr int yOf(std::uint64_t v) { return int(std::int16_t(v >> 16 & 0xFFFF)); }

// Standard messages. Parameters follow the usual conventions:
//   mouse messages: wParam = MK_* flags, lParam = makeLong(x, y) in client pixels;
//   WM_MOUSEWHEEL: wParam = makeLong(flags, delta), lParam = makeLong(x, y) in client pixels;
//   WM_SIZE: lParam = makeLong(width, height) of the client area;
//   WM_COMMAND: wParam = makeLong(command id, 0 menu / 1 accelerator), or from a
//     control makeLong(control id, notification code) with lParam = its handle;
//   WM_TIMER: wParam = timer id;
//   WM_HSCROLL/WM_VSCROLL: wParam = makeLong(SB_* code, thumb position);
//   WM_ACTIVATE: wParam = 0 inactive, 1 active;
//   WM_KEYDOWN/WM_KEYUP: wParam = VK_* key, WM_CHAR: wParam = Unicode code point;
//   WM_MENUSELECT: wParam = makeLong(command id, 0), 0 id when the menu closes.
constexpr std::uint32_t KIT_BASE = 0x10000;
enum : std::uint32_t {
    WM_CREATE = KIT_BASE,
    WM_DESTROY,
    WM_SIZE,
    WM_PAINT,
    WM_ERASEBKGND,
    WM_MOUSEMOVE,
    WM_LBUTTONDOWN,
    WM_LBUTTONUP,
    WM_LBUTTONDBLCLK,
    WM_RBUTTONDOWN,
    WM_RBUTTONUP,
    WM_RBUTTONDBLCLK,
    WM_MOUSEWHEEL,
    WM_NCMOUSEMOVE,
    WM_MOUSELEAVE,
    WM_KEYDOWN,
    WM_KEYUP,
    WM_CHAR,
    WM_COMMAND,
    WM_TIMER,
    WM_SYSTIMER,  // the kit's own timer ticks; not counted as activity
    WM_HSCROLL,
    WM_VSCROLL,
    WM_ACTIVATE,
    WM_SETFOCUS,
    WM_KILLFOCUS,
    WM_CLOSE,
    WM_QUIT,
    WM_SETTINGCHANGE,
    WM_MENUSELECT,
    WM_INITMENUPOPUP,
    WM_CAPTURECHANGED,
    WM_SHOWWINDOW,
    WM_ENABLE,        // wParam 1 enabled, 0 disabled
    WM_SETFONT,       // wParam: const gdi::Font*, copied at once; lParam 1 repaints
    WM_INITDIALOG,    // a dialog's controls exist: fill them
    WM_USER = 0x20000,  // first number for window-private kit messages
};

// Mouse key flags.
enum : std::uint32_t { MK_LBUTTON = 1, MK_RBUTTON = 2, MK_SHIFT = 4, MK_CONTROL = 8, MK_MBUTTON = 16 };

// Scroll codes.
enum : int { SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBPOSITION, SB_THUMBTRACK, SB_TOP, SB_BOTTOM, SB_ENDSCROLL };

// Virtual keys used by the editor.
enum : int {
    VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
    VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_LEFT = 0x25, VK_UP = 0x26,
    VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_F1 = 0x70,
    VK_OEM_PLUS = 0xBB, VK_OEM_MINUS = 0xBD,  // the "=" / "+" key and the "-" key, main or keypad
    // 'A'..'Z' and '0'..'9' are their ASCII codes.
};

constexpr int WHEEL_DELTA = 120;

}  // namespace kit
