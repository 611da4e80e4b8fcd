/*
 * Plays the user's mouse and keyboard with random choices. WindowTracker stands in front of the
 * installed kit host, notes the top-level windows and the pointer moves the program makes itself,
 * and passes the host calls on. SoakInput keeps the pointer, the held buttons and the held
 * modifiers between steps; moves, buttons and double clicks find the window under the pointer and
 * go through deliver(), which posts the message. The actions return a line of text for the step
 * log. reset() must run for each started program, since window handles are kept from step to step.
 */
#include "tests/soak/soak_input.h"

#include <algorithm>
#include <utility>

#include "platform/kit/core/controls.h"
#include "resources/accelerators.h"

// ---- WindowTracker -------------------------------------------------------------

void WindowTracker::attach() {
    // A second call while already installed does nothing; without this test the tracker would
    // become its own inner host and each forwarded call would recurse without end. The list starts
    // empty, so only windows created after attaching are in it.
    kit::Host* installed = kit::host();
    if (installed == this) return;
    inner_ = installed;
    topLevels_.clear();
    programPointer_.reset();
    kit::setHost(this);
}

void WindowTracker::detach() {
    // The old host is put back only if the tracker is still the installed one, so a host set after
    // it stays in place.
    if (kit::host() == this) kit::setHost(inner_);
    inner_ = nullptr;
}

std::vector<kit::Hwnd> WindowTracker::topLevels() const {
    std::vector<kit::Hwnd> live;
    for (kit::Hwnd w : topLevels_) {
        if (kit::isWindow(w)) live.push_back(w);
    }
    return live;
}

// Hands the position over once: a second call gives nothing until the program moves the pointer
// again.
std::optional<kit::Point> WindowTracker::takeProgramPointer() { return std::exchange(programPointer_, {}); }

void WindowTracker::windowCreated(kit::Hwnd hwnd) {
    // Only windows without a parent are kept; child windows are found later by walking down from
    // these.
    if (kit::parentOf(hwnd) == kit::NO_WINDOW) topLevels_.insert(hwnd);
    if (inner_) inner_->windowCreated(hwnd);
}

void WindowTracker::windowDestroyed(kit::Hwnd hwnd) {
    topLevels_.erase(hwnd);
    if (inner_) inner_->windowDestroyed(hwnd);
}

void WindowTracker::windowChanged(kit::Hwnd hwnd) {
    if (inner_) inner_->windowChanged(hwnd);
}
void WindowTracker::surfaceChanged(kit::Hwnd hwnd, const gdi::Rect& rect) {
    if (inner_) inner_->surfaceChanged(hwnd, rect);
}
void WindowTracker::cursorChanged(kit::Cursor cursor) {
    if (inner_) inner_->cursorChanged(cursor);
}
void WindowTracker::focusChanged(kit::Hwnd hwnd) {
    if (inner_) inner_->focusChanged(hwnd);
}
void WindowTracker::editTextSelected(kit::Hwnd edit) {
    if (inner_) inner_->editTextSelected(edit);
}
void WindowTracker::captureChanged(kit::Hwnd hwnd) {
    if (inner_) inner_->captureChanged(hwnd);
}
void WindowTracker::pointerMoved(kit::Hwnd hwnd, gdi::Point client) {
    // Kept in screen coordinates, as the soak's own pointer is, so the value still holds if the
    // window moves or closes before it is taken.
    programPointer_ = kit::mapPoint(hwnd, kit::NO_WINDOW, client);
    if (inner_) inner_->pointerMoved(hwnd, client);
}
void WindowTracker::wake() {
    if (inner_) inner_->wake();
}
int WindowTracker::run() { return inner_ ? inner_->run() : 0; }
void WindowTracker::quit(int exitCode) {
    if (inner_) inner_->quit(exitCode);
}

// ---- SoakInput -------------------------------------------------------------

