// Controls and dialogs on Qt: the widgets show the kit's state, and a Qt
// click or key reaches the kit as the control's notification.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "platform/kit/core/controls.h"
#include "platform/kit/core/dialog.h"
#include "platform/kit/core/loop.h"
#include "platform/kit/core/menu.h"
#include "platform/kit/host_widget.h"
#include "platform/kit/qt_font.h"
#include "tests/kit/recorder.h"

using namespace kit;
using namespace kittest;

namespace {

// Handling an event may post further ones, so the queue is run several times before a test looks
// at the widgets.
void settleQt() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Searches below the control's host widget for the first widget of the given Qt class. Gives null
// when there is no host widget or when the class differs, so callers check the result before
// relying on it.
template <class W>
W* widgetOf(Hwnd control) {
    QWidget* client = hostWidget(control);
    return client ? client->findChild<W*>() : nullptr;
}

// The controls are placed on panel, not on top, so their notifications are logged under the
// panel's name. The log is cleared after Qt has settled, which leaves out everything from setting
// up.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        top.make(NO_WINDOW, {0, 0, 300, 200}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        panel.make(top.hwnd(), {0, 0, 300, 200});
        settleQt();
        log.clear();
    }
    Log log;
    Recorder top{log, "top"}, panel{log, "panel"};
};

TEST_F(ControlsTest, AQtClickAndQtTypingArriveAsTheControlsNotifications) {
    Control push, check, edit;
    push.create(ControlKind::PushButton, panel.hwnd(), 21, "Шрифт...", {5, 5, 90, 28});
    check.create(ControlKind::CheckBox, panel.hwnd(), 22, "По точкам", {5, 30, 120, 46});
    edit.create(ControlKind::Edit, panel.hwnd(), 23, "", {5, 50, 90, 70}, ES_NUMBER | WS_BORDER);
    settleQt();
    ASSERT_NE(widgetOf<QPushButton>(push.hwnd()), nullptr);
    EXPECT_EQ(widgetOf<QPushButton>(push.hwnd())->text(), QString::fromUtf8("Шрифт..."));
    widgetOf<QPushButton>(push.hwnd())->click();
    widgetOf<QCheckBox>(check.hwnd())->click();
    QLineEdit* line = widgetOf<QLineEdit>(edit.hwnd());
    line->setFocus();

    for (const char* key : {"4", "x", "2"}) {
        // Carries only text and no key code, since the text is what a line edit inserts.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(line, &press);
    }
    settleQt();
    EXPECT_TRUE(check.checked());
    EXPECT_TRUE(widgetOf<QCheckBox>(check.hwnd())->isChecked());
    EXPECT_EQ(windowText(edit.hwnd()), "42");  // the digits-only edit refused the letter
    std::vector<std::string> seen = only(log, WM_COMMAND);
    // The panel does not handle the commands, so they go up to top and are logged there again.
    // Those copies are dropped.
    std::erase_if(seen, [](const std::string& s) { return !s.starts_with("panel:"); });
    // At least the two clicks and one change. The edit may send other notifications as well, so
    // only the first two entries and the last are fixed. Each wParam joins the control's number
    // with the notification code.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "panel:" + std::to_string(makeLong(21, BN_CLICKED)));
    EXPECT_EQ(seen[1], "panel:" + std::to_string(makeLong(22, BN_CLICKED)));
    EXPECT_EQ(seen.back(), "panel:" + std::to_string(makeLong(23, EN_CHANGE)));
    // The kit's state shows: text, check, enabled.
    setWindowText(edit.hwnd(), "7");
    checkButton(check.hwnd(), false);
    enableWindow(push.hwnd(), false);
    settleQt();
    EXPECT_EQ(line->text(), "7");
    EXPECT_FALSE(widgetOf<QCheckBox>(check.hwnd())->isChecked());
    EXPECT_FALSE(widgetOf<QPushButton>(push.hwnd())->isEnabledTo(nullptr) &&
                 widgetOf<QPushButton>(push.hwnd())->isEnabled());
}

