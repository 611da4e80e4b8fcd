#include "panels/color_palette.h"

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/mask_color.h"
#include "image/messages.h"
#include "image/standard_colors.h"
#include "platform/kit/core/resource_art.h"
#include "resources/cursors.h"

namespace {

// Cells 0..3 take the two right-hand columns beside the indicator, cells
// 4..15 the three rows under it; the grid's pitch is 21 pixels.
gdi::Point cellCorner(int i) {
    constexpr int PITCH = 21;
    if (i < 4) return {2 + (2 + i % 2) * PITCH, 2 + (i / 2) * PITCH};
    return {2 + (i % 4) * PITCH, 2 + (2 + (i - 4) / 4) * PITCH};
}

// A COLORREF keeps its high byte 0; anything else (the platform's invalid
// colour 0xFFFFFFFF among them) is no colour to draw with.
bool isColor(kit::LParam l) { return l <= 0x00FFFFFF; }

}  // namespace

ColorPalette::ColorPalette() {
    onMessage(kit::WM_CREATE, &ColorPalette::onCreate);
    onMessage(UM_PICK_LEFT_COLOR, [this](kit::WParam w, kit::LParam l, bool& h) { return onPick(w, l, h, false); });
    onMessage(UM_PICK_RIGHT_COLOR, [this](kit::WParam w, kit::LParam l, bool& h) { return onPick(w, l, h, true); });
}

kit::Hwnd ColorPalette::create(kit::Hwnd parent, const kit::Rect& rect) {
    kit::CreateParams p = kit::childWindowParams(parent, rect, kit::WS_STATICEDGE, "ColorPalette",
                                            kit::COLOR_BTNFACE);
    p.cursor = kit::loadCursor(res::IDC_PIPETTE_CURSOR);
    return Window::create(p);
}

kit::LResult ColorPalette::onCreate(kit::WParam, kit::LParam, bool&) {
    indicator_.create(hwnd(), {2, 2, 40, 40});
    for (int i = 0; i < CELL_COUNT; ++i) {
        auto cell = std::make_unique<ColorCell>(STANDARD_COLORS[std::size_t(i)]);
        cell->create(hwnd(), cellCorner(i));
        cells_[std::size_t(i)] = std::move(cell);
    }
    return 0;
}

void ColorPalette::refresh() {
    const std::optional<int> mask = maskEntry(editImage);
    for (int i = 0; i < CELL_COUNT; ++i) {
        if (!cells_[std::size_t(i)]) continue;
        cells_[std::size_t(i)]->setColor(editorState.colorTable[std::size_t(i)]);
        cells_[std::size_t(i)]->setMasked(mask == i);
    }
    indicator_.setLeft(editorState.leftColor);
    indicator_.setRight(editorState.rightColor);
    kit::invalidateRect(hwnd(), std::nullopt, false);
}

// The text box and a selection are drawn with the colours: the canvas
// renders them again. A selection uses only the right button's colour.
kit::LResult ColorPalette::onPick(kit::WParam, kit::LParam l, bool&, bool right) {
    if (!isColor(l)) return 0;
    EditorState& s = editorState;
    const gdi::ColorRef c = gdi::ColorRef(l);
    if (right) {
        indicator_.setRight(c);
        s.rightColor = c;
    } else {
        indicator_.setLeft(c);
        s.leftColor = c;
    }
    kit::postMessage(s.frameWindow, UM_FRAME_REFRESH, 0, REFRESH_SIDE_PANELS);
    const bool selection = s.currentTool == ToolSelectRect || s.currentTool == ToolSelectFree;
    if (s.currentTool == ToolText) kit::postMessage(s.canvasWindow, UM_TEXT_STYLE_CHANGED);
    else if (right && selection) kit::postMessage(s.canvasWindow, UM_SELECTION_STYLE_CHANGED);
    return 0;
}
