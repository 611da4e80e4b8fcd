#include "app/main_frame.h"

#include "image/editor_state.h"
#include "image/messages.h"
#include "image/replace_image.h"
#include "resources/accelerators.h"
#include "resources/commands.h"
#include "resources/menus.h"
#include "resources/strings.h"
#include "resources/tool_bars.h"

namespace {

// Status panes, left to right: the hint pane, pointer position, the open
// pictogram (library mode only), shape size, zoom, the image's size and depth.
constexpr int STATUS_PANES[] = {kit::DEFAULT_PANE, res::IDS_PANE_POSITION, res::IDS_PANE_CELL,
                                res::IDS_PANE_SIZE, res::IDS_PANE_ZOOM,     res::IDS_PANE_IMAGE};

// The least height the client pane keeps at the frame's minimum size: a
// 16-pixel row of the canvas above its horizontal scroll bar.
constexpr int LEAST_CLIENT_HEIGHT = 2 * kit::SCROLLBAR_SIZE;

// The heights the frame's rows ask for, top to bottom.
struct RowHeights {
    int menu, tools, status;
};

RowHeights rowHeights(const MainFrame& frame) {
    return {frame.menuBar().preferredHeight(), frame.toolBar().preferredHeight(),
            frame.statusBar().preferredHeight()};
}

}  // namespace

MainFrame::MainFrame()
    : accelerators_(res::findAccelerators(res::IDR_MAIN_ACCELERATORS)),
      acceleratorFilter_(accelerators_),
      uiTable_({
          {res::CMD_CUT, kit::UI_MENU | kit::UI_TOOLBAR},
          {res::CMD_COPY, kit::UI_MENU | kit::UI_TOOLBAR},
          {res::CMD_PASTE, kit::UI_MENU | kit::UI_TOOLBAR},
          {res::CMD_UNDO, kit::UI_MENU | kit::UI_TOOLBAR},
          {res::CMD_REDO, kit::UI_MENU | kit::UI_TOOLBAR},
          {res::CMD_DESELECT, kit::UI_MENU},
          {res::CMD_LIBRARY_MODE, kit::UI_MENU},
          {res::CMD_SAVE, kit::UI_MENU | kit::UI_TOOLBAR},
          {res::CMD_IMAGE_PARAMETERS, kit::UI_MENU},
          {res::CMD_STANDARD_PALETTE, kit::UI_MENU},
          {res::CMD_MASK_COLOR, kit::UI_MENU},
          {res::CMD_SHOW_MASK, kit::UI_MENU},
          {res::CMD_PROTECT_MASK, kit::UI_MENU},
      }),
      recent_(recentFilesStore()) {
    onMessage(kit::WM_CREATE, &MainFrame::onCreate);
    onMessage(kit::WM_SIZE, &MainFrame::onSize);
    onMessage(kit::WM_ERASEBKGND, &MainFrame::onEraseBackground);
    onMessage(kit::WM_SETFOCUS, &MainFrame::onSetFocus);
    onMessage(kit::WM_ACTIVATE, &MainFrame::onActivate);
    onMessage(kit::WM_CLOSE, &MainFrame::onClose);
    onMessage(kit::WM_DESTROY, &MainFrame::onDestroy);
    onMessage(kit::WM_INITMENUPOPUP, &MainFrame::onInitMenuPopup);
    onMessage(kit::WM_MENUSELECT, &MainFrame::onMenuSelect);
    onMessage(UM_UPDATE_STATUS, &MainFrame::onUpdateStatus);
    onMessage(UM_STEP_HINT, &MainFrame::onStepHint);
    for (std::uint32_t pick : {UM_PICK_LEFT_COLOR, UM_PICK_RIGHT_COLOR}) {
        onMessage(pick, [this, pick](kit::WParam wParam, kit::LParam lParam, bool&) {
            forwardColorPick(pick, wParam, lParam);
            return kit::LResult(0);
        });
    }
    onMessage(UM_FRAME_REFRESH, &MainFrame::onFrameRefresh);
    registerCommands();
    registerDocumentMessages();
    registerRecentCommands();
    registerPaletteMessages();
}

MainFrame::~MainFrame() = default;

kit::Hwnd MainFrame::createFrame(const kit::Rect& rect, const std::string& title) {
    kit::CreateParams params;
    params.rect = rect;
    params.style = kit::WS_OVERLAPPEDWINDOW | kit::WS_CLIPCHILDREN | kit::WS_CLIPSIBLINGS;
    params.className = "MainFrame";
    params.title = title;
    params.background = kit::COLOR_BTNFACE;
    params.cursor = kit::IDC_ARROW;
    return create(params);
}

