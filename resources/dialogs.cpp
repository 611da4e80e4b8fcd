/*
 * Holds the program's dialogs as compile-time tables and looks one up by number. Each dialog has
 * its own array of controls, and DIALOGS ties that array to an id, a caption, a size, a font and a
 * style. findDialog scans DIALOGS and hands out a pointer into it, from which a caller reaches the
 * controls through the items span. The tables are constant and live as long as the program, so
 * nothing has to be loaded first or released afterwards. Control ids are unique only within one
 * dialog: 1101 is a radio button in ICON_ENTRY but a label in PALETTE.
 */
#include "resources/dialogs.h"

namespace res {
namespace {

// Marks captions, units and frames that code has no need to find. Several items of one dialog
// share it, so looking an item up by this id cannot single one out.
constexpr int NONE = ITEM_UNUSED_ID;
// Style of the number fields: 1 | 4 | 16 = 21. It limits what can be typed to digits but sets no
// range, so an empty field or a number that is too large is still possible and has to be handled
// when the field is read.
constexpr std::uint32_t DIGITS = ITEM_DIGITS | ITEM_BORDER | ITEM_AUTO_HSCROLL;
// Used by every entry of DIALOGS. Dialog units scale with the font, so another face or point size
// changes the pixel size of all the dialogs at once.
constexpr const char* FONT = "MS Sans Serif";

// Item fields run id, class, text, style, x, y, width, height. The radio buttons step by 15 units
// (58, 73, 88), and the last ends at 88 + 10 = 98, inside the group box, whose bottom is at 47 +
// 61 = 108. A further row would need a taller box and a taller dialog.
constexpr DialogItem IMAGE_PARAMETERS[] = {
    {NONE, ItemClass::Label, "Ширина", 0, 14, 13, 27, 8},
    {NONE, ItemClass::Label, "Высота", 0, 14, 31, 26, 8},
    {1003, ItemClass::Edit, "", DIGITS, 49, 13, 46, 12},
    {1004, ItemClass::Edit, "", DIGITS, 49, 28, 46, 12},
    {NONE, ItemClass::GroupBox, "Разрешение", 0, 13, 47, 159, 61},
    {1005, ItemClass::RadioButton, "Черно-белый", 0, 21, 58, 61, 10},
    {1006, ItemClass::RadioButton, "16 цветов", 0, 21, 73, 49, 10},
    {1007, ItemClass::RadioButton, "256 цветов", 0, 21, 88, 53, 10},
    {1, ItemClass::DefaultPushButton, "OK", 0, 129, 6, 50, 14},
    {2, ItemClass::PushButton, "Отмена", 0, 129, 24, 50, 14},
};

// Ids 1003 and 1004 are the width and height fields here, as in IMAGE_PARAMETERS and
// LIBRARY_PARAMETERS, but in TEXT_ENTRY 1003 is the text itself. The unit labels start at 92, 5
// units past the fields' right edge at 47 + 40 = 87.
constexpr DialogItem GRID[] = {
    {1001, ItemClass::CheckBox, "По точкам", 0, 13, 14, 51, 10},
    {1002, ItemClass::CheckBox, "По изображениям", 0, 13, 27, 78, 10},
    {NONE, ItemClass::GroupBox, "Размер", 0, 10, 45, 106, 43},
    {NONE, ItemClass::Label, "Ширина", 0, 15, 55, 27, 8},
    {1003, ItemClass::Edit, "", DIGITS, 47, 54, 40, 12},
    {NONE, ItemClass::Label, "точек", 0, 92, 55, 20, 8},
    {NONE, ItemClass::Label, "Высота", 0, 15, 71, 26, 8},
    {1004, ItemClass::Edit, "", DIGITS, 47, 70, 40, 12},
    {NONE, ItemClass::Label, "точек", 0, 92, 71, 20, 8},
    {1, ItemClass::DefaultPushButton, "OK", 0, 114, 7, 47, 14},
    {2, ItemClass::PushButton, "Отмена", 0, 114, 24, 47, 14},
};

// There are no OK and Cancel items, and the dialog's style in DIALOGS is 0, so Enter reaches the
// multiline field and starts a new line instead of pressing the font button, although that one is
// of the default class. The field omits ITEM_DIGITS because it takes free text.
constexpr DialogItem TEXT_ENTRY[] = {
    {1009, ItemClass::DefaultPushButton, "Шрифт...", 0, 7, 7, 50, 14},
    {1003, ItemClass::Edit, "",
     ITEM_MULTILINE | ITEM_BORDER | ITEM_AUTO_VSCROLL | ITEM_AUTO_HSCROLL, 7, 26, 172, 62},
};

// The picture row is the one that fills in the ninth field, image: it shows bitmap resource 177,
// while 145 is the item's own id. Rows that stop at the height get image 0 from the default in
// DialogItem.
constexpr DialogItem ABOUT[] = {
    {145, ItemClass::Picture, "", 0, 7, 7, 44, 41, 177},
    {NONE, ItemClass::Label, "Ралмина", 0, 55, 7, 76, 8},
    {NONE, ItemClass::Label, "Редактор пиктограмм", 0, 55, 19, 74, 8},
    {NONE, ItemClass::Label, "Версия 1.0, 2026 год", 0, 55, 31, 80, 8},
    {1, ItemClass::DefaultPushButton, "OK", 0, 157, 59, 50, 14},
};

// The upper pair of fields counts pictograms and the lower pair, 192 and 193, gives the size of
// one in pixels, so 10 by 2 pictograms of 16 by 15 pixels describe an image of 160 by 30. Label
// 1010 has no text in the table and stays blank until code sets one.
constexpr DialogItem LIBRARY_PARAMETERS[] = {
    {NONE, ItemClass::GroupBox, "Размер изображения (в пиктограммах)", 0, 7, 7, 147, 53},
    {NONE, ItemClass::Label, "Ширина", 0, 13, 18, 27, 8},
    {1003, ItemClass::Edit, "", DIGITS, 44, 16, 39, 12},
    {NONE, ItemClass::Label, "Высота", 0, 14, 40, 26, 8},
    {1004, ItemClass::Edit, "", DIGITS, 44, 38, 39, 12},
    {NONE, ItemClass::GroupBox, "Размер пиктограммы (в пикселах)", 0, 7, 63, 147, 53},
    {NONE, ItemClass::Label, "Ширина", 0, 13, 78, 27, 8},
    {192, ItemClass::Edit, "", DIGITS, 44, 76, 39, 12},
    {NONE, ItemClass::Label, "Высота", 0, 13, 99, 26, 8},
    {193, ItemClass::Edit, "", DIGITS, 44, 97, 39, 12},
    {1010, ItemClass::Label, "", 0, 7, 121, 201, 8},
    {1, ItemClass::DefaultPushButton, "OK", 0, 161, 7, 47, 14},
    {2, ItemClass::PushButton, "Отмена", 0, 161, 23, 47, 14},
};

// One radio button per picture of an icon file, ids 1101 on; the dialog
// hides those past the file's count and shrinks to the rest.
constexpr DialogItem ICON_ENTRY[] = {
    {NONE, ItemClass::Label, "Выберите изображение из файла:", 0, 7, 7, 190, 8},
    {1101, ItemClass::RadioButton, "", 0, 14, 20, 120, 10},
    {1102, ItemClass::RadioButton, "", 0, 14, 32, 120, 10},
    {1103, ItemClass::RadioButton, "", 0, 14, 44, 120, 10},
    {1104, ItemClass::RadioButton, "", 0, 14, 56, 120, 10},
    {1105, ItemClass::RadioButton, "", 0, 14, 68, 120, 10},
    {1106, ItemClass::RadioButton, "", 0, 14, 80, 120, 10},
    {1107, ItemClass::RadioButton, "", 0, 14, 92, 120, 10},
    {1108, ItemClass::RadioButton, "", 0, 14, 104, 120, 10},
    {1109, ItemClass::RadioButton, "", 0, 14, 116, 120, 10},
    {1110, ItemClass::RadioButton, "", 0, 14, 128, 120, 10},
    {1111, ItemClass::RadioButton, "", 0, 14, 140, 120, 10},
    {1112, ItemClass::RadioButton, "", 0, 14, 152, 120, 10},
    {1113, ItemClass::RadioButton, "", 0, 14, 164, 120, 10},
    {1114, ItemClass::RadioButton, "", 0, 14, 176, 120, 10},
    {1115, ItemClass::RadioButton, "", 0, 14, 188, 120, 10},
    {1116, ItemClass::RadioButton, "", 0, 14, 200, 120, 10},
    {1, ItemClass::DefaultPushButton, "OK", 0, 147, 20, 50, 14},
    {2, ItemClass::PushButton, "Отмена", 0, 147, 38, 50, 14},
};

// The colour grid goes above these; the window places them under it.
constexpr DialogItem PALETTE[] = {
    {1101, ItemClass::Label, "", 0, 5, 178, 170, 8},
    {1102, ItemClass::PushButton, "Импорт…", 0, 5, 190, 60, 14},
    {1103, ItemClass::PushButton, "Экспорт…", 0, 70, 190, 60, 14},
};

// One row per choice: no mask, up to two offers (the dialog hides those it
// has no offer for and moves the index row up), an entry by its index.
constexpr DialogItem MASK_COLOR[] = {
    {NONE, ItemClass::Label, "Цвет маски (прозрачный цвет) изображения:", 0, 7, 7, 170, 8},
    {1101, ItemClass::RadioButton, "Нет", 0, 14, 20, 160, 10},
    {1102, ItemClass::RadioButton, "", 0, 14, 32, 160, 10},
    {1103, ItemClass::RadioButton, "", 0, 14, 44, 160, 10},
    {1104, ItemClass::RadioButton, "Индекс", 0, 14, 56, 38, 10},
    {1105, ItemClass::Edit, "", DIGITS, 54, 55, 30, 12},
    {1106, ItemClass::Label, "", 0, 90, 57, 90, 8},
    {1, ItemClass::DefaultPushButton, "OK", 0, 184, 7, 50, 14},
    {2, ItemClass::PushButton, "Отмена", 0, 184, 24, 50, 14},
};

// Sizes are written by hand and must follow the items: in ICON_ENTRY the last radio button ends at
// 200 + 10 = 210, and the height of 217 leaves a margin of 7. The item count comes from the array
// through the span, so a new control needs no count changed. Style 0 suits TEXT_ENTRY and PALETTE,
// which have no OK or Cancel item for Enter and Esc to press.
constexpr DialogTemplate DIALOGS[] = {
    {IDD_IMAGE_PARAMETERS, "Установки изображения", 186, 114, FONT, 8, DIALOG_NAVIGATION, IMAGE_PARAMETERS},
    {IDD_GRID, "Сетка", 168, 95, FONT, 8, DIALOG_NAVIGATION, GRID},
    {IDD_TEXT_ENTRY, "Введите текст", 186, 95, FONT, 8, 0, TEXT_ENTRY},
    {IDD_ABOUT, "О программе", 214, 79, FONT, 8, DIALOG_NAVIGATION, ABOUT},
    {IDD_LIBRARY_PARAMETERS, "Параметры библиотеки", 215, 135, FONT, 8, DIALOG_NAVIGATION, LIBRARY_PARAMETERS},
    {IDD_ICON_ENTRY, "Изображение значка", 204, 217, FONT, 8, DIALOG_NAVIGATION, ICON_ENTRY},
    {IDD_PALETTE, "Палитра", 180, 210, FONT, 8, 0, PALETTE},
    {IDD_MASK_COLOR, "Цвет маски", 241, 74, FONT, 8, DIALOG_NAVIGATION, MASK_COLOR},
};

}  // namespace

// A linear scan, so the order of DIALOGS is free and gaps in the numbers do no harm; with a
// repeated id the earlier entry would win. The caller does not own the result.
const DialogTemplate* findDialog(int id) {
    // The loop variable has to be a reference: with a copy, &d would point at a local that is gone
    // once the function returns.
    for (const DialogTemplate& d : DIALOGS) {
        if (d.id == id) return &d;
    }
    // Reached for the numbers between the two groups too, such as 5006 to 5009.
    return nullptr;
}

}  // namespace res
