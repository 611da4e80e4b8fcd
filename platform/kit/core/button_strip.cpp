/*
 * Turns mouse messages into hover, press and click states for a row of drawn buttons, and repaints
 * just the boxes affected. The constructor cuts the pictures and registers the handlers, and
 * WM_SIZE gives each button its box, which hit testing and painting then share. Two indices drive
 * the look: hot_ follows the pointer and held_ marks the button being pressed. Both are changed
 * before repaint is called, because painting happens at once and reads them. A press ends through
 * endHold, whether by release, by disabling the button or by losing the capture.
 */
#include "platform/kit/core/button_strip.h"

#include <algorithm>

#include "platform/kit/core/button_look.h"

namespace kit {

namespace {

// Picture `index` of the strip as a bitmap of its own; what the strip does
// not cover stays transparent.
gdi::BitmapPtr cutPicture(const gdi::Bitmap& strip, Point size, int index, gdi::ColorRef transparent) {
    // Filled with the transparent colour first, so a strip that ends early leaves see-through
    // pixels. With 16-pixel pictures, index 2 starts at x = 32; a strip 40 wide supplies 8 columns
    // and the other 8 stay transparent.
    gdi::BitmapPtr picture = gdi::Bitmap::create(size.x, size.y, 32);
    if (!picture) return nullptr;
    const Rect all{0, 0, size.x, size.y};
    gdi::DC(picture.get()).fillRect(all, gdi::Brush::solid(transparent));
    Rect box = all;
    Point from{index * size.x, 0};
    if (gdi::clipTransfer(box, from, all, strip))
        gdi::transferBlock(*picture, box, strip, from, gdi::Rop::SrcCopy, 0);
    return picture;
}

// An etched line down the middle of a separator's gap.
void drawSeparator(gdi::DC& dc, const Rect& box) {
    // A separator 8 wide at left = 48 gets its dark line at x = 51 and its light one at x = 52.
    const int x = box.left + box.width() / 2 - 1;
    dc.fillRect({x, box.top, x + 1, box.bottom}, gdi::Brush::solid(COLOR_3DSHADOW));
    dc.fillRect({x + 1, box.top, x + 2, box.bottom}, gdi::Brush::solid(COLOR_3DHILIGHT));
}

}  // namespace

ButtonStrip::ButtonStrip(const ButtonStripSetup& setup)
    : buttonSize_{std::max(0, setup.buttonSize.x), std::max(0, setup.buttonSize.y)},
      receiver_(setup.receiver),
      hasToolTips_(!setup.toolTips.empty()) {
    // Counts buttons only, since separators have no picture: commands {5, STRIP_SEPARATOR, 7} use
    // pictures 0 and 1.
    int picture = 0;
    for (int command : setup.commands) {
        if (command == STRIP_SEPARATOR) buttons_.push_back(Button{});
        else buttons_.push_back(makeButton(setup, command, picture++));
    }
    onMessage(WM_PAINT, &ButtonStrip::onPaint);
    // Reports the background as erased; onPaint fills the update rectangle itself.
    onMessage(WM_ERASEBKGND, [](WParam, LParam, bool&) { return LResult(1); });
    onMessage(WM_SIZE, &ButtonStrip::onSize);
    onMessage(WM_MOUSEMOVE, &ButtonStrip::onMouseMove);
    onMessage(WM_MOUSELEAVE, &ButtonStrip::onMouseLeave);
    onMessage(WM_LBUTTONDOWN, &ButtonStrip::onButtonDown);
    onMessage(WM_LBUTTONUP, &ButtonStrip::onButtonUp);
    onMessage(WM_CAPTURECHANGED, &ButtonStrip::onCaptureChanged);
}

// The button of a command with picture `picture` of the strip and its tool tip.
ButtonStrip::Button ButtonStrip::makeButton(const ButtonStripSetup& setup, int command, int picture) {
    // A button lacking a tool tip text or a usable picture is still made: the tip stays empty and
    // paintButton draws just the face and edge. Both the normal and the grey picture are prepared
    // here, so painting never needs the setup's strip again.
    Button b;
    b.command = command;
    if (std::size_t(picture) < setup.toolTips.size()) b.toolTip = setup.toolTips[std::size_t(picture)];
    if (!setup.images || setup.imageSize.x <= 0 || setup.imageSize.y <= 0) return b;
    if (gdi::BitmapPtr p = cutPicture(*setup.images, setup.imageSize, picture, setup.transparent)) {
        b.picture = maskedImage(*p, setup.transparent);
        b.greyed = greyedImage(*p, setup.transparent);
    }
    return b;
}

Hwnd ButtonStrip::create(Hwnd parent, const Rect& rect, int id) {
    CreateParams p;
    p.parent = parent;
    p.rect = rect;
    p.className = "ButtonStrip";
    p.background = COLOR_BTNFACE;
    p.id = id;
    return Window::create(p);
}

// Left to right, a new row when the next button would pass the width; a
// row always takes its first button, however narrow the strip.
void ButtonStrip::layout(int width) {
    int x = 0, y = 0;
    bool any = false;
    for (Button& b : buttons_) {
        // A separator never starts a new row itself. At x = 0 it gets an empty box and no width,
        // so it neither shows nor shifts the first button.
        if (b.command == STRIP_SEPARATOR) {
            b.box = x > 0 ? Rect{x, y, x + STRIP_SEPARATOR_WIDTH, y + buttonSize_.y} : Rect{};
            x += b.box.width();
            continue;
        }
        // With buttons 24 wide and a width of 60, two buttons bring x to 48; the third would reach
        // 72, so it moves to x = 0 one row down. The x > 0 test keeps a strip narrower than a
        // button from wrapping before every row's first button.
        if (x > 0 && x + buttonSize_.x > width) {
            x = 0;
            y += buttonSize_.y;
        }
        b.box = {x, y, x + buttonSize_.x, y + buttonSize_.y};
        x += buttonSize_.x;
        any = true;
    }
    layoutHeight_ = any ? y + buttonSize_.y : 0;
}

// Separators carry STRIP_SEPARATOR as their command, so that value is ruled out explicitly here
// and in the other lookups by command. When a command occurs twice the queries answer for its
// first button, while setPressed and setEnabled change all of them.
Rect ButtonStrip::buttonRect(int command) const {
    for (const Button& b : buttons_)
        if (b.command == command && command != STRIP_SEPARATOR) return b.box;
    return {};
}

int ButtonStrip::indexAt(Point p) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].command != STRIP_SEPARATOR && buttons_[i].box.contains(p)) return int(i);
    return -1;
}

