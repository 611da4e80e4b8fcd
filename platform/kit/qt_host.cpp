#include "platform/kit/qt_host.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QCursor>
#include <QLineEdit>
#include <climits>
#include <utility>

#include "platform/kit/core/loop.h"
#include "platform/kit/host_widget.h"
#include "platform/kit/qt_cursor.h"
#include "platform/kit/window_widgets.h"

namespace kit::qt {

QtHost::QtHost() {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { pump(); });
}

QtHost::~QtHost() {
    for (auto& [hwnd, frame] : frames_) {
        if (!frame->parentWidget()) delete frame;  // children go with their top level
    }
}

FrameWidget* QtHost::frame(Hwnd hwnd) const {
    auto it = frames_.find(hwnd);
    return it == frames_.end() ? nullptr : it->second;
}

void QtHost::windowCreated(Hwnd hwnd) {
    FrameWidget* parent = frame(parentOf(hwnd));
    if (parentOf(hwnd) && !parent) return;  // made before the host: it has nowhere to show
    // An owned top-level window (a dialog) is a window of its own that
    // stays above its owner.
    FrameWidget* owner = parent ? nullptr : frame(ownerOf(hwnd));
    auto* f = new FrameWidget(hwnd, parent ? static_cast<QWidget*>(parent->client()) : owner);
    if (owner) f->setWindowFlags(Qt::Dialog);
    frames_[hwnd] = f;
    f->client()->setCursor(toQCursor(visibleCursor()));
    f->sync();
}

// Qt widgets that others placed in the window stay theirs: they are hidden
// and let go of, never deleted here; a control's own widget goes with the
// window. The kit's children are gone already;
// windows it owns (dialogs) live on, so Qt must not delete them with it.
void QtHost::windowDestroyed(Hwnd hwnd) {
    FrameWidget* f = frame(hwnd);
    if (!f) return;
    frames_.erase(hwnd);
    if (capture_ == hwnd) captureChanged(NO_WINDOW);
    f->hide();
    for (auto& [owned, widget] : frames_) {
        if (widget->parentWidget() == f) widget->setParent(nullptr, widget->windowFlags());
    }
    for (QObject* child : f->client()->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w != f->control() && !dynamic_cast<FrameWidget*>(w)) {
            w->hide();
            w->setParent(nullptr);
        }
    }
    f->deleteLater();  // it may be inside one of its own event handlers
}

void QtHost::windowChanged(Hwnd hwnd) {
    if (FrameWidget* f = frame(hwnd)) f->sync();
}

void QtHost::surfaceChanged(Hwnd hwnd, const gdi::Rect& rect) {
    if (FrameWidget* f = frame(hwnd)) f->client()->surfaceChanged(rect);
}

// The cursor is one for all kit windows, as the kit keeps it.
void QtHost::cursorChanged(Cursor cursor) {
    const QCursor shape = toQCursor(cursor);
    for (auto& [hwnd, f] : frames_) f->client()->setCursor(shape);
}

void QtHost::focusChanged(Hwnd hwnd) {
    if (FrameWidget* f = frame(hwnd)) f->client()->setFocus(Qt::OtherFocusReason);
}

void QtHost::editTextSelected(Hwnd edit) {
    FrameWidget* f = frame(edit);
    QLineEdit* line = f ? f->client()->findChild<QLineEdit*>() : nullptr;
    if (!line) return;
    line->setFocus(Qt::OtherFocusReason);
    line->selectAll();
}

// The grab brings events from outside the program's widgets; inside them
// the widgets send every mouse message to the capture themselves, which is
// all there is on platforms that cannot grab (offscreen).
void QtHost::captureChanged(Hwnd hwnd) {
    static const bool canGrab = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (FrameWidget* old = frame(capture_); old && canGrab) old->client()->releaseMouse();
    capture_ = hwnd;
    if (FrameWidget* f = frame(hwnd); f && f->isVisible() && canGrab) f->client()->grabMouse();
}

void QtHost::pointerMoved(Hwnd hwnd, gdi::Point client) {
    if (FrameWidget* f = frame(hwnd)) QCursor::setPos(f->client()->mapToGlobal(f->client()->widgetPoint(client)).toPoint());
}

// A pass takes what is posted while it runs, so a post from a handler
// needs no call of its own: a pointer move costs one trip through Qt's
// event loop, not two. Only a modal loop inside a pass waits on Qt for the
// next pump. The pump is due at once on the kit's timer, which, unlike a
// posted event, costs Qt no write to wake its loop and no read after.
void QtHost::wake() {
    if (scheduled_ || (pumping_ && !inModal())) return;
    scheduled_ = true;
    timer_.start(0);
}

void QtHost::pump() {
    scheduled_ = false;
    const bool outer = std::exchange(pumping_, true);
    const std::optional<int> code = pumpMessages();
    pumping_ = outer;
    if (code) quit(*code);
    if (scheduled_) return;  // woken inside the pass (a modal loop): the timer is due already
    if (auto delay = nextTimerDelay()) timer_.start(int(std::min<std::int64_t>(*delay, INT_MAX)));
    else timer_.stop();
}

int QtHost::run() {
    wake();
    return QCoreApplication::exec();
}

void QtHost::quit(int exitCode) {
    quitCode_ = exitCode;
    QCoreApplication::exit(exitCode);
}

}  // namespace kit::qt

namespace kit {

QWidget* hostWidget(Hwnd hwnd) {
    auto* h = dynamic_cast<qt::QtHost*>(host());
    qt::FrameWidget* f = h ? h->frame(hwnd) : nullptr;
    return f ? f->client() : nullptr;
}

}  // namespace kit