TEST_F(ControlsTest, AModalDialogRunsAsAQtWindowAndEnterInAnEditPressesOK) {
    Dialog d(res::IDD_GRID);
    int result = 0;
    // Has to be queued before doModal(), which does not return until the dialog closes. The
    // dialog's own event loop then runs this while the window is open.
    QTimer::singleShot(0, [&] {
        QWidget* window = hostWidget(d.hwnd())->window();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Сетка"));
        EXPECT_TRUE(window->isModal());
        QLineEdit* width = widgetOf<QLineEdit>(d.item(1003));
        ASSERT_NE(width, nullptr);
        // Sent to the edit, not to the button: the kit has to turn Enter there into OK, which
        // closes the dialog and makes doModal() return IDOK.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(width, &enter);
    });
    result = d.doModal(top.hwnd());
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(isWindow(d.hwnd()));
}

TEST_F(ControlsTest, APopupMenuShowsGrayedItemsAndGivesTheChoice) {
    std::vector<MenuItem> items = loadPopup(185, 0);
    setMenuItemGrayed(items, 188, true);
    // Queued first for the same reason as with a dialog: trackPopupMenu() blocks until a choice is
    // made.
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 4);
        EXPECT_FALSE(menu->actions()[1]->isEnabled());
        // The first Down selects the entry at index 0. The second passes over the grayed 188 at
        // index 1 and lands on 187, which Return then chooses.
        for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {  // the grayed item is skipped
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(menu, &press);
        }
    });
    // With TPM_RETURNCMD the chosen command is the return value.
    EXPECT_EQ(trackPopupMenu(items, mapPoint(panel.hwnd(), NO_WINDOW, {10, 10}), panel.hwnd(), TPM_RETURNCMD),
              187);
}

TEST_F(ControlsTest, ADialogOutlivingItsOwnerKeepsItsWidget) {
    Recorder owner(log, "owner");
    owner.make(NO_WINDOW, {0, 0, 200, 100}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Dialog d(res::IDD_TEXT_ENTRY);
    ASSERT_TRUE(d.createModeless(owner.hwnd()));
    settleQt();
    owner.destroy();
    // Deferred deletions are carried out here explicitly, because processEvents() alone does not
    // promise to run them. Were the dialog's widget still a Qt child of the owner's, it would be
    // deleted along with it and the lookup below would find nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the owner's widget goes now
    setWindowText(d.item(1003), "ещё здесь");
    settleQt();
    ASSERT_NE(widgetOf<QPlainTextEdit>(d.item(1003)), nullptr);
    EXPECT_EQ(widgetOf<QPlainTextEdit>(d.item(1003))->toPlainText(), QString::fromUtf8("ещё здесь"));
}

TEST_F(ControlsTest, ADestroyedControlTakesItsOwnWidgetAlong) {
    Control push;
    push.create(ControlKind::PushButton, panel.hwnd(), 21, "OK", {5, 5, 90, 28});
    settleQt();
    // A QPointer turns null when its widget is deleted, so it can be tested afterwards; a plain
    // pointer would dangle. The check that follows makes sure that it was not null from the start.
    const QPointer<QPushButton> button = widgetOf<QPushButton>(push.hwnd());
    ASSERT_NE(button, nullptr);
    push.destroy();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(button, nullptr);  // not let go of as a widget someone else placed there
}

TEST(QtFontDescriptions, AChosenFontComesBackTheSizeItWasChosenAt) {
    for (int pixels : {11, 13, 24}) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(pixels);
        const gdi::LogFont d = qt::toLogFont(f);
        // A pixel size becomes a positive height of the same number and must survive the way back
        // to a QFont, or a font would change size each time it is chosen again.
        EXPECT_EQ(d.height, pixels);
        EXPECT_EQ(qt::toLogFont(qt::toQFont(d)).height, pixels);
    }
    // This font is sized in points, so its pixel height has to be worked out. Once that is done,
    // another round trip must change nothing.
    QFont points(QStringLiteral("DejaVu Sans"), 9);
    EXPECT_EQ(qt::toLogFont(qt::toQFont(qt::toLogFont(points))), qt::toLogFont(points));
    const gdi::LogFont small = gdi::fontFactory()->interfaceFont();
    EXPECT_GT(small.height, 0);
    EXPECT_LT(small.height, 16);
}

}  // namespace
