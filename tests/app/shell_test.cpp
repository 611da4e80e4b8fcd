// Scenarios of the shell: start-up, the status panes, the enabled states of
// commands, command routing, accelerators and menu hints.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "platform/kit/frame_status_bar.h"
#include "platform/kit/host_widget.h"
#include "resources/commands.h"
#include "resources/strings.h"
#include "tests/app/harness.h"

namespace {

// The test pumps no messages itself, so the title, the geometry and the panes must already be in
// place once the harness is built.
TEST(StartUp, ShowsAnUntitled48By48ImageIn600By600AtTheTopLeft) {
    Harness h;
    EXPECT_EQ(h.title(), "Ралмина - <без имени>");
    EXPECT_EQ(kit::windowRect(h.frameWindow()), (kit::Rect{0, 0, 600, 600}));
    EXPECT_TRUE(kit::isVisible(h.frameWindow()));
    EXPECT_EQ(h.state().frameWindow, h.frameWindow());
    // A null bitmap has to stop the test here, because the next lines dereference it.
    ASSERT_NE(editImage.bitmap(), nullptr);
    EXPECT_EQ(editImage.bitmap()->width(), 48);
    EXPECT_EQ(editImage.bitmap()->height(), 48);
    EXPECT_EQ(editImage.bitmap()->bitsPerPixel(), 4);
    EXPECT_EQ(h.state().imageWidth, 48);
    // Position and size stay blank until an update message brings them values, while the zoom pane
    // already shows the text for zoom index 0.
    EXPECT_EQ(h.statusPane(kit::DEFAULT_PANE), "");
    EXPECT_EQ(h.statusPane(res::IDS_PANE_POSITION), "");
    EXPECT_EQ(h.statusPane(res::IDS_PANE_SIZE), "");
    EXPECT_EQ(h.statusPane(res::IDS_PANE_ZOOM), "1:1");
    EXPECT_EQ(h.statusPane(res::IDS_PANE_IMAGE), "48 × 48, 4 бит");
    EXPECT_FALSE(h.frame().libraryModeOn());
    EXPECT_FALSE(h.menuChecked(res::CMD_LIBRARY_MODE));
}

// Each bar must touch the next with no gap or overlap. QRect::bottom() is the last row inside the
// rectangle, hence the + 1: a bar 20 rows high at top 0 has bottom 19, and its neighbour starts at
// 20. The kit rectangles' bottom is one past the last row, so pane.bottom is compared with the
// status bar's top directly.
TEST(StartUp, LaysOutBarsAtTheTopStatusAtTheBottomClientBetween) {
    Harness h;
    const kit::Rect client = kit::clientRect(h.frameWindow());
    const kit::Rect pane = kit::windowRect(h.frame().clientWindow());
    const QWidget* status = h.frame().statusBar().widget();
    const QWidget* tools = h.frame().toolBar().widget();
    EXPECT_EQ(h.frame().menuBar().widget()->geometry().top(), 0);
    EXPECT_EQ(tools->geometry().top(), h.frame().menuBar().widget()->geometry().bottom() + 1);
    EXPECT_EQ(pane.top, tools->geometry().bottom() + 1);
    EXPECT_EQ(pane.bottom, status->geometry().top());
    EXPECT_EQ(status->geometry().bottom() + 1, client.bottom);
    EXPECT_EQ(pane.width(), client.width());
}

// Pane widths are mostly compared with one another, so the test checks their order without fixing
// exact pixel counts.
TEST(StatusBar, FixedPanesFitTheirWidestTexts) {
    Harness h;
    const kit::FrameStatusBar& bar = h.frame().statusBar();
    const int position = bar.paneWidth(res::IDS_PANE_POSITION);
    const int size = bar.paneWidth(res::IDS_PANE_SIZE);
    const int zoom = bar.paneWidth(res::IDS_PANE_ZOOM);
    EXPECT_GT(bar.paneWidth(res::IDS_PANE_IMAGE), size);
    EXPECT_GT(size, position);
    EXPECT_GT(position, zoom);
    EXPECT_GT(zoom, 6);
}

TEST(StatusBar, UpdateStatusWritesPositionSizeAndZoom) {
    Harness h;
    // Position and size each pack two 16-bit numbers into one value, the horizontal one in the low
    // half: 5 + 65536 * 7 reads back as X:5 Y:7.
    struct Step {
        kit::WParam position;
        kit::LParam size;
        int zoomIndex;
        const char* positionText;
        const char* sizeText;
        const char* zoomText;
    };
    // The last row holds the halves near their upper limit: they must be read as unsigned, giving
    // 65535 and 65534 rather than -1 and -2. Its product needs the u suffix, since 65536 * 0xFFFE
    // does not fit a 32-bit int. A size of 0xFFFE has an empty high half, so CY is 0.
    const Step steps[] = {
        {5 + 65536 * 7, 3 + 65536 * 4, 0, "X:5 Y:7", "CX:3 CY:4", "1:1"},
        // No position keeps the pane; no size empties it.
        {STATUS_NONE, STATUS_NONE, 1, "X:5 Y:7", "", "4:1"},
        {0, 0, 2, "X:0 Y:0", "CX:0 CY:0", "8:1"},
        {0xFFFF + 65536u * 0xFFFE, 0xFFFE, 3, "X:65535 Y:65534", "CX:65534 CY:0", "10:1"},
    };
    // All steps share one harness and their order matters: the second row expects the position
    // text that the first one left in the pane.
    for (const Step& s : steps) {
        // The message carries no zoom, so the zoom pane can only follow this field; it must be set
        // before the pump handles the message.
        h.state().zoomIndex = s.zoomIndex;
        h.post(h.frameWindow(), UM_UPDATE_STATUS, s.position, s.size);
        h.pump();
        EXPECT_EQ(h.statusPane(res::IDS_PANE_POSITION), s.positionText) << s.positionText;
        EXPECT_EQ(h.statusPane(res::IDS_PANE_SIZE), s.sizeText) << s.sizeText;
        EXPECT_EQ(h.statusPane(res::IDS_PANE_ZOOM), s.zoomText) << s.zoomText;
    }
}

// Cut and Copy need both a selection tool and an active selection. Deselect needs the same with
// the free-form tool, but with the rectangle tool it is enabled even when nothing is selected.
// Save follows the modified flag alone, and the image parameters are available in every row.
TEST(CommandStates, FollowToolSelectionImageAndHistory) {
    struct Case {
        const char* name;
        int tool;
        bool selection;
        int imageWidth;
        int cellWidth;
        bool modified;
        bool cutCopy, deselect, library, save;
    };
    // Library mode needs an image width that is a whole number of cells: 48 / 16 leaves nothing
    // over, 40 / 16 leaves 8. A cell width of 0 must disable the command rather than be divided
    // by.
    const Case cases[] = {
        {"pencil with a floating selection", ToolPencil, true, 48, 16, false, false, false, true, false},
        {"free-form selection, none made", ToolSelectFree, false, 48, 16, false, false, false, true, false},
        {"free-form selection made", ToolSelectFree, true, 48, 16, false, true, true, true, false},
        {"rectangle selection, none made", ToolSelectRect, false, 48, 16, false, false, true, true, false},
        {"rectangle selection made", ToolSelectRect, true, 48, 16, true, true, true, true, true},
        {"width 40, cells 16 wide", ToolNone, false, 40, 16, true, false, false, false, true},
        {"cells 0 wide", ToolNone, false, 48, 0, false, false, false, false, false},
    };
    // A fresh harness for each row keeps one case's tool, selection and button states out of the
    // next.
    for (const Case& c : cases) {
        Harness h;
        h.state().currentTool = c.tool;
        h.state().selectionActive = c.selection;
        // Only the state's fields change here and the bitmap is not recreated, so the row with
        // width 40 passes only if the rule reads the state.
        h.state().imageWidth = c.imageWidth;
        h.state().imageHeight = 7;  // the height does not count
        h.state().libraryCellWidth = c.cellWidth;
        h.state().modified = c.modified;
        // Writing the fields directly tells the frame nothing; the nudge and the pump give it the
        // occasion to refresh its commands.
        h.nudge();
        h.pump();
        for (int command : {res::CMD_CUT, res::CMD_COPY}) {
            EXPECT_EQ(h.toolBarEnabled(command), c.cutCopy) << c.name;
            EXPECT_EQ(h.menuEnabled(command), c.cutCopy) << c.name;
        }
        EXPECT_EQ(h.menuEnabled(res::CMD_DESELECT), c.deselect) << c.name;
        EXPECT_EQ(h.menuEnabled(res::CMD_LIBRARY_MODE), c.library) << c.name;
        EXPECT_EQ(h.toolBarEnabled(res::CMD_SAVE), c.save) << c.name;
        EXPECT_EQ(h.menuEnabled(res::CMD_SAVE), c.save) << c.name;
        EXPECT_TRUE(h.menuEnabled(res::CMD_IMAGE_PARAMETERS)) << c.name;
    }
}

// Undo and Redo are enabled as soon as their list holds a record, whether one or two. Paste is not
// checked at the start, because the clipboard is shared by the whole process and this test has not
// yet set it.
TEST(CommandStates, UndoRedoFollowTheListsAndPasteTheClipboard) {
    Harness h;
    h.pump();
    EXPECT_FALSE(h.toolBarEnabled(res::CMD_UNDO));
    EXPECT_FALSE(h.toolBarEnabled(res::CMD_REDO));
    h.state().undoList.pushPixel(1, 1, 0);
    h.state().redoList.pushPixel(1, 1, 0);
    h.state().redoList.pushPixel(2, 1, 0);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    h.nudge();
    h.pump();
    EXPECT_TRUE(h.toolBarEnabled(res::CMD_UNDO));
    EXPECT_TRUE(h.menuEnabled(res::CMD_REDO));
    EXPECT_TRUE(h.toolBarEnabled(res::CMD_PASTE));
    // Clearing serves as the opposite case for Paste and also keeps the picture from reaching
    // tests that run later in the same process.
    QGuiApplication::clipboard()->clear();
    h.nudge();
    h.pump();
    EXPECT_FALSE(h.toolBarEnabled(res::CMD_PASTE));
}

// The Save button is the probe: the modified flag is set behind the frame's back, so the button
// stays grey until an idle update runs and reads it.
TEST(CommandStates, MouseMovesDoNotRunTheIdleUpdateButKeysDo) {
    Harness h;
    h.pump();
    // If Save were enabled already, the checks after the mouse moves would prove nothing.
    ASSERT_FALSE(h.toolBarEnabled(res::CMD_SAVE));
    h.state().modified = true;
    h.post(h.frameWindow(), kit::WM_MOUSEMOVE, 0, kit::makeLong(10, 10));
    h.pump();
    EXPECT_FALSE(h.toolBarEnabled(res::CMD_SAVE));
    // Over the image the move posts the position on to the frame: the
    // position changes, the idle update still does not run.
    h.post(h.canvasWindow(), kit::WM_MOUSEMOVE, 0, kit::makeLong(12, 14));
    h.pump();
    EXPECT_NE(h.statusPane(res::IDS_PANE_POSITION), "");
    EXPECT_FALSE(h.toolBarEnabled(res::CMD_SAVE));
    // Nothing in the state has changed since the moves, so it is this key alone that brings the
    // pending update.
    h.key('Q');
    h.pump();
    EXPECT_TRUE(h.toolBarEnabled(res::CMD_SAVE));
}

// The canvas receives an edit command as a message whose number is the command's own identifier.
// Ctrl+A means Redo here, not Select all, and Esc arrives as UM_CANCEL instead of a command.
TEST(Commands, EditCommandsAndAcceleratorsReachTheCanvas) {
    struct Case {
        const char* name;
        int key;  // 0: the menu command instead
        std::uint32_t modifiers;
        int command;
        std::uint32_t atCanvas;
    };
    const Case cases[] = {
        {"Undo", 0, 0, res::CMD_UNDO, res::CMD_UNDO},
        {"Redo", 0, 0, res::CMD_REDO, res::CMD_REDO},
        {"Cut", 0, 0, res::CMD_CUT, res::CMD_CUT},
        {"Copy", 0, 0, res::CMD_COPY, res::CMD_COPY},
        {"Paste", 0, 0, res::CMD_PASTE, res::CMD_PASTE},
        {"Select all", 0, 0, res::CMD_SELECT_ALL, res::CMD_SELECT_ALL},
        {"Ctrl+Z", 'Z', Harness::Ctrl, 0, res::CMD_UNDO},
        {"Alt+Backspace", kit::VK_BACK, Harness::Alt, 0, res::CMD_UNDO},
        {"Ctrl+A", 'A', Harness::Ctrl, 0, res::CMD_REDO},
        {"Ctrl+X", 'X', Harness::Ctrl, 0, res::CMD_CUT},
        {"Shift+Delete", kit::VK_DELETE, Harness::Shift, 0, res::CMD_CUT},
        {"Ctrl+C", 'C', Harness::Ctrl, 0, res::CMD_COPY},
        {"Ctrl+Insert", kit::VK_INSERT, Harness::Ctrl, 0, res::CMD_COPY},
        {"Ctrl+V", 'V', Harness::Ctrl, 0, res::CMD_PASTE},
        {"Shift+Insert", kit::VK_INSERT, Harness::Shift, 0, res::CMD_PASTE},
        {"Esc", kit::VK_ESCAPE, 0, 0, UM_CANCEL},
    };
    Harness h;
    const kit::Hwnd canvas = h.canvasWindow();
    // Pumping before clearing the record flushes what the previous row still had queued, so the
    // count below belongs to this row only.
    for (const Case& c : cases) {
        h.pump();
        h.clearPosted();
        if (c.key) h.key(c.key, c.modifiers);
        else h.command(c.command);
        h.pump();
        const auto messages = h.messagesPostedTo(canvas);
        // Exactly one copy is required, which catches a lost command as well as one sent twice;
        // other messages to the canvas are allowed.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), c.atCanvas), 1) << c.name;
    }
}

TEST(Commands, AcceleratorsWorkEvenWhenTheCommandIsDisabled) {
    Harness h;
    const kit::Hwnd canvas = h.canvasWindow();
    h.pump();
    // The undo list is empty, so the button is disabled; this makes sure that the key is really
    // tried in that state.
    ASSERT_FALSE(h.toolBarEnabled(res::CMD_UNDO));
    h.clearPosted();
    h.key('Z', Harness::Ctrl);
    h.pump();
    const auto messages = h.messagesPostedTo(canvas);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), std::uint32_t(res::CMD_UNDO)), 1);
}

