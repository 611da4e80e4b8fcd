#pragma once
// Qt input as kit message parameters.

#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace kit::qt {

// MK_* flags for the buttons and modifiers held.
std::uint32_t mouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// A letter key of a Cyrillic layout as the Latin letter on the same key
// (Ф is A), so that keys and Ctrl shortcuts work in either layout; any other
// key as it is.
int latinKey(int qtKey);
// The VK_* code of a key (a Cyrillic letter as its key's Latin one), 0 for
// keys the kit does not name.
int virtualKey(int qtKey);
// The character a key press types (control characters for Ctrl+letter,
// Backspace, Tab, Return, Esc), 0 for none.
char32_t typedCharacter(const QKeyEvent& event);

}  // namespace kit::qt
