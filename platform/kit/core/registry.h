#pragma once
// Inside the kit core: the record kept for every window handle. Not for use
// outside platform/kit.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/kit/core/window.h"

namespace kit::detail {

struct WindowRecord {
    Window* object = nullptr;
    Hwnd parent = NO_WINDOW;
    std::vector<Hwnd> children;
    Rect rect;  // in the parent's client coordinates (screen for top level)
    std::uint32_t style = 0;
    std::string className;
    std::string title;
    gdi::ColorRef background = gdi::WHITE;
    Cursor cursor = 0;
    int id = 0;
    Hwnd owner = NO_WINDOW;
    std::string toolTip;
    gdi::Point minSize;
    std::vector<StoredIcon> icons;
    // 32 bits, top-down, over surfaceRect (client coordinates): the part of
    // the client area no visible child hides. Null until the window first
    // draws, and while nothing is left uncovered.
    gdi::BitmapPtr surface;
    Rect surfaceRect;
    gdi::Point clientSize;   // as of the last fitSurface
    Rect update;             // bounding box of the update region, client coordinates
    bool erase = false;      // WM_ERASEBKGND due before the next paint
    int paintCount = 0;      // beginPaint calls, to catch WM_PAINT handlers that never paint
    std::array<ScrollInfo, 2> bars{};
    bool destroying = false;
};

// Null for unknown handles (a window being destroyed still has its record).
WindowRecord* record(Hwnd hwnd);
// Every live window in creation order (handles grow, so the map is ordered).
std::map<Hwnd, WindowRecord>& windows();
Hwnd addRecord(WindowRecord r);
void removeRecord(Hwnd hwnd);

// Width of the edge around the client area.
int edgeWidth(std::uint32_t style);
// The client area in the window's own pixels (device pixels for a
// CS_DEVICEPIXELS window) and in logical ones.
Rect clientRectOf(const WindowRecord& r);
Rect logicalClientRectOf(const WindowRecord& r);
bool barShownOf(const WindowRecord& r, int bar);
// Screen position of the client area's top-left corner.
Point clientOrigin(Hwnd hwnd);
bool visibleChain(Hwnd hwnd);

// Notes the client size; true when it changed.
bool fitSurface(WindowRecord& r);
// A context on the window's surface whose origin puts client coordinates on
// it, clipped to nothing yet. The surface is fitted to the client area and
// the children first; a window without one gets one, filled with its
// background, when the context first draws.
gdi::DC surfaceContext(Hwnd hwnd);
// Fills the context's clip (the whole client area without one or without a
// context) on the surface with the window's background. Without a surface
// there is nothing to do: the host shows the background there.
void eraseBackground(Hwnd hwnd, gdi::DC* dc);
// Sends WM_SIZE when the client size changed, and asks for a full repaint.
void clientMayHaveChanged(Hwnd hwnd);
// Drops a window's timers, queued state and input ownership at destruction.
void forgetTimers(Hwnd hwnd);
void forgetInput(Hwnd hwnd);

// Starts a pass of the loop: each timer fires at most once per pass.
void beginPass();
// Queues msg ahead of everything posted (the character of a key press).
void postNext(const Msg& msg);
// The window's update region grew: the queue looks for paints again, this
// window among them. Called wherever a region grows, which also covers a
// window being shown.
void notePaintPending(Hwnd hwnd);
// Hands a taken message to its window (after the filters).
void deliver(const Msg& msg);

// Input state (pointer, keys held, class cursor) kept in step with the
// messages as the loop takes them, before the filters see them.
void noteTaken(const Msg& msg);

// The pieces of resetGlobalState, each in the file that keeps that state.
void resetCursor();
void resetInput();
void resetQueueClocks();
void resetModalDepth();

// Tells the host, when there is one.
void notifyChanged(Hwnd hwnd);
void notifySurface(Hwnd hwnd, const Rect& rect);
void wakeHost();

}  // namespace kit::detail