TEST(Commands, AltCountsOnlyWhileHeldInThisProgram) {
    Harness h;
    const kit::Hwnd canvas = h.canvasWindow();
    h.pump();
    h.clearPosted();
    // No key-up follows for Alt, just as when it is released over another program. Leaving the
    // program must therefore clear the held state.
    h.post(h.frameWindow(), kit::WM_KEYDOWN, kit::VK_MENU);
    h.post(h.frameWindow(), kit::WM_ACTIVATE, 0);  // away with Alt+Tab, released there
    h.post(h.frameWindow(), kit::WM_ACTIVATE, 1);
    // This plain Backspace must not count as Alt+Backspace, while the next one, with Alt, must. If
    // Alt were still thought held, the count at the end would be 2.
    h.key(kit::VK_BACK);
    h.key(kit::VK_BACK, Harness::Alt);
    h.pump();
    const auto messages = h.messagesPostedTo(canvas);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), std::uint32_t(res::CMD_UNDO)), 1);
}

TEST(Commands, QtKeyEventsReachTheAcceleratorsThroughTheKit) {
    Harness h;
    const kit::Hwnd canvas = h.canvasWindow();
    h.pump();
    h.clearPosted();
    QWidget* widget = kit::hostWidget(h.frameWindow());
    ASSERT_NE(widget, nullptr);
    QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    // With Ctrl held the event's text is a control character, numbered by the letter's place in
    // the alphabet: Z is the 26th, 0x1A, and X the 24th, 0x18.
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1A)));
    QKeyEvent ctrlUp(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier, QString(QChar(0x18)));
    // One Ctrl press covers both letters, so its release has to come last. sendEvent delivers at
    // once and takes no ownership, which is why the events can live on the stack.
    QCoreApplication::sendEvent(widget, &ctrl);
    QCoreApplication::sendEvent(widget, &z);
    QCoreApplication::sendEvent(widget, &x);
    QCoreApplication::sendEvent(widget, &ctrlUp);
    h.pump();
    const std::vector<std::uint32_t> expected = {res::CMD_UNDO, res::CMD_CUT};
    // The whole list is compared, so the order counts and neither the Ctrl key nor the control
    // characters may add a message for the canvas.
    EXPECT_EQ(h.messagesPostedTo(canvas), expected);
}

