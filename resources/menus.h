#pragma once
// Menu resources as flat tables: each entry has a depth, and a popup's items
// follow it one level deeper. Captions are UTF-8; a tab separates the
// shortcut text.
//
//   depth 0  Popup "Файл"
//   depth 1    Item  57600 "Новый\tCtrl+N"
//   depth 1    Separator

#include <span>

namespace res {

enum class MenuKind { Popup, Item, Separator };

struct MenuEntry {
    int depth;
    MenuKind kind;
    int command;          // Item only
    const char* caption;  // Popup and Item
};

enum MenuId : int { IDR_MAIN_MENU = 500, IDR_LIBRARY_MENU = 185 };

// The entries of a menu resource; empty when there is none with that number.
std::span<const MenuEntry> findMenu(int id);

}  // namespace res
