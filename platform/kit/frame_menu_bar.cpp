#include "platform/kit/frame_menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

#include "platform/kit/core/window.h"
#include "platform/kit/frame_art.h"
#include "platform/kit/host_widget.h"

namespace kit {

namespace {

// Qt's menu bar takes the keyboard focus for its keyboard mode (after Alt is
// tapped, and after a popup closed with Esc) and keeps it once that mode ends
// when no widget had the focus before: the kit's windows get Qt's focus only
// from the kit, never from a click. Keys would then stay with the bar, which
// eats Esc, and never reach the frame's accelerators. So the bar lets go of
// the focus once a popup has closed with none open, and once it highlights no
// title: to the kit's focus window, or to no widget, which sends keys to the
// active window, the frame.
void letGoOfFocus(QMenuBar* bar, bool popupClosed) {
    if (!bar->hasFocus() || QApplication::activePopupWidget()) return;
    if (!popupClosed && bar->activeAction()) return;  // the user is working the bar from the keyboard
    if (QWidget* focus = hostWidget(getFocus())) focus->setFocus(Qt::OtherFocusReason);
    else bar->clearFocus();
}

// Once the bar and its popups are done with the event at hand.
void letGoOfFocusLater(QMenuBar* bar, bool popupClosed) {
    QMetaObject::invokeMethod(bar, [bar, popupClosed] { letGoOfFocus(bar, popupClosed); },
                              Qt::QueuedConnection);
}

// Looks again after every key and focus change that reaches the bar.
class FocusWatch : public QObject {
public:
    explicit FocusWatch(QMenuBar* bar) : QObject(bar), bar_(bar) { bar->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t == QEvent::FocusIn || t == QEvent::KeyPress || t == QEvent::KeyRelease)
            letGoOfFocusLater(bar_, false);
        return false;
    }

private:
    QMenuBar* bar_;
};

}  // namespace

FrameMenuBar::FrameMenuBar(Hwnd owner, std::span<const res::MenuEntry> menu, const res::ToolBarResource* images)
    : owner_(owner), bar_(new QMenuBar(hostWidget(owner))) {
    new FocusWatch(bar_);
    // Open popups by depth: open[d] receives the entries of depth d + 1.
    std::vector<QMenu*> open;
    for (const res::MenuEntry& entry : menu) {
        open.resize(std::size_t(entry.depth));
        QMenu* into = open.empty() ? nullptr : open.back();
        if (entry.kind == res::MenuKind::Popup) {
            open.push_back(addPopup(into, entry.caption, entry.depth));
        } else if (!into) {
            continue;  // items belong in popups
        } else if (entry.kind == res::MenuKind::Separator) {
            into->addSeparator();
        } else {
            addItem(into, entry, images);
        }
    }
}

QMenu* FrameMenuBar::addPopup(QWidget* parentMenu, const char* caption, int depth) {
    auto* menu = new QMenu(QString::fromUtf8(caption), parentMenu ? parentMenu : bar_);
    if (depth == 0) {
        bar_->addMenu(menu);
        popups_.push_back(menu);
        // The popup is already in the list, so the first one gets index 0.
        watch(menu, int(popups_.size()) - 1);
    } else {
        QAction* title = static_cast<QMenu*>(parentMenu)->addMenu(menu);
        QObject::connect(title, &QAction::hovered, bar_, [this] {
            sendMessage(owner_, WM_MENUSELECT, makeLong(0, MENUSELECT_POPUP));
        });
    }
    return menu;
}

void FrameMenuBar::addItem(QMenu* menu, const res::MenuEntry& entry,
                           const res::ToolBarResource* images) {
    QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
    action->setIcon(commandIcon(images, entry.command));
    int id = entry.command;
    QObject::connect(action, &QAction::triggered, bar_,
                     [this, id] { postMessage(owner_, WM_COMMAND, makeLong(id, 0)); });
    QObject::connect(action, &QAction::hovered, bar_,
                     [this, id] { sendMessage(owner_, WM_MENUSELECT, makeLong(id, 0)); });
    actions_.add(id, action);
    menuOf_[id] = menu;
}

void FrameMenuBar::setItem(int command, const std::string& caption, bool shown) {
    QAction* action = actions_.find(command);
    if (!action) return;
    action->setText(QString::fromStdString(caption));
    action->setVisible(shown);
    QMenu* menu = menuOf_[command];
    const QList<QAction*> items = menu->actions();
    menu->menuAction()->setEnabled(std::any_of(items.begin(), items.end(), [](QAction* a) { return a->isVisible(); }));
}

void FrameMenuBar::watch(QMenu* menu, int topIndex) {
    QObject::connect(menu, &QMenu::aboutToShow, bar_, [this, topIndex] {
        sendMessage(owner_, WM_INITMENUPOPUP, WParam(topIndex));
    });
    QObject::connect(menu, &QMenu::aboutToHide, bar_, [this] {
        sendMessage(owner_, WM_MENUSELECT, 0);
        letGoOfFocusLater(bar_, true);  // Qt gives the bar the focus after this, on Esc
    });
}

FrameMenuBar::~FrameMenuBar() { delete bar_.data(); }

int FrameMenuBar::preferredHeight() const { return bar_->sizeHint().height(); }

void FrameMenuBar::place(int top, int width) { bar_->setGeometry(0, top, width, preferredHeight()); }

}  // namespace kit