int ButtonStrip::commandAt(Point p) const {
    const int i = indexAt(p);
    return i < 0 ? STRIP_SEPARATOR : buttons_[std::size_t(i)].command;
}

void ButtonStrip::setPressed(int command, bool pressed) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        Button& b = buttons_[i];
        if (b.command != command || command == STRIP_SEPARATOR || b.pressed == pressed) continue;
        b.pressed = pressed;
        repaint(int(i));
    }
}

bool ButtonStrip::isPressed(int command) const {
    for (const Button& b : buttons_)
        if (b.command == command && command != STRIP_SEPARATOR) return b.pressed;
    return false;
}

void ButtonStrip::setEnabled(int command, bool enabled) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        Button& b = buttons_[i];
        if (b.command != command || command == STRIP_SEPARATOR || b.enabled == enabled) continue;
        b.enabled = enabled;
        // Disabling a button in the middle of a press cancels the press, so the later release
        // finds nothing held and posts no command. The enabled flag is already cleared, so the
        // repaint shows the grey picture.
        if (!enabled && held_ == int(i)) endHold();
        repaint(int(i));
    }
}

bool ButtonStrip::isEnabled(int command) const {
    for (const Button& b : buttons_)
        if (b.command == command && command != STRIP_SEPARATOR) return b.enabled;
    return false;
}

// Paints one button now, so that neighbours are left as they are.
void ButtonStrip::repaint(int index) {
    // Callers may pass -1 for no button, and states may be set before the window exists; both
    // cases just skip the painting.
    if (index < 0 || !isWindow(hwnd())) return;
    invalidateRect(hwnd(), buttons_[std::size_t(index)].box, false);
    updateWindow(hwnd());
}

bool ButtonStrip::sunken(int index) const {
    // A held button sinks only while the pointer is on it, so dragging off raises it and dragging
    // back sinks it again.
    return buttons_[std::size_t(index)].pressed || (held_ == index && hot_ == index);
}