namespace {

// Right and bottom are outside: a rectangle from 0 to 10 holds 9 but not 10, so windows side by
// side never both claim a point.
bool inside(const kit::Rect& r, kit::Point p) { return p.x >= r.left && p.y >= r.top && p.x < r.right && p.y < r.bottom; }

// The client area of a window on the screen.
kit::Rect screenClient(kit::Hwnd w) {
    const kit::Point o = kit::mapPoint(w, kit::NO_WINDOW, {0, 0});
    const kit::Rect c = kit::clientRect(w);
    return {o.x, o.y, o.x + c.width(), o.y + c.height()};
}

// The deepest visible child under a screen point; w itself when none is.
kit::Hwnd deepest(kit::Hwnd w, kit::Point screen) {
    const std::vector<kit::Hwnd> children = kit::childrenOf(w);
    const kit::Point p = kit::mapPoint(kit::NO_WINDOW, w, screen);
    // Goes from the last child to the first, so where siblings overlap the later one wins. A
    // child's rectangle is compared in its parent's client coordinates, hence the mapped p, while
    // the recursion passes the screen point on unchanged.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (kit::isVisible(*it) && inside(kit::windowRect(*it), p)) return deepest(*it, screen);
    }
    return w;
}

bool isClickable(kit::Hwnd w) {
    const kit::Control* c = kit::controlOf(w);
    if (!c) return false;
    switch (c->kind()) {
    case kit::ControlKind::PushButton:
    case kit::ControlKind::DefaultPushButton:
    case kit::ControlKind::RadioButton:
    case kit::ControlKind::CheckBox: return true;
    default: return false;
    }
}

}  // namespace

void SoakInput::reset(Harness& h) {
    // Everything held is simply forgotten, with no up messages posted, and the pointer starts in
    // the middle of the frame's client area.
    left_ = right_ = shift_ = control_ = false;
    hovered_ = pressedControl_ = lastTarget_ = kit::NO_WINDOW;
    const kit::Rect r = screenClient(h.frameWindow());
    pointer_ = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::vector<kit::Hwnd> SoakInput::visibleWindows(Harness& h) const {
    std::vector<kit::Hwnd> out, stack = {h.frameWindow()};
    for (kit::Hwnd t : tracker_.topLevels()) {
        // The frame is already on the stack; pushing it again would list it and its children
        // twice.
        if (t != h.frameWindow()) stack.push_back(t);
    }
    while (!stack.empty()) {
        const kit::Hwnd w = stack.back();
        stack.pop_back();
        // A hidden window is dropped together with its whole subtree, since its children are
        // pushed only after this test.
        if (!kit::isVisible(w)) continue;
        out.push_back(w);
        for (kit::Hwnd c : kit::childrenOf(w)) stack.push_back(c);
    }
    return out;
}

// Top-level windows made later stand above the older ones.
kit::Hwnd SoakInput::windowAt(Harness& h, kit::Point screen) const {
    // The frame goes in first and the search runs backwards, so it is tried last and the other
    // top-level windows count as above it. Only client areas are tested at this level; a point on
    // none of them gives NO_WINDOW.
    std::vector<kit::Hwnd> roots = {h.frameWindow()};
    for (kit::Hwnd t : tracker_.topLevels()) {
        if (t != h.frameWindow()) roots.push_back(t);
    }
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (kit::isVisible(*it) && inside(screenClient(*it), screen)) return deepest(*it, screen);
    }
    return kit::NO_WINDOW;
}

