#include "panels/color_palette.h"

kit::Hwnd ColorPalette::create(kit::Hwnd parent, const kit::Rect& rect) {
    kit::CreateParams p;
    p.parent = parent;
    p.rect = rect;
    p.style = kit::WS_CHILD | kit::WS_VISIBLE | kit::WS_STATICEDGE;
    p.className = "ColorPalette";
    p.background = kit::COLOR_BTNFACE;
    return Window::create(p);
}

void ColorPalette::refresh() { kit::invalidateRect(hwnd(), std::nullopt, false); }
