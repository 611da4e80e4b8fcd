/*
 * Keeps the program's texts in one table sorted by number and finds them by binary search.
 * resourceString does the lookup, and the other functions build on it: loadString copies the text,
 * formatString fills in numbers, and commandHint and commandToolTip split a command's text at its
 * first line feed. Command numbers and string numbers share the one table, so a command's text is
 * found under the command's own number, with Redo as the exception. The table is constant and
 * there is no other state, so the functions can be called in any order.
 */
#include "resources/strings.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "resources/commands.h"

namespace res {
namespace {

// One row of the table. It is a plain aggregate, so the whole table is built at compile time and
// its order can be checked there.
struct Entry {
    // Either a command number or a StringId. A new row goes where its number belongs, not beside
    // related texts: the tool commands stand at the start and the file commands near the end.
    int id;
    // A string literal, so pointers handed out by resourceString stay valid for the whole run.
    const char* text;
};

// Sorted by number.
constexpr Entry STRINGS[] = {
    // The tool buttons: no hint, a tool tip with the tool's name and key.
    {CMD_TOOL_SELECT_RECT, "\nВыделение (S)"},
    {CMD_TOOL_SELECT_FREE, "\nПроизвольное выделение (L)"},
    {CMD_TOOL_PICKER, "\nВыбор цвета (I)"},
    {CMD_TOOL_ERASER, "\nСтереть (E)"},
    {CMD_TOOL_FILL, "\nЗакраска (F)"},
    {CMD_TOOL_ZOOM, "\nМасштаб (Z)"},
    {CMD_TOOL_PENCIL, "\nКарандаш (P)"},
    {CMD_TOOL_BRUSH, "\nКисть (B)"},
    {CMD_TOOL_SPRAY, "\nПульверизатор (A)"},
    {CMD_TOOL_LINE, "\nЛиния (N)"},
    {CMD_TOOL_CURVE, "\nКривая (C)"},
    {CMD_TOOL_TEXT, "\nТекст (T)"},
    {CMD_TOOL_RECT, "\nПрямоугольник пустой (R)"},
    {CMD_TOOL_RECT_OUTLINED, "\nПрямоугольник обведенный (R)"},
    {CMD_TOOL_RECT_FILLED, "\nПрямоугольник закрашенный (R)"},
    {CMD_TOOL_ROUNDRECT, "\nСкругленный прямоугольник пустой (U)"},
    {CMD_TOOL_ROUNDRECT_OUTLINED, "\nСкругленный прямоугольник обведенный (U)"},
    {CMD_TOOL_ROUNDRECT_FILLED, "\nСкругленный прямоугольник закрашенный (U)"},
    {CMD_TOOL_ELLIPSE, "\nЭллипс пустой (O)"},
    {CMD_TOOL_ELLIPSE_OUTLINED, "\nЭллипс обведенный (O)"},
    {CMD_TOOL_ELLIPSE_FILLED, "\nЭллипс закрашенный (O)"},
    {CMD_EXPORT_ICON, "Записать изображение или все пиктограммы библиотеки в файл значка\nЭкспорт значка"},
    {CMD_PALETTE_WINDOW, "Показать все цвета таблицы изображения"},
    {CMD_MASK_COLOR, "Выбрать цвет маски: прозрачный цвет пиктограмм"},
    {CMD_SHOW_MASK, "Показывать точки цвета маски шахматной клеткой"},
    {CMD_PROTECT_MASK, "Не рисовать по точкам цвета маски"},
    {IDS_ATTENTION, "Внимание!"},
    {IDS_PASTE_LARGER_ASK,
     "Изображение в буфере обмена больше чем текущее.\nВы хотите увеличить изображение?"},
    {IDS_PASTE_LARGER_LIBRARY,
     "Изображение в буфере обмена больше чем текущее.\n"
     "В режиме библиотеки невозможно увеличивать изображение."},
    {IDS_WIDTH_NOT_MULTIPLE,
     "Ширина изображения не кратна %i!\nРежим библиотеки будет недоступен."},
    {IDS_IMAGE_MODIFIED, "Изображение было изменено!\nВы хотите сохранить изображение?"},
    {IDS_PANE_POSITION, "X:99999 Y:99999"},
    {IDS_PANE_ZOOM, "99:99"},
    {IDS_PANE_SIZE, "CX:99999 CY:99999"},
    {IDS_APP_NAME, "Ралмина"},
    {IDS_ADD_ROW, "Добавить строку"},
    {IDS_ADD_COLUMN, "Добавить колонку"},
    {IDS_UNTITLED, "<без имени>"},
    {IDS_CANNOT_WRITE, "Невозможно записать файл!"},
    {IDS_REDO_HINT, "Вернуть отменённое действие\nВернуть"},
    {IDS_VALUE_RANGE, "Введите число от %i до %i."},
    {IDS_CANNOT_CREATE, "Невозможно создать изображение такого размера!"},
    {IDS_FILTER_ALL, "All"},
    {IDS_FILTER_BITMAP, "MS Windows Bitmap"},
    {IDS_REPLACE_FILE, "Файл %s уже существует.\nЗаменить его?"},
    {IDS_PASTE_TOO_LARGE, "Изображение в буфере обмена слишком велико!"},
    {IDS_PASTE_UNREADABLE, "Невозможно прочитать изображение в буфере обмена!"},
    {IDS_PANE_IMAGE, "99999 × 99999, 32 бит"},
    {IDS_IMAGE_DEPTH, ", %i бит"},
    {IDS_FILTER_PNG, "PNG"},
    {IDS_FILTER_ICO, "ICO"},
    {IDS_ICON_EXTENSION, ".ico"},
    {IDS_ICON_SIZE, "%i. %i × %i"},
    {IDS_ICON_MONOCHROME, "черно-белое"},
    {IDS_ICON_16_COLORS, "16 цветов"},
    {IDS_ICON_256_COLORS, "256 цветов"},
    {IDS_ICON_TRUE_COLOR, "полноцветное"},
    {IDS_HISTORY_SIZE, " (история: %i КБ в памяти, %i КБ на диске)"},
    {IDS_HINT_IMAGE_SIZE, "Размер изображения изменён: %i × %i (отменить: Ctrl+Z)"},
    {IDS_HINT_IMAGE_DEPTH, "Разрешение изображения изменено: %i → %i бит (отменить: Ctrl+Z)"},
    {IDS_HINT_IMAGE_SIZE_DEPTH,
     "Размер изображения изменён: %i × %i, разрешение: %i → %i бит (отменить: Ctrl+Z)"},
    {IDS_HINT_PASTE_ENLARGED, "Изображение увеличено для вставки до %i × %i (отменить: Ctrl+Z)"},
    {IDS_PANE_CELL, "Ячейка 99999/99999 (9999, 9999)"},
    {IDS_CELL_AT, "Ячейка %i/%i (%i, %i)"},
    {IDS_HEIGHT_NOT_MULTIPLE,
     "Высота изображения не кратна %i!\nРежим библиотеки будет недоступен."},
    {IDS_CELL_DIVISORS, "Делители: "},
    {IDS_CELL_DIVISORS_NONE, "Делители: нет"},
    {IDS_PREVIEW_LOOK, "Образец: пиктограмма или вся полоса (светлый, тёмный, серый фон, недоступные кнопки)"},
    {IDS_PALETTE_TITLE, "Палитра"},
    {IDS_PALETTE_ENTRY_TIP, "Индекс %i: "},
    {IDS_PALETTE_USED, "Используется цветов: %i из %i"},
    {IDS_PALETTE_NO_TABLE, "У изображения нет таблицы цветов"},
    {IDS_PALETTE_IMPORT_ASK,
     "Как применить палитру к изображению?\n\n"
     "«Заменить таблицу»: цвета таблицы заменяются, точки сохраняют свои номера, "
     "изображение меняет вид.\n"
     "«Привести к палитре»: каждая точка получает ближайший цвет палитры, "
     "вид сохраняется, насколько палитра позволяет."},
    {IDS_PALETTE_REPLACE, "Заменить таблицу"},
    {IDS_PALETTE_REMAP, "Привести к палитре"},
    {IDS_PALETTE_CUT,
     "В палитре %i цветов, а в таблице изображения %i мест: последние %i цветов не вошли."},
    {IDS_PALETTE_EXPORT_NAME,
     "Палитра записывается в файл с расширением .gpl, .pal или .act.\nФайл не записан."},
    {IDS_PALETTE_FAULT_BASE + 2, "Файл палитры слишком велик (больше %i МБ)."},
    {IDS_PALETTE_FAULT_BASE + 3, "Строка %i: это не текст. Файл не является палитрой."},
    {IDS_PALETTE_FAULT_BASE + 4,
     "Строка %i: неизвестный заголовок. Палитра начинается строкой «GIMP Palette» "
     "или строками «JASC-PAL» и «0100»."},
    {IDS_PALETTE_FAULT_BASE + 5, "Строка %i: ожидаются три числа: красный, зелёный, синий."},
    {IDS_PALETTE_FAULT_BASE + 6, "Строка %i: значение цвета должно быть от 0 до 255."},
    {IDS_PALETTE_FAULT_BASE + 7,
     "Строка %i: число цветов не указано, или цветов в файле меньше, чем указано."},
    {IDS_PALETTE_FAULT_BASE + 8, "Строка %i: в палитре нет ни одного цвета."},
    {IDS_PALETTE_FAULT_BASE + 9,
     "Таблица цветов занимает 768 или 772 байта и не больше 256 цветов; этот файл не такой."},
    {IDS_FILTER_GIMP_PALETTE, "Палитра GIMP"},
    {IDS_FILTER_JASC_PALETTE, "Палитра JASC-PAL"},
    {IDS_FILTER_ACT_PALETTE, "Таблица цветов"},
    {IDS_FILTER_ALL_PALETTES, "Все палитры"},
    {IDS_TITLE_MASK, " (маска: %i)"},
    {IDS_MASK_OFFER_GREY, "Серый панели инструментов (индекс %i)"},
    {IDS_MASK_OFFER_FILE, "Прозрачный цвет файла (индекс %i)"},
    {IDS_MASK_OFFER_GREY_FILE, "Серый, прозрачный цвет файла (индекс %i)"},
    {CMD_NEW, "Создать новый файл\nНовый"},
    {CMD_OPEN, "Открыть файл\nОткрыть"},
    {CMD_SAVE, "Записать файл\nЗаписать"},
    {CMD_COPY, "Скопировать в буфер обмена\nСкопировать"},
    {CMD_CUT, "Вырезать в буфер обмена\nВырезать"},
    {CMD_PASTE, "Вставить из буфера обмена\nВставить"},
    {CMD_UNDO, "Отменить последнее действие\nОтменить"},
    {IDS_CANNOT_READ, "Невозможно прочитать файл!"},
    {IDS_ERROR, "Ошибка"},
    {IDS_DEFAULT_EXTENSION, ".bmp"},
    {IDS_BUTTON_BASE + 1, "ОК"},
    {IDS_BUTTON_BASE + 2, "Отмена"},
    {IDS_BUTTON_BASE + 3, "Прервать"},
    {IDS_BUTTON_BASE + 4, "Повторить"},
    {IDS_BUTTON_BASE + 5, "Пропустить"},
    {IDS_BUTTON_BASE + 6, "Да"},
    {IDS_BUTTON_BASE + 7, "Нет"},
};

// The binary search needs this order, so a misplaced row stops the build instead of making texts
// vanish at run time. Equal neighbours pass the check, and the lookup would then find the first of
// them. Ranges built on a base number can run into their neighbours: palette fault 9 is 6219, but
// a fault 10 would be 6220, the GIMP filter's name. Likewise IDS_BUTTON_BASE + 0 is the default
// extension, so button captions start at + 1.
static_assert(std::is_sorted(std::begin(STRINGS), std::end(STRINGS),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }));

// The part of a command's string before (hint) or after (tool tip) its first line feed.
std::string commandPart(int commandId, bool afterLineFeed) {
    // Goes through commandStringId so that Redo gets its own text. A null result becomes an empty
    // view, because a string_view must not be built from a null pointer.
    const char* found = resourceString(commandStringId(commandId));
    std::string_view text = found ? found : "";
    // Later line feeds stay in the tool tip, as only the first one divides the text.
    std::size_t lf = text.find('\n');
    // Without a line feed the whole text is the hint: CMD_MASK_COLOR has a status-bar hint and an
    // empty tool tip.
    if (lf == std::string_view::npos) return afterLineFeed ? std::string() : std::string(text);
    // A tool button's text starts with the line feed, so lf is 0, the hint is empty and the tool
    // tip is all the rest. For CMD_NEW the hint is "Создать новый файл" and the tool tip "Новый".
    // If the line feed came last, lf + 1 would equal the length, which substr accepts and answers
    // with an empty view.
    return std::string(afterLineFeed ? text.substr(lf + 1) : text.substr(0, lf));
}

}  // namespace

