/*
 * Describes the main menu and the library grid's context menu as flat constant tables and returns
 * one by its number. Small constexpr builders fill the entries, and nesting is expressed by depth
 * and order alone, so moving an entry can change which popup it belongs to. findMenu gives a view
 * of a table, which the caller walks from the first entry to the last to build the real menu.
 */
#include "resources/menus.h"

#include "resources/commands.h"

namespace res {
namespace {

// A popup carries command 0, since choosing it opens its items rather than running a command.
constexpr MenuEntry popup(int depth, const char* caption) {
    return {depth, MenuKind::Popup, 0, caption};
}
// Also used with an empty caption for the recent files, whose texts are known only at run time.
constexpr MenuEntry item(int depth, int command, const char* caption) {
    return {depth, MenuKind::Item, command, caption};
}
// The caption is null, not empty, so code walking a table must look at the kind before it reads
// the text.
constexpr MenuEntry separator(int depth) { return {depth, MenuKind::Separator, 0, nullptr}; }

// A popup lasts until the next entry at its own depth or above: the recent files sit at depth 2
// under a popup at depth 1, and the separator(1) after them closes it. The shortcut after a tab is
// display text; the entry has no field for a key, so changing it here does not change what the key
// does.
constexpr MenuEntry MAIN_MENU[] = {
    popup(0, "Файл"),
    item(1, CMD_NEW, "Новый\tCtrl+N"),
    item(1, CMD_OPEN, "Открыть\tCtrl+O"),
    item(1, CMD_SAVE, "Сохранить\tCtrl+S"),
    item(1, CMD_SAVE_AS, "Сохранить как"),
    item(1, CMD_EXPORT_ICON, "Экспорт значка…"),
    separator(1),
    // The frame gives the recent files' items their captions and shows as
    // many as there are files.
    popup(1, "Последние файлы"),
    item(2, CMD_RECENT_FILE_FIRST, ""),
    item(2, CMD_RECENT_FILE_FIRST + 1, ""),
    item(2, CMD_RECENT_FILE_FIRST + 2, ""),
    item(2, CMD_RECENT_FILE_FIRST + 3, ""),
    item(2, CMD_RECENT_FILE_FIRST + 4, ""),
    item(2, CMD_RECENT_FILE_FIRST + 5, ""),
    item(2, CMD_RECENT_FILE_FIRST + 6, ""),
    item(2, CMD_RECENT_FILE_LAST, ""),
    separator(1),
    item(1, CMD_EXIT, "Выход"),
    popup(0, "Действия"),
    item(1, CMD_UNDO, "Отменить\tCtrl+Z"),
    item(1, CMD_REDO, "Вернуть\tCtrl+A"),
    separator(1),
    item(1, CMD_CUT, "Вырезать\tCtrl+X"),
    item(1, CMD_COPY, "Копировать\tCtrl+C"),
    item(1, CMD_PASTE, "Вставить\tCtrl+V"),
    separator(1),
    item(1, CMD_SELECT_ALL, "Выделить все"),
    item(1, CMD_DESELECT, "Отмена выделения"),
    popup(0, "Рисование"),
    item(1, CMD_TOOL_PENCIL, "Карандаш\tP"),
    item(1, CMD_TOOL_FILL, "Закраска\tF"),
    item(1, CMD_TOOL_ERASER, "Стереть\tE"),
    item(1, CMD_TOOL_BRUSH, "Кисть\tB"),
    item(1, CMD_TOOL_LINE, "Линия\tN"),
    item(1, CMD_TOOL_CURVE, "Кривая\tC"),
    item(1, CMD_TOOL_SPRAY, "Пульверизатор\tA"),
    popup(1, "Прямоугольник"),
    item(2, CMD_TOOL_RECT, "Пустой\tR"),
    item(2, CMD_TOOL_RECT_OUTLINED, "Обведенный\tR R"),
    item(2, CMD_TOOL_RECT_FILLED, "Закрашенный\tR R R"),
    popup(1, "Эллипс"),
    item(2, CMD_TOOL_ELLIPSE, "Пустой\tO"),
    item(2, CMD_TOOL_ELLIPSE_OUTLINED, "Обведенный\tO O"),
    item(2, CMD_TOOL_ELLIPSE_FILLED, "Закрашенный\tO O O"),
    popup(0, "Настройка"),
    item(1, CMD_LIBRARY_MODE, "Режим библиотеки"),
    separator(1),
    item(1, CMD_IMAGE_PARAMETERS, "Параметры изображения"),
    item(1, CMD_LIBRARY_PARAMETERS, "Параметры библиотеки"),
    item(1, CMD_GRID, "Сетка"),
    separator(1),
    item(1, CMD_TOOL_ZOOM, "Масштаб\tZ"),
    separator(1),
    item(1, CMD_STANDARD_PALETTE, "Стандартная палитра"),
    item(1, CMD_PALETTE_WINDOW, "Палитра…\tF8"),
    separator(1),
    item(1, CMD_MASK_COLOR, "Цвет маски…"),
    item(1, CMD_SHOW_MASK, "Показывать маску"),
    item(1, CMD_PROTECT_MASK, "Защитить маску"),
    popup(0, "Помощь"),
    item(1, CMD_ABOUT, "О программе"),
};

// The library grid's context menu.
constexpr MenuEntry LIBRARY_MENU[] = {
    popup(0, "Команды"),
    item(1, CMD_INSERT_COLUMN, "Вставить колонку"),
    item(1, CMD_DELETE_COLUMN, "Удалить колонку"),
    item(1, CMD_INSERT_ROW, "Вставить строку"),
    item(1, CMD_DELETE_ROW, "Удалить строку"),
};

}  // namespace

// The spans refer to constant tables, so they stay valid for the whole run and the caller frees
// nothing. Their lengths come from the arrays, so adding an entry needs no change here.
std::span<const MenuEntry> findMenu(int id) {
    switch (id) {
    case IDR_MAIN_MENU: return MAIN_MENU;
    // The first entry is a popup at depth 0 that only wraps the commands, so the items to show in
    // a context menu are one level down, at depth 1.
    case IDR_LIBRARY_MENU: return LIBRARY_MENU;
    // Walking the empty span does nothing, so an unknown number yields a menu without entries
    // rather than a null to test for.
    default: return {};
    }
}

}  // namespace res