TEST(Commands, DeselectDropsTheSelection) {
    Harness h;
    h.state().currentTool = ToolSelectRect;
    h.state().selectionActive = true;
    // A stage other than 0 lets the test see that Deselect also resets the gesture, not just the
    // selection flag.
    h.state().toolStage = 2;
    h.command(res::CMD_DESELECT);
    h.pump();
    EXPECT_FALSE(h.state().selectionActive);
    EXPECT_EQ(h.state().toolStage, 0);
}

TEST(Commands, LibraryModeTogglesAndResetsEditing) {
    Harness h;
    ASSERT_TRUE(editImage.recreate(48, 45, 4, true, false));  // whole pictogram rows
    // The state keeps its own copy of the height, which the test sets to agree with the new
    // bitmap.
    h.state().imageHeight = 45;
    // Every field below gets a value unlike its reset one; otherwise the checks after the switch
    // would pass without any reset.
    h.state().currentTool = ToolPencil;
    h.state().selectionActive = true;
    h.state().editOriginX = 16;
    h.state().undoList.pushPixel(0, 0, 0);
    h.state().selectionRect = {1, 2, 3, 4};
    h.command(res::CMD_LIBRARY_MODE);
    h.pump();
    EXPECT_TRUE(h.frame().libraryModeOn());
    EXPECT_TRUE(h.menuChecked(res::CMD_LIBRARY_MODE));
    EXPECT_EQ(h.state().currentTool, ToolNone);
    EXPECT_FALSE(h.state().selectionActive);
    EXPECT_EQ(h.state().editOriginX, 0);
    EXPECT_TRUE(h.state().undoList.empty());
    EXPECT_EQ(h.state().selectionRect, kit::Rect{});
    h.command(res::CMD_LIBRARY_MODE);
    h.pump();
    EXPECT_FALSE(h.frame().libraryModeOn());
    EXPECT_FALSE(h.menuChecked(res::CMD_LIBRARY_MODE));
}