// Over the canvas most points fall on the image or just beside it, where
// the size handles are.
kit::Point SoakInput::pointOverImage(Harness& h) {
    const EditorState& s = h.state();
    const kit::Hwnd canvas = s.canvasWindow;
    const int p = s.pixelPitch();
    const Extent e = s.editSize();
    const gdi::Point scroll = h.frame().clientPane().splitter().canvas().scrollPosition();
    int x, y;
    if (random_.chance(80)) {
        // Picks an image pixel, then a spot inside its magnified square. With a pitch of 4, pixel
        // 10 gives 6 + 40 plus 0 to 3, so 46 to 49. The max keeps the range at one or more for an
        // empty size.
        x = 6 + random_.below(std::max(1, e.cx)) * p + random_.below(p);
        y = 6 + random_.below(std::max(1, e.cy)) * p + random_.below(p);
    } else {
        // Starts from a point between 2 before and 12 past the image's right edge; its y is either
        // as near to the bottom edge or anywhere down the side.
        x = 6 + e.cx * p + random_.between(-2, 12);
        y = 6 + (random_.chance(50) ? e.cy * p + random_.between(-2, 12) : random_.below(std::max(1, e.cy * p)));
        if (random_.chance(50)) std::swap(x, y);
    }
    // The sums above are positions on the whole canvas; taking off the scroll position turns them
    // into client coordinates before mapping to the screen.
    return kit::mapPoint(canvas, kit::NO_WINDOW, {x - scroll.x, y - scroll.y});
}

kit::Point SoakInput::pointIn(Harness& h, kit::Hwnd w) {
    if (w == h.canvasWindow() && random_.chance(75)) return pointOverImage(h);
    // The range reaches a little over each edge on purpose: in a window 100 wide the offsets run
    // from -4 to 103, so borders and neighbouring windows are hit too.
    const kit::Rect r = screenClient(w);
    return {r.left + random_.between(-4, std::max(0, r.width() + 3)),
            r.top + random_.between(-4, std::max(0, r.height() + 3))};
}

std::uint32_t SoakInput::flags() const {
    std::uint32_t f = 0;
    if (left_) f |= kit::MK_LBUTTON;
    if (right_) f |= kit::MK_RBUTTON;
    if (shift_) f |= kit::MK_SHIFT;
    if (control_) f |= kit::MK_CONTROL;
    return f;
}

void SoakInput::noteHover(kit::Hwnd now) {
    if (now == hovered_) return;
    // No leave message is posted while a button is held. The old window may have been destroyed
    // since the last step, hence the isWindow test.
    if (!buttonHeld() && kit::isWindow(hovered_)) kit::postMessage(hovered_, kit::WM_MOUSELEAVE);
    hovered_ = now;
}

// Finds the target for a mouse message: the window with the capture if there is one, else the one
// under the pointer. Hover is noted from the window under the pointer even during a capture.
// Returns the target, or NO_WINDOW when there is none or it is disabled, in which case nothing is
// posted.
kit::Hwnd SoakInput::deliver(Harness& h, std::uint32_t message, kit::WParam wParam) {
    const kit::Hwnd capture = kit::getCapture();
    const kit::Hwnd under = windowAt(h, pointer_);
    noteHover(under);
    const kit::Hwnd target = capture ? capture : under;
    lastTarget_ = target;
    if (!target || !kit::isWindowEnabled(target)) return kit::NO_WINDOW;
    const kit::Point p = kit::mapPoint(kit::NO_WINDOW, target, pointer_);
    // Child windows are matched by their whole rectangle, so the point can lie on a border outside
    // the client area. A move there becomes a non-client move and other messages are not posted,
    // yet the window is still returned. A captured window gets its message wherever the pointer
    // is.
    if (!capture && !inside(kit::clientRect(target), p)) {
        if (message == kit::WM_MOUSEMOVE) kit::postMessage(target, kit::WM_NCMOUSEMOVE);
        return target;
    }
    kit::postMessage(target, message, wParam, kit::makeLong(p.x, p.y));
    return target;
}

