#pragma once
// Popup menus from menu resources (resources/menus.h), shown at a screen
// point through the modal seam, so tests choose from them too.
//
//   std::vector<kit::MenuItem> menu = kit::loadPopup(185, 0);
//   kit::setMenuItemGrayed(menu, 188, true);
//   kit::trackPopupMenu(menu, kit::mapPoint(hwnd(), kit::NO_WINDOW, p), hwnd());
//   // the choice arrives as WM_COMMAND(makeLong(command, 0)) to hwnd()

#include <cstdint>
#include <vector>

#include "platform/kit/core/modal.h"
#include "platform/kit/core/window.h"

namespace kit {

// The items of a menu resource, its top-level popups with their items.
std::vector<MenuItem> loadMenu(int id);
// The items of the index-th top-level popup of a menu resource; empty when
// there is no such popup.
std::vector<MenuItem> loadPopup(int id, int index);

// Grays or checks every item with that command, in submenus too.
void setMenuItemGrayed(std::vector<MenuItem>& items, int command, bool grayed);
void setMenuItemChecked(std::vector<MenuItem>& items, int command, bool checked);
// The item with that command; null when there is none.
const MenuItem* findMenuItem(const std::vector<MenuItem>& items, int command);

enum : std::uint32_t {
    TPM_RETURNCMD = 1,  // return the choice instead of posting it
};

// Shows the menu with its top-left corner at the screen point and waits for
// the user. Unless TPM_RETURNCMD, the chosen command is posted to owner as
// WM_COMMAND(makeLong(command, 0)). Returns the command, 0 when the menu was
// dismissed; a grayed item, a separator or a popup title is no choice.
int trackPopupMenu(const std::vector<MenuItem>& items, Point screen, Hwnd owner, std::uint32_t flags = 0);

}  // namespace kit