// The frame passes colour picks to the palette and activation to the canvas, with the parameters
// intact. The exact sizes also show that no pick reaches the canvas and no activation the palette.
TEST(Commands, ColorPicksAndActivationGoOnUnchanged) {
    Harness h;
    const kit::Hwnd palette = h.frame().clientPane().sidePanel().colorPalette().hwnd();
    const kit::Hwnd canvas = h.canvasWindow();
    h.pump();
    h.clearPosted();
    h.post(h.frameWindow(), UM_PICK_LEFT_COLOR, 0, 0x00123456);
    h.post(h.frameWindow(), UM_PICK_RIGHT_COLOR, 0, 0x00ABCDEF);
    h.post(h.frameWindow(), kit::WM_ACTIVATE, 1, 0);
    h.pump();
    const auto picks = h.postedTo(palette);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0].message, UM_PICK_LEFT_COLOR);
    EXPECT_EQ(picks[0].lParam, 0x00123456u);
    EXPECT_EQ(picks[1].message, UM_PICK_RIGHT_COLOR);
    EXPECT_EQ(picks[1].lParam, 0x00ABCDEFu);
    const auto activation = h.postedTo(canvas);
    ASSERT_EQ(activation.size(), 1u);
    EXPECT_EQ(activation[0].message, kit::WM_ACTIVATE);
    EXPECT_EQ(activation[0].wParam, 1u);
}

