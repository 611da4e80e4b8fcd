// The queue and the loop: order of posted, sent and generated messages,
// message filters, idle processing, timers and quitting.

#include <gtest/gtest.h>

#include "tests/kit/recorder.h"

using namespace kit;
using namespace kittest;

namespace {

// Tests the kit's message queue by posting, sending or invalidating, draining it with pumpMessages
// and comparing what the recorder logged. The clock reads the field now, so time moves only when a
// test adds to it and timers fire at exact, repeatable moments. SetUp installs the clock, makes
// one top-level window and empties both queue and log, so that a test sees only its own messages.
// TearDown detaches the message loop and the clock, because they refer to objects that live no
// longer than the test, and pumps once more to leave the next test an empty queue.
class LoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        setClock([this] { return now; });
        top.make(NO_WINDOW, {0, 0, 100, 100}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        settle(log);
    }
    void TearDown() override {
        top.destroy();
        setMessageLoop(nullptr);
        setClock({});
        pumpMessages();
    }
    std::int64_t now = 1000;
    Log log;
    Recorder top{log, "top"};
};

struct CountingIdle : IdleHandler {
    int calls = 0;
    // The false answer means that no more idle calls are wanted, which clears the loop's pending
    // idle until another message sets it again.
    bool onIdle() override {
        ++calls;
        return false;
    }
};

struct Filter : MessageFilter {
    // The list is held by reference and shared between filters, so it shows the order in which
    // they were called. It must outlive them.
    Filter(std::vector<std::string>& seen, std::string name, std::uint32_t eats)
        : seen(seen), name(std::move(name)), eats(eats) {}
    bool preTranslateMessage(Msg& m) override {
        // Messages below WM_USER are left out, so paints and other system messages cannot disturb
        // the comparison. WM_USER + 2 seen by the filter "second" is written as "second:2".
        if (m.message >= WM_USER) seen.push_back(name + ":" + std::to_string(m.message - WM_USER));
        // Answering true consumes the message, and the window never gets it.
        return m.message == eats;
    }
    std::vector<std::string>& seen;
    std::string name;
    std::uint32_t eats;
};

// The wParam tells three otherwise equal messages apart: the third is sent and arrives before the
// two that are already queued.
TEST_F(LoopTest, SentMessagesRunAtOncePostedOnesInOrderAfterwards) {
    postMessage(top.hwnd(), WM_USER + 1, 1);
    postMessage(top.hwnd(), WM_USER + 1, 2);
    sendMessage(top.hwnd(), WM_USER + 1, 3);
    EXPECT_EQ(only(log, WM_USER + 1), (std::vector<std::string>{"top:3"}));
    pumpMessages();
    EXPECT_EQ(only(log, WM_USER + 1), (std::vector<std::string>{"top:3", "top:1", "top:2"}));
}

TEST_F(LoopTest, PaintsAndTimersWaitUntilNothingIsQueued) {
    setTimer(top.hwnd(), 7, 10);
    // The timer set at 1000 for 10 ms is due at 1010, so it is ready before anything is pumped,
    // and so is the paint. Both still come after the two posted messages.
    now += 10;
    invalidateRect(top.hwnd());
    postMessage(top.hwnd(), WM_USER + 1);
    postMessage(top.hwnd(), WM_USER + 2);
    pumpMessages();
    std::vector<std::uint32_t> order;
    for (const Entry& e : log)
        if (e.message != WM_ERASEBKGND) order.push_back(e.message);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{WM_USER + 1, WM_USER + 2, WM_PAINT, WM_TIMER}));
}

TEST_F(LoopTest, FiltersSeeMessagesFirstLastAddedFirstAndMayConsumeThem) {
    std::vector<std::string> seen;
    // The second filter eats message 0, which this test never posts, so it only watches.
    Filter first(seen, "first", WM_USER + 2), second(seen, "second", 0);
    MessageLoop loop;
    loop.addMessageFilter(&first);
    loop.addMessageFilter(&second);
    setMessageLoop(&loop);
    postMessage(top.hwnd(), WM_USER + 1);
    postMessage(top.hwnd(), WM_USER + 2);
    pumpMessages();
    EXPECT_EQ(seen, (std::vector<std::string>{"second:1", "first:1", "second:2", "first:2"}));
    EXPECT_EQ(only(log, WM_USER + 1).size(), 1u);
    EXPECT_TRUE(only(log, WM_USER + 2).empty());  // consumed

    // Sent messages and modal loops pass the filters by.
    seen.clear();
    sendMessage(top.hwnd(), WM_USER + 3);
    enterModal();
    // This is the message that the first filter consumed above. Here it reaches the window, which
    // shows that the modal state bypassed the filters.
    postMessage(top.hwnd(), WM_USER + 2);
    pumpMessages();
    leaveModal();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(only(log, WM_USER + 2).size(), 1u);
}

