/*
 * Carries a window from creation to destruction and routes its messages. Object and registry
 * record refer to each other: create stores this in the record and the new handle in hwnd_,
 * fromHandle leads back to the object, and destroy removes the record and resets hwnd_. A message
 * goes to its registered handler first; without one, or when it declines, defaultProc erases,
 * closes, or hands commands and wheel turns up the parent chain.
 */
#include "platform/kit/core/window.h"

#include <algorithm>

#include "platform/kit/core/host.h"
#include "platform/kit/core/registry.h"

namespace kit {

using detail::record;
using detail::WindowRecord;

CreateParams childWindowParams(Hwnd parent, const Rect& rect, std::uint32_t extraStyle, const char* className,
                               gdi::ColorRef background) {
    CreateParams p;
    p.parent = parent;
    p.rect = rect;
    p.style = WS_CHILD | WS_VISIBLE | extraStyle;
    p.className = className;
    p.background = background;
    return p;
}

Window::Window() = default;

Window::~Window() {
    if (!isWindow(hwnd_)) return;
    // The derived parts are gone: no handler of theirs may run now.
    messages_.clear();
    commands_.clear();
    // Virtual calls no longer reach an override here, so with both maps empty WM_DESTROY ends in
    // Window::defaultProc.
    destroy();
}

Hwnd Window::create(const CreateParams& params) {
    if (isWindow(hwnd_)) return NO_WINDOW;
    if (params.parent && !isWindow(params.parent)) return NO_WINDOW;
    WindowRecord r;
    r.object = this;
    r.parent = params.parent;
    r.rect = params.rect;
    r.style = params.style;
    r.className = params.className;
    r.title = params.title;
    r.background = params.background;
    r.cursor = params.cursor;
    r.id = params.id;
    r.owner = params.parent ? NO_WINDOW : params.owner;
    detail::fitSurface(r);
    hwnd_ = detail::addRecord(std::move(r));
    if (params.parent) record(params.parent)->children.push_back(hwnd_);
    if (Host* h = host()) h->windowCreated(hwnd_);
    // The handle and the parent's child list are already set, so a WM_CREATE handler can add
    // children. A result of -1 undoes the creation through the full destroy, WM_DESTROY included.
    if (sendMessage(hwnd_, WM_CREATE) == -1) {
        destroy();
        return NO_WINDOW;
    }
    const Rect c = clientRect(hwnd_);
    sendMessage(hwnd_, WM_SIZE, 0, makeLong(c.width(), c.height()));
    invalidateRect(hwnd_, std::nullopt, true);
    return hwnd_;
}

void Window::destroy() {
    WindowRecord* r = record(hwnd_);
    if (!r || r->destroying) return;
    // Makes a nested destroy, say from a WM_DESTROY handler, return at once.
    r->destroying = true;
    // A copy, because each child's destroy erases its handle from this record's list.
    const std::vector<Hwnd> children = r->children;
    for (Hwnd child : children) {
        if (Window* w = fromHandle(child)) w->destroy();
    }
    sendMessage(hwnd_, WM_DESTROY);
    detail::forgetTimers(hwnd_);
    detail::forgetInput(hwnd_);
    if (Host* h = host()) h->windowDestroyed(hwnd_);
    r = record(hwnd_);
    if (WindowRecord* p = record(r->parent)) {
        std::erase(p->children, hwnd_);
        if (r->style & WS_VISIBLE) invalidateRect(r->parent, r->rect, true);
    }
    detail::removeRecord(hwnd_);
    hwnd_ = NO_WINDOW;
}

LResult Window::dispatch(std::uint32_t message, WParam wParam, LParam lParam) {
    Handler* handler = nullptr;
    // A handler for the command id wins over a general WM_COMMAND handler; if it declines, the
    // general one is not tried.
    if (message == WM_COMMAND) {
        auto it = commands_.find(loWord(wParam));
        if (it != commands_.end()) handler = &it->second;
    }
    if (!handler) {
        auto it = messages_.find(message);
        if (it != messages_.end()) handler = &it->second;
    }
    if (handler) {
        bool handled = true;
        const LResult result = (*handler)(wParam, lParam, handled);
        if (handled) return result;
    }
    return defaultProc(message, wParam, lParam);
}

void Window::onMessage(std::uint32_t message, Handler h) { messages_[message] = std::move(h); }
void Window::onCommand(int id, Handler h) { commands_[id] = std::move(h); }

LResult Window::defaultProc(std::uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        detail::eraseBackground(hwnd_, reinterpret_cast<gdi::DC*>(wParam));
        return 1;
    case WM_PAINT: {
        // Even with nothing drawn, this validates the update region; otherwise the paint would
        // stay due.
        PaintContext pc = beginPaint(hwnd_);
        endPaint(pc);
        return 0;
    }
    case WM_COMMAND:
        return parentOf(hwnd_) ? sendMessage(parentOf(hwnd_), message, wParam, lParam) : 0;
    case WM_MOUSEWHEEL: {
        const Hwnd parent = parentOf(hwnd_);
        if (!parent) return 0;
        // Each step up restates the point for its receiver: with the child's client area at (100,
        // 50) in the parent's, logical (10, 5) becomes (110, 55).
        const Point p = mapPoint(hwnd_, parent, {xOf(lParam), yOf(lParam)});
        return sendMessage(parent, message, wParam, makeLong(p.x, p.y));
    }
    case WM_CLOSE:
        destroy();
        return 0;
    case WM_ACTIVATE:
        if (wParam && !parentOf(hwnd_)) focusOnActivation();
        return 0;
    default:
        return 0;
    }
}

// An activated top-level window takes the focus unless one of its own
// windows has it.
void Window::focusOnActivation() {
    // Climbs from the focused window through its parents; with no focus at all the loop is skipped
    // and this window takes it.
    for (Hwnd h = getFocus(); h; h = parentOf(h)) {
        if (h == hwnd_) return;
    }
    setFocus(hwnd_);
}

Window* fromHandle(Hwnd hwnd) {
    WindowRecord* r = record(hwnd);
    return r ? r->object : nullptr;
}

bool isWindow(Hwnd hwnd) { return record(hwnd) != nullptr; }

}  // namespace kit