// The creation steps, in order; the frame is not shown yet.
kit::LResult MainFrame::onCreate(kit::WParam, kit::LParam, bool&) {
    editorState.frameWindow = hwnd();
    acceleratorFilter_.setTarget(hwnd());
    createBars();
    recent_.load();
    showRecentFiles();
    createClient();
    // Wide enough for every tool-bar button, tall enough for the three bars
    // and a strip of the client pane.
    const RowHeights rows = rowHeights(*this);
    kit::setMinimumSize(hwnd(), toolBar_->preferredWidth(),
                        rows.menu + rows.tools + rows.status + LEAST_CLIENT_HEIGHT);
    recreateImage(48, 48, 4, false, false);
    redrawSplitter();
    setLibraryMode(libraryModeOn_);
    kit::sendMessage(hwnd(), UM_UPDATE_STATUS, STATUS_NONE, STATUS_NONE);
    return 0;
}

void MainFrame::createBars() {
    const res::ToolBarResource* images = res::findToolBar(res::IDR_MAIN_TOOLBAR);
    menuBar_ = std::make_unique<kit::FrameMenuBar>(hwnd(), res::findMenu(res::IDR_MAIN_MENU), images);
    toolBar_ = std::make_unique<kit::FrameToolBar>(hwnd(), *images);
    statusBar_ = std::make_unique<kit::FrameStatusBar>(hwnd(), STATUS_PANES);
    clearHint();
    statusBar_->showPane(res::IDS_PANE_CELL, false);
}

void MainFrame::createClient() {
    client_.create(hwnd(), kit::clientRect(hwnd()));
}

// Rebar (menu bar row, tool bar row) at the top, status bar at the bottom,
// the client pane in between. Below the minimum size (which the host keeps
// the user from, but a program can still set) the status bar goes below the
// tool bar, past the bottom edge, rather than over it.
void MainFrame::layoutFrame() {
    const kit::Rect client = kit::clientRect(hwnd());
    const int width = client.width();
    const RowHeights rows = rowHeights(*this);
    const int top = rows.menu + rows.tools;
    const int bottom = std::max(top, client.height() - rows.status);
    menuBar_->place(0, width);
    toolBar_->place(rows.menu, width);
    statusBar_->place(bottom, width);
    if (hasClient()) kit::moveWindow(client_.hwnd(), {0, top, width, bottom});
}

kit::LResult MainFrame::onSize(kit::WParam, kit::LParam, bool&) {
    if (menuBar_) layoutFrame();
    return 0;
}

// The client pane covers everything the bars leave: nothing to erase.
kit::LResult MainFrame::onEraseBackground(kit::WParam, kit::LParam, bool& handled) {
    handled = hasClient();
    return handled ? 1 : 0;
}

kit::LResult MainFrame::onSetFocus(kit::WParam, kit::LParam, bool&) {
    if (hasClient() && kit::isVisible(client_.hwnd())) kit::setFocus(client_.hwnd());
    return 0;
}

// The canvas removes its inverted feedback when the frame is activated or deactivated.
kit::LResult MainFrame::onActivate(kit::WParam wParam, kit::LParam lParam, bool&) {
    kit::postMessage(editorState.canvasWindow, kit::WM_ACTIVATE, wParam, lParam);
    return 0;
}

kit::LResult MainFrame::onClose(kit::WParam, kit::LParam, bool&) {
    closePrompt();
    return 0;
}

kit::LResult MainFrame::onDestroy(kit::WParam, kit::LParam, bool&) {
    kit::postQuitMessage(1);
    return 0;
}

kit::LResult MainFrame::onInitMenuPopup(kit::WParam, kit::LParam, bool&) {
    uiTable_.apply(kit::UI_MENU, menuBar_->actions());
    return 0;
}

namespace {

// What the undo history holds, in KiB, after Undo's hint.
std::string historySizeText() {
    const EditorState& s = editorState;
    const auto kib = [](std::size_t bytes) { return static_cast<long long>((bytes + 1023) / 1024); };
    return res::formatString(res::IDS_HISTORY_SIZE,
                             {kib(s.undoList.memoryBytes() + s.redoList.memoryBytes()),
                              kib(s.undoList.diskBytes() + s.redoList.diskBytes())});
}

}  // namespace

// While a menu item is highlighted the status bar shows its hint alone;
// Undo's also tells what the history holds. A command's hint in the hint
// pane is gone when the menu closes.
kit::LResult MainFrame::onMenuSelect(kit::WParam wParam, kit::LParam, bool&) {
    const int command = kit::loWord(wParam);
    const bool closing = command == 0 && kit::hiWord(wParam) != kit::MENUSELECT_POPUP;
    clearHint();
    statusBar_->setSimple(!closing);
    std::string hint = closing ? std::string() : res::commandHint(command);
    if (command == res::CMD_UNDO) hint += historySizeText();
    statusBar_->setSimpleText(hint);
    return 0;
}

void MainFrame::redrawSplitter() {
    if (hasClient()) kit::redrawWindow(client_.splitter().hwnd());
}

// The palette window follows the image here: whatever changed its table,
// its pixels or the buttons' colours has happened by the time the queue is idle.
bool MainFrame::onIdle() {
    if (palette_) palette_->refresh();
    return updateUiState();
}