// The pointer on the screen, the window it reached (with the image pixel
// under it on the canvas) and what is held.
std::string SoakInput::describe(Harness& h, const char* what, kit::Hwnd target) const {
    std::string line = std::string(what) + " at " + std::to_string(pointer_.x) + "," + std::to_string(pointer_.y) +
                       " -> " + (target ? kit::windowClassName(target) + "#" + std::to_string(target) : "nothing");
    if (target && target == h.canvasWindow()) {
        CanvasView& canvas = h.frame().clientPane().splitter().canvas();
        const kit::Point c = kit::mapPoint(kit::NO_WINDOW, target, pointer_);
        const gdi::Point s = canvas.scrollPosition();
        const gdi::Point i = canvas.canvasToImage({c.x + s.x, c.y + s.y});
        line += " pixel " + std::to_string(i.x) + "," + std::to_string(i.y);
    }
    return line + (shift_ ? " +shift" : "") + (control_ ? " +ctrl" : "") + (left_ ? " L" : "") + (right_ ? " R" : "");
}

std::string SoakInput::move(Harness& h) {
    // If the program moved the pointer itself, the soak goes on from there, as a real mouse would.
    // The other mouse actions begin the same way.
    if (auto moved = tracker_.takeProgramPointer()) pointer_ = *moved;
    const int r = random_.below(100);
    // With a button held, 45 in 100 moves are short drags from the present place and 30 go to the
    // canvas. With none held the first test fails and all 75 go to the canvas. The remaining 25
    // pick a visible window in both cases.
    if (r < 45 && buttonHeld()) {
        // Mostly within three image pixels either way: at a pitch of 8 that is up to 24 screen
        // units.
        const int reach = random_.chance(70) ? 3 * h.state().pixelPitch() : 60;
        pointer_.x += random_.between(-reach, reach);
        pointer_.y += random_.between(-reach, reach);
    } else if (r < 75) {
        pointer_ = pointIn(h, h.canvasWindow());
    } else {
        const std::vector<kit::Hwnd> windows = visibleWindows(h);
        pointer_ = windows.empty() ? pointer_ : pointIn(h, random_.pick(windows));
    }
    return describe(h, "move", deliver(h, kit::WM_MOUSEMOVE, flags()));
}

std::string SoakInput::button(Harness& h, bool left) {
    if (auto moved = tracker_.takeProgramPointer()) pointer_ = *moved;
    bool& held = left ? left_ : right_;
    // A held button is let go at its next turn. A free one is pressed 92 times in 100; otherwise
    // an up is sent that had no down before it.
    const bool down = !held && random_.chance(92);
    // Must be set before flags() is read: a down message then carries its own button and an up
    // message does not.
    held = down;
    const std::uint32_t message = left ? (down ? kit::WM_LBUTTONDOWN : kit::WM_LBUTTONUP)
                                       : (down ? kit::WM_RBUTTONDOWN : kit::WM_RBUTTONUP);
    const kit::Hwnd target = deliver(h, message, flags());
    // A standard control's widget clicks it when the left button goes up
    // over the control it went down on.
    if (left && down) pressedControl_ = isClickable(target) ? target : kit::NO_WINDOW;
    if (left && !down && target && target == pressedControl_ && kit::isWindow(target)) {
        kit::postMessage(target, kit::BM_CLICK);
    }
    // Any left release ends the press, even one over another window, so a later release cannot
    // click the old control.
    if (left && !down) pressedControl_ = kit::NO_WINDOW;
    return describe(h, left ? (down ? "left down" : "left up") : (down ? "right down" : "right up"), target);
}

std::string SoakInput::doubleClick(Harness& h, bool left) {
    if (auto moved = tracker_.takeProgramPointer()) pointer_ = *moved;
    const kit::Hwnd under = windowAt(h, pointer_);
    const bool dbl = under && (kit::windowStyle(under) & kit::CS_DBLCLKS);
    const std::uint32_t down = left ? kit::WM_LBUTTONDOWN : kit::WM_RBUTTONDOWN;
    const std::uint32_t up = left ? kit::WM_LBUTTONUP : kit::WM_RBUTTONUP;
    // A window without the double-click style gets a second plain down instead, as on Windows.
    const std::uint32_t second = dbl ? (left ? kit::WM_LBUTTONDBLCLK : kit::WM_RBUTTONDBLCLK) : down;
    bool& held = left ? left_ : right_;
    held = true;
    deliver(h, down, flags());
    held = false;
    deliver(h, up, flags());
    held = true;
    deliver(h, second, flags());
    held = false;
    // The button ends up released even if it was held before the step. pressedControl_ is not
    // touched, so this path posts no BM_CLICK.
    return describe(h, left ? "left double click" : "right double click", deliver(h, up, flags()));
}

