/*
 * Drives the editor with random actions and checks its state after every step. In run(), act()
 * performs one weighted choice, the harness pumps the messages it caused, record() keeps a
 * description and check() looks for a broken invariant. A failure is reported with the seed, the
 * step and the recent actions. startProgram() replaces the harness and what hangs on it when the
 * program closes, its image grows too large or a failure is to be passed over, while random_ and
 * places_ carry on. The order of draws from random_ is part of what a seed means: an added or
 * moved draw changes the steps that follow.
 */
#include "tests/soak/soak.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>

#include "image/bmp_file.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "panels/tool_palette.h"
#include "platform/kit/core/clipboard.h"
#include "platform/kit/core/file_drop.h"
#include "platform/kit/core/loop.h"
#include "resources/commands.h"
#include "resources/menus.h"
#include "resources/tool_bars.h"

namespace {

// Counts entries, not printed lines: the modal answers given during a step belong to its entry.
constexpr std::size_t RECENT_LINES = 60;
// An image past this many pixels makes every check slow; the soak's user
// then starts the program afresh.
constexpr std::int64_t HUGE_IMAGE_PIXELS = std::int64_t(16) << 20;
// In seconds. A fixed base makes the program's calendar depend on simulated time and not on the
// day of the run.
constexpr std::int64_t CALENDAR_START = 1'700'000'000;

// Every command of the menus and the tool bar, and the tool buttons'.
std::vector<int> resourceCommands() {
    // The set keeps a command found in several places from being picked more often, and its sorted
    // order gives a drawn index the same command in every run.
    std::set<int> ids;
    for (int menu : {res::IDR_MAIN_MENU, res::IDR_LIBRARY_MENU}) {
        for (const res::MenuEntry& e : res::findMenu(menu)) {
            if (e.kind == res::MenuKind::Item) ids.insert(e.command);
        }
    }
    if (const res::ToolBarResource* bar = res::findToolBar(res::IDR_MAIN_TOOLBAR)) {
        for (int id : bar->buttons) {
            if (id != res::TOOLBAR_SEPARATOR) ids.insert(id);
        }
    }
    // Relies on the tool commands having consecutive ids between these two.
    for (int id = res::CMD_TOOL_SELECT_RECT; id <= res::CMD_TOOL_ELLIPSE_FILLED; ++id) ids.insert(id);
    ids.insert(res::CMD_CANCEL);
    return {ids.begin(), ids.end()};
}

// A picture another program might put on the clipboard.
gdi::BitmapPtr randomPicture(SoakRandom& random) {
    static const std::vector<int> depths = {1, 4, 8, 16, 24, 32};
    const int depth = random.pick(depths);
    const int side = random.chance(90) ? 120 : 700;
    // Even the widest picture stays under HUGE_IMAGE_PIXELS by itself: 17000 by 700 is 11,900,000
    // pixels against 16,777,216.
    const int width = random.chance(2) ? 17000 : random.between(1, side);
    const int height = random.between(1, side);
    std::vector<gdi::RgbQuad> table;
    if (depth <= 8) {
        for (int i = 0; i < (1 << depth); ++i) {
            const auto v = random.next();
            table.push_back({std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), 0});
        }
    }
    gdi::BitmapPtr b = gdi::Bitmap::create(width, height, depth, table);
    // Callers accept null: clipboard() then offers no picture, or empty BMP bytes.
    if (!b) return nullptr;
    // Depth 32 is kept apart because shifting a 32-bit value by 32 is undefined. Depth 4 gives 15.
    const std::uint32_t values = depth >= 32 ? 0xFFFFFFFFu : (1u << depth) - 1;
    const std::uint32_t seed = std::uint32_t(random.next());
    // One draw serves the whole picture, so the pixels cost no draws of their own. With depth 4
    // and seed 5, the pixel at x 2, y 1 is (5 ^ 27) & 15 = 14.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b->setValue(x, y, (seed ^ std::uint32_t(x * 7 + y * 13)) & values);
    return b;
}

}  // namespace

