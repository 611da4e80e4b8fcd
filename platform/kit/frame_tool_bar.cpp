/*
 * Builds a fixed, icon-only Qt tool bar from a resource and turns a button's click into a command
 * message posted to the owner window. The constructor pairs commands with pictures and passes them
 * to addButton, which also records each action under its command id for later state changes.
 */
#include "platform/kit/frame_tool_bar.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include "platform/kit/core/window.h"
#include "platform/kit/frame_art.h"
#include "platform/kit/host_widget.h"
#include "resources/strings.h"

namespace kit {

FrameToolBar::FrameToolBar(Hwnd owner, const res::ToolBarResource& resource)
    : owner_(owner), bar_(new QToolBar(hostWidget(owner))) {
    bar_->setMovable(false);
    bar_->setFloatable(false);
    bar_->setIconSize(QSize(resource.imageWidth, resource.imageHeight));
    bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    std::size_t image = 0;
    // Separators use up no picture: with buttons 10, separator, 11, command 11 takes images[1]. A
    // command that comes after the pictures run out gets no button.
    for (int command : resource.buttons) {
        if (command == res::TOOLBAR_SEPARATOR) {
            bar_->addSeparator();
        } else if (image < resource.images.size()) {
            addButton(command, resource.images[image++]);
        }
    }
}

void FrameToolBar::addButton(int command, const res::PixelArt& picture) {
    QAction* action = bar_->addAction(buttonIcon(picture), QString());
    std::string tip = res::commandToolTip(command);
    if (!tip.empty()) action->setToolTip(QString::fromStdString(tip));
    if (QWidget* button = bar_->widgetForAction(action)) {
        button->setFixedSize(TOOLBAR_BUTTON_WIDTH, TOOLBAR_BUTTON_HEIGHT);
        if (auto* tool = qobject_cast<QToolButton*>(button)) tool->setAutoRaise(true);
    }
    // With bar_ as the context object, the connection ends when the bar is deleted, whether by Qt
    // or by the destructor.
    QObject::connect(action, &QAction::triggered, bar_,
                     [this, command] { postMessage(owner_, WM_COMMAND, makeLong(command, 0)); });
    actions_.add(command, action);
}

// The QPointer reads null once Qt has deleted the bar, and deleting null does nothing.
FrameToolBar::~FrameToolBar() { delete bar_.data(); }

int FrameToolBar::preferredWidth() const { return bar_->sizeHint().width(); }

int FrameToolBar::preferredHeight() const { return bar_->sizeHint().height(); }

void FrameToolBar::place(int top, int width) { bar_->setGeometry(0, top, width, preferredHeight()); }

}  // namespace kit
