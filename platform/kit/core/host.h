#pragma once
// The seam between the kit's core and a real display. The core keeps every
// window's state (geometry, surface, scroll bars, focus, capture, cursor);
// a host shows it and feeds input back as posted messages. Without a host
// the core runs headless, which is what the core tests use.
//
// A top-level window's rect is its outer top-left on the screen and its
// client size: whatever frame the desktop draws lies outside the kit's view.

#include <cstdint>

#include "platform/gdi/types.h"
#include "platform/kit/core/cursor.h"
#include "platform/kit/core/messages.h"

namespace kit {

class Host {
public:
    virtual ~Host() = default;

    // Window life and looks. windowChanged covers geometry, visibility,
    // style, title, icon and scroll bars: the host reads them back.
    virtual void windowCreated(Hwnd hwnd) = 0;
    virtual void windowDestroyed(Hwnd hwnd) = 0;
    virtual void windowChanged(Hwnd hwnd) = 0;
    // Pixels of the window's surface changed inside rect (client coordinates).
    virtual void surfaceChanged(Hwnd hwnd, const gdi::Rect& rect) = 0;

    virtual void cursorChanged(Cursor cursor) = 0;
    virtual void focusChanged(Hwnd hwnd) = 0;
    // The edit has the focus with its whole text selected (focusEditText),
    // so that typing replaces the text.
    virtual void editTextSelected(Hwnd edit) = 0;
    virtual void captureChanged(Hwnd hwnd) = 0;
    // The pointer was moved by the program, to this point of the window's
    // client area.
    virtual void pointerMoved(Hwnd hwnd, gdi::Point client) = 0;

    // A message was posted, a window needs painting or a timer was set: the
    // host arranges for pumpMessages (loop.h) to run soon.
    virtual void wake() = 0;
    // Runs the host's event loop until quit(exitCode) is called.
    virtual int run() = 0;
    virtual void quit(int exitCode) = 0;
};

// The host in use, or null when headless. Set once at start-up.
void setHost(Host* host);
Host* host();

}  // namespace kit