void ButtonStrip::paintButton(gdi::DC& dc, int index) const {
    const Button& b = buttons_[std::size_t(index)];
    const gdi::DC::State saved = dc.save();
    // Narrows the clip to the button, so a picture larger than the box cannot spill onto its
    // neighbours; the restore at the end brings back the caller's clip.
    dc.clip = dc.clip ? dc.clip->intersect(b.box) : b.box;
    if (b.pressed) fillCheckedFace(dc, b.box);
    else dc.fillRect(b.box, gdi::Brush::solid(COLOR_BTNFACE));
    const bool down = sunken(index);
    if (down || (hot_ == index && held_ < 0 && b.enabled)) drawThinEdge(dc, b.box, down);
    const MaskedImage& picture = b.enabled ? b.picture : b.greyed;
    if (picture.color) {
        const int shift = down ? 1 : 0;
        // A 16-pixel picture in a button 24 wide starts 4 pixels in, or 5 when the button is down.
        const int x = b.box.left + (b.box.width() - picture.color->width()) / 2 + shift;
        const int y = b.box.top + (b.box.height() - picture.color->height()) / 2 + shift;
        drawMaskedImage(dc, x, y, picture);
    }
    dc.restore(saved);
}

LResult ButtonStrip::onPaint(WParam, LParam, bool&) {
    PaintContext pc = beginPaint(hwnd());
    pc.dc.fillRect(pc.updateRect, gdi::Brush::solid(COLOR_BTNFACE));
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const Button& b = buttons_[i];
        if (b.box.intersect(pc.updateRect).isEmpty()) continue;
        if (b.command == STRIP_SEPARATOR) drawSeparator(pc.dc, b.box);
        else paintButton(pc.dc, int(i));
    }
    endPaint(pc);
    return 0;
}

LResult ButtonStrip::onSize(WParam, LParam lParam, bool&) {
    // A new width can move buttons to other rows, so the whole client area is repainted rather
    // than single boxes.
    layout(loWord(lParam));
    invalidateRect(hwnd(), std::nullopt, false);
    return 0;
}

// The hovered button changes: both it and the one before may look
// different now, and the tool tip follows.
void ButtonStrip::setHot(int index) {
    if (index == hot_) return;
    const int before = hot_;
    // Must change before the repaints, or the old button would be drawn as still hovered.
    hot_ = index;
    repaint(before);
    repaint(index);
    if (hasToolTips_) setToolTip(hwnd(), index < 0 ? std::string() : buttons_[std::size_t(index)].toolTip);
}

LResult ButtonStrip::onMouseMove(WParam, LParam lParam, bool&) {
    setHot(indexAt({xOf(lParam), yOf(lParam)}));
    return 0;
}

LResult ButtonStrip::onMouseLeave(WParam, LParam, bool&) {
    // During a press the hover state is left to the mouse moves and the release.
    if (held_ < 0) setHot(-1);
    return 0;
}

LResult ButtonStrip::onButtonDown(WParam, LParam lParam, bool&) {
    const int index = indexAt({xOf(lParam), yOf(lParam)});
    if (index < 0 || !buttons_[std::size_t(index)].enabled) return 0;
    held_ = index;
    setCapture(hwnd());
    // setHot does nothing when the index stays the same, so a button that was already hovered
    // needs its own repaint to show the sunken look.
    const bool wasHot = hot_ == index;
    setHot(index);
    if (wasHot) repaint(index);
    return 0;
}

LResult ButtonStrip::onButtonUp(WParam, LParam lParam, bool&) {
    if (held_ < 0) return 0;
    // Copied because endHold resets held_, and the comparison below still needs the pressed
    // button.
    const int held = held_;
    const int index = indexAt({xOf(lParam), yOf(lParam)});
    endHold();
    setHot(index);
    if (index == held && buttons_[std::size_t(held)].enabled) {
        const Hwnd to = receiver_ ? receiver_ : parentOf(hwnd());
        // Posted rather than sent, so the receiver acts on the command after this handler is done
        // with the strip's state.
        postMessage(to, WM_COMMAND, makeLong(buttons_[std::size_t(held)].command, BN_CLICKED), hwnd());
    }
    return 0;
}

// The press is over: the held button shows its look again, the hovered
// one may show hot again, and the capture goes (CAPTURECHANGED then finds
// no press).
void ButtonStrip::endHold() {
    const int held = held_;
    // Cleared before anything else, so the repaints draw the button released and a capture message
    // caused by releaseCapture does not end the press again.
    held_ = -1;
    repaint(held);
    if (hot_ != held) repaint(hot_);
    if (getCapture() == hwnd()) releaseCapture();
}

LResult ButtonStrip::onCaptureChanged(WParam, LParam, bool&) {
    // Losing the capture to something else cancels the press without posting a command.
    if (held_ >= 0) endHold();
    return 0;
}

}  // namespace kit
