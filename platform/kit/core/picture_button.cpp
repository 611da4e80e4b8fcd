/*
 * Keeps a button's look in two flags, held_ and inside_, which the mouse handlers change and
 * onPaint reads together through pressed(). Handlers don't draw: they update the flags and
 * invalidate, and the next WM_PAINT redraws the whole client area from the current flags, focus
 * and enabled state. A press ends in endHold, reached either by the button's release or by losing
 * the capture, and only the release can notify the parent.
 */
#include "platform/kit/core/picture_button.h"

#include "platform/kit/core/button_look.h"

namespace kit {

PictureButton::PictureButton() {
    onMessage(WM_PAINT, &PictureButton::onPaint);
    onMessage(WM_ERASEBKGND, [](WParam, LParam, bool&) { return LResult(1); });
    onMessage(WM_LBUTTONDOWN, &PictureButton::onButtonDown);
    onMessage(WM_MOUSEMOVE, &PictureButton::onMouseMove);
    onMessage(WM_LBUTTONUP, &PictureButton::onButtonUp);
    onMessage(WM_CAPTURECHANGED, &PictureButton::onCaptureChanged);
    onMessage(WM_SETFOCUS, &PictureButton::onStateShown);
    onMessage(WM_KILLFOCUS, &PictureButton::onStateShown);
    onMessage(WM_ENABLE, &PictureButton::onStateShown);
}

Hwnd PictureButton::create(Hwnd parent, int id, Point at, const gdi::Bitmap& picture,
                           gdi::ColorRef transparent) {
    // Both images are built before the window exists, so a paint during creation already finds
    // them. A 24 by 20 picture at (10, 5) gives the rectangle (10, 5, 34, 25).
    picture_ = maskedImage(picture, transparent);
    greyed_ = greyedImage(picture, transparent);
    CreateParams p;
    p.parent = parent;
    p.rect = {at.x, at.y, at.x + picture.width(), at.y + picture.height()};
    p.className = "PictureButton";
    p.background = COLOR_BTNFACE;
    p.id = id;
    return Window::create(p);
}

LResult PictureButton::onPaint(WParam, LParam, bool&) {
    PaintContext pc = beginPaint(hwnd());
    const Rect box = clientRect(hwnd());
    // WM_ERASEBKGND does nothing here, so this fill is what clears the old picture, including the
    // top row and left column a pressed picture moves off. The edge comes after the picture
    // because it covers the picture's border.
    pc.dc.fillRect(box, gdi::Brush::solid(COLOR_BTNFACE));
    const bool enabled = isWindowEnabled(hwnd());
    const int shift = pressed() ? 1 : 0;
    drawMaskedImage(pc.dc, shift, shift, enabled ? picture_ : greyed_);
    drawButtonEdge(pc.dc, box, pressed());
    if (getFocus() == hwnd())
        drawFocusRect(pc.dc, {box.left + 3, box.top + 3, box.right - 3, box.bottom - 3});
    endPaint(pc);
    return 0;
}

bool PictureButton::isInside(LParam lParam) const {
    return clientRect(hwnd()).contains({xOf(lParam), yOf(lParam)});
}

void PictureButton::setInside(bool inside) {
    // Moves that don't cross the border stop here, so dragging within the button causes no
    // repaints.
    if (inside == inside_) return;
    inside_ = inside;
    invalidateRect(hwnd(), std::nullopt, false);
}

LResult PictureButton::onButtonDown(WParam, LParam lParam, bool&) {
    setFocus(hwnd());
    setCapture(hwnd());
    held_ = true;
    // Cleared first so that setInside sees a change and asks for the pressed look.
    inside_ = false;
    setInside(isInside(lParam));
    return 0;
}

LResult PictureButton::onMouseMove(WParam, LParam lParam, bool&) {
    if (held_) setInside(isInside(lParam));
    return 0;
}

LResult PictureButton::onButtonUp(WParam, LParam lParam, bool&) {
    if (!held_) return 0;
    const bool click = isInside(lParam);
    // The hold ends before the capture is released, so a WM_CAPTURECHANGED that follows finds
    // held_ false and has nothing to abandon.
    endHold();
    releaseCapture();
    if (click) postMessage(parentOf(hwnd()), WM_COMMAND, makeLong(controlId(hwnd()), BN_CLICKED), hwnd());
    return 0;
}

// Another window took the capture (or the button was disabled): the press
// is abandoned.
LResult PictureButton::onCaptureChanged(WParam, LParam, bool&) {
    if (held_) endHold();
    return 0;
}

void PictureButton::endHold() {
    setInside(false);
    held_ = false;
}

LResult PictureButton::onStateShown(WParam, LParam, bool&) {
    invalidateRect(hwnd(), std::nullopt, false);
    return 0;
}

}  // namespace kit