std::string SoakInput::wheel(Harness& h) {
    if (auto moved = tracker_.takeProgramPointer()) pointer_ = *moved;
    const kit::Hwnd under = windowAt(h, pointer_);
    if (!under || !kit::isWindowEnabled(under)) return describe(h, "wheel", kit::NO_WINDOW);
    // 120 is one wheel notch; 15 is a fraction of one and -1200 is ten at once. The message goes
    // to the window under the pointer even when another has the capture.
    const int delta = random_.pick(std::vector<int>{120, -120, 360, -360, 15, -1200});
    const kit::Point p = kit::mapPoint(kit::NO_WINDOW, under, pointer_);
    kit::postMessage(under, kit::WM_MOUSEWHEEL, kit::makeLong(int(flags()), delta), kit::makeLong(p.x, p.y));
    return describe(h, ("wheel " + std::to_string(delta)).c_str(), under);
}

// A click on a shown scroll bar of some window, as its widget reports it.
std::string SoakInput::scrollBar(Harness& h) {
    std::vector<std::pair<kit::Hwnd, int>> bars;
    for (kit::Hwnd w : visibleWindows(h)) {
        for (int bar : {kit::SB_HORZ, kit::SB_VERT}) {
            if (kit::scrollBarShown(w, bar)) bars.push_back({w, bar});
        }
    }
    if (bars.empty()) return "scroll bar: none shown";
    const auto [w, bar] = random_.pick(bars);
    const std::uint32_t message = bar == kit::SB_HORZ ? kit::WM_HSCROLL : kit::WM_VSCROLL;
    const int code = random_.between(kit::SB_LINEUP, kit::SB_ENDSCROLL);
    const kit::ScrollInfo info = kit::scrollInfo(w, bar);
    // Reaches 5 past either end, so a range of 0 to 100 also gives positions from -5 to 105.
    const int pos = random_.between(info.min - 5, info.max + 5);
    // The track position is set before the message is posted, so it is already in place when the
    // window handles it.
    if (code == kit::SB_THUMBTRACK || code == kit::SB_THUMBPOSITION) kit::setScrollTrackPos(w, bar, pos);
    kit::postMessage(w, message, kit::makeLong(code, code == kit::SB_THUMBTRACK ? pos : 0));
    // About 6 in 10 thumb drags are finished here with a final position and an end; the others
    // stop at the tracking message.
    if (code == kit::SB_THUMBTRACK && random_.chance(60)) {
        kit::postMessage(w, message, kit::makeLong(kit::SB_THUMBPOSITION, pos));
        kit::postMessage(w, message, kit::makeLong(kit::SB_ENDSCROLL, 0));
    }
    return "scroll bar " + std::to_string(bar) + " of " + kit::windowClassName(w) + " code " + std::to_string(code) +
           " pos " + std::to_string(pos);
}

std::string SoakInput::modifier() {
    bool& held = random_.chance(50) ? shift_ : control_;
    // Only flips the kept state and posts nothing; later mouse flags and keys carry it.
    held = !held;
    return std::string(&held == &shift_ ? "shift " : "control ") + (held ? "held" : "let go");
}

