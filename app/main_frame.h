#pragma once
// MainFrame: the one top-level window. It owns the command bar, the standard
// tool bar, the status bar and the client pane, routes every menu and
// accelerator command, keeps the enabled and checked states of commands
// current at idle time, and writes the status panes.

#include <memory>
#include <optional>
#include <string>

#include "app/palette_window.h"
#include "app/recent_files.h"
#include "image/library_cells.h"
#include "panels/client_pane.h"
#include "platform/kit/core/loop.h"
#include "platform/kit/core/window.h"
#include "platform/kit/frame_accelerators.h"
#include "platform/kit/frame_menu_bar.h"
#include "platform/kit/frame_status_bar.h"
#include "platform/kit/frame_tool_bar.h"
#include "platform/kit/frame_ui_update.h"

class MainFrame : public kit::Window, public kit::IdleHandler {
public:
    MainFrame();
    ~MainFrame() override;

    // Creates the window at the given screen rectangle; NO_WINDOW on failure.
    kit::Hwnd createFrame(const kit::Rect& rect, const std::string& title);

    // The accelerator filter of table 500, for the message loop.
    kit::MessageFilter& acceleratorFilter() { return acceleratorFilter_; }
    // The idle handler: updateUiState.
    bool onIdle() override;

    // The library layout (on) or the normal layout (off), with menu item
    // 3000 checked to match.
    void setLibraryMode(bool on);
    // Back to no tool and no selection, with empty undo lists.
    void resetEditing();
    // Computes the enabled and checked states of the update table and shows
    // them on the tool bar. Returns false: no further idle work.
    bool updateUiState();

    bool libraryModeOn() const { return libraryModeOn_; }
    kit::Hwnd clientWindow() const { return client_.hwnd(); }
    ClientPane& clientPane() { return client_; }
    const kit::FrameMenuBar& menuBar() const { return *menuBar_; }
    const kit::FrameToolBar& toolBar() const { return *toolBar_; }
    const kit::FrameStatusBar& statusBar() const { return *statusBar_; }
    kit::FrameMenuBar& menuBar() { return *menuBar_; }
    const kit::UiUpdateTable& uiTable() const { return uiTable_; }

    // Document fields: the document commands keep them.
    bool untitled = true;
    std::string filePath;

    // The palette window; null until it is first opened.
    PaletteWindow* paletteWindow() { return palette_.get(); }

    // Opens a BMP file as Open does after its questions (command line, a
    // dropped file): on failure a message, and the document stays as it was.
    bool openPath(const std::string& path);

    // The files opened and saved lately, shown in the File menu.
    const RecentFiles& recentFiles() const { return recent_; }

private:
    // Creation and layout (main_frame.cpp).
    kit::LResult onCreate(kit::WParam, kit::LParam, bool&);
    kit::LResult onSize(kit::WParam, kit::LParam, bool&);
    kit::LResult onEraseBackground(kit::WParam, kit::LParam, bool&);
    kit::LResult onSetFocus(kit::WParam, kit::LParam, bool&);
    kit::LResult onActivate(kit::WParam, kit::LParam, bool&);
    kit::LResult onClose(kit::WParam, kit::LParam, bool&);
    kit::LResult onDestroy(kit::WParam, kit::LParam, bool&);
    kit::LResult onInitMenuPopup(kit::WParam, kit::LParam, bool&);
    kit::LResult onMenuSelect(kit::WParam, kit::LParam, bool&);
    void createBars();
    void createClient();
    void layoutFrame();
    void redrawSplitter();
    bool hasClient() const { return kit::isWindow(client_.hwnd()); }

    // The enabled states of the update table from the editor's state and the
    // clipboard (main_frame_state.cpp).
    void refreshCommandStates();

    // Status panes (main_frame_state.cpp).
    kit::LResult onUpdateStatus(kit::WParam, kit::LParam, bool&);
    kit::LResult onStepHint(kit::WParam, kit::LParam, bool&);
    void clearHint();
    void showImagePane();
    void showCellPane();