// The lambda looks up harness_ when it is called, so it follows every restart to the new harness.
// It must not run before startProgram() has made one.
Soak::Soak(const SoakOptions& options)
    : options_(options),
      random_(options.seed),
      places_(random_, options.mayMount),
      modal_(random_, places_, [this] { harness_->pump(); }),
      input_(random_, tracker_),
      commands_(resourceCommands()) {}

// Keeps to the order of stopProgram() instead of leaving it to the order in which the members are
// declared.
Soak::~Soak() { stopProgram(); }

void Soak::installClocks() {
    // Both clocks read the members at each call, so adding to elapsedMs_ is enough to move time
    // on. After 2500 ms the calendar stands 2 seconds past its start.
    kit::setClock([this] { return clockMs_ + elapsedMs_; });
    kit::setCalendarClock([this] { return CALENDAR_START + elapsedMs_ / 1000; });
}

void Soak::startProgram() {
    stopProgram();
    // The base can only grow, and so does elapsedMs_, so time does not run backwards over a
    // restart.
    clockMs_ = std::max(clockMs_, kit::nowMs());
    harness_ = std::make_unique<Harness>();
    tracker_.attach();
    installClocks();
    modalScope_.emplace(modal_);
    input_.reset(*harness_);
    // The image the undo history leads back to, which check() passes to the Undo/Redo check. It is
    // a copy, so later edits of the image leave it alone; null when there is no image.
    historyStart_ = editImage.bitmap() ? editImage.bitmap()->clone() : nullptr;
    ++starts_;
}

// The modal answers and the tracker go before the harness they were set up around. This also runs
// ahead of the first start, so each call has to accept that there is nothing to stop.
void Soak::stopProgram() {
    modalScope_.reset();
    tracker_.detach();
    harness_.reset();
}

// ---- Actions -----------------------------------------------------------------

// A menu item or tool-bar button can be chosen only while it is enabled.
Soak::Done Soak::command() {
    // Drawn from all commands, so a disabled one still uses up the step and is recorded.
    const int id = random_.pick(commands_);
    if (!harness_->frame().uiTable().isEnabled(id)) return {"command " + std::to_string(id) + " (disabled)"};
    harness_->command(id);
    return {"command " + std::to_string(id)};
}

// As a click on the tool palette's button, or beside the buttons.
Soak::Done Soak::chooseTool() {
    const int index = random_.between(-1, ToolPalette::MAX_PALETTE_INDEX + 1);
    harness_->send(harness_->state().toolPaletteWindow, UM_SELECT_TOOL, kit::WParam(index));
    return {"tool " + std::to_string(index)};
}

Soak::Done Soak::resizeWindow() {
    const int r = random_.below(100);
    int w, h;
    // Of 100 values, 25 give a tiny window, 55 an ordinary one and 20 a large one; 79 is still
    // ordinary, 80 is large.
    if (r < 25) {
        w = random_.between(1, 60);
        h = random_.between(1, 60);
    } else if (r < 80) {
        w = random_.between(200, 1200);
        h = random_.between(150, 900);
    } else {
        w = random_.between(1200, 2000);
        h = random_.between(900, 1500);
    }
    const int x = random_.chance(80) ? 0 : random_.between(-50, 300);
    const int y = random_.chance(80) ? 0 : random_.between(-50, 300);
    kit::moveWindow(harness_->frameWindow(), {x, y, x + w, y + h});
    return {"window " + std::to_string(w) + " x " + std::to_string(h) + " at " + std::to_string(x) + "," +
            std::to_string(y)};
}

// Time passes with the buttons as they are: the spray sprays.
Soak::Done Soak::wait() {
    const int ms = random_.between(50, 1500);
    // Nothing sleeps here: only the simulated clock moves.
    elapsedMs_ += ms;
    // The flag is set because a spray in progress may have painted, so check() compares the
    // library too.
    return {"wait " + std::to_string(ms) + " ms", true};
}

