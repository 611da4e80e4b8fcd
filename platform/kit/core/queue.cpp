// The message queue, sending, timers and the order in which messages are
// taken.

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <vector>

#include "platform/kit/core/loop.h"
#include "platform/kit/core/registry.h"
#include "platform/kit/core/window.h"

namespace kit {

using detail::record;

namespace {

struct Timer {
    int elapse = 1;
    std::int64_t due = 0;
    std::uint64_t firedInPass = 0;  // each timer fires at most once per pass
};

struct Queue {
    std::deque<Msg> posted;
    std::optional<int> quitCode;
    std::map<std::pair<Hwnd, int>, Timer> timers;
    std::uint64_t pass = 0;
    // Every window whose update region may not be empty: a region grows only
    // through notePaintPending, and an entry goes once its region is empty or
    // its window is gone. The queue looks here, not through every window.
    std::vector<Hwnd> painting;
    bool paintPending = false;  // false: no window in painting could paint now
    std::function<void(const Msg&)> observer;
    std::function<std::int64_t()> clock;
    std::function<std::int64_t()> calendar;
};

Queue& queue() {
    static Queue q;
    return q;
}

std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A dropped message has already been copied into msg, so msg means something only when this
// returns true.
bool takePosted(Msg& msg) {
    auto& posted = queue().posted;
    while (!posted.empty()) {
        msg = posted.front();
        posted.pop_front();
        if (isWindow(msg.hwnd)) return true;  // messages to destroyed windows are dropped
    }
    return false;
}

// The oldest window (lowest handle) that can paint now. A search that finds
// none is not made again until a region grows, since the queue is asked
// after every message.
bool takePaint(Msg& msg) {
    Queue& q = queue();
    if (!q.paintPending) return false;
    std::erase_if(q.painting, [](Hwnd hwnd) {
        const detail::WindowRecord* r = detail::record(hwnd);
        return !r || r->update.isEmpty();
    });
    Hwnd first = NO_WINDOW;
    for (Hwnd hwnd : q.painting) {
        if ((first == NO_WINDOW || hwnd < first) && !detail::record(hwnd)->destroying && detail::visibleChain(hwnd))
            first = hwnd;
    }
    if (first == NO_WINDOW) {
        q.paintPending = false;
        return false;
    }
    msg = {first, WM_PAINT, 0, 0};
    return true;
}

bool takeTimer(Msg& msg) {
    Queue& q = queue();
    const std::int64_t now = nowMs();
    // Timers are tried in order of window and id, not of due time. The mark for the pass keeps a
    // short timer that is due again at once from starving those after it.
    for (auto& [key, t] : q.timers) {
        if (t.due > now || t.firedInPass == q.pass) continue;
        // Counted from now, not from the old due time, so missed periods are not made up. With
        // elapse 10 and due 100, a timer taken at 135 gives one message and is next due at 145.
        t.due = now + t.elapse;
        t.firedInPass = q.pass;
        msg = {key.first, WM_TIMER, WParam(key.second), 0};
        return true;
    }
    return false;
}

}  // namespace

bool postMessage(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam) {
    if (!isWindow(hwnd)) return false;
    const Msg msg{hwnd, message, wParam, lParam};
    queue().posted.push_back(msg);
    if (queue().observer) queue().observer(msg);
    detail::wakeHost();
    return true;
}

// Bypasses the queue: the handler runs before this returns, ahead of anything posted. An unknown
// window gives 0, which a handler may also return.
LResult sendMessage(Hwnd hwnd, std::uint32_t message, WParam wParam, LParam lParam) {
    Window* w = fromHandle(hwnd);
    return w ? w->dispatch(message, wParam, lParam) : 0;
}

void postQuitMessage(int exitCode) {
    // A second request before the first is taken replaces its exit code, and one WM_QUIT comes
    // out.
    queue().quitCode = exitCode;
    detail::wakeHost();
}

bool peekMessage(Msg& msg) {
    if (takePosted(msg)) return true;
    // Quitting waits until the posted messages are used up but goes ahead of paints and timers.
    // Clearing the code makes each request give WM_QUIT once.
    if (auto& code = queue().quitCode) {
        msg = {NO_WINDOW, WM_QUIT, WParam(*code), 0};
        code.reset();
        return true;
    }
    return takePaint(msg) || takeTimer(msg);
}

namespace detail {
void beginPass() { ++queue().pass; }

void resetQueueClocks() {
    queue().clock = {};
    queue().calendar = {};
    queue().observer = {};
}

void notePaintPending(Hwnd hwnd) {
    Queue& q = queue();
    if (std::find(q.painting.begin(), q.painting.end(), hwnd) == q.painting.end()) q.painting.push_back(hwnd);
    q.paintPending = true;
}

void postNext(const Msg& msg) {
    // Of two calls in a row, the later message comes out first.
    queue().posted.push_front(msg);
    if (queue().observer) queue().observer(msg);
}
}  // namespace detail

bool setTimer(Hwnd hwnd, int id, int elapseMs) {
    if (!isWindow(hwnd)) return false;
    const int elapse = std::max(1, elapseMs);
    // The same window and id share one entry, so setting a timer again replaces its period and
    // restarts its wait. Periods of 0 or less have become 1 ms.
    queue().timers[{hwnd, id}] = Timer{elapse, nowMs() + elapse, 0};
    detail::wakeHost();
    return true;
}

bool killTimer(Hwnd hwnd, int id) { return queue().timers.erase({hwnd, id}) > 0; }

namespace detail {
void forgetTimers(Hwnd hwnd) {
    std::erase_if(queue().timers, [hwnd](const auto& t) { return t.first.first == hwnd; });
}
}  // namespace detail

// Empty when there are no timers, and 0 when one is overdue: at time 100, timers due at 90 and 130
// give 0.
std::optional<std::int64_t> nextTimerDelay() {
    std::optional<std::int64_t> best;
    const std::int64_t now = nowMs();
    for (const auto& [key, t] : queue().timers) {
        const std::int64_t d = std::max<std::int64_t>(0, t.due - now);
        if (!best || d < *best) best = d;
    }
    return best;
}

void setClock(std::function<std::int64_t()> clock) { queue().clock = std::move(clock); }
// The steady clock keeps timers unaffected by changes to the system's date. Due times are stored
// as absolute values, so replacing the clock does not adjust timers already set.
std::int64_t nowMs() { return queue().clock ? queue().clock() : steadyMs(); }

void setCalendarClock(std::function<std::int64_t()> nowSeconds) {
    queue().calendar = std::move(nowSeconds);
}

std::int64_t calendarSeconds() {
    if (queue().calendar) return queue().calendar();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void setPostObserver(std::function<void(const Msg&)> observer) {
    queue().observer = std::move(observer);
}

}  // namespace kit