TEST_F(LoopTest, KeyDownCarryingACharacterIsFollowedByWmChar) {
    // The key code travels in wParam and the typed character in lParam, so 'a' comes back as
    // WM_CHAR with 97. Shift carries 0 and makes no WM_CHAR.
    postMessage(top.hwnd(), WM_KEYDOWN, 'A', 'a');
    postMessage(top.hwnd(), WM_KEYDOWN, VK_SHIFT, 0);
    pumpMessages();
    EXPECT_EQ(only(log, WM_CHAR), (std::vector<std::string>{"top:97"}));
    EXPECT_EQ(keyState() & MK_SHIFT, MK_SHIFT);
    postMessage(top.hwnd(), WM_KEYUP, VK_SHIFT, 0);
    pumpMessages();
    EXPECT_EQ(keyState() & MK_SHIFT, 0u);
}

TEST_F(LoopTest, IdleRunsOncePerBurstAndNotAfterMovesPaintsOrSystemTicks) {
    CountingIdle idle;
    MessageLoop loop;
    loop.addIdleHandler(&idle);
    loop.addPassiveMessage(WM_USER + 1);
    setMessageLoop(&loop);
    pumpMessages();
    // A new loop starts with idle time pending, so the first pump calls the handler though nothing
    // was posted. This also uses up that call, so that the cases below start from none.
    EXPECT_EQ(idle.calls, 1);  // pending from the start

    struct Case {
        const char* name;
        std::function<void()> act;
        int expectedCalls;
    };
    const Case cases[] = {
        {"burst of three", [&] { for (int i = 0; i < 3; ++i) postMessage(top.hwnd(), WM_USER); }, 1},
        {"click", [&] { postMessage(top.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, makeLong(5, 5)); }, 1},
        {"key", [&] { postMessage(top.hwnd(), WM_KEYDOWN, 'X'); }, 1},
        {"mouse move", [&] { postMessage(top.hwnd(), WM_MOUSEMOVE, 0, makeLong(5, 5)); }, 0},
        {"non-client move", [&] { postMessage(top.hwnd(), WM_NCMOUSEMOVE); }, 0},
        {"paint", [&] { invalidateRect(top.hwnd()); }, 0},
        {"system tick", [&] { postMessage(top.hwnd(), WM_SYSTIMER); }, 0},
        {"passive message", [&] { postMessage(top.hwnd(), WM_USER + 1); }, 0},
        {"passive after a click", [&] {
             // The passive message makes no idle time itself, but it must not cancel what the
             // click before it made.
             postMessage(top.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, makeLong(5, 5));
             postMessage(top.hwnd(), WM_USER + 1);
         }, 1},
        {"nothing", [] {}, 0},
    };
    for (const Case& c : cases) {
        // Only the counter is reset; the loop is shared by all cases. Each case therefore relies
        // on the one before having left no idle time pending.
        idle.calls = 0;
        c.act();
        pumpMessages();
        EXPECT_EQ(idle.calls, c.expectedCalls) << c.name;
    }
}

TEST_F(LoopTest, EveryIdleHandlerIsCalledAndOneWantingNoMoreEndsIdleTime) {
    struct Eager : IdleHandler {
        int calls = 0;
        // The comma expression counts the call and then answers true, asking for more idle time.
        bool onIdle() override { return ++calls, true; }
    } eager, after;
    CountingIdle stopper;
    MessageLoop loop;
    loop.addIdleHandler(&eager);
    loop.addIdleHandler(&stopper);
    loop.addIdleHandler(&after);
    setMessageLoop(&loop);
    pumpMessages();
    EXPECT_EQ(eager.calls, 1);
    EXPECT_EQ(stopper.calls, 1);
    // This handler was added after the one that answered false, so the refusal ends idle time only
    // once the whole round of handlers has run.
    EXPECT_EQ(after.calls, 1);
    EXPECT_FALSE(loop.idlePending());
    loop.removeIdleHandler(&stopper);
    postMessage(top.hwnd(), WM_USER);
    pumpMessages();  // all eager now: idle stays pending, but one call per pass
    EXPECT_EQ(eager.calls, 2);
    EXPECT_TRUE(loop.idlePending());
}

