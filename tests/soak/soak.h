#pragma once
// The seeded random-input soak: the whole editor started through the
// scenario harness, fed one random user action per step (mouse, keys,
// menu and tool-bar commands, tools, window sizes, the clipboard, files,
// answers to every question), with the invariants checked after each step.
// A run stops at the first failure and names the seed and the step.
//
// The same seed gives the same run: every choice comes from one generator,
// and the kit's clocks are the soak's own.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/harness.h"
#include "tests/soak/soak_input.h"
#include "tests/soak/soak_invariants.h"
#include "tests/soak/soak_modal.h"
#include "tests/soak/soak_places.h"
#include "tests/soak/soak_random.h"

struct SoakOptions {
    std::uint64_t seed = 1;
    std::int64_t steps = 20000;
    // Print every step from this one on (0: none).
    std::int64_t traceFrom = 0;
    // Undo everything and Redo it again about this often, in steps.
    int undoEvery = 300;
    // After a failure, report it, start the program afresh and go on (to
    // survey what a long run finds); the run still fails at the end.
    bool keepGoing = false;
    // The process has mounts of its own: the tmpfs places and the corpus
    // view may be mounted.
    bool mayMount = false;
};

class Soak {
public:
    explicit Soak(const SoakOptions& options);
    ~Soak();
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    // Runs every step, calling beforeStep with its number first; false at
    // the first failure, printed with the seed, the step and the steps
    // before it.
    bool run(const std::function<void(std::int64_t)>& beforeStep);
    std::int64_t step() const { return step_; }
    // Prints a failure with the seed, the step, the editor's state and the
    // steps before it; the scratch folder is kept.
    void report(const std::string& fault);

private:
    // What one step did, for its line in the log.
    struct Done {
        std::string what;
        bool drewOnCanvas = false;  // a mouse message to the canvas, or time for the spray
    };

    void startProgram();
    void stopProgram();
    void installClocks();
    Done act();
    Done command();
    Done chooseTool();
    Done resizeWindow();
    Done wait();
    Done clipboard();
    Done dropFiles();
    Done hoverMenu();
    // running: the program is still there (else only the files are checked).
    std::optional<std::string> check(const Done& done, bool running);
    void record(const Done& done);

    SoakOptions options_;
    SoakRandom random_;
    SoakPlaces places_;
    SoakModal modal_;
    WindowTracker tracker_;
    SoakInput input_;
    std::unique_ptr<Harness> harness_;
    std::optional<kit::ScopedModal> modalScope_;
    soakcheck::LibraryGuard library_;
    std::vector<int> commands_;
    std::deque<std::string> recent_;  // the steps since the program started, the last ones
    std::int64_t step_ = 0;
    std::int64_t clockMs_ = 0, elapsedMs_ = 0;
    std::int64_t sinceUndoCheck_ = 0;
    // The image as it was when the undo list was last seen empty: what
    // Undo of every step must give back.
    gdi::BitmapPtr historyStart_;
    std::uint64_t starts_ = 0, undoChecks_ = 0, failures_ = 0;
};