// Null means that the table has no such number, which differs from a row with an empty text. The
// pointer refers to the table's literal, so the caller must neither free nor change it.
const char* resourceString(int id) {
    // Finds the first row whose number is not less than id. The comparison takes a row and a plain
    // number, so no dummy Entry has to be made for the search.
    auto it = std::lower_bound(std::begin(STRINGS), std::end(STRINGS), id,
                               [](const Entry& e, int key) { return e.id < key; });
    // The row found may belong to a larger number: 6007 is absent, so the search stops at 6008 and
    // the test for equality turns that into null. The end test has to come first, because past the
    // largest number there is no row to read.
    return it != std::end(STRINGS) && it->id == id ? it->text : nullptr;
}

// Returns a copy that the caller may change, as formatString does. A missing number and an empty
// text look the same here; use resourceString where the difference matters.
std::string loadString(int id) {
    const char* text = resourceString(id);
    // The null test is needed because a std::string must not be built from a null pointer.
    return text ? std::string(text) : std::string();
}

// Works from left to right, one value for each "%i": IDS_CELL_AT with 5, 12, 4, 0 gives "Ячейка
// 5/12 (4, 0)". Other marks are left alone, so the %s of IDS_REPLACE_FILE has to be filled in by
// other means. The order of the values is fixed by the text, so rewording a string must keep its
// marks in the same order.
std::string formatString(int id, std::initializer_list<long long> values) {
    std::string text = loadString(id);
    // A byte offset, not a character count. That works in UTF-8 because the bytes of "%i" cannot
    // occur inside a multibyte character.
    std::size_t at = 0;
    for (long long v : values) {
        at = text.find("%i", at);
        // More values than marks is not an error: the rest are dropped. A missing string ends here
        // on the first value and gives an empty result. Going on with npos would make replace
        // throw.
        if (at == std::string::npos) break;
        const std::string digits = std::to_string(v);
        // The 2 is the length of "%i"; the text grows or shrinks to fit the digits and, for a
        // negative value, the minus sign.
        text.replace(at, 2, digits);
        // Continues the search behind the inserted number: with 160 put in at offset 10, the next
        // search starts at 13.
        at += digits.size();
    }
    return text;
}

// Without this exception Redo would show the file-read error as its hint, and its tool tip would
// be empty because that text has no line feed. Other numbers pass through unchanged, whether or
// not the table has them.
int commandStringId(int commandId) {
    return commandId == CMD_REDO ? IDS_REDO_HINT : commandId;
}

// Empty for the tool buttons, whose texts begin with the line feed, and for a command without a
// row.
std::string commandHint(int commandId) { return commandPart(commandId, false); }
// Empty for commands whose text is a hint alone, such as CMD_SHOW_MASK, so a caller should be
// ready to show no tip.
std::string commandToolTip(int commandId) { return commandPart(commandId, true); }

}  // namespace res
