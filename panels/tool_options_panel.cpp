#include "panels/tool_options_panel.h"

#include "canvas/tool_values.h"
#include "image/editor_state.h"
#include "image/messages.h"
#include "platform/kit/core/resource_art.h"
#include "resources/bitmaps.h"

namespace {

void postToFrame(std::uint32_t message, kit::WParam wParam, kit::LParam lParam) {
    kit::postMessage(editorState.frameWindow, message, wParam, lParam);
}

std::array<bool, BRUSH_SHAPE_COUNT> existingBrushShapes() {
    std::array<bool, BRUSH_SHAPE_COUNT> exists{};
    for (std::size_t k = 0; k < exists.size(); ++k) exists[k] = editorState.brushShapes[k] != nullptr;
    return exists;
}

}  // namespace

ToolOptionsPanel::ToolOptionsPanel()
    : opaque_(kit::loadBitmap(res::IDB_OPAQUE_PICTURE)),
      transparent_(kit::loadBitmap(res::IDB_TRANSPARENT_PICTURE)),
      opaqueMask_(kit::loadBitmap(res::IDB_OPAQUE_MASK)),
      transparentMask_(kit::loadBitmap(res::IDB_TRANSPARENT_MASK)) {
    onMessage(kit::WM_CREATE, &ToolOptionsPanel::onCreate);
    onMessage(kit::WM_PAINT, &ToolOptionsPanel::onPaint);
    onMessage(kit::WM_LBUTTONUP, &ToolOptionsPanel::onLButtonUp);
}

kit::Hwnd ToolOptionsPanel::create(kit::Hwnd parent, const kit::Rect& rect) {
    return Window::create(kit::childWindowParams(parent, rect, kit::WS_STATICEDGE, "ToolOptionsPanel",
                                            kit::COLOR_BTNFACE));
}

// The zoom labels use the small interface font, made once the window kit
// has its font factory.
kit::LResult ToolOptionsPanel::onCreate(kit::WParam, kit::LParam, bool&) {
    if (const gdi::FontFactory* factory = gdi::fontFactory())
        font_ = factory->create(factory->interfaceFont());
    return 0;
}

void ToolOptionsPanel::setMode(int paletteIndex) {
    optionsMode_ = paletteIndex;
    kit::invalidateRect(hwnd());
    kit::updateWindow(hwnd());
}

// Every paint starts from the button face, so a page never shows through
// another whether or not the invalidation asked for erasing.
kit::LResult ToolOptionsPanel::onPaint(kit::WParam, kit::LParam, bool&) {
    kit::PaintContext pc = kit::beginPaint(hwnd());
    const kit::Rect c = kit::clientRect(hwnd());
    pc.dc.fillRect(c, gdi::Brush::solid(kit::COLOR_BTNFACE));
    const PageArt art{font_.get(), opaque_.get(), transparent_.get(), opaqueMask_.get(),
                      transparentMask_.get()};
    paintOptionPage(pc.dc, pageOf(optionsMode_), c.width(), c.height(), art);
    kit::endPaint(pc);
    return 0;
}

kit::LResult ToolOptionsPanel::onLButtonUp(kit::WParam, kit::LParam l, bool&) {
    EditorState& s = editorState;
    const int x = kit::xOf(l), y = kit::yOf(l);
    const kit::Rect c = kit::clientRect(hwnd());
    // The host hands over a release outside the panel when the button went
    // down inside it; only a release over the panel chooses.
    if (!c.contains({x, y})) return 0;
    const int w = c.width(), h = c.height();
    switch (pageOf(optionsMode_)) {
    case OptionPage::ZoomFactors: chooseZoom(y); break;
    case OptionPage::EraserSizes: chooseSizeOrWidth(s.eraserSizeIndex, listRowAt(4, h, y)); break;
    case OptionPage::LineWidths: chooseSizeOrWidth(s.lineWidthIndex, listRowAt(5, h, y)); break;
    case OptionPage::SpraySizes: chooseSizeOrWidth(s.spraySizeIndex, sprayCellAt(w, h, x, y)); break;
    case OptionPage::BrushShapes: choose(s.brushShapeIndex, brushShapeAt(w, h, x, y, existingBrushShapes())); break;
    case OptionPage::Background: chooseBackground(x, y); break;
    default: break;
    }
    return 0;
}

bool ToolOptionsPanel::choose(int& field, std::optional<int> hit) {
    if (!hit || *hit == field) return false;
    field = *hit;
    kit::invalidateRect(hwnd());
    return true;
}

// A new factor rescales the canvas, repaints the side panels and goes back
// to the tool that was in use before the magnifier.
void ToolOptionsPanel::chooseZoom(int y) {
    if (!choose(editorState.zoomIndex, listRowAt(ZOOM_PAGE_ROWS, kit::clientRect(hwnd()).height(), y))) return;
    editorState.refreshZoom();
    kit::updateWindow(hwnd());
    postToFrame(UM_FRAME_REFRESH, 1, REFRESH_CANVAS);
    postToFrame(UM_FRAME_REFRESH, 0, REFRESH_SIDE_PANELS);
    postToFrame(UM_FRAME_REFRESH, 0, REFRESH_SAVED_TOOL);
    postToFrame(UM_UPDATE_STATUS, STATUS_NONE, STATUS_NONE);
}

// The canvas drops its feedback and stops the spray, which worked with the
// old size.
void ToolOptionsPanel::chooseSizeOrWidth(int& field, std::optional<int> hit) {
    if (choose(field, hit)) postToFrame(UM_FRAME_REFRESH, 0, REFRESH_CANVAS);
}

// The floating selection or the text box is drawn again with the new
// background.
void ToolOptionsPanel::chooseBackground(int x, int y) {
    const kit::Rect c = kit::clientRect(hwnd());
    if (!choose(editorState.selectionBackground, backgroundAt(c.width(), c.height(), x, y))) return;
    postToFrame(UM_FRAME_REFRESH, 0, REFRESH_CANVAS);
    const bool text = editorState.currentTool == ToolText;
    kit::postMessage(editorState.canvasWindow, text ? UM_TEXT_STYLE_CHANGED : UM_SELECTION_STYLE_CHANGED);
}
