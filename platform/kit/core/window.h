#pragma once
// Windows with handles and message maps, and the calls other windows use to
// reach them. Qt-free: a Host (see host.h) shows the windows on a real
// display; without one they still exist, lay out, queue and paint, which is
// what the tests use.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/types.h"
#include "platform/kit/core/cursor.h"
#include "platform/kit/core/messages.h"

namespace kit {

using gdi::Point;
using gdi::Rect;

// Window styles.
enum : std::uint32_t {
    WS_CHILD = 1u << 0,
    WS_VISIBLE = 1u << 1,
    WS_STATICEDGE = 1u << 2,   // 1-pixel edge
    WS_CLIENTEDGE = 1u << 3,   // 2-pixel sunken edge
    WS_HSCROLL = 1u << 4,
    WS_VSCROLL = 1u << 5,
    WS_OVERLAPPEDWINDOW = 1u << 6,  // top-level frame with caption and borders
    WS_CLIPCHILDREN = 1u << 7,
    WS_CLIPSIBLINGS = 1u << 8,
    CS_DBLCLKS = 1u << 9,      // double clicks reported as *DBLCLK messages
    WS_DISABLED = 1u << 10,    // takes no mouse or keyboard input (enableWindow)
    WS_POPUP = 1u << 11,       // top-level window with a caption, owned (dialogs)
    CS_DEVICEPIXELS = 1u << 12,  // client area in device pixels (see devicePixelRatio)
};

// System colours and metrics.
constexpr gdi::ColorRef COLOR_BTNFACE = 0xC0C0C0;  // light grey of bars and panels
constexpr gdi::ColorRef COLOR_WINDOW = gdi::WHITE;
constexpr int STATIC_EDGE = 1;     // width of WS_STATICEDGE
constexpr int CLIENT_EDGE = 2;     // width of WS_CLIENTEDGE
constexpr int SCROLLBAR_SIZE = 16; // width of a vertical, height of a horizontal bar

struct CreateParams {
    Hwnd parent = NO_WINDOW;
    Rect rect;                 // in the parent's client coordinates (screen for top level)
    std::uint32_t style = WS_CHILD | WS_VISIBLE;
    std::string className;     // informational (tests and diagnostics)
    std::string title;
    gdi::ColorRef background = gdi::WHITE;  // class background brush for erasing
    // Class cursor, shown whenever the pointer moves over the window; 0 keeps
    // whatever setCursor chose last.
    Cursor cursor = 0;
    // Control id: notifications to the parent carry it, childById finds it.
    int id = 0;
    // Top-level windows: the window this one stays above and is centred on.
    Hwnd owner = NO_WINDOW;
};

// A visible child of parent with a frame style (extraStyle), a class name
// and a background.
CreateParams childWindowParams(Hwnd parent, const Rect& rect, std::uint32_t extraStyle, const char* className,
                               gdi::ColorRef background);

class Window {
public:
    Window();
    // Destroys the window if it still exists, without running any handler
    // (a subclass's parts are gone by then): a subclass whose WM_DESTROY
    // handler must run calls destroy() in its own destructor.
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Hwnd hwnd() const { return hwnd_; }
    // Creates the window, sends WM_CREATE, then WM_SIZE. Returns the handle or
    // NO_WINDOW.
    Hwnd create(const CreateParams& params);
    // Destroys children first, sends WM_DESTROY, frees the handle.
    void destroy();

    // Runs the message map; unhandled messages go to defaultProc.
    LResult dispatch(std::uint32_t message, WParam wParam, LParam lParam);

protected:
    // A handler sets handled = false to pass the message on to defaultProc.
    using Handler = std::function<LResult(WParam, LParam, bool& handled)>;
    void onMessage(std::uint32_t message, Handler h);
    // WM_COMMAND with this id (low word of wParam).
    void onCommand(int id, Handler h);

    template <class T>
    void onMessage(std::uint32_t message, LResult (T::*fn)(WParam, LParam, bool&)) {
        onMessage(message, [this, fn](WParam w, LParam l, bool& h) {
            return (static_cast<T*>(this)->*fn)(w, l, h);
        });
    }
    template <class T>
    void onCommand(int id, LResult (T::*fn)(WParam, LParam, bool&)) {
        onCommand(id, [this, fn](WParam w, LParam l, bool& h) {
            return (static_cast<T*>(this)->*fn)(w, l, h);
        });
    }

    // Standard handling: WM_ERASEBKGND fills the paint context passed in
    // wParam (a gdi::DC*) with the background, WM_PAINT validates, WM_COMMAND
    // goes on to the parent, WM_MOUSEWHEEL too (in the parent's coordinates),
    // WM_CLOSE destroys, an activated top-level window takes the focus unless
    // one of its windows has it. Everything else gives 0.
    virtual LResult defaultProc(std::uint32_t message, WParam wParam, LParam lParam);

private:
    void focusOnActivation();

