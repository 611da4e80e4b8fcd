#pragma once
// The frame's command bar: a Qt menu bar built from a menu resource, with the
// tool bar's pictures beside the items that have a button.
//
// It talks to its owner window only through messages:
//   choosing an item        posts WM_COMMAND(makeLong(id, 0));
//   highlighting an item    sends WM_MENUSELECT(makeLong(id, 0)), or
//                           makeLong(0, MENUSELECT_POPUP) for a popup's title;
//   a popup about to open   sends WM_INITMENUPOPUP(index of the top-level popup);
//   the menu closing        sends WM_MENUSELECT(0).
// The bar holds Qt's keyboard focus only while a popup is open or a title is
// highlighted from the keyboard; otherwise keys go to the kit's windows.

#include <map>
#include <span>
#include <string>
#include <vector>

#include <QPointer>
#include <QMenuBar>

#include "platform/kit/core/messages.h"
#include "platform/kit/frame_actions.h"
#include "resources/menus.h"
#include "resources/tool_bars.h"

class QAction;
class QMenu;
class QWidget;

namespace kit {

// High word of WM_MENUSELECT's wParam when the highlighted item opens a popup.
constexpr int MENUSELECT_POPUP = 1;

class FrameMenuBar {
public:
    // The bar is a child of the owner's client area (Qt deletes it with the
    // owner); images may be null.
    FrameMenuBar(Hwnd owner, std::span<const res::MenuEntry> menu, const res::ToolBarResource* images);
    // Deletes the bar unless Qt has already deleted it with its parent.
    ~FrameMenuBar();
    FrameMenuBar(const FrameMenuBar&) = delete;
    FrameMenuBar& operator=(const FrameMenuBar&) = delete;

    QMenuBar* widget() const { return bar_; }
    // The height the bar asks for; place puts it across the owner's client
    // area at top, width wide and that high.
    int preferredHeight() const;
    void place(int top, int width);
    const std::vector<QMenu*>& popups() const { return popups_; }

    // Gives an item a caption and shows or hides it; a submenu whose items
    // are all hidden is greyed.
    void setItem(int command, const std::string& caption, bool shown);

    // The items by command id, with their enabled and checked states.
    CommandActions& actions() { return actions_; }
    const CommandActions& actions() const { return actions_; }

private:
    QMenu* addPopup(QWidget* parentMenu, const char* caption, int depth);
    void addItem(QMenu* menu, const res::MenuEntry& entry, const res::ToolBarResource* images);
    void watch(QMenu* menu, int topIndex);

    Hwnd owner_;
    QPointer<QMenuBar> bar_;
    std::vector<QMenu*> popups_;  // the top-level popups, left to right
    std::map<int, QMenu*> menuOf_;  // the popup each item is in
    CommandActions actions_;
};

}  // namespace kit