TEST(Shutdown, ClosingAModifiedImageAsksFirst) {
    struct Case {
        const char* name;
        bool modified;
        int answer;
        bool closes;
    };
    const Case cases[] = {
        {"unmodified", false, 0, true},
        {"Cancel", true, kit::IDCANCEL, false},
        {"No", true, kit::IDNO, true},
        // Yes asks for a name to save the untitled image under; without a
        // saved image the window stays, so the changes survive.
        {"Yes, nothing saved", true, kit::IDYES, false},
    };
    for (const Case& c : cases) {
        Harness h;
        h.state().modified = c.modified;
        // The answer has to be ready before the close is pumped, since the question comes up
        // inside that pump. An unmodified image asks nothing, so its row supplies none.
        if (c.answer) h.modal().answerButton(c.answer);
        h.post(h.frameWindow(), kit::WM_CLOSE);
        // pump returns false once the loop has ended, so it must be the opposite of closes.
        EXPECT_EQ(h.pump(), !c.closes) << c.name;
        // Yes goes on to the save dialog, which the recording seam cancels.
        const std::size_t questions = !c.modified ? 0u : c.answer == kit::IDYES ? 2u : 1u;
        ASSERT_EQ(h.modal().asked.size(), questions) << c.name;
        if (!c.modified) continue;
        // The first request is the question itself; after Yes a second entry, the save dialog,
        // follows it.
        const kit::MessageBoxRequest& box = h.modal().asked[0].box;
        EXPECT_EQ(box.owner, h.frameWindow()) << c.name;
        EXPECT_EQ(box.text, "Изображение было изменено!\nВы хотите сохранить изображение?");
        EXPECT_EQ(box.title, "Внимание!");
        EXPECT_EQ(box.flags, kit::MB_YESNOCANCEL | kit::MB_ICONQUESTION);
        EXPECT_EQ(box.captions[kit::IDYES], "Да");
        EXPECT_EQ(box.captions[kit::IDNO], "Нет");
        EXPECT_EQ(box.captions[kit::IDCANCEL], "Отмена");
    }
}

