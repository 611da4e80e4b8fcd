// Capture, focus, the pointer and the keys held, kept in step with the
// messages as the loop takes them.

#include "platform/kit/core/host.h"
#include "platform/kit/core/registry.h"
#include "platform/kit/core/window.h"

namespace kit {

namespace {
// One process-wide record, reached through input(). The keys hold MK_ bits for both mouse buttons
// and modifier keys.
struct Input {
    Hwnd capture = NO_WINDOW;
    Hwnd focus = NO_WINDOW;
    Point pointer;  // screen
    // The pointer in the client coordinates of the window it was last given
    // in, while that window's client area stays where it was: a device pixel
    // has no exact screen point to go through.
    Hwnd pointerWindow = NO_WINDOW;
    Point pointerClient, pointerOrigin;
    std::uint32_t keys = 0;
};

Input& input() {
    static Input i;
    return i;
}

bool isMouseMessage(std::uint32_t m) {
    return (m >= WM_MOUSEMOVE && m <= WM_RBUTTONDBLCLK) || m == WM_MOUSEWHEEL;
}

void noteKey(std::uint32_t message, WParam key) {
    // Keys other than Shift and Control leave the bit at 0, which makes both updates below do
    // nothing.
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
    // The new holder is recorded before the old one is told, so getCapture inside its
    // WM_CAPTURECHANGED handler already gives the new window.
    input().capture = hwnd;
    if (previous) sendMessage(previous, WM_CAPTURECHANGED, 0, hwnd);
    if (Host* h = host()) h->captureChanged(hwnd);
    return previous;
}

void releaseCapture() {
    const Hwnd previous = input().capture;
    if (!previous) return;
    // Cleared before the message goes out, so a handler that calls releaseCapture again returns at
    // once instead of recursing.
    input().capture = NO_WINDOW;
    sendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    if (Host* h = host()) h->captureChanged(NO_WINDOW);
}

Hwnd getCapture() { return input().capture; }

// NO_WINDOW takes the focus away from everything, while an unknown handle is ignored. The old
// window hears WM_KILLFOCUS before the new one hears WM_SETFOCUS, each with the other's handle in
// wParam.
void setFocus(Hwnd hwnd) {
    const Hwnd previous = input().focus;
    if (hwnd == previous || (hwnd && !isWindow(hwnd))) return;
    input().focus = hwnd;
    if (previous) sendMessage(previous, WM_KILLFOCUS, hwnd);
    if (hwnd) sendMessage(hwnd, WM_SETFOCUS, previous);
    if (Host* h = host()) h->focusChanged(hwnd);
}

Hwnd getFocus() { return input().focus; }

namespace {
void notePointer(Hwnd hwnd, Point client) {
    Input& i = input();
    i.pointer = mapPoint(hwnd, NO_WINDOW, client);
    i.pointerWindow = hwnd;
    i.pointerClient = client;
    i.pointerOrigin = detail::clientOrigin(hwnd);
}
}  // namespace

Point cursorPos(Hwnd hwnd) {
    const Input& i = input();
    // Returns the noted point unrounded while the window's client origin has not moved. Through
    // the screen, device pixel 4 at ratio 1.5 would become logical 2 and come back as 3.
    if (hwnd && hwnd == i.pointerWindow && detail::clientOrigin(hwnd) == i.pointerOrigin) return i.pointerClient;
    return mapPoint(NO_WINDOW, hwnd, i.pointer);
}

void setCursorPos(Hwnd hwnd, Point p) {
    notePointer(hwnd, p);
    if (Host* h = host()) h->pointerMoved(hwnd, p);
}

std::uint32_t keyState() { return input().keys; }

namespace detail {

void noteTaken(const Msg& msg) {
    if (isMouseMessage(msg.message)) {
        notePointer(msg.hwnd, {xOf(msg.lParam), yOf(msg.lParam)});
        // A wheel message carries its key flags in the low word of wParam only; the other mouse
        // messages use the whole of it.
        const std::uint32_t flags = msg.message == WM_MOUSEWHEEL ? loWord(msg.wParam) : std::uint32_t(msg.wParam);
        // The flags replace the held keys rather than add to them, so each mouse message also
        // corrects a key-up that never arrived.
        input().keys = flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL);
        const WindowRecord* r = record(msg.hwnd);
        if (msg.message == WM_MOUSEMOVE && r && r->cursor) setCursor(r->cursor);
    } else {
        noteKey(msg.message, msg.wParam);
    }
}

void resetInput() {
    // Capture and focus are given up through the normal calls first, so their holders and the host
    // hear of it before the record is wiped.
    releaseCapture();
    setFocus(NO_WINDOW);
    input() = Input{};
}

void forgetInput(Hwnd hwnd) {
    if (input().capture == hwnd) releaseCapture();
    if (input().focus == hwnd) {
        // The focus is dropped without a WM_KILLFOCUS and only the host is told, whereas the
        // capture above still sends its message to the window.
        input().focus = NO_WINDOW;
        if (Host* h = host()) h->focusChanged(NO_WINDOW);
    }
}

}  // namespace detail
}  // namespace kit
