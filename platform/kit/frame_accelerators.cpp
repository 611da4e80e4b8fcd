/*
 * Turns key messages into WM_COMMAND for a target window. The filter tracks Alt itself, takes
 * Shift and Control from keyState, and lets the table pick the first matching entry.
 */
#include "platform/kit/frame_accelerators.h"

#include "platform/kit/core/window.h"

namespace kit {

std::optional<int> AcceleratorTable::match(const Msg& msg, std::uint32_t modifiers) const {
    constexpr std::uint32_t MODIFIERS = res::ACCEL_SHIFT | res::ACCEL_CONTROL | res::ACCEL_ALT;
    for (const res::Accelerator& a : entries_) {
        bool virtKey = a.flags & res::ACCEL_VIRTKEY;
        if (msg.wParam != WParam(a.key)) continue;
        // Modifiers must match exactly: an entry with Control alone does not fire while Shift is
        // held too. Character entries ignore them.
        if (virtKey && msg.message == WM_KEYDOWN && (a.flags & MODIFIERS) == modifiers) return a.command;
        if (!virtKey && msg.message == WM_CHAR) return a.command;
    }
    return std::nullopt;
}

std::uint32_t AcceleratorFilter::heldModifiers() const {
    std::uint32_t keys = keyState();
    return (keys & MK_SHIFT ? res::ACCEL_SHIFT : 0u) | (keys & MK_CONTROL ? res::ACCEL_CONTROL : 0u) |
           (altHeld_ ? res::ACCEL_ALT : 0u);
}

bool AcceleratorFilter::preTranslateMessage(Msg& msg) {
    if ((msg.message == WM_KEYDOWN || msg.message == WM_KEYUP) && msg.wParam == WParam(VK_MENU)) {
        altHeld_ = msg.message == WM_KEYDOWN;
        return false;
    }
    // Alt released in another program (Alt+Tab) never reaches us.
    if (msg.message == WM_ACTIVATE) altHeld_ = false;
    if (msg.message != WM_KEYDOWN && msg.message != WM_CHAR) return false;
    std::optional<int> command = table_.match(msg, heldModifiers());
    // Without a match or a live target the key passes on as ordinary input.
    if (!command || !isWindow(target_)) return false;
    // The low word is the id that dispatch looks up; a high word of 1 marks an accelerator, as in
    // Win32.
    sendMessage(target_, WM_COMMAND, makeLong(*command, 1));
    return true;
}

}  // namespace kit
