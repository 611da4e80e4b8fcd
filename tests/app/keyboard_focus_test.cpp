// Esc after the frame's menu bar, tool bar or a dialog had the keyboard:
// keys typed as Qt delivers them reach the frame's accelerators again, so Esc
// drops the canvas's selection every time.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <functional>
#include <optional>

#include "platform/kit/core/loop.h"
#include "platform/kit/core/modal.h"
#include "platform/kit/core/window.h"
#include "platform/kit/host_widget.h"
#include "resources/commands.h"
#include "tests/app/canvas_fixtures.h"
#include "tests/app/harness.h"

namespace {

using namespace canvasfix;

constexpr int SELECT_RECT = 18;

// Where Qt delivers a typed key: the keyboard grabber, the open popup, the
// focus widget, else the active window.
QWidget* keyReceiver() {
    if (QWidget* grabber = QWidget::keyboardGrabber()) return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    return QApplication::activeWindow();
}

// A key pressed and released as Qt delivers it, with the shortcut check Qt
// makes before every press (the menu bar watches it for Alt).
void typeKey(Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier, const QString& text = {}) {
    QWidget* to = keyReceiver();
    ASSERT_NE(to, nullptr) << "no widget takes keys";
    QKeyEvent check(QEvent::ShortcutOverride, key, held, text);
    QApplication::sendEvent(to, &check);
    QKeyEvent press(QEvent::KeyPress, key, held, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, key == Qt::Key_Alt ? Qt::NoModifier : held, text);
    QApplication::sendEvent(keyReceiver(), &release);
}
void typeEsc() { typeKey(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")); }

void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A click as Qt delivers it: the release goes to a popup the press opened.
void click(QWidget* w, QPoint at) {
    sendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* to = popup ? popup : w;
    sendMouse(to, QEvent::MouseButtonRelease, to->mapFromGlobal(w->mapToGlobal(at)), Qt::NoButton);
}

QPoint canvasPoint(Harness& h, int x, int y) {
    const kit::LParam p = at(h, x, y);
    return {kit::xOf(p), kit::yOf(p)};
}

// Pixels (5, 5) to (12, 12) marked with the mouse through Qt.
void markWithTheMouse(Harness& h) {
    QWidget* canvas = kit::hostWidget(h.canvasWindow());
    sendMouse(canvas, QEvent::MouseMove, canvasPoint(h, 5, 5), Qt::NoButton);
    sendMouse(canvas, QEvent::MouseButtonPress, canvasPoint(h, 5, 5), Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseMove, canvasPoint(h, 12, 12), Qt::LeftButton);
    sendMouse(canvas, QEvent::MouseButtonRelease, canvasPoint(h, 12, 12), Qt::NoButton);
    h.pump();
}

QPoint fileMenuTitle(Harness& h) {
    QMenuBar* bar = h.frame().menuBar().widget();
    return bar->actionGeometry(h.frame().menuBar().popups().front()->menuAction()).center();
}

void clickFileMenu(Harness& h) {
    click(h.frame().menuBar().widget(), fileMenuTitle(h));
    h.pump();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the File menu did not open";
}

QToolButton* toolBarButton(Harness& h, int command) {
    const kit::FrameToolBar& bar = h.frame().toolBar();
    return qobject_cast<QToolButton*>(bar.widget()->widgetForAction(bar.actions().find(command)));
}

// The grid dialog from its menu command, shown with the keyboard in it and
// left with Esc.
void gridDialogLeftWithEsc(Harness& h) {
    h.modal().answerDialog([&h](kit::ModalDialog& dialog) {
        kit::showWindow(dialog.dialogWindow(), true);
        QWidget* window = kit::hostWidget(dialog.dialogWindow())->window();
        window->activateWindow();
        h.pump();
        EXPECT_EQ(keyReceiver() ? keyReceiver()->window() : nullptr, window) << "the dialog has the keyboard";
        kit::enterModal();  // as the program's modal runner does: the frame's accelerators rest
        typeEsc();
        h.pump();
        kit::leaveModal();
        EXPECT_EQ(dialog.result(), std::optional<int>(kit::IDCANCEL)) << "Esc cancels the dialog";
        return kit::IDCANCEL;
    });
    h.command(res::CMD_GRID);
    h.pump();
    ASSERT_EQ(h.modal().asked.size(), 1u);
    // The desktop gives the frame back its activation when a dialog goes.
    kit::hostWidget(h.frameWindow())->window()->activateWindow();
    h.pump();
}

}  // namespace

TEST(KeyboardFocus, EscDropsTheSelectionEveryTimeAfterTheBarsOrADialogHadTheKeyboard) {
    struct Case {
        const char* name;
        std::function<void(Harness&)> before;
    };
    const Case cases[] = {
        {"File menu opened with a click, closed with Esc",
         [](Harness& h) {
             clickFileMenu(h);
             typeEsc();
         }},
        {"File menu opened with a click, closed with a click on its title",
         [](Harness& h) {
             clickFileMenu(h);
             click(QApplication::activePopupWidget(),
                   QApplication::activePopupWidget()->mapFromGlobal(
                       h.frame().menuBar().widget()->mapToGlobal(fileMenuTitle(h))));
         }},
        {"Alt tapped, Esc leaves the highlighted title",
         [](Harness& h) {
             typeKey(Qt::Key_Alt, Qt::AltModifier);
             h.pump();
             EXPECT_NE(h.frame().menuBar().widget()->activeAction(), nullptr) << "Alt highlights a title";
             typeEsc();
         }},
        {"File menu opened with Alt and Down, closed with Esc",
         [](Harness& h) {
             typeKey(Qt::Key_Alt, Qt::AltModifier);
             h.pump();
             typeKey(Qt::Key_Down);
             h.pump();
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "Down opens the highlighted menu";
             typeEsc();
         }},
        {"Open clicked on the tool bar, its file dialog cancelled",
         [](Harness& h) {
             QToolButton* open = toolBarButton(h, res::CMD_OPEN);
             ASSERT_NE(open, nullptr);
             EXPECT_EQ(open->focusPolicy() & Qt::ClickFocus, 0) << "a click leaves the keyboard where it is";
             click(open, open->rect().center());
             h.pump();
             EXPECT_EQ(h.modal().asked.size(), 1u) << "the click opens the file dialog";
         }},
        {"Grid dialog with the keyboard in it, left with Esc", gridDialogLeftWithEsc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        EditorState& s = h.state();
        kit::hostWidget(h.frameWindow())->window()->activateWindow();
        chooseTool(h, SELECT_RECT);
        c.before(h);
        h.pump();
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_FALSE(h.frame().menuBar().widget()->hasFocus());
        for (int round = 0; round < 2; ++round) {
            markWithTheMouse(h);
            ASSERT_TRUE(s.selectionActive) << "round " << round;
            typeEsc();
            h.pump();
            EXPECT_FALSE(s.selectionActive) << "round " << round;
        }
    }
}
