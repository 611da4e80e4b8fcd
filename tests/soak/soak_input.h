#pragma once
// The soak's hands: a pointer and two mouse buttons over whatever windows
// the program shows, the keyboard, scroll bars and the mouse wheel. Mouse
// messages go where the platform would send them: to the window holding
// the capture, else to the deepest visible window under the pointer, in
// its client coordinates; pressing and releasing over a standard control
// clicks it, as its widget would.
//
// Windows are found, not named: every top-level window the program makes
// (the frame, dialogs it leaves open) and every child of them, so panels
// and tools that land later are reached without changes here.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/kit/core/host.h"
#include "tests/app/harness.h"
#include "tests/soak/soak_random.h"

// Sits in front of the installed host to learn of top-level windows and of
// pointer moves the program makes; everything goes on to the real host.
class WindowTracker : public kit::Host {
public:
    // Puts itself in front of the host installed now (the harness installs
    // the Qt host anew for each program start).
    void attach();
    void detach();
    ~WindowTracker() override { detach(); }

    // Live top-level windows made since attach, oldest first.
    std::vector<kit::Hwnd> topLevels() const;
    // Where the program last put the pointer (screen), once.
    std::optional<kit::Point> takeProgramPointer();

    void windowCreated(kit::Hwnd hwnd) override;
    void windowDestroyed(kit::Hwnd hwnd) override;
    void windowChanged(kit::Hwnd hwnd) override;
    void surfaceChanged(kit::Hwnd hwnd, const gdi::Rect& rect) override;
    void cursorChanged(kit::Cursor cursor) override;
    void focusChanged(kit::Hwnd hwnd) override;
    void editTextSelected(kit::Hwnd edit) override;
    void captureChanged(kit::Hwnd hwnd) override;
    void pointerMoved(kit::Hwnd hwnd, gdi::Point client) override;
    void wake() override;
    int run() override;
    void quit(int exitCode) override;

private:
    kit::Host* inner_ = nullptr;
    std::set<kit::Hwnd> topLevels_;
    std::optional<kit::Point> programPointer_;
};

class SoakInput {
public:
    SoakInput(SoakRandom& random, WindowTracker& tracker) : random_(random), tracker_(tracker) {}

    // A fresh program: nothing held, the pointer over the frame.
    void reset(Harness& h);

    // Each returns what it did, for the step's line. The pointer moves to a
    // window or a little way; a button goes down, or up when it is held (a
    // release now and then comes without a press, as after a press outside
    // the program's windows); a double click.
    std::string move(Harness& h);
    std::string button(Harness& h, bool left);
    std::string doubleClick(Harness& h, bool left);
    std::string wheel(Harness& h);
    std::string scrollBar(Harness& h);
    // Shift or Control goes down or up, for the mouse messages that follow.
    std::string modifier();
    std::string key(Harness& h);
    std::string accelerator(Harness& h);
    // Text typed into an edit the program shows, when there is one.
    std::string typeText();

    // The window the last mouse message went to.
    kit::Hwnd lastTarget() const { return lastTarget_; }
    bool buttonHeld() const { return left_ || right_; }

private:
    std::vector<kit::Hwnd> visibleWindows(Harness& h) const;
    kit::Hwnd windowAt(Harness& h, kit::Point screen) const;
    kit::Point pointIn(Harness& h, kit::Hwnd w);
    kit::Point pointOverImage(Harness& h);
    std::uint32_t flags() const;
    // Sends a mouse message where the platform would; the window it went to.
    kit::Hwnd deliver(Harness& h, std::uint32_t message, kit::WParam wParam);
    void noteHover(kit::Hwnd now);
    std::string describe(Harness& h, const char* what, kit::Hwnd target) const;

    SoakRandom& random_;
    WindowTracker& tracker_;
    kit::Point pointer_;
    bool left_ = false, right_ = false, shift_ = false, control_ = false;
    kit::Hwnd hovered_ = kit::NO_WINDOW;
    kit::Hwnd pressedControl_ = kit::NO_WINDOW;
    kit::Hwnd lastTarget_ = kit::NO_WINDOW;
};
