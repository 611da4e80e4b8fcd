#pragma once
// Start-up and shutdown of the editor around its one message loop. The entry
// point runs them; the scenario tests run the same steps in their process.

#include <memory>
#include <string>

#include "app/main_frame.h"
#include "platform/kit/core/loop.h"

// The window title for a document name: "Ралмина - <name>".
std::string frameTitle(const std::string& documentName);

class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Shutdown: unregisters the loop, then destroys the frame.
    ~Application();

    // Registers the loop, loads the brush shapes, creates the main frame at
    // (0, 0), 600 by 600, shows and paints it, and registers the frame's
    // accelerator filter and idle handler, and lets files be dropped on the
    // frame. False when the frame cannot be made.
    bool start();
    // Opens a file named on the command line, as Open would (a relative
    // path from the current folder); on failure the message, and the
    // untitled image stays. False then.
    bool openAtStart(const std::string& path);
    // Runs the loop until the frame is gone. Returns the process exit code, 0.
    int run();

    MainFrame& frame() { return *frame_; }
    kit::MessageLoop& loop() { return loop_; }

private:
    kit::MessageLoop loop_;
    std::unique_ptr<MainFrame> frame_;
};
