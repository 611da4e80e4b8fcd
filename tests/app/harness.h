#pragma once
// The scenario harness: the whole editor running inside the test process on
// Qt's offscreen platform. A test posts what the platform would post (menu
// commands, keys, mouse messages in client coordinates), pumps the queue
// until it is idle, answers modal questions, and reads back the editor state,
// the frame's bars and window surfaces.
//
//   Harness h;
//   h.state().zoomIndex = 2;
//   h.post(h.frameWindow(), UM_UPDATE_STATUS, 0xFFFFFFFF, 0xFFFFFFFF);
//   h.pump();
//   EXPECT_EQ(h.statusPane(res::IDS_PANE_ZOOM), "8:1");
//
// Each Harness starts from a freshly built EditorState and a new main frame;
// only one exists at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "app/startup.h"
#include "image/editor_state.h"
#include "platform/gdi/bitmap.h"
#include "platform/kit/core/messages.h"
#include "platform/kit/core/modal.h"

class Harness {
public:
    // Modifier keys held around a key press.
    enum Modifier : std::uint32_t { Shift = 1, Ctrl = 2, Alt = 4 };

    // What the program keeps between runs (the recent files): Fresh starts
    // without it, as a first run; Kept finds what the harness before left,
    // as a restart does.
    enum class Settings { Fresh, Kept };

    explicit Harness(Settings settings = Settings::Fresh);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    MainFrame& frame() { return app_->frame(); }
    // The frame's handle; it names no window once the frame is destroyed.
    kit::Hwnd frameWindow() const { return frameHwnd_; }
    EditorState& state() { return editorState; }
    kit::Hwnd canvasWindow() const { return editorState.canvasWindow; }
    // Answers the program's modal questions and records them: queue answers
    // with modal().answerButton(kit::IDYES) and the like before the question
    // comes; read modal().asked afterwards.
    kit::RecordingModal& modal() { return modal_; }

    // ---- Input -----------------------------------------------------------
    // A menu or tool-bar command to the frame, as the bars post it.
    void command(int id);
    void post(kit::Hwnd hwnd, std::uint32_t message, kit::WParam wParam = 0, kit::LParam lParam = 0);
    kit::LResult send(kit::Hwnd hwnd, std::uint32_t message, kit::WParam wParam = 0,
                      kit::LParam lParam = 0);
    // A key press and release on the focused window (the frame when none has
    // focus) with the modifiers held around it, typing what the key types.
    void key(int virtualKey, std::uint32_t modifiers = 0);
    // Posts a message nobody handles: as after any user action, the idle
    // update of command states runs at the next pump.
    void nudge();
    // Runs the queue until nothing is queued, painted or due, idle handlers
    // included. Returns false when the program quit.
    bool pump();

    // Messages posted to a window since the harness started or clearPosted.
    std::vector<kit::Msg> postedTo(kit::Hwnd hwnd) const;
    // The message numbers of postedTo, in order.
    std::vector<std::uint32_t> messagesPostedTo(kit::Hwnd hwnd) const;
    void clearPosted() { posted_.clear(); }

    // ---- The frame as the user sees it -------------------------------------
    std::string title() const;
    // Pane kit::DEFAULT_PANE or the pane's string id (6001 position, 6003
    // size, 6002 zoom).
    std::string statusPane(int pane) const;
    // The single text shown while a menu item is highlighted; empty when the
    // status bar shows its panes.
    std::string statusHint() const;
    bool toolBarEnabled(int command) const;
    // Opens and closes every popup first, so that items take their states.
    bool menuEnabled(int command);
    bool menuChecked(int command);
    // Highlights a menu item as the pointer would, and closes the menus.
    void hoverMenuItem(int command);
    void closeMenus();

    const gdi::Bitmap* surface(kit::Hwnd hwnd) const;

private:
    void openAndCloseMenus();

    // The window kit on Qt is started before the recording seam replaces the
    // Qt one, so members come in this order.
    struct KitStarted {
        KitStarted();
    } kitStarted_;
    kit::RecordingModal modal_;
    kit::ScopedModal modalScope_{modal_};
    std::unique_ptr<Application> app_;
    kit::Hwnd frameHwnd_ = kit::NO_WINDOW;
    std::vector<kit::Msg> posted_;
};
