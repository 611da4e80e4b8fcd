/*
 * Takes messages one at a time and carries each through input tracking, the filters, character
 * translation and delivery, with idle handlers run when the queue is empty. pumpMessages drives
 * one pass over the registered or built-in loop, and runLoop repeats passes headless or hands
 * control to the host. The modal depth is shared by the whole process: while it is above 0,
 * dispatchMessage skips the filters. Calls to enterModal and leaveModal must therefore be paired.
 */
#include "platform/kit/core/loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/kit/core/host.h"
#include "platform/kit/core/registry.h"
#include "platform/kit/core/window.h"

namespace kit {

namespace {
MessageLoop* registeredLoop = nullptr;
int modalDepth = 0;

// Messages that are not the user's activity: they leave idle processing alone.
bool countsAsActivity(std::uint32_t message) {
    return message != WM_MOUSEMOVE && message != WM_NCMOUSEMOVE && message != WM_PAINT &&
           message != WM_SYSTIMER;
}
}  // namespace

void MessageLoop::addMessageFilter(MessageFilter* filter) { filters_.push_back(filter); }
void MessageLoop::removeMessageFilter(MessageFilter* filter) { std::erase(filters_, filter); }
void MessageLoop::addIdleHandler(IdleHandler* handler) { idleHandlers_.push_back(handler); }
void MessageLoop::removeIdleHandler(IdleHandler* handler) { std::erase(idleHandlers_, handler); }
void MessageLoop::addPassiveMessage(std::uint32_t message) { passive_.push_back(message); }

void MessageLoop::dispatchMessage(Msg& msg) {
    if (countsAsActivity(msg.message) && std::find(passive_.begin(), passive_.end(), msg.message) == passive_.end())
        idlePending_ = true;
    // Noted before the filters run, so the pointer and keys stay right even when a filter consumes
    // the message.
    detail::noteTaken(msg);
    if (!inModal()) {
        const std::vector<MessageFilter*> filters = filters_;  // a filter may remove itself
        // The walk uses the copied list, so a filter removed by another one midway is still asked
        // and must stay alive until the walk ends.
        for (auto it = filters.rbegin(); it != filters.rend(); ++it) {
            if ((*it)->preTranslateMessage(msg)) return;
        }
    }
    if (msg.message == WM_KEYDOWN && msg.lParam != 0) detail::postNext({msg.hwnd, WM_CHAR, msg.lParam, 0});
    detail::deliver(msg);
}

void MessageLoop::runIdle() {
    if (!idlePending_) return;
    const std::vector<IdleHandler*> handlers = idleHandlers_;
    bool more = !handlers.empty();
    // onIdle stands before the && so that every handler runs even after one has returned false.
    // With no handlers, more starts false and idle processing ends.
    for (IdleHandler* h : handlers) more = h->onIdle() && more;
    idlePending_ = more;
}

void setMessageLoop(MessageLoop* loop) { registeredLoop = loop; }

MessageLoop& messageLoop() {
    static MessageLoop builtIn;
    return registeredLoop ? *registeredLoop : builtIn;
}

namespace detail {
namespace {
bool isInput(std::uint32_t m) {
    return (m >= WM_MOUSEMOVE && m <= WM_CHAR) || m == WM_NCMOUSEMOVE;
}
}  // namespace

void deliver(const Msg& msg) {
    if (msg.message == WM_PAINT) {
        updateWindow(msg.hwnd);
        return;
    }
    // Disabled and unknown windows lose input here, but painting and other messages still pass.
    if (isInput(msg.message) && !isWindowEnabled(msg.hwnd)) return;
    sendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}
}  // namespace detail

std::optional<int> pumpMessages() {
    detail::beginPass();
    MessageLoop& loop = messageLoop();
    bool idleRan = false;
    for (Msg msg; ;) {
        if (!peekMessage(msg)) {
            // Handlers that keep asking for idle time get it once per pass.
            if (!loop.idlePending() || idleRan) return std::nullopt;
            // A handler that always asks for more runs once, the queue is found empty again, and
            // idleRan ends the pass. Any dispatched message clears idleRan and so allows another
            // round.
            loop.runIdle();
            idleRan = true;
            continue;
        }
        if (msg.message == WM_QUIT) return int(msg.wParam);
        loop.dispatchMessage(msg);
        idleRan = false;
    }
}

int runLoop() {
    if (Host* h = host()) return h->run();
    for (;;) {
        if (auto code = pumpMessages()) return *code;
        const auto delay = nextTimerDelay().value_or(10);
        // A timer due now still sleeps 1 ms, and one due in 250 ms sleeps only 10, so the queue is
        // looked at again soon.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp<std::int64_t>(delay, 1, 10)));
    }
}

namespace detail {
void resetModalDepth() { modalDepth = 0; }
}  // namespace detail

void resetGlobalState() {
    detail::resetCursor();
    detail::resetInput();
    detail::resetQueueClocks();
    detail::resetModalDepth();
}

void enterModal() { ++modalDepth; }
// Modals nest by count, so filters return only when the outermost one leaves; the floor at 0
// absorbs a leave that comes after a reset.
void leaveModal() { modalDepth = std::max(0, modalDepth - 1); }
bool inModal() { return modalDepth > 0; }

}  // namespace kit
