#include "panels/tool_palette.h"

#include <array>

#include "canvas/tool_values.h"
#include "image/editor_state.h"
#include "image/messages.h"
#include "platform/kit/core/resource_art.h"
#include "resources/bitmaps.h"
#include "resources/commands.h"
#include "resources/cursors.h"
#include "resources/strings.h"

namespace {

// The strip holds one button per command from FIRST_COMMAND to
// LAST_COMMAND, in that order, wrapped into rows of three by its 88-pixel width.
constexpr kit::Point BUTTON_SIZE{29, 27};
constexpr kit::Point IMAGE_SIZE{22, 20};
constexpr int BUTTONS_BOTTOM = 189;  // 7 rows of 27
constexpr int OPTIONS_TOP = 191;

constexpr int KEEP_TOOL = -1;

// The notification code of a command that came from a key (the frame's
// accelerators), beside a button's click.
constexpr int ACCELERATOR = 1;

// The palette indices of the shapes' first variants (empty); the outlined
// and the filled one follow each.
constexpr int SHAPE_FIRST_VARIANTS[] = {9, 12, 15};
constexpr int SHAPE_VARIANTS = 3;
constexpr int ZOOM_PAGE = 1;
constexpr int TEXT_PAGE = 20;

// What a choice sets besides the tool, the cursor and the anchor.
enum class Extra { None, Shape, Text, Spray };

struct ShapeStyle {
    bool filled, outlined, rounded;
};

struct Choice {
    int command;         // the button pressed in
    int tool;            // the new currentTool, or KEEP_TOOL
    kit::Cursor cursor;  // a system cursor, 0 for none (the canvas draws its own)
    int cursorResource;  // when not 0: this cursor resource instead
    bool anchor;         // anchorPoint back to (0, 0)
    Extra extra;
    ShapeStyle style{};  // Extra::Shape
};

// Indexed by palette index; row 0 (no tool) has no button.
constexpr std::array<Choice, ToolPalette::MAX_PALETTE_INDEX + 1> CHOICES = {{
    {0, ToolNone, kit::IDC_ARROW, 0, false, Extra::None},
    {res::CMD_TOOL_ZOOM, KEEP_TOOL, kit::IDC_ARROW, 0, false, Extra::None},
    {res::CMD_TOOL_PICKER, ToolColorPick, 0, res::IDC_PIPETTE_CURSOR, false, Extra::None},
    {res::CMD_TOOL_PENCIL, ToolPencil, 0, res::IDC_PENCIL_CURSOR, false, Extra::None},
    {res::CMD_TOOL_FILL, ToolFill, 0, res::IDC_BUCKET_CURSOR, false, Extra::None},
    {res::CMD_TOOL_ERASER, ToolEraser, 0, 0, false, Extra::None},
    {res::CMD_TOOL_BRUSH, ToolBrush, 0, 0, false, Extra::None},
    {res::CMD_TOOL_LINE, ToolLine, kit::IDC_CROSS, 0, true, Extra::None},
    {res::CMD_TOOL_CURVE, ToolCurve, kit::IDC_CROSS, 0, true, Extra::None},
    {res::CMD_TOOL_RECT, ToolRectangle, kit::IDC_CROSS, 0, true, Extra::Shape, {false, false, false}},
    {res::CMD_TOOL_RECT_OUTLINED, ToolRectangle, kit::IDC_CROSS, 0, true, Extra::Shape, {false, true, false}},
    {res::CMD_TOOL_RECT_FILLED, ToolRectangle, kit::IDC_CROSS, 0, true, Extra::Shape, {true, false, false}},
    {res::CMD_TOOL_ROUNDRECT, ToolRectangle, kit::IDC_CROSS, 0, true, Extra::Shape, {false, false, true}},
    {res::CMD_TOOL_ROUNDRECT_OUTLINED, ToolRectangle, kit::IDC_CROSS, 0, true, Extra::Shape, {false, true, true}},
    {res::CMD_TOOL_ROUNDRECT_FILLED, ToolRectangle, kit::IDC_CROSS, 0, true, Extra::Shape, {true, false, true}},
    {res::CMD_TOOL_ELLIPSE, ToolEllipse, kit::IDC_CROSS, 0, true, Extra::Shape, {false, false, false}},
    {res::CMD_TOOL_ELLIPSE_OUTLINED, ToolEllipse, kit::IDC_CROSS, 0, true, Extra::Shape, {false, true, false}},
    {res::CMD_TOOL_ELLIPSE_FILLED, ToolEllipse, kit::IDC_CROSS, 0, true, Extra::Shape, {true, false, false}},
    {res::CMD_TOOL_SELECT_RECT, ToolSelectRect, 0, 0, true, Extra::None},
    {res::CMD_TOOL_SELECT_FREE, ToolSelectFree, kit::IDC_CROSS, 0, false, Extra::None},
    {res::CMD_TOOL_TEXT, ToolText, 0, 0, true, Extra::Text},
    {res::CMD_TOOL_SPRAY, ToolSpray, 0, res::IDC_SPRAY_CURSOR, true, Extra::Spray},
}};

kit::Cursor cursorOf(const Choice& c) {
    return c.cursorResource != 0 ? kit::loadCursor(c.cursorResource) : c.cursor;
}

// The tool state a choice sets beyond currentTool and the cursor; `before`
// is the tool in use when the choice began. The selection's drawing
// contexts were released before and start anew.
void applyExtra(const Choice& c, int before) {
    EditorState& s = editorState;
    if (c.anchor) s.anchorPoint = {0, 0};
    switch (c.extra) {
    case Extra::None: break;
    case Extra::Shape:
        s.shapeFilled = c.style.filled;
        s.shapeOutlined = c.style.outlined;
        s.shapeRounded = c.style.rounded;
        break;
    case Extra::Text:
        s.previousTool = before;
        s.textBuffer.clear();
        kit::postMessage(s.canvasWindow, UM_BEGIN_TEXT);
        break;
    case Extra::Spray: s.previousTool = before; break;
    }
}

}  // namespace

