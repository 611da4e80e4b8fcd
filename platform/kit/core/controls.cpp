/*
 * Keeps the state of the standard controls and turns user actions into notifications for the
 * parent. A click arrives as BM_CLICK, settles the check state and is then reported through
 * WM_COMMAND. Typing comes in through typeText, which filters the text, stores it and posts
 * EN_CHANGE. The setters for check, font and picture end in detail::notifyChanged, which announces
 * the new state.
 */
#include "platform/kit/core/controls.h"

#include <algorithm>
#include <climits>

#include "platform/kit/core/host.h"
#include "platform/kit/core/registry.h"

namespace kit {

namespace {

const char* className(ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit: return "EDIT";
    case ControlKind::Label:
    case ControlKind::Picture: return "STATIC";
    default: return "BUTTON";
    }
}

// A group box is left out although className gives it "BUTTON" too, so onClick ignores clicks on
// it.
bool isButton(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton ||
           kind == ControlKind::RadioButton || kind == ControlKind::CheckBox;
}

}  // namespace

Control::Control() {
    onMessage(BM_CLICK, &Control::onClick);
    onMessage(WM_SETFONT, &Control::onSetFont);
    onMessage(WM_KEYDOWN, &Control::onKeyDown);
}

Hwnd Control::create(ControlKind kind, Hwnd parent, int id, const std::string& text, const Rect& rect,
                     std::uint32_t style) {
    // Set before Window::create, so that code running during creation sees this kind and not the
    // default Label.
    kind_ = kind;
    CreateParams p;
    p.parent = parent;
    p.rect = rect;
    p.style = WS_CHILD | WS_VISIBLE | style;
    p.className = className(kind);
    p.title = text;
    p.background = COLOR_BTNFACE;
    p.id = id;
    return Window::create(p);
}

void Control::setChecked(bool checked) {
    // Setting the same state again announces nothing, so uncheckGroupSiblings can call this on
    // siblings that are already clear.
    if (checked_ == checked) return;
    checked_ = checked;
    detail::notifyChanged(hwnd());
}

void Control::setFont(const gdi::LogFont& font) {
    font_ = font;
    detail::notifyChanged(hwnd());
}

void Control::setImage(const gdi::Bitmap& image) {
    image_ = image.clone();
    detail::notifyChanged(hwnd());
}

// A radio button's group is the run of radio buttons among its siblings
// that it belongs to.
void Control::uncheckGroupSiblings() {
    const std::vector<Hwnd> siblings = childrenOf(parentOf(hwnd()));
    const auto self = std::find(siblings.begin(), siblings.end(), hwnd());
    auto isRadio = [](Hwnd h) {
        const Control* c = controlOf(h);
        return c && c->kind() == ControlKind::RadioButton;
    };
    // Walks back to the start of the run, then forward until a sibling of another kind ends it.
    // With radio A, radio B, a label and radio C, a click on B clears A and leaves C alone.
    auto first = self;
    while (first != siblings.begin() && isRadio(*(first - 1))) --first;
    for (auto it = first; it != siblings.end() && isRadio(*it); ++it) {
        if (*it != hwnd()) controlOf(*it)->setChecked(false);
    }
}

LResult Control::onClick(WParam, LParam, bool&) {
    if (!isButton(kind_) || !isWindowEnabled(hwnd())) return 0;
    if (kind_ == ControlKind::CheckBox) setChecked(!checked_);
    if (kind_ == ControlKind::RadioButton) {
        uncheckGroupSiblings();
        setChecked(true);
    }
    // Sent only after the check state is final, so the parent's handler reads the new one. A radio
    // button that was already checked still reports its click.
    sendMessage(parentOf(hwnd()), WM_COMMAND, makeLong(controlId(hwnd()), BN_CLICKED), hwnd());
    return 0;
}

LResult Control::onSetFont(WParam wParam, LParam, bool&) {
    // A null font pointer leaves the current font in place.
    if (const auto* font = reinterpret_cast<const gdi::Font*>(wParam)) setFont(font->description());
    return 0;
}

// Keys the control's widget leaves alone (Enter, Esc, Tab) are the parent's.
LResult Control::onKeyDown(WParam wParam, LParam lParam, bool&) {
    return sendMessage(parentOf(hwnd()), WM_KEYDOWN, wParam, lParam);
}

Control* controlOf(Hwnd hwnd) { return dynamic_cast<Control*>(fromHandle(hwnd)); }

void checkButton(Hwnd button, bool checked) {
    if (Control* c = controlOf(button)) c->setChecked(checked);
}

bool isButtonChecked(Hwnd button) {
    const Control* c = controlOf(button);
    return c && c->checked();
}

void clickButton(Hwnd button) {
    if (controlOf(button)) sendMessage(button, BM_CLICK);
}

void typeText(Hwnd edit, const std::string& text) {
    const Control* c = controlOf(edit);
    if (!c || c->kind() != ControlKind::Edit || !isWindowEnabled(edit)) return;
    std::string typed = text;
    if (windowStyle(edit) & ES_NUMBER) std::erase_if(typed, [](char ch) { return ch < '0' || ch > '9'; });
    // Compared after filtering: typing "12a" into a number edit holding "12" gives "12" again, so
    // nothing is stored or posted.
    if (typed == windowText(edit)) return;
    setWindowText(edit, typed);
    postMessage(parentOf(edit), WM_COMMAND, makeLong(controlId(edit), EN_CHANGE), edit);
}

void focusEditText(Hwnd edit) {
    const Control* c = controlOf(edit);
    if (!c || c->kind() != ControlKind::Edit) return;
    setFocus(edit);
    if (Host* h = host()) h->editTextSelected(edit);
}

std::optional<std::uint32_t> unsignedValue(Hwnd edit) {
    const std::string text = windowText(edit);
    // Ten digits are enough for 4294967295, and the limit keeps the 64-bit sum from overflowing.
    // Leading zeros count towards it.
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
        value = value * 10 + std::uint64_t(ch - '0');
    }
    // Ten digits can still be too large: 4294967296 passes the length test and is refused here.
    if (value > UINT32_MAX) return std::nullopt;
    return std::uint32_t(value);
}

bool readUnsigned(Hwnd edit, int& value) {
    const auto v = unsignedValue(edit);
    if (!v || *v > std::uint32_t(INT_MAX)) return false;
    value = int(*v);
    return true;
}

void setUnsigned(Hwnd edit, std::uint32_t value) { setWindowText(edit, std::to_string(value)); }

}  // namespace kit
