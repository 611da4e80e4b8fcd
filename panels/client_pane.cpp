/*
 * Keeps the side panel at a fixed width on the right and gives the splitter the rest. Both
 * children are made on WM_CREATE and moved on WM_SIZE, and the panel's address is shared through
 * the editor state.
 */
#include "panels/client_pane.h"

#include <algorithm>

#include "image/editor_state.h"
#include "image/messages.h"

ClientPane::ClientPane() {
    onMessage(kit::WM_CREATE, &ClientPane::onCreate);
    onMessage(kit::WM_SIZE, &ClientPane::onSize);
    onMessage(UM_REFRESH_PALETTE, &ClientPane::onRefreshPalette);
}

// The windows go while the panes that handle their messages still exist.
ClientPane::~ClientPane() {
    destroy();
    // The panel is a member and ends with this object, so the shared pointer must not outlast it.
    editorState.sidePanelRef = nullptr;
}

kit::Hwnd ClientPane::create(kit::Hwnd parent, const kit::Rect& rect) {
    return Window::create(
        kit::childWindowParams(parent, rect, kit::WS_CLIPCHILDREN, "ClientPane", kit::COLOR_BTNFACE));
}

kit::LResult ClientPane::onCreate(kit::WParam, kit::LParam, bool&) {
    const kit::Rect c = kit::clientRect(hwnd());
    const int split = std::max(0, c.width() - SidePanel::WIDTH);
    sidePanel_.create(hwnd(), {split, 0, c.width(), c.height()});
    kit::updateWindow(sidePanel_.hwnd());
    splitter_.create(hwnd(), {0, 0, split, c.height()});
    kit::updateWindow(splitter_.hwnd());
    editorState.sidePanelRef = &sidePanel_;
    return 0;
}

kit::LResult ClientPane::onSize(kit::WParam, kit::LParam l, bool&) {
    const int w = kit::loWord(l), h = kit::hiWord(l);
    // In a client area 60 wide the panel runs from -36 to 60: it keeps its 96 pixels and loses its
    // left part, while the splitter shrinks to width 0.
    kit::moveWindow(sidePanel_.hwnd(), {w - SidePanel::WIDTH, 0, w, h});
    kit::moveWindow(splitter_.hwnd(), {0, 0, std::max(0, w - SidePanel::WIDTH), h});
    kit::showWindow(sidePanel_.hwnd(), true);
    kit::showWindow(splitter_.hwnd(), true);
    return 0;
}

kit::LResult ClientPane::onRefreshPalette(kit::WParam, kit::LParam, bool&) {
    sidePanel_.colorPalette().refresh();
    return 0;
}
