#include "panels/tool_palette.h"

#include "canvas/window_params.h"

kit::Hwnd ToolPalette::create(kit::Hwnd parent, const kit::Rect& rect) {
    return Window::create(childWindowParams(parent, rect, kit::WS_STATICEDGE, "ToolPalette",
                                            kit::COLOR_BTNFACE));
}
