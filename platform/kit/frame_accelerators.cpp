/*
 * Looks keys up in the table and turns matches into commands. The filter follows Alt through the
 * messages it sees, takes Shift and Control from the kit's key state, and searches with all three.
 * A typing key is then checked against the window that has the keyboard before the command goes
 * out.
 */
#include "platform/kit/frame_accelerators.h"

#include "platform/kit/core/controls.h"
#include "platform/kit/core/window.h"

namespace kit {

namespace {

bool isTypingKey(const res::Accelerator& a) {
    const bool virtKey = a.flags & res::ACCEL_VIRTKEY;
    // Shift alone still counts as typing: Shift+Delete can stay with an edit, Ctrl+Delete cannot.
    return virtKey && !(a.flags & (res::ACCEL_CONTROL | res::ACCEL_ALT)) && a.key != VK_ESCAPE;
}

}  // namespace

const res::Accelerator* AcceleratorTable::find(const Msg& msg, std::uint32_t modifiers) const {
    constexpr std::uint32_t MODIFIERS = res::ACCEL_SHIFT | res::ACCEL_CONTROL | res::ACCEL_ALT;
    // The first match in table order wins over later duplicates.
    for (const res::Accelerator& a : entries_) {
        bool virtKey = a.flags & res::ACCEL_VIRTKEY;
        if (msg.wParam != WParam(a.key)) continue;
        // The modifiers must be equal, so Ctrl+Shift+S does not match an entry for Ctrl+S.
        if (virtKey && msg.message == WM_KEYDOWN && (a.flags & MODIFIERS) == modifiers) return &a;
        if (!virtKey && msg.message == WM_CHAR) return &a;
    }
    return nullptr;
}

std::optional<int> AcceleratorTable::match(const Msg& msg, std::uint32_t modifiers) const {
    const res::Accelerator* a = find(msg, modifiers);
    return a ? std::optional<int>(a->command) : std::nullopt;
}

std::uint32_t AcceleratorFilter::heldModifiers() const {
    std::uint32_t keys = keyState();
    return (keys & MK_SHIFT ? res::ACCEL_SHIFT : 0u) | (keys & MK_CONTROL ? res::ACCEL_CONTROL : 0u) |
           (altHeld_ ? res::ACCEL_ALT : 0u);
}

bool AcceleratorFilter::preTranslateMessage(Msg& msg) {
    if ((msg.message == WM_KEYDOWN || msg.message == WM_KEYUP) && msg.wParam == WParam(VK_MENU)) {
        altHeld_ = msg.message == WM_KEYDOWN;
        // Alt is only noted, so its message goes on unconsumed.
        return false;
    }
    // Alt released in another program (Alt+Tab) never reaches us.
    if (msg.message == WM_ACTIVATE) altHeld_ = false;
    if (msg.message != WM_KEYDOWN && msg.message != WM_CHAR) return false;
    const res::Accelerator* entry = table_.find(msg, heldModifiers());
    if (!entry || !isWindow(target_)) return false;
    if (isTypingKey(*entry) && keepsTypingKeys(msg.hwnd)) return false;
    sendMessage(target_, WM_COMMAND, makeLong(entry->command, 1));
    return true;
}

bool AcceleratorFilter::keepsTypingKeys(Hwnd focus) const {
    const Control* control = controlOf(focus);
    if (control && control->kind() == ControlKind::Edit) return true;
    // A focus that is no window keeps nothing, and the command is sent.
    return isWindow(focus) && topLevelOf(focus) != topLevelOf(target_);
}

}  // namespace kit