    // Commands and the messages other windows send (main_frame_commands.cpp).
    void registerCommands();
    void forwardColorPick(std::uint32_t message, kit::WParam wParam, kit::LParam lParam);
    kit::LResult onFrameRefresh(kit::WParam, kit::LParam, bool&);
    void forwardToCanvas(int command);
    void selectAll();
    void deselect();
    void toggleLibraryMode();
    void exit();
    void selectTool(int paletteIndex);
    void reselectSavedTool();
    void swapColors();
    void closePrompt();
    void stepOpenCell(library::Step step);

    // Document commands (document_commands.cpp).
    enum class SaveResult { Saved, Cancelled, Failed };
    void registerDocumentMessages();
    void newDocument();
    void openDocument();
    void saveDocument();
    void saveDocumentAs();
    // The unsaved-changes question of New, Open and a drop: true when the
    // command may go on (No, or Yes and the image was saved).
    bool mayDiscardChanges();
    // Save and Save As; a name is asked for when the image has none.
    SaveResult saveCurrent();
    SaveResult saveUnderNewName();
    // Writes the image to filePath, a floating selection or text box put down first.
    SaveResult writeDocument();
    // writeDocument under path, which becomes the document's name once written.
    SaveResult writeDocumentAs(const std::string& path);
    void putDownFloatingPixels();
    void showDocumentTitle();
    // Icon files (icon_commands.cpp): the picture of path to open, 0 for
    // other files and icons of one picture, none when the chooser was
    // cancelled; and the export of the image or every pictogram as an icon.
    std::optional<int> chooseIconEntry(const std::string& path);
    void exportIcon();
    kit::LResult onDropFiles(kit::WParam, kit::LParam, bool&);
    // The recent files (recent_commands.cpp): the menu's items, one chosen.
    static std::string recentFilesStore();
    void registerRecentCommands();
    void rememberFile(const std::string& path);
    void showRecentFiles();
    void openRecent(std::size_t index);
    // Where the file dialogs start: the document's file, else the folder last used.
    std::string dialogStart() const;

    // Settings dialogs (settings_commands.cpp).
    void showImageParameters();
    // The image-parameters dialog and what its OK applies; fromMenu keeps the
    // pixels, New does not. False when nothing was applied.
    bool runImageParameters(bool fromMenu);
    void showLibraryParameters();
    void showGridDialog();
    void showAbout();
    // Message 4005 and library mode off when the image's width is not a
    // multiple of the pictogram width.
    void checkWidthFitsCells();
    // The same for the height, while library mode is on: rows past the last
    // whole cell could be reached by no tool. The notice names the height.
    void checkHeightFitsCells();
    void showHeightNotice();
    // True when size is a whole number of cells (never for a cell of 0).
    static bool wholeCells(int size, int cell) { return cell > 0 && size % cell == 0; }

    // Palette commands (palette_commands.cpp).
    void registerPaletteMessages();
    // Opens the palette window, or brings it forward when it is open.
    void showPaletteWindow();
    // The image's table becomes the standard one of its depth.
    void useStandardPalette();
    // A floating selection or text box goes down, then the change is made
    // as one undo step and every view of the picture repainted.
    bool applyPalette(const PaletteChange& change);
    // After a change of the colour table: the canvas, the preview, the
    // library grid, the colour cells and the palette window show it.
    void showPaletteChange();
    // The mask-colour dialog; a new choice is one undo step.
    void chooseMaskColor();
    // The two mask check items: view and tool settings, not the document's.
    void toggleMaskShown();
    void toggleMaskProtected();

    bool libraryModeOn_ = false;
    kit::AcceleratorTable accelerators_;
    kit::AcceleratorFilter acceleratorFilter_;
    kit::UiUpdateTable uiTable_;
    RecentFiles recent_;
    std::unique_ptr<kit::FrameMenuBar> menuBar_;
    std::unique_ptr<kit::FrameToolBar> toolBar_;
    std::unique_ptr<kit::FrameStatusBar> statusBar_;
    ClientPane client_;
    std::unique_ptr<PaletteWindow> palette_;
};
