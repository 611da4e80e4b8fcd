// Qt key events as kit keys: a Cyrillic layout's letters are the keys they
// lie on, so tool keys and Ctrl shortcuts work in either layout, while the
// text typed stays the letter.

#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/kit/core/messages.h"
#include "platform/kit/qt_input.h"

namespace {

TEST(KeyInput, CyrillicLettersAreTheLatinKeysTheyLieOn) {
    struct Case {
        int qtKey;  // as Qt reports it: a Cyrillic letter's Unicode capital or small letter
        int vk;
    };
    const Case cases[] = {
        {0x0424, 'A'},       // Ф
        {0x0444, 'A'},       // ф
        {0x042F, 'Z'},       // Я
        {0x0419, 'Q'},       // Й
        {0x0421, 'C'},       // С
        {0x0416, 0},         // Ж lies on ';', which the kit does not name
        {Qt::Key_P, 'P'},
        {Qt::Key_Delete, kit::VK_DELETE},
        {Qt::Key_Equal, kit::VK_OEM_PLUS},   // Ctrl + "=" zooms in, as Ctrl + "+"
        {Qt::Key_Plus, kit::VK_OEM_PLUS},
        {Qt::Key_Minus, kit::VK_OEM_MINUS},
        {0x00E9, 0},         // é: no key of its own here
    };
    for (const Case& c : cases) EXPECT_EQ(kit::qt::virtualKey(c.qtKey), c.vk) << std::hex << c.qtKey;
}

TEST(KeyInput, CtrlWithACyrillicLetterTypesTheControlCharacterOfItsKey) {
    const QKeyEvent ctrlYa(QEvent::KeyPress, 0x042F, Qt::ControlModifier, QString::fromUtf8("я"));
    EXPECT_EQ(kit::qt::typedCharacter(ctrlYa), char32_t(0x1A)) << "Ctrl+Z";
    const QKeyEvent ef(QEvent::KeyPress, 0x0424, Qt::NoModifier, QString::fromUtf8("ф"));
    EXPECT_EQ(kit::qt::typedCharacter(ef), char32_t(0x0444)) << "the letter itself is typed";
}

}  // namespace
