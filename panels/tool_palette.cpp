#include "panels/tool_palette.h"

kit::Hwnd ToolPalette::create(kit::Hwnd parent, const kit::Rect& rect) {
    kit::CreateParams p;
    p.parent = parent;
    p.rect = rect;
    p.style = kit::WS_CHILD | kit::WS_VISIBLE | kit::WS_STATICEDGE;
    p.className = "ToolPalette";
    p.background = kit::COLOR_BTNFACE;
    return Window::create(p);
}