TEST_F(LoopTest, TimersFireByIdWhenDueAndStopWhenKilled) {
    ASSERT_TRUE(setTimer(top.hwnd(), 1, 100));
    ASSERT_TRUE(setTimer(top.hwnd(), 2, 250));
    const struct {
        int advance;
        // With the start at 1000, timer 1 is due at 1100 and timer 2 at 1250. The steps stop at
        // 1050, 1100, 1200, 1250 and 1750. At the last one timer 1 has missed several periods but
        // fires just once, ahead of timer 2.
        std::vector<std::string> fired;
    } steps[] = {{50, {}}, {50, {"top:1"}}, {100, {"top:1"}}, {50, {"top:2"}}, {500, {"top:1", "top:2"}}};
    for (const auto& s : steps) {
        now += s.advance;
        log.clear();
        pumpMessages();
        EXPECT_EQ(only(log, WM_TIMER), s.fired) << "at " << now;
    }
    EXPECT_TRUE(killTimer(top.hwnd(), 1));
    // Killing a timer that is already gone reports false.
    EXPECT_FALSE(killTimer(top.hwnd(), 1));
    now += 1000;
    log.clear();
    pumpMessages();
    EXPECT_EQ(only(log, WM_TIMER), (std::vector<std::string>{"top:2"}));
    // A timer is refused for a handle that belongs to no window.
    EXPECT_FALSE(setTimer(9999, 1, 10));
}

TEST_F(LoopTest, ATimerAlwaysDueDoesNotKeepThePumpBusy) {
    setClock([this] { return now += 5; });  // every look at the clock: 5 ms later
    // With an interval of 0 the timer is due at every look at the clock. A pump that ran until no
    // timer was due would never return.
    setTimer(top.hwnd(), 3, 0);
    pumpMessages();  // returns although the timer is due again at once
    EXPECT_EQ(only(log, WM_TIMER).size(), 1u);
    EXPECT_EQ(nextTimerDelay(), 0);
}

TEST_F(LoopTest, QuitEndsThePumpAfterWhatWasPostedBeforeIt) {
    postMessage(top.hwnd(), WM_USER + 1);
    postQuitMessage(4);
    // The quit waits its turn in the queue and hands its code to the caller. It is reported once,
    // so the next pump returns no value.
    EXPECT_EQ(pumpMessages(), 4);
    EXPECT_EQ(only(log, WM_USER + 1).size(), 1u);
    EXPECT_EQ(pumpMessages(), std::nullopt);
}

TEST_F(LoopTest, MessagesToDestroyedWindowsAreDroppedAndRefused) {
    Recorder child(log, "child");
    const Hwnd h = child.make(top.hwnd(), {0, 0, 10, 10});
    postMessage(h, WM_USER + 1);
    // Both the posted message and this timer are pending when the window is destroyed, and the
    // clock is then moved past the timer's due time. Neither may reach the log.
    setTimer(h, 1, 1);
    child.destroy();
    now += 10;
    log.clear();
    pumpMessages();
    EXPECT_TRUE(only(log, WM_USER + 1).empty());
    EXPECT_TRUE(only(log, WM_TIMER).empty());
    EXPECT_FALSE(postMessage(h, WM_USER));
    EXPECT_EQ(sendMessage(h, WM_USER), 0);
}

TEST_F(LoopTest, ThePostObserverSeesEveryPostedMessage) {
    std::vector<std::uint32_t> seen;
    setPostObserver([&](const Msg& m) { seen.push_back(m.message); });
    postMessage(top.hwnd(), WM_USER + 5);
    sendMessage(top.hwnd(), WM_USER + 6);
    // The observer captures a local list by reference, so it has to be removed before the test
    // ends. The post after it shows that removal works.
    setPostObserver({});
    postMessage(top.hwnd(), WM_USER + 7);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{WM_USER + 5}));
}

}  // namespace