TEST(MenuHints, ShowInTheStatusBarWhileAnItemIsHighlighted) {
    Harness h;
    struct Case {
        int command;
        const char* hint;
    };
    // Order matters: the command without a hint comes after one that has a hint, so it passes only
    // if the older text is cleared.
    const Case cases[] = {
        {res::CMD_NEW, "Создать новый файл"},
        {res::CMD_REDO, "Вернуть отменённое действие"},
        {res::CMD_SAVE_AS, ""},
    };
    for (const Case& c : cases) {
        h.hoverMenuItem(c.command);
        EXPECT_EQ(h.statusHint(), c.hint) << c.command;
    }
    h.closeMenus();
    EXPECT_EQ(h.statusHint(), "");
    // Showing and removing hints must leave the other panes' texts alone.
    EXPECT_EQ(h.statusPane(res::IDS_PANE_ZOOM), "1:1");
}

TEST(ToolBar, ButtonsCarryToolTipsAndPostTheirCommands) {
    Harness h;
    const kit::FrameToolBar& bar = h.frame().toolBar();
    EXPECT_EQ(bar.actions().find(res::CMD_NEW)->toolTip().toStdString(), "Новый");
    EXPECT_EQ(bar.actions().find(res::CMD_REDO)->toolTip().toStdString(), "Вернуть");
    const kit::Hwnd canvas = h.canvasWindow();
    // Triggering a disabled QAction does nothing, unlike the accelerators, so Undo needs a record
    // and a refresh of the states before its button can be used.
    h.state().undoList.pushPixel(0, 0, 0);
    h.nudge();
    h.pump();
    h.clearPosted();
    bar.actions().find(res::CMD_UNDO)->trigger();
    h.pump();
    const auto messages = h.messagesPostedTo(canvas);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), std::uint32_t(res::CMD_UNDO)), 1);
}

TEST(Shutdown, ExitDestroysTheFrameAndEndsTheLoop) {
    Harness h;
    h.pump();
    h.command(res::CMD_EXIT);
    // The false result shows that the loop has ended. The handle is still good for asking
    // afterwards whether its window exists.
    EXPECT_FALSE(h.pump());
    EXPECT_FALSE(kit::isWindow(h.frameWindow()));
}

}  // namespace
