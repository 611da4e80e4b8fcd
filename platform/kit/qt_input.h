#pragma once
// Qt input as kit message parameters.

#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace kit::qt {

// MK_* flags for the buttons and modifiers held.
std::uint32_t mouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// The VK_* code of a key, 0 for keys the kit does not name.
int virtualKey(int qtKey);
// The character a key press types (control characters for Ctrl+letter,
// Backspace, Tab, Return, Esc), 0 for none.
char32_t typedCharacter(const QKeyEvent& event);

}  // namespace kit::qt
