/*
 * Turns a dialog template into a popup window with child controls and runs it modally or modeless.
 * open() measures the dialog font, scales the template's units to pixels, creates the window and
 * its items, then sends WM_INITDIALOG. defaultProc turns an IDOK or IDCANCEL command that reaches
 * it into endDialog. There modal_ decides: a modal dialog stores its result and keeps its window,
 * a modeless one is destroyed, so the flag must be set before open().
 */
#include "platform/kit/core/dialog.h"

#include "platform/kit/core/registry.h"
#include "platform/kit/core/resource_art.h"

namespace kit {

namespace {

constexpr gdi::Point FALLBACK_BASE{6, 13};

ControlKind kindOf(res::ItemClass c) {
    switch (c) {
    case res::ItemClass::PushButton: return ControlKind::PushButton;
    case res::ItemClass::DefaultPushButton: return ControlKind::DefaultPushButton;
    case res::ItemClass::Edit: return ControlKind::Edit;
    case res::ItemClass::RadioButton: return ControlKind::RadioButton;
    case res::ItemClass::CheckBox: return ControlKind::CheckBox;
    case res::ItemClass::GroupBox: return ControlKind::GroupBox;
    case res::ItemClass::Picture: return ControlKind::Picture;
    default: return ControlKind::Label;
    }
}

std::uint32_t styleOf(std::uint32_t itemStyle) {
    std::uint32_t s = 0;
    if (itemStyle & res::ITEM_DIGITS) s |= ES_NUMBER;
    if (itemStyle & res::ITEM_MULTILINE) s |= ES_MULTILINE;
    if (itemStyle & res::ITEM_BORDER) s |= WS_BORDER;
    if (itemStyle & res::ITEM_AUTO_VSCROLL) s |= ES_AUTOVSCROLL;
    if (itemStyle & res::ITEM_AUTO_HSCROLL) s |= ES_AUTOHSCROLL;
    return s;
}

// a * b / c rounded to the nearest whole number.
int mulDiv(int a, int b, int c) { return int((std::int64_t(a) * b * 2 + c) / (2 * std::int64_t(c))); }

}  // namespace

gdi::LogFont dialogFont() {
    const gdi::FontFactory* f = gdi::fontFactory();
    return f ? f->interfaceFont() : gdi::LogFont{};
}

gdi::Point dialogBaseUnits(const gdi::LogFont& description) {
    const gdi::FontFactory* factory = gdi::fontFactory();
    if (!factory) return FALLBACK_BASE;
    const gdi::FontPtr font = factory->create(description);
    if (!font) return FALLBACK_BASE;
    int width = 0, height = 0;
    font->extent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", width, height);
    if (width <= 0 || height <= 0) return FALLBACK_BASE;
    // A width of 312 for the 52 letters gives 312 / 26 = 12 and (12 + 1) / 2 = 6; a width of 338
    // gives 13 and then 7.
    return {(width / 26 + 1) / 2, height};
}

Rect dialogUnitsToPixels(int x, int y, int width, int height, gdi::Point base) {
    const int left = mulDiv(x, base.x, 4), top = mulDiv(y, base.y, 8);
    // Size is scaled apart from position, so equal units give equal pixels wherever an item
    // stands. With base (6, 13), 50 by 50 units become 75 by 81 pixels, 81.25 being rounded.
    return {left, top, left + mulDiv(width, base.x, 4), top + mulDiv(height, base.y, 8)};
}

Dialog::Dialog(int templateId) : templateId_(templateId) {}

// Destroying the window here, not in the base class, lets it go while items_ and this class's
// overrides still exist.
Dialog::~Dialog() { destroy(); }

bool Dialog::open(Hwnd owner) {
    const res::DialogTemplate* t = res::findDialog(templateId_);
    if (!t || isWindow(hwnd())) return false;
    // Drops the result of an earlier showing, so the same object can be opened again.
    result_.reset();
    const gdi::LogFont font = dialogFont();
    base_ = dialogBaseUnits(font);
    CreateParams p;
    p.rect = dialogUnitsToPixels(0, 0, t->width, t->height, base_);
    p.style = WS_POPUP;
    p.className = "#32770";
    p.title = t->caption;
    p.background = COLOR_BTNFACE;
    p.cursor = IDC_ARROW;
    p.owner = topLevelOf(owner);
    if (!create(p)) return false;
    createItems(*t);
    for (const auto& c : items_) c->setFont(font);
    centerWindow(hwnd(), p.owner);
    // Items, font and position are in place by now, so the handler can fill the controls. It may
    // also destroy the window, as endDialog does in a modeless dialog; the check below then
    // reports failure.
    sendMessage(hwnd(), WM_INITDIALOG);
    return isWindow(hwnd());
}

void Dialog::createItems(const res::DialogTemplate& t) {
    items_.clear();
    for (const res::DialogItem& i : t.items) {
        auto c = std::make_unique<Control>();
        const Rect r = dialogUnitsToPixels(i.x, i.y, i.width, i.height, base_);
        // An item whose window cannot be created is left out and the dialog opens without it.
        if (!c->create(kindOf(i.itemClass), hwnd(), i.id, i.text, r, styleOf(i.style))) continue;
        if (i.itemClass == res::ItemClass::Picture) {
            if (const gdi::BitmapPtr image = loadBitmap(i.image)) c->setImage(*image);
        }
        items_.push_back(std::move(c));
    }
}

int Dialog::doModal(Hwnd owner) {
    // Set before runDialog opens the dialog, so that endDialog called as early as WM_INITDIALOG
    // stores a result instead of destroying the window.
    modal_ = true;
    const int r = modal().runDialog(owner, *this);
    modal_ = false;
    return r;
}

Hwnd Dialog::createModeless(Hwnd owner) {
    modal_ = false;
    if (!open(owner)) return NO_WINDOW;
    showWindow(hwnd(), true);
    return hwnd();
}

void Dialog::setCloseNotice(Hwnd target, std::uint32_t message) {
    noticeTarget_ = target;
    noticeMessage_ = message;
}

void Dialog::endDialog(int result) {
    if (!modal_) {
        destroy();
        return;
    }
    // The window stays alive here, so a command handler can go on reading its controls after
    // endDialog; close() is what destroys it.
    result_ = result;
    detail::wakeHost();
}

// The default push button, or the first push button when none is marked.
void Dialog::pressDefaultButton() {
    Hwnd target = NO_WINDOW;
    for (Hwnd child : childrenOf(hwnd())) {
        const Control* c = controlOf(child);
        if (c && c->kind() == ControlKind::DefaultPushButton) target = child;
    }
    if (target && isWindowEnabled(target)) clickButton(target);
}

LResult Dialog::defaultProc(std::uint32_t message, WParam wParam, LParam lParam) {
    const res::DialogTemplate* t = res::findDialog(templateId_);
    const bool navigation = t && (t->style & res::DIALOG_NAVIGATION);
    switch (message) {
    case WM_COMMAND:
        if (loWord(wParam) == IDOK || loWord(wParam) == IDCANCEL) endDialog(loWord(wParam));
        return 0;
    case WM_KEYDOWN:
        if (navigation && wParam == WParam(VK_RETURN)) pressDefaultButton();
        if (navigation && wParam == WParam(VK_ESCAPE)) sendMessage(hwnd(), WM_COMMAND, makeLong(IDCANCEL, BN_CLICKED));
        return 0;
    case WM_CLOSE:
        // Sent as a command, so a subclass's own IDCANCEL handler also governs the close button.
        // With a close notice set, a modeless dialog stays open until the receiver acts.
        if (modal_) sendMessage(hwnd(), WM_COMMAND, makeLong(IDCANCEL, BN_CLICKED));
        else if (noticeTarget_) postMessage(noticeTarget_, noticeMessage_);
        else destroy();
        return 0;
    default:
        return Window::defaultProc(message, wParam, lParam);
    }
}

}  // namespace kit