// Another program puts something on the clipboard.
Soak::Done Soak::clipboard() {
    kit::ClipboardSession board(kit::NO_WINDOW);
    if (!board.opened()) return {"clipboard: cannot open"};
    const int r = random_.below(100);
    kit::ClipboardContents contents;
    std::string what;
    if (r < 50) {
        contents.picture = randomPicture(random_);
        what = contents.picture ? "picture " + std::to_string(contents.picture->width()) + " x " +
                                      std::to_string(contents.picture->height()) + " x " +
                                      std::to_string(contents.picture->bitsPerPixel())
                                : "no picture";
    } else if (r < 70) {
        std::vector<std::uint8_t> bytes;
        if (gdi::BitmapPtr p = randomPicture(random_)) bytes = encodeBmp(*p);
        // Drawn whether or not the bytes are then cut, so both outcomes use the same number of
        // draws. The + 1 lets the full length be kept: 100 bytes give 0 to 100.
        const std::size_t keep = bytes.empty() ? 0 : std::size_t(random_.below(int(bytes.size()) + 1));
        if (random_.chance(50)) bytes.resize(keep);
        // Overwrites up to three bytes anywhere, headers included. The cut may have left nothing,
        // and then there is no index to draw.
        for (int n = random_.below(4); n > 0 && !bytes.empty(); --n)
            bytes[std::size_t(random_.below(int(bytes.size())))] = std::uint8_t(random_.next());
        contents.formats.push_back({std::string(kit::MIME_BMP), bytes});
        what = "bmp bytes " + std::to_string(bytes.size());
    } else if (r < 80) {
        std::vector<std::uint8_t> bytes(std::size_t(random_.below(200)));
        for (auto& b : bytes) b = std::uint8_t(random_.next());
        contents.formats.push_back({std::string(kit::MIME_PNG), bytes});
        what = "png garbage " + std::to_string(bytes.size());
    } else if (r < 90) {
        contents.formats.push_back({"text/plain", {'h', 'i'}});
        what = "text";
    } else {
        what = "nothing";
    }
    board->setContents(std::move(contents));
    return {"clipboard: " + what};
}

Soak::Done Soak::dropFiles() {
    std::vector<std::string> paths = places_.dropPaths();
    std::string what = "drop";
    // The description has to be complete before the paths are moved away below.
    for (const std::string& p : paths) what += " " + p;
    kit::postFileDrop(harness_->frameWindow(), std::move(paths));
    return {what};
}

Soak::Done Soak::hoverMenu() {
    std::vector<int> items;
    for (const res::MenuEntry& e : res::findMenu(res::IDR_MAIN_MENU)) {
        if (e.kind == res::MenuKind::Item) items.push_back(e.command);
    }
    const int id = random_.pick(items);
    harness_->hoverMenuItem(id);
    // Pumped while the menu is still open, so that the hover is handled; closing it afterwards
    // leaves no open menu to the next step.
    harness_->pump();
    harness_->closeMenus();
    return {"hover menu item " + std::to_string(id)};
}

