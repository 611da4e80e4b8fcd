#include "panels/color_palette.h"

#include "canvas/window_params.h"

kit::Hwnd ColorPalette::create(kit::Hwnd parent, const kit::Rect& rect) {
    return Window::create(childWindowParams(parent, rect, kit::WS_STATICEDGE, "ColorPalette",
                                            kit::COLOR_BTNFACE));
}

void ColorPalette::refresh() { kit::invalidateRect(hwnd(), std::nullopt, false); }
