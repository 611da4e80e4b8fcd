#include "panels/side_panel.h"

SidePanel::SidePanel() { onMessage(kit::WM_CREATE, &SidePanel::onCreate); }

kit::Hwnd SidePanel::create(kit::Hwnd parent, const kit::Rect& rect) {
    kit::CreateParams p;
    p.parent = parent;
    p.rect = rect;
    p.style = kit::WS_CHILD | kit::WS_VISIBLE | kit::WS_STATICEDGE;
    p.className = "TOOLCNTWNDCLASS";
    p.background = kit::COLOR_BTNFACE;
    return Window::create(p);
}

kit::LResult SidePanel::onCreate(kit::WParam, kit::LParam, bool&) {
    colorPalette_.create(hwnd(), {2, 2, 92, 111});
    kit::updateWindow(colorPalette_.hwnd());
    toolPalette_.create(hwnd(), {2, 113, 92, 395});
    kit::updateWindow(toolPalette_.hwnd());
    return 0;
}
