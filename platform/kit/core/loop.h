#pragma once
// The message loop: message filters, idle handlers and the order in which
// messages are taken and dispatched.
//
// One pass of the loop:
//   1. While idle processing is pending and nothing is queued, call every idle
//      handler in the order added; idle processing stops when one of them
//      returns false.
//   2. Take the next message: posted messages first, then the quit message,
//      then a WM_PAINT for a window whose update region is not empty, then a
//      WM_TIMER of a due timer.
//   3. Offer it to the filters, last added first; if none consumes it,
//      translate (a WM_KEYDOWN whose lParam carries a character queues WM_CHAR
//      with it ahead of everything else)
//      and dispatch it to its window.
//   4. Unless it was WM_MOUSEMOVE, WM_NCMOUSEMOVE, WM_PAINT, WM_SYSTIMER or a
//      message the program declared passive, idle processing is pending again.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/kit/core/messages.h"

namespace kit {

class MessageFilter {
public:
    virtual ~MessageFilter() = default;
    // True consumes the message: it is neither translated nor dispatched.
    virtual bool preTranslateMessage(Msg& msg) = 0;
};

class IdleHandler {
public:
    virtual ~IdleHandler() = default;
    // True asks for more idle calls before the next message (given only
    // when every handler asks).
    virtual bool onIdle() = 0;
};

class MessageLoop {
public:
    // Neither list owns what is added.
    void addMessageFilter(MessageFilter* filter);
    void removeMessageFilter(MessageFilter* filter);
    void addIdleHandler(IdleHandler* handler);
    void removeIdleHandler(IdleHandler* handler);
    // A message that, like a mouse move, is no activity of the user's: one
    // a move posts on (the pointer's position for the status bar) must not
    // start the idle pass the move itself does not start.
    void addPassiveMessage(std::uint32_t message);

    // Step 3 for one message (filters are skipped while a modal runs).
    void dispatchMessage(Msg& msg);
    // Step 1: the idle handlers, when idle processing is pending.
    void runIdle();
    bool idlePending() const { return idlePending_; }

private:
    std::vector<MessageFilter*> filters_;
    std::vector<IdleHandler*> idleHandlers_;
    std::vector<std::uint32_t> passive_;
    bool idlePending_ = true;
};

// The loop registered for the UI thread; without one a built-in loop with no
// filters and no idle handlers is used.
void setMessageLoop(MessageLoop* loop);
MessageLoop& messageLoop();

// Takes the next message (step 2) without waiting; false when there is none.
bool peekMessage(Msg& msg);

// One pass: takes and dispatches messages until nothing is queued, no window
// needs painting and no timer is due (each timer fires at most once per
// pass), running the idle handlers whenever that point is reached with idle
// processing pending; then returns. Returns the exit code when the quit
// message was taken, and stops there. Tests call it to run the program
// headless; a host calls it whenever it is woken or a timer may be due.
std::optional<int> pumpMessages();

// The program's loop: with a host, the host's event loop (which calls
// pumpMessages); headless, pumps and sleeps until the quit message. Returns
// the quit message's exit code.
int runLoop();

// Milliseconds until the next timer is due (0: due now), none without timers.
std::optional<std::int64_t> nextTimerDelay();

// Modal loops (dialogs, message boxes) bracket themselves with these;
// message filters are not asked while one runs.
void enterModal();
void leaveModal();
bool inModal();

// The clock behind the timers, in milliseconds. Tests install their own;
// an empty function restores the steady clock.
void setClock(std::function<std::int64_t()> nowMs);
std::int64_t nowMs();

// Calendar time in whole seconds since 1970 (the spray seeds from it). Tests
// install their own; an empty function restores the system clock.
void setCalendarClock(std::function<std::int64_t()> nowSeconds);
std::int64_t calendarSeconds();

// Puts the kit's process-wide state back as at start: the shown cursor and
// its show count, the keys held, capture and focus, both clocks, the post
// observer and the modal depth. Windows still alive are left alone. Test
// harnesses call it before each test so that none depends on another's order.
void resetGlobalState();

// Called with every message as it is posted (tests record traffic with it);
// an empty function removes the observer.
void setPostObserver(std::function<void(const Msg&)> observer);

}  // namespace kit