std::string SoakInput::key(Harness& h) {
    static const std::vector<int> keys = {
        kit::VK_ESCAPE, kit::VK_DELETE, kit::VK_LEFT,  kit::VK_RIGHT, kit::VK_UP,     kit::VK_DOWN,
        kit::VK_RETURN, kit::VK_BACK,   kit::VK_SPACE, kit::VK_TAB,   kit::VK_INSERT, kit::VK_ESCAPE};
    int vk;
    // 45 in 100 keys are letters; of the other 55, 15 in 100 are digits, about 8 in all, and the
    // rest come from the list, where Escape stands twice and so comes up twice as often as its
    // neighbours.
    if (random_.chance(45)) vk = 'A' + random_.below(26);
    else if (random_.chance(15)) vk = '0' + random_.below(10);
    else vk = random_.pick(keys);
    std::uint32_t mods = 0;
    if (shift_) mods |= Harness::Shift;
    if (control_) mods |= Harness::Ctrl;
    // Extra modifiers are for this key alone and leave shift_ and control_ as they were.
    if (random_.chance(15)) mods |= Harness::Shift;
    if (random_.chance(8)) mods |= Harness::Ctrl;
    if (random_.chance(3)) mods |= Harness::Alt;
    h.key(vk, mods);
    return "key " + std::to_string(vk) + " mods " + std::to_string(mods) + " to " +
           kit::windowClassName(kit::getFocus() ? kit::getFocus() : h.frameWindow());
}

// A key of the accelerator table, as the user presses it.
std::string SoakInput::accelerator(Harness& h) {
    const auto table = res::findAccelerators(res::IDR_MAIN_ACCELERATORS);
    if (table.empty()) return "accelerator: none";
    // Needs a table that is not empty, which the test above ensures. Modifiers held by the soak
    // are left out, so the key goes in just as the entry states it.
    const res::Accelerator& a = table[std::size_t(random_.below(int(table.size())))];
    std::uint32_t mods = 0;
    int vk = a.key;
    if (a.flags & res::ACCEL_VIRTKEY) {
        if (a.flags & res::ACCEL_SHIFT) mods |= Harness::Shift;
        if (a.flags & res::ACCEL_CONTROL) mods |= Harness::Ctrl;
        if (a.flags & res::ACCEL_ALT) mods |= Harness::Alt;
    } else if (a.key < 0x20) {
        // Key 3 gives 65 + 3 - 1 = 67, the letter C. Entries from 0x20 up without the virtual-key
        // flag keep their key and get no modifiers.
        vk = 'A' + a.key - 1;  // a control character: Ctrl and its letter
        mods = Harness::Ctrl;
    }
    h.key(vk, mods);
    return "accelerator for " + std::to_string(a.command);
}

std::string SoakInput::typeText() {
    std::vector<kit::Hwnd> edits;
    const kit::Hwnd focus = kit::getFocus();
    // The focused edit is added wherever it sits in the window tree; the loop below sees only
    // direct children of top-level windows. An edit found both ways is listed twice and is picked
    // more often.
    if (kit::controlOf(focus) && kit::controlOf(focus)->kind() == kit::ControlKind::Edit) edits.push_back(focus);
    for (kit::Hwnd t : tracker_.topLevels()) {
        for (kit::Hwnd c : kit::childrenOf(t)) {
            const kit::Control* ctl = kit::controlOf(c);
            if (ctl && ctl->kind() == kit::ControlKind::Edit && kit::isVisible(c)) edits.push_back(c);
        }
    }
    if (edits.empty()) return "type: no edit shown";
    static const std::vector<std::string> texts = {
        "abc", "Привет", "", "A\r\nB", "😀 emoji", "12345", std::string(3000, 'w'), "\t", " "};
    const kit::Hwnd edit = random_.pick(edits);
    const std::string text = random_.pick(texts);
    kit::typeText(edit, text);
    // The cut counts bytes, not letters. In UTF-8 the six Cyrillic letters take exactly 12 bytes
    // and stay whole, while the 3000-letter text is shortened for the log.
    return "type '" + text.substr(0, 12) + "' into " + std::to_string(edit);
}