    Hwnd hwnd_ = NO_WINDOW;
    std::unordered_map<std::uint32_t, Handler> messages_;
    std::unordered_map<int, Handler> commands_;
};

// ---- Reaching windows ------------------------------------------------------

Window* fromHandle(Hwnd hwnd);
bool isWindow(Hwnd hwnd);
// Queued: runs after what is queued now. False when the window does not exist.
bool postMessage(Hwnd hwnd, std::uint32_t message, WParam wParam = 0, LParam lParam = 0);
// Runs the handler now and returns its result (0 when the window does not exist).
LResult sendMessage(Hwnd hwnd, std::uint32_t message, WParam wParam = 0, LParam lParam = 0);
void postQuitMessage(int exitCode);

// ---- Geometry ---------------------------------------------------------------

Hwnd parentOf(Hwnd hwnd);
// Position in the parent's client coordinates (screen for a top-level window).
Rect windowRect(Hwnd hwnd);
// (0, 0, width, height) of the client area: inside the edge and the visible
// scroll bars; in device pixels for a CS_DEVICEPIXELS window.
Rect clientRect(Hwnd hwnd);
// The same area in logical pixels, as the parent lays it out: clientRect for
// every window without CS_DEVICEPIXELS.
Rect logicalClientRect(Hwnd hwnd);
// Moves and sizes; WM_SIZE follows when the client size changed.
void moveWindow(Hwnd hwnd, const Rect& rect, bool repaint = true);
void showWindow(Hwnd hwnd, bool show);
bool isVisible(Hwnd hwnd);
// Client coordinates of one window into another's; NO_WINDOW stands for the
// screen. A device pixel maps to the logical pixel it starts in, a logical
// pixel to the device pixel its top-left corner lies in.
Point mapPoint(Hwnd from, Hwnd to, Point p);
// Children in creation order.
std::vector<Hwnd> childrenOf(Hwnd hwnd);
std::uint32_t windowStyle(Hwnd hwnd);
// The control id given at creation; the first child with that id.
int controlId(Hwnd hwnd);
Hwnd childById(Hwnd parent, int id);
// The owner of a top-level window (NO_WINDOW for children and unowned ones).
Hwnd ownerOf(Hwnd hwnd);
// The top-level window a window belongs to (itself when top level).
Hwnd topLevelOf(Hwnd hwnd);
// A disabled window gets no mouse or key messages; WM_ENABLE(0 or 1) tells
// it of a change.
void enableWindow(Hwnd hwnd, bool enable);
bool isWindowEnabled(Hwnd hwnd);
// The text shown when the pointer rests on the window; empty: none.
void setToolTip(Hwnd hwnd, const std::string& text);
std::string toolTip(Hwnd hwnd);
// The smallest client size the user can give a top-level window.
void setMinimumSize(Hwnd hwnd, int width, int height);
gdi::Point minimumSize(Hwnd hwnd);
// The part of the screen that windows may cover (without panels and docks),
// in screen coordinates. The host sets it; headless it is 1920 by 1080.
Rect screenWorkArea();
void setScreenWorkArea(const Rect& area);
// Device pixels per logical pixel on the screen, as the desktop scales it
// (1.5 at 150 %). The host sets it; headless it is 1, where the two kinds of
// pixel are one. Every window lays out in logical pixels. A window with
// CS_DEVICEPIXELS sees its own client area in device pixels: its client
// rect, size messages, mouse messages, update regions, surface and scrolling
// are device pixels, so that what it paints reaches the screen pixel for
// pixel at any scale. Such a window has no children. A change of the ratio
// sends WM_SIZE to each of them.
double devicePixelRatio();
void setDevicePixelRatio(double ratio);
// The device pixels a logical length covers, rounded up.
int devicePixelsOver(int logical);
// The device length nearest to a logical one, at least 1 (the length of one
// scaled step, such as a zoomed image pixel).
int devicePixelsNear(int logical);
// The logical length that holds a device length, rounded up.
int logicalPixelsOver(int device);
// Moves a top-level window so that its centre is the centre of `over` (a
// window; the work area when it is NO_WINDOW or hidden), then back inside
// the work area: left and top edges first, then right and bottom.
void centerWindow(Hwnd hwnd, Hwnd over);
std::string windowClassName(Hwnd hwnd);
void setWindowText(Hwnd hwnd, const std::string& text);
std::string windowText(Hwnd hwnd);
// The window's icons (top-level windows show them); the kit keeps copies.
// A mask is 1 bit per pixel, 1 transparent; null: opaque.
struct IconImage {
    const gdi::Bitmap* color = nullptr;
    const gdi::Bitmap* mask = nullptr;
};
void setWindowIcon(Hwnd hwnd, const std::vector<IconImage>& images);
struct StoredIcon {
    gdi::BitmapPtr color, mask;
};
const std::vector<StoredIcon>& windowIcon(Hwnd hwnd);

// ---- Scroll bars --------------------------------------------------------------
//
// Windows with WS_HSCROLL / WS_VSCROLL own a bar on that side. A bar is shown
// only while its page is smaller than its range (max - min + 1) and the range
// has more than one position; showing or hiding it changes the client area
// (WM_SIZE follows at once). The position is kept within min .. max - page + 1.
// User actions on a shown bar arrive as WM_HSCROLL / WM_VSCROLL; the thumb's
// 16-bit position in the message is whole in trackPos.
enum : int { SB_HORZ = 0, SB_VERT = 1 };
struct ScrollInfo {
    int min = 0, max = 0, page = 0, pos = 0;
    int trackPos = 0;  // where the thumb is while it is dragged
};
void setScrollInfo(Hwnd hwnd, int bar, int min, int max, int page, int pos, bool redraw = true);
void setScrollPos(Hwnd hwnd, int bar, int pos, bool redraw = true);
ScrollInfo scrollInfo(Hwnd hwnd, int bar);
bool scrollBarShown(Hwnd hwnd, int bar);
// For the host: the thumb is being dragged to pos (kept in trackPos).
void setScrollTrackPos(Hwnd hwnd, int bar, int pos);

// ---- Painting ---------------------------------------------------------------

// Adds a rectangle (client coordinates; none: the whole client area) to the
// update region. erase asks for WM_ERASEBKGND before the next WM_PAINT.
void invalidateRect(Hwnd hwnd, std::optional<Rect> rect = std::nullopt, bool erase = true);
void validateRect(Hwnd hwnd, std::optional<Rect> rect = std::nullopt);
// The update region's bounding box; empty when nothing waits to be painted.
Rect getUpdateRect(Hwnd hwnd);
// Sends WM_PAINT now when the update region is not empty.
void updateWindow(Hwnd hwnd);
// invalidateRect of the window and all its children, then updateWindow of each.
void redrawWindow(Hwnd hwnd);

// Moves the surface contents by (dx, dy) and adds the uncovered strips to the
// update region with erase; a pending update region moves along.
void scrollWindow(Hwnd hwnd, int dx, int dy);

// Inside a WM_PAINT handler: a context on the window's 32-bit surface, clipped
// to the update region's bounding box (dc.clip, client coordinates). Its
// viewport origin puts client coordinates on the surface: move it along
// rather than set it, and the clip with it. beginPaint sends WM_ERASEBKGND
// first when erasing was asked for, and validates the region, so
// invalidations made while painting are kept for the next WM_PAINT; endPaint
// shows the update rectangle.
struct PaintContext {
    Hwnd hwnd = NO_WINDOW;
    gdi::DC dc;
    Rect updateRect;  // client coordinates
};
PaintContext beginPaint(Hwnd hwnd);
void endPaint(PaintContext& paint);

// Direct drawing outside painting (inverted feedback): a context on the
// surface as beginPaint's, clipped to the client area. releaseDC shows the
// bounding box of what the context's operations wrote (dc.touched()), and
// nothing when they wrote nothing.
gdi::DC getDC(Hwnd hwnd);
void releaseDC(Hwnd hwnd, gdi::DC& dc);

// The window's paint surface: 32 bits per pixel, rows top-down, covering
// surfaceRect (client coordinates), the bounding box of the client area that
// no visible child hides, as of the last beginPaint or getDC. It is made the
// first time a context on the window draws, so a window that only erases its
// background never has one; null then, when children hide everything, or
// when it is too large to have.
const gdi::Bitmap* surface(Hwnd hwnd);
Rect surfaceRect(Hwnd hwnd);
// What the window shows at a client point, its children aside: the
// surface's pixel, or the background where there is no surface. WHITE
// outside the client area.
gdi::ColorRef shownPixel(Hwnd hwnd, Point p);

// ---- Input ------------------------------------------------------------------

Hwnd setCapture(Hwnd hwnd);  // returns the previous capture
void releaseCapture();
Hwnd getCapture();
void setFocus(Hwnd hwnd);
Hwnd getFocus();
// The pointer in the window's client coordinates (where the last mouse
// message put it), and moving it there.
Point cursorPos(Hwnd hwnd);
void setCursorPos(Hwnd hwnd, Point p);
// Keys held (MK_SHIFT, MK_CONTROL, MK_LBUTTON, MK_RBUTTON) as of the message
// being handled: mouse messages bring their flags, Shift and Control key
// messages set and clear theirs.
std::uint32_t keyState();

// ---- Timers -----------------------------------------------------------------

// WM_TIMER(id) every elapse milliseconds (at least 1), made only when the
// queue is empty; setting an id again restarts it. Destroying the window kills
// its timers.
bool setTimer(Hwnd hwnd, int id, int elapseMs);
bool killTimer(Hwnd hwnd, int id);

}  // namespace kit