Soak::Done Soak::act() {
    Harness& h = *harness_;
    struct Choice {
        int weight;
        std::function<Done()> run;
    };
    // The argument performs the input before this body runs, so lastTarget() is the target of this
    // very action.
    const auto mouse = [this](std::string what) {
        return Done{std::move(what), input_.lastTarget() == harness_->canvasWindow()};
    };
    // Weights are relative to their sum, 822: closing the window, at 2, comes about once in 411
    // steps. Building the table draws nothing, since only the chosen function runs.
    const Choice choices[] = {
        {300, [&] { return mouse(input_.move(h)); }},
        {140, [&] { return mouse(input_.button(h, true)); }},
        {50, [&] { return mouse(input_.button(h, false)); }},
        {10, [&] { return mouse(input_.doubleClick(h, random_.chance(80))); }},
        {10, [&] { return mouse(input_.wheel(h)); }},
        {15, [&] { return Done{input_.scrollBar(h)}; }},
        {20, [&] { return Done{input_.modifier()}; }},
        {60, [&] { return Done{input_.key(h)}; }},
        {30, [&] { return Done{input_.accelerator(h)}; }},
        {5, [&] { return Done{input_.typeText()}; }},
        {70, [&] { return command(); }},
        {40, [&] { return chooseTool(); }},
        {8, [&] { return resizeWindow(); }},
        {40, [&] { return wait(); }},
        {8, [&] {
             // Posted, so it is handled in the pump() that run() makes after act().
             h.post(h.frameWindow(), kit::WM_ACTIVATE, kit::WParam(random_.below(2)));
             return Done{"activation"};
         }},
        {8, [&] { return clipboard(); }},
        {3, [&] { return dropFiles(); }},
        {2, [&] {
             h.post(h.frameWindow(), kit::WM_CLOSE);
             return Done{"close the window"};
         }},
        {3, [&] { return hoverMenu(); }},
    };
    int total = 0;
    for (const Choice& c : choices) total += c.weight;
    int r = random_.below(total);
    for (const Choice& c : choices) {
        // Walks the weights: r = 445 passes 300 and 140, leaving 5, which falls within the third
        // entry's 50.
        if (r < c.weight) return c.run();
        r -= c.weight;
    }
    return {};
}

// ---- Checking ----------------------------------------------------------------

std::optional<std::string> Soak::check(const Done& done, bool running) {
    if (::testing::Test::HasFailure()) return "the harness reported a failure";
    // Files outlast the program, so they are checked even after it has closed; the checks further
    // down need its live state.
    if (auto fault = places_.checkFiles()) return fault;
    if (!running) return std::nullopt;
    if (auto fault = soakcheck::image()) return fault;
    if (auto fault = soakcheck::editSurface()) return fault;
    if (auto fault = soakcheck::undoGroups(harness_->state())) return fault;
    if (done.drewOnCanvas) {
        if (auto fault = library_.after()) return fault;
    }
    // With nothing to undo, the present image is where the history starts. This must come before
    // the Undo/Redo check, which relies on it.
    if (harness_->state().undoList.empty() && editImage.bitmap()) historyStart_ = editImage.bitmap()->clone();
    // The count keeps rising while the editor is not quiet, so a due check waits for the first
    // quiet step instead of being dropped. With undoEvery 50 and steps 50 and 51 busy, it runs at
    // 52.
    if (++sinceUndoCheck_ >= options_.undoEvery && soakcheck::quiet(*harness_)) {
        sinceUndoCheck_ = 0;
        ++undoChecks_;
        if (auto fault = soakcheck::undoRedo(*harness_, historyStart_.get())) return fault;
        // Undo and Redo have just changed the state, so the earlier results no longer cover it.
        if (auto fault = soakcheck::image()) return "after Undo and Redo, " + *fault;
        if (auto fault = soakcheck::editSurface()) return "after Undo and Redo, " + *fault;
    }
    return std::nullopt;
}

void Soak::record(const Done& done) {
    std::string line = std::to_string(step_) + ": " + done.what;
    for (const std::string& answer : modal_.takeLog()) line += "\n        " + answer;
    // A traceFrom of 0 means no trace.
    if (options_.traceFrom > 0 && step_ >= options_.traceFrom) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);  // so that a crash keeps the trace up to it
    }
    recent_.push_back(std::move(line));
    if (recent_.size() > RECENT_LINES) recent_.pop_front();
}

