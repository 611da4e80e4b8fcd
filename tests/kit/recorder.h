#pragma once
// A window that writes down every message it gets, for the kit's tests.

#include <string>
#include <vector>

#include "platform/kit/core/loop.h"
#include "platform/kit/core/window.h"

namespace kittest {

struct Entry {
    std::string window;
    std::uint32_t message;
    kit::WParam wParam;
    kit::LParam lParam;
};
using Log = std::vector<Entry>;

class Recorder : public kit::Window {
public:
    Recorder(Log& log, std::string name) : log_(log), name_(std::move(name)) {}

    kit::Hwnd make(kit::Hwnd parent, kit::Rect rect, std::uint32_t style = kit::WS_CHILD | kit::WS_VISIBLE) {
        kit::CreateParams p;
        p.parent = parent;
        p.rect = rect;
        p.style = style;
        p.className = name_;
        return create(p);
    }
    using kit::Window::onMessage;

protected:
    kit::LResult defaultProc(std::uint32_t m, kit::WParam w, kit::LParam l) override {
        log_.push_back({name_, m, w, l});
        return kit::Window::defaultProc(m, w, l);
    }

private:
    Log& log_;
    std::string name_;
};

// The messages of one kind in the log, in order, as "window:wParam" strings.
inline std::vector<std::string> only(const Log& log, std::uint32_t message) {
    std::vector<std::string> out;
    for (const Entry& e : log)
        if (e.message == message) out.push_back(e.window + ":" + std::to_string(e.wParam));
    return out;
}

// Drains whatever earlier tests left in the queue and clears the log.
inline void settle(Log& log) {
    kit::pumpMessages();
    log.clear();
}

}  // namespace kittest
