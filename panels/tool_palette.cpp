#include "panels/tool_palette.h"

#include "canvas/window_params.h"
#include "image/editor_state.h"
#include "image/messages.h"

ToolPalette::ToolPalette() {
    onMessage(UM_SELECT_TOOL, &ToolPalette::onSelectTool);
    onMessage(kit::WM_DESTROY, &ToolPalette::onDestroy);
}

kit::Hwnd ToolPalette::create(kit::Hwnd parent, const kit::Rect& rect) {
    const kit::Hwnd h = Window::create(childWindowParams(parent, rect, kit::WS_STATICEDGE, "ToolPalette",
                                                         kit::COLOR_BTNFACE));
    editorState.toolPaletteWindow = h;
    return h;
}

void ToolPalette::selectTool(int) {}
void ToolPalette::reselectSavedTool() {}

kit::LResult ToolPalette::onSelectTool(kit::WParam wParam, kit::LParam, bool&) {
    if (wParam <= 21) selectTool(int(wParam));
    return 0;
}

kit::LResult ToolPalette::onDestroy(kit::WParam, kit::LParam, bool&) {
    if (editorState.toolPaletteWindow == hwnd()) editorState.toolPaletteWindow = kit::NO_WINDOW;
    return 0;
}
