/*
 * Translates Qt key and mouse state into the numbers the kit's messages carry, keeping no state
 * between calls. Both key functions first pass the key through latinKey, so a shortcut gives the
 * same result in a Cyrillic layout. postKey sends virtualKey's code and, for a press,
 * typedCharacter's character in one message, and drops the event only when both are 0.
 */
#include "platform/kit/qt_input.h"

#include <QKeyEvent>

#include "platform/kit/core/messages.h"

namespace kit::qt {

namespace {

// The Latin letter on the same key as each Cyrillic capital А..Я in the
// standard Russian layout (ЙЦУКЕН); 0 where the key is not a letter's.
constexpr char CYRILLIC_KEYS[] = {'F', 0,   'D', 'U', 'L', 'T', 0,   'P', 'B', 'Q', 'R',
                                  'K', 'V', 'Y', 'J', 'G', 'H', 'C', 'N', 'E', 'A', 0,
                                  'W', 'X', 'I', 'O', 0,   'S', 'M', 0,   0,   'Z'};
constexpr int CYRILLIC_CAPITAL_A = 0x410;
constexpr int CYRILLIC_SMALL_A = 0x430;

}  // namespace

// The table is indexed by distance from А, after small letters are folded to capitals: ф (0x444)
// becomes Ф (0x424), index 20, which holds 'A'. Ё lies outside the 32-letter run and comes back
// unchanged, as do letters whose entry is 0.
int latinKey(int qtKey) {
    int capital = qtKey;
    if (capital >= CYRILLIC_SMALL_A && capital < CYRILLIC_SMALL_A + 32) capital -= CYRILLIC_SMALL_A - CYRILLIC_CAPITAL_A;
    if (capital < CYRILLIC_CAPITAL_A || capital >= CYRILLIC_CAPITAL_A + 32) return qtKey;
    const char latin = CYRILLIC_KEYS[capital - CYRILLIC_CAPITAL_A];
    return latin ? Qt::Key_A + (latin - 'A') : qtKey;
}

std::uint32_t mouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    std::uint32_t f = 0;
    if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
    if (buttons & Qt::RightButton) f |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) f |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier) f |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) f |= MK_CONTROL;
    return f;
}

int virtualKey(int key) {
    const int qtKey = latinKey(key);
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;  // Qt's codes for letters and digits are their ASCII codes
    // Relies on both sets of codes running without gaps: F5 gives VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VK_F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    // Qt names the key by the character it produces, so one key can arrive as either, depending on
    // Shift.
    case Qt::Key_Equal:
    case Qt::Key_Plus: return VK_OEM_PLUS;
    case Qt::Key_Minus: return VK_OEM_MINUS;
    default: return 0;
    }
}

char32_t typedCharacter(const QKeyEvent& event) {
    const int key = latinKey(event.key());
    const bool control = event.modifiers() & Qt::ControlModifier;
    // Tested before the text is looked at: Ctrl+C gives 3, and so does Ctrl with the Cyrillic С on
    // that key.
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z) return char32_t(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Escape: return 0x1B;
    default: break;
    }
    // Comes after the switch, so Ctrl+Backspace still gives 0x08 while Ctrl+1 or Alt+F types
    // nothing.
    if (control || (event.modifiers() & Qt::AltModifier)) return 0;
    // The text keeps the layout's own letter, unlike key; UCS-4 makes a surrogate pair one
    // character.
    const QList<uint> text = event.text().toUcs4();
    return text.isEmpty() || text.front() < 0x20 ? 0 : char32_t(text.front());
}

}  // namespace kit::qt