// The editor's state in one line, for a failure's report.
static std::string stateLine() {
    const EditorState& s = editorState;
    const gdi::Rect& p = s.previewRect;
    std::string line = "image " + std::to_string(s.imageWidth) + " x " + std::to_string(s.imageHeight) + " x " +
                       std::to_string(s.bitsPerPixel) + ", tool " + std::to_string(s.currentTool) + " stage " +
                       std::to_string(s.toolStage) + ", zoom " + std::to_string(s.zoomIndex) + ", preview " +
                       std::to_string(p.left) + "," + std::to_string(p.top) + "," + std::to_string(p.right) + "," +
                       std::to_string(p.bottom) + ", undo " + std::to_string(s.undoList.count()) + ", redo " +
                       std::to_string(s.redoList.count());
    if (s.libraryEditing) {
        line += ", pictogram at " + std::to_string(s.editOriginX) + "," + std::to_string(s.editOriginY) + " of " +
                std::to_string(s.libraryCellWidth) + " x " + std::to_string(s.libraryCellHeight);
    }
    if (s.selectionActive) line += ", selection";
    if (s.selectionFloating) line += " floating";
    return line;
}

// Also called from the sanitizer's death callback in the middle of a step. The current action is
// then usually absent from the list, because record() runs only after act() and pump().
void Soak::report(const std::string& fault) {
    std::printf("soak: FAILED, seed %llu, step %lld: %s\n", static_cast<unsigned long long>(options_.seed),
                static_cast<long long>(step_), fault.c_str());
    std::printf("state: %s\n", stateLine().c_str());
    std::printf("files: %s\n", places_.keepScratch().c_str());
    std::printf("the last steps since the program started:\n");
    for (const std::string& line : recent_) std::printf("  %s\n", line.c_str());
    std::fflush(stdout);
}

bool Soak::run(const std::function<void(std::int64_t)>& beforeStep) {
    const auto started = std::chrono::steady_clock::now();
    if (!places_.missing().empty()) std::printf("soak: left out for want of mounts:%s\n", places_.missing().c_str());
    startProgram();
    std::uint64_t hugeRestarts = 0;
    for (step_ = 1; step_ <= options_.steps; ++step_) {
        // Called ahead of the action, so a caller's watchdog covers the whole step, checks
        // included.
        beforeStep(step_);
        elapsedMs_ += random_.below(21);
        // Must precede act(): check() calls library_.after() for the same step when the action may
        // have drawn.
        library_.before();
        const Done done = act();
        const bool running = harness_->pump();
        harness_->clearPosted();
        // Recorded before the check, so that a failing step appears in its own report.
        record(done);
        if (auto fault = check(done, running)) {
            report(fault.value());
            ++failures_;
            if (!options_.keepGoing) return false;
            // Later steps should not inherit the broken state. The continue skips the restart
            // below, which would start the program twice if it had also closed.
            startProgram();
            continue;
        }
        if (!running) {
            record({"the program closed; it starts again"});
            startProgram();
        } else if (const gdi::Bitmap* b = editImage.bitmap();
                   b && std::int64_t(b->width()) * b->height() > HUGE_IMAGE_PIXELS) {
            // Not a failure, only counted. An image of 4096 by 4096 is exactly at the limit and
            // stays; one more column restarts the program.
            ++hugeRestarts;
            startProgram();
        }
    }
    // Real time taken, unlike the simulated time the program sees.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "soak: seed %llu, %lld steps in %.1f s: %llu program starts (%llu after huge images), %llu Undo/Redo "
        "checks, %llu questions answered, %llu files written (%llu replacing one), %llu failures\n",
        static_cast<unsigned long long>(options_.seed), static_cast<long long>(options_.steps), seconds,
        static_cast<unsigned long long>(starts_), static_cast<unsigned long long>(hugeRestarts),
        static_cast<unsigned long long>(undoChecks_), static_cast<unsigned long long>(modal_.questions()),
        static_cast<unsigned long long>(places_.filesWritten()),
        static_cast<unsigned long long>(places_.filesReplaced()), static_cast<unsigned long long>(failures_));
    // With keepGoing the loop reaches this point even after failures, so the count decides.
    return failures_ == 0;
}
