// Capture, focus, the pointer and the keys held, kept in step with the
// messages as the loop takes them.

#include "platform/kit/core/host.h"
#include "platform/kit/core/registry.h"
#include "platform/kit/core/window.h"

namespace kit {

namespace {
struct Input {
    Hwnd capture = NO_WINDOW;
    Hwnd focus = NO_WINDOW;
    Point pointer;  // screen
    std::uint32_t keys = 0;
};

Input& input() {
    static Input i;
    return i;
}

// Relies on the mouse messages being numbered without a gap for others between WM_MOUSEMOVE and
// WM_RBUTTONDBLCLK; the wheel is tested apart.
bool isMouseMessage(std::uint32_t m) {
    return (m >= WM_MOUSEMOVE && m <= WM_RBUTTONDBLCLK) || m == WM_MOUSEWHEEL;
}

void noteKey(std::uint32_t message, WParam key) {
    // Stays 0 for keys other than Shift and Control, so the updates below then change nothing.
    std::uint32_t bit = 0;
    if (key == WParam(VK_SHIFT)) bit = MK_SHIFT;
    if (key == WParam(VK_CONTROL)) bit = MK_CONTROL;
    if (message == WM_KEYDOWN) input().keys |= bit;
    else if (message == WM_KEYUP) input().keys &= ~bit;
}
}  // namespace

Hwnd setCapture(Hwnd hwnd) {
    const Hwnd previous = input().capture;
    if (!isWindow(hwnd) || hwnd == previous) return previous;
    // Stored before the old holder is told, so getCapture() in its WM_CAPTURECHANGED handler
    // already gives the new window.
    input().capture = hwnd;
    if (previous) sendMessage(previous, WM_CAPTURECHANGED, 0, hwnd);
    if (Host* h = host()) h->captureChanged(hwnd);
    return previous;
}

void releaseCapture() {
    const Hwnd previous = input().capture;
    if (!previous) return;
    // Cleared first, so a handler that calls releaseCapture() again finds nothing to release and
    // the calls cannot recurse.
    input().capture = NO_WINDOW;
    sendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    if (Host* h = host()) h->captureChanged(NO_WINDOW);
}

Hwnd getCapture() { return input().capture; }

void setFocus(Hwnd hwnd) {
    const Hwnd previous = input().focus;
    // NO_WINDOW is accepted and takes the focus away from every window; a handle that names no
    // window is ignored.
    if (hwnd == previous || (hwnd && !isWindow(hwnd))) return;
    input().focus = hwnd;
    if (previous) sendMessage(previous, WM_KILLFOCUS, hwnd);
    if (hwnd) sendMessage(hwnd, WM_SETFOCUS, previous);
    if (Host* h = host()) h->focusChanged(hwnd);
}

Hwnd getFocus() { return input().focus; }

// The pointer is kept in screen coordinates and mapped on request, so the answer stays right after
// the window moves.
Point cursorPos(Hwnd hwnd) { return mapPoint(NO_WINDOW, hwnd, input().pointer); }

void setCursorPos(Hwnd hwnd, Point p) {
    input().pointer = mapPoint(hwnd, NO_WINDOW, p);
    if (Host* h = host()) h->pointerMoved(hwnd, p);
}

std::uint32_t keyState() { return input().keys; }

namespace detail {

void noteTaken(const Msg& msg) {
    if (isMouseMessage(msg.message)) {
        input().pointer = mapPoint(msg.hwnd, NO_WINDOW, {xOf(msg.lParam), yOf(msg.lParam)});
        // The wheel message carries its rotation in the high word, so only the low word holds key
        // flags.
        const std::uint32_t flags = msg.message == WM_MOUSEWHEEL ? loWord(msg.wParam) : std::uint32_t(msg.wParam);
        // Replaces the whole state rather than adding to it, so a button or key released unnoticed
        // is corrected by the next mouse message.
        input().keys = flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL);
        const WindowRecord* r = record(msg.hwnd);
        if (msg.message == WM_MOUSEMOVE && r && r->cursor) setCursor(r->cursor);
    } else {
        noteKey(msg.message, msg.wParam);
    }
}

void resetInput() {
    // Capture and focus are given up through the normal calls, so their windows and the host are
    // told before the rest is cleared.
    releaseCapture();
    setFocus(NO_WINDOW);
    input() = Input{};
}

void forgetInput(Hwnd hwnd) {
    if (input().capture == hwnd) releaseCapture();
    if (input().focus == hwnd) {
        // The focus is dropped without WM_KILLFOCUS; only the host hears of it, whereas a lost
        // capture is still announced to the window.
        input().focus = NO_WINDOW;
        if (Host* h = host()) h->focusChanged(NO_WINDOW);
    }
}

}  // namespace detail
}  // namespace kit
