/*
 * Builds the two palettes as child windows while the panel's own window is being created, and has
 * each painted at once instead of waiting for its queued paint message.
 */
#include "panels/side_panel.h"


SidePanel::SidePanel() { onMessage(kit::WM_CREATE, &SidePanel::onCreate); }

kit::Hwnd SidePanel::create(kit::Hwnd parent, const kit::Rect& rect) {
    return Window::create(kit::childWindowParams(parent, rect, kit::WS_STATICEDGE, "TOOLCNTWNDCLASS",
                                            kit::COLOR_BTNFACE));
}

kit::LResult SidePanel::onCreate(kit::WParam, kit::LParam, bool&) {
    colorPalette_.create(hwnd(), {2, 2, 92, 111});
    kit::updateWindow(colorPalette_.hwnd());
    toolPalette_.create(hwnd(), {2, 113, 92, 395});
    kit::updateWindow(toolPalette_.hwnd());
    return 0;
}