ToolPalette::ToolPalette() {
    onMessage(kit::WM_CREATE, &ToolPalette::onCreate);
    onMessage(UM_SELECT_TOOL, &ToolPalette::onSelectTool);
    onMessage(kit::WM_DESTROY, &ToolPalette::onDestroy);
    for (int index = 1; index <= MAX_PALETTE_INDEX; ++index) {
        onCommand(CHOICES[std::size_t(index)].command, [this, index](kit::WParam wParam, kit::LParam, bool&) {
            if (kit::hiWord(wParam) == ACCELERATOR) chooseByKey(index);
            else selectTool(index);
            return kit::LResult(0);
        });
    }
}

// While the text tool is in use its box takes the typing: tool keys wait.
void ToolPalette::chooseByKey(int paletteIndex) {
    if (editorState.currentTool == ToolText) return;
    const int shown = options_.mode();
    for (int first : SHAPE_FIRST_VARIANTS) {
        if (paletteIndex == first && shown >= first && shown < first + SHAPE_VARIANTS) {
            paletteIndex = first + (shown - first + 1) % SHAPE_VARIANTS;
        }
    }
    selectTool(paletteIndex);
}

kit::Hwnd ToolPalette::create(kit::Hwnd parent, const kit::Rect& rect) {
    const kit::Hwnd h = Window::create(kit::childWindowParams(parent, rect, kit::WS_STATICEDGE, "ToolPalette",
                                                         kit::COLOR_BTNFACE));
    editorState.toolPaletteWindow = h;
    return h;
}

// The buttons over the top of the client area, the options panel a square
// under them, 2 pixels in from each side.
kit::LResult ToolPalette::onCreate(kit::WParam, kit::LParam, bool&) {
    const kit::Rect c = kit::clientRect(hwnd());
    createButtons(c);
    const int side = c.width() - 4;
    options_.create(hwnd(), {c.left + 2, OPTIONS_TOP, c.right - 2, OPTIONS_TOP + side});
    kit::updateWindow(options_.hwnd());
    return 0;
}

void ToolPalette::createButtons(const kit::Rect& client) {
    const gdi::BitmapPtr images = kit::loadBitmap(res::IDB_TOOL_PALETTE);
    kit::ButtonStripSetup setup;
    setup.buttonSize = BUTTON_SIZE;
    setup.imageSize = IMAGE_SIZE;
    setup.images = images.get();
    setup.transparent = kit::COLOR_BTNFACE;
    for (int command = FIRST_COMMAND; command <= LAST_COMMAND; ++command) {
        setup.commands.push_back(command);
        setup.toolTips.push_back(res::commandToolTip(command));
    }
    buttons_ = std::make_unique<kit::ButtonStrip>(setup);
    buttons_->create(hwnd(), {client.left, client.top, client.right, BUTTONS_BOTTOM});
    kit::updateWindow(buttons_->hwnd());
}

void ToolPalette::selectTool(int paletteIndex) {
    if (paletteIndex < 0 || paletteIndex > MAX_PALETTE_INDEX) return;
    // Pressing the magnifier or the text tool again while its page shows
    // keeps the page to go back to: a new factor, or the text dialog's
    // close, must still return to the tool used before, not to that page.
    const bool returnsLater = paletteIndex == ZOOM_PAGE || paletteIndex == TEXT_PAGE;
    if (!returnsLater || options_.mode() != paletteIndex) savedMode_ = options_.mode();
    if (buttons_ && pressedCommand_ != -1) buttons_->setPressed(pressedCommand_, false);
    leaveCurrentTool();
    applyChoice(paletteIndex);
}

void ToolPalette::reselectSavedTool() { selectTool(savedMode_); }

// The canvas finishes with the tool in use: the gesture under way ends and
// the feedback goes, the selection is put down, the text tool told to
// close. The selection's drawing contexts go.
void ToolPalette::leaveCurrentTool() {
    EditorState& s = editorState;
    kit::sendMessage(s.canvasWindow, UM_ERASE_FEEDBACK);
    kit::sendMessage(s.canvasWindow, UM_COMMIT_SELECTION);
    if (s.currentTool == ToolText) kit::postMessage(s.canvasWindow, UM_END_TEXT);
    s.selectionDC = gdi::DC();
    s.maskDC = gdi::DC();
}

void ToolPalette::applyChoice(int paletteIndex) {
    EditorState& s = editorState;
    const Choice& c = CHOICES[std::size_t(paletteIndex)];
    const int before = s.currentTool;
    if (c.tool != KEEP_TOOL) s.currentTool = c.tool;
    s.currentCursor = cursorOf(c);
    // No tool presses no button in.
    if (paletteIndex != 0) {
        applyExtra(c, before);
        if (buttons_) buttons_->setPressed(c.command, true);
        pressedCommand_ = c.command;
    }
    options_.setMode(paletteIndex);
}

kit::LResult ToolPalette::onSelectTool(kit::WParam wParam, kit::LParam, bool&) {
    if (wParam <= kit::WParam(MAX_PALETTE_INDEX)) selectTool(int(wParam));
    return 0;
}

kit::LResult ToolPalette::onDestroy(kit::WParam, kit::LParam, bool&) {
    if (editorState.toolPaletteWindow == hwnd()) editorState.toolPaletteWindow = kit::NO_WINDOW;
    return 0;
}
