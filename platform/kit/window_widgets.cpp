#include "platform/kit/window_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTransform>
#include <cmath>
#include <algorithm>
#include <cstring>

#include "platform/kit/control_widgets.h"
#include "platform/kit/core/loop.h"
#include "platform/kit/core/registry.h"
#include "platform/kit/host_widget.h"
#include "platform/kit/qt_input.h"

namespace kit::qt {

namespace {

QColor toQColor(gdi::ColorRef c) { return QColor(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c)); }

LParam framePoint(QPointF p) { return makeLong(int(std::floor(p.x())), int(std::floor(p.y()))); }
LParam pointParam(gdi::Point p) { return makeLong(p.x, p.y); }

// One edge ring, light and dark sides, drawn inside rect.
void drawRing(QPainter& p, QRect& rect, QColor topLeft, QColor bottomRight) {
    p.setPen(topLeft);
    p.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    p.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
    p.setPen(bottomRight);
    p.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    p.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    rect.adjust(1, 1, -1, -1);
}

}  // namespace

// A held key repeats its key-down only: the releases Qt reports between
// repeats are not the user's.
void postKey(Hwnd hwnd, QKeyEvent* event, bool down) {
    if (!down && event->isAutoRepeat()) return;
    const int vk = virtualKey(event->key());
    const char32_t typed = down ? typedCharacter(*event) : 0;
    if (vk == 0 && typed == 0) return;
    postMessage(hwnd, down ? WM_KEYDOWN : WM_KEYUP, WParam(vk), LParam(typed));
}

// ---- ClientWidget -------------------------------------------------------------

ClientWidget::ClientWidget(Hwnd hwnd, QWidget* parent) : QWidget(parent), hwnd_(hwnd) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

// At ratio 1 the two kinds of pixel are one, and the plain path serves.
bool ClientWidget::inDevicePixels() const {
    return (windowStyle(hwnd_) & CS_DEVICEPIXELS) && kit::devicePixelRatio() != 1.0;
}

// A device rectangle is grown by a logical pixel all round, which covers
// every logical pixel it touches.
void ClientWidget::surfaceChanged(const Rect& rect) {
    if (!inDevicePixels()) {
        update(QRect(rect.left, rect.top, rect.width(), rect.height()));
        return;
    }
    const QRectF shown(widgetPoint({rect.left, rect.top}), widgetPoint({rect.right, rect.bottom}));
    update(shown.toAlignedRect().adjusted(-1, -1, 1, 1));
}

QPoint ClientWidget::deviceOrigin() const {
    const QPointF corner = mapTo(window(), QPointF(0, 0)) * kit::devicePixelRatio();
    return {qRound(corner.x()), qRound(corner.y())};
}

// The small allowance keeps a pointer on a device pixel's edge, which comes
// as a logical position times the ratio, from falling a pixel short.
gdi::Point ClientWidget::clientPoint(QPointF local) const {
    if (!inDevicePixels()) return {int(std::floor(local.x())), int(std::floor(local.y()))};
    const QPointF device = (local + mapTo(window(), QPointF(0, 0))) * kit::devicePixelRatio();
    const QPoint origin = deviceOrigin();
    return {int(std::floor(device.x() + 1e-6)) - origin.x(), int(std::floor(device.y() + 1e-6)) - origin.y()};
}

QPointF ClientWidget::widgetPoint(gdi::Point client) const {
    if (!inDevicePixels()) return QPointF(client.x, client.y);
    const double r = kit::devicePixelRatio();
    const QPoint origin = deviceOrigin();
    const QPointF device(client.x + origin.x() + 0.5, client.y + origin.y() + 0.5);
    return device / r - mapTo(window(), QPointF(0, 0));
}

// The surface is read where it lies, asked for anew at every paint so that a
// surface made again (a resize) is never read through an old image. Its rows
// are top-down with the opacity byte set, which is Format_RGB32 as it is.
// Each rectangle of the region is drawn alone and clipped to itself: two thin
// bars are not their bounding box, and under a plain rectangle clip Qt copies
// the rows straight instead of blending span by span.
void ClientWidget::paintEvent(QPaintEvent* event) {
    const detail::WindowRecord* r = detail::record(hwnd_);
    if (!r) return;
    const gdi::Bitmap* s = r->surface.get();
    const QRect box = s ? QRect(r->surfaceRect.left, r->surfaceRect.top, s->width(), s->height()) : QRect();
    const QImage image = s ? QImage(s->bits(), s->width(), s->height(), s->rowBytes(), QImage::Format_RGB32)
                           : QImage();
    const QColor background = toQColor(r->background);
    if (!inDevicePixels() && copyToWindowImage(event->region(), image, box, background.rgb())) return;
    QPainter p(this);
    if (inDevicePixels()) {
        paintDevicePixels(p, event->region(), image, box, background);
        return;
    }
    for (const QRect& part : event->region()) {
        p.setClipRect(part);
        for (const QRect& bare : QRegion(part).subtracted(box)) p.fillRect(bare, background);
        const QRect shown = part & box;
        if (!shown.isEmpty()) p.drawImage(shown.topLeft(), image, shown.translated(-box.topLeft()));
    }
}

// The painter's own mapping is swapped for a plain shift that puts surface
// pixel (0, 0) on a whole device pixel, so that no surface pixel is scaled.
// Each logical rectangle of the region covers the device pixels it touches.
void ClientWidget::paintDevicePixels(QPainter& p, const QRegion& region, const QImage& image, const QRect& box,
                                     const QColor& background) {
    const QTransform toDevice = p.deviceTransform();
    const QPointF corner = toDevice.map(QPointF(0, 0));
    const QPoint origin(qRound(corner.x()), qRound(corner.y()));
    p.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) * toDevice.inverted());
    for (const QRect& part : region) {
        const QRect device = toDevice.mapRect(QRectF(part)).toAlignedRect().translated(-origin);
        p.setClipRect(device);
        for (const QRect& bare : QRegion(device).subtracted(box)) p.fillRect(bare, background);
        const QRect shown = device & box;
        if (!shown.isEmpty()) p.drawImage(shown.topLeft(), image, shown.translated(-box.topLeft()));
    }
}

}  // namespace kit::qt

namespace kit {

namespace {

// The window's image a widget's paint goes into, when it is a plain 32-bit
// image at ratio 1 that opaque pixels can be copied into as they are; null
// for a grab, a scaled screen or another kind of device.
QImage* plainWindowImage(QPaintDevice* device) {
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* window = static_cast<QImage*>(device);
    const QImage::Format f = window->format();
    if (window->devicePixelRatio() != 1 ||
        (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied))
        return nullptr;
    return window;
}

}  // namespace

// The surface's pixels and the background are opaque, which all three
// formats of a plain window image store alike.
bool copyToWindowImage(QPaintDevice* device, QPoint offset, const QRegion& region, const QImage& picture,
                       const QRect& box, QRgb background) {
    QImage* plain = plainWindowImage(device);
    if (!plain) return false;
    QImage& window = *plain;
    const QRect inWindow = window.rect().translated(offset);  // the window's image in widget coordinates
    std::uint8_t* bits = window.bits();
    for (const QRect& part : region) {
        const QRect paint = part & inWindow;
        for (int y = paint.top(); y <= paint.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits + std::size_t(y - offset.y()) * window.bytesPerLine()) - offset.x();
            const bool inBox = y >= box.top() && y <= box.bottom();
            const int shownLeft = inBox ? std::clamp(box.left(), paint.left(), paint.right() + 1) : paint.right() + 1;
            const int shownRight = inBox ? std::clamp(box.right() + 1, shownLeft, paint.right() + 1) : shownLeft;
            std::fill(row + paint.left(), row + shownLeft, background);
            if (shownRight > shownLeft)
                std::memcpy(row + shownLeft,
                            reinterpret_cast<const QRgb*>(picture.constScanLine(y - box.top())) + (shownLeft - box.left()),
                            std::size_t(shownRight - shownLeft) * 4);
            std::fill(row + shownRight, row + paint.right() + 1, background);
        }
    }
    return true;
}

}  // namespace kit

namespace kit::qt {

// The region is the paint's system clip, so writing inside it is what the
// painter would do.
bool ClientWidget::copyToWindowImage(const QRegion& region, const QImage& image, const QRect& box,
                                     QRgb background) {
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    return kit::copyToWindowImage(device, offset, region, image, box, background);
}

// While a window has the capture every mouse message is its own, in its
// client coordinates, whichever widget Qt gave the event to.
// Without a capture, the window under the pointer: Qt hands the moves and
// the release of a held button to the widget it went down on.
void ClientWidget::postMouse(std::uint32_t message, QMouseEvent* event) {
    const Hwnd capture = getCapture();
    QWidget* widget = capture ? hostWidget(capture) : clientAt(event->globalPosition());
    const ClientWidget* target = widget ? static_cast<ClientWidget*>(widget) : this;  // hostWidget gives clients
    const Hwnd hwnd = capture ? capture : target->hwnd();
    const QPointF at = target->mapFromGlobal(event->globalPosition());
    postMessage(hwnd, message, mouseFlags(event->buttons(), event->modifiers()), pointParam(target->clientPoint(at)));
}

ClientWidget* ClientWidget::clientAt(QPointF global) const {
    if (rect().contains(mapFromGlobal(global).toPoint())) return const_cast<ClientWidget*>(this);
    for (QWidget* w = QApplication::widgetAt(global.toPoint()); w; w = w->parentWidget()) {
        if (auto* client = dynamic_cast<ClientWidget*>(w)) return client;
    }
    return nullptr;
}

void ClientWidget::postButton(QMouseEvent* event, bool down, bool dblclk) {
    std::uint32_t message = 0;
    if (event->button() == Qt::LeftButton) message = dblclk ? WM_LBUTTONDBLCLK : down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    if (event->button() == Qt::RightButton) message = dblclk ? WM_RBUTTONDBLCLK : down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    if (message) postMouse(message, event);
}

void ClientWidget::mousePressEvent(QMouseEvent* event) { postButton(event, true, false); }
void ClientWidget::mouseReleaseEvent(QMouseEvent* event) { postButton(event, false, false); }

// Without CS_DBLCLKS the second press of a double click is a plain press.
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    postButton(event, true, windowStyle(hwnd_) & CS_DBLCLKS);
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) { postMouse(WM_MOUSEMOVE, event); }

void ClientWidget::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0) return;
    const std::uint32_t flags = mouseFlags(event->buttons(), event->modifiers());
    postMessage(hwnd_, WM_MOUSEWHEEL, makeLong(int(flags), delta), pointParam(clientPoint(event->position())));
}

void ClientWidget::leaveEvent(QEvent*) { postMessage(hwnd_, WM_MOUSELEAVE); }
void ClientWidget::keyPressEvent(QKeyEvent* event) { postKey(hwnd_, event, true); }
void ClientWidget::keyReleaseEvent(QKeyEvent* event) { postKey(hwnd_, event, false); }

// ---- FrameWidget --------------------------------------------------------------

FrameWidget::FrameWidget(Hwnd hwnd, QWidget* parent)
    : QWidget(parent), hwnd_(hwnd), client_(new ClientWidget(hwnd, this)),
      control_(makeControlWidget(hwnd, client_)) {
    setMouseTracking(true);
    if (control_) client_->setFocusProxy(control_);
    bars_[SB_HORZ] = makeBar(SB_HORZ);
    bars_[SB_VERT] = makeBar(SB_VERT);
}

QScrollBar* FrameWidget::makeBar(int bar) {
    auto* b = new QScrollBar(bar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, this);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMouseTracking(true);
    b->installEventFilter(this);
    b->hide();
    connect(b, &QScrollBar::actionTriggered, this, [this, bar](int action) { barAction(bar, action); });
    connect(b, &QScrollBar::sliderReleased, this, [this, bar] {
        const int pos = bars_[bar]->sliderPosition();
        const std::uint32_t msg = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
        setScrollTrackPos(hwnd_, bar, pos);
        postMessage(hwnd_, msg, makeLong(SB_THUMBPOSITION, pos));
        postMessage(hwnd_, msg, makeLong(SB_ENDSCROLL, 0));
    });
    return b;
}

// The kit owns the position: the bar reports what the user did and shows the
// position only when the window scrolls. A dragged thumb follows the pointer.
void FrameWidget::barAction(int bar, int action) {
    int code;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
    case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
    case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
    default: return;
    }
    const std::uint32_t msg = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    if (code == SB_THUMBTRACK) {
        const int pos = bars_[bar]->sliderPosition();
        setScrollTrackPos(hwnd_, bar, pos);
        postMessage(hwnd_, msg, makeLong(code, pos));
        return;
    }
    postMessage(hwnd_, msg, makeLong(code, 0));
    bars_[bar]->setSliderPosition(scrollInfo(hwnd_, bar).pos);
}

void FrameWidget::sync() {
    syncing_ = true;
    const Rect r = windowRect(hwnd_);
    if (isWindow()) {
        if (pos() != QPoint(r.left, r.top)) move(r.left, r.top);  // the outer corner
        if (size() != QSize(r.width(), r.height())) resize(r.width(), r.height());
    } else if (geometry() != QRect(r.left, r.top, r.width(), r.height())) {
        setGeometry(r.left, r.top, r.width(), r.height());
    }
    const int e = detail::edgeWidth(windowStyle(hwnd_));
    const Rect c = logicalClientRect(hwnd_);
    client_->setGeometry(e, e, c.width(), c.height());
    if (control_) syncControlWidget(control_, hwnd_);
    syncBar(SB_HORZ, c, e);
    syncBar(SB_VERT, c, e);
    if (isWindow()) {
        setWindowTitle(QString::fromStdString(windowText(hwnd_)));
        syncIcon();
        const gdi::Point least = kit::minimumSize(hwnd_);
        setMinimumSize(least.x, least.y);
        if (windowStyle(hwnd_) & WS_POPUP) setFixedSize(r.width(), r.height());  // dialogs keep their size
    }
    client_->setToolTip(QString::fromStdString(kit::toolTip(hwnd_)));
    setEnabled(isWindowEnabled(hwnd_));
    setVisible(windowStyle(hwnd_) & WS_VISIBLE);
    syncing_ = false;
    update();
    reportGeometry();  // showing may have placed the window elsewhere
}

void FrameWidget::syncBar(int bar, const Rect& client, int e) {
    QScrollBar* b = bars_[bar];
    const bool shown = scrollBarShown(hwnd_, bar);
    b->setVisible(shown);
    if (!shown) return;
    if (bar == SB_HORZ) b->setGeometry(e, e + client.height(), client.width(), SCROLLBAR_SIZE);
    else b->setGeometry(e + client.width(), e, SCROLLBAR_SIZE, client.height());
    const ScrollInfo s = scrollInfo(hwnd_, bar);
    const QSignalBlocker block(b);
    b->setRange(s.min, std::max(s.min, s.max - std::max(s.page, 1) + 1));
    b->setPageStep(std::max(1, s.page));
    if (!b->isSliderDown()) b->setValue(s.pos);
}

void FrameWidget::syncIcon() {
    const std::vector<StoredIcon>& icons = kit::windowIcon(hwnd_);
    if (icons.empty() || iconShown_ == icons.data()) return;
    iconShown_ = icons.data();
    QIcon icon;
    for (const StoredIcon& i : icons) {
        QImage image(i.color->width(), i.color->height(), QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool clear = i.mask && i.mask->getValue(x, y) != 0;
                image.setPixelColor(x, y, clear ? QColor(0, 0, 0, 0) : toQColor(i.color->getPixel(x, y)));
            }
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    setWindowIcon(icon);
}

void FrameWidget::paintEvent(QPaintEvent*) {
    const std::uint32_t style = windowStyle(hwnd_);
    QPainter p(this);
    QRect ring = rect();
    if (style & WS_STATICEDGE) drawRing(p, ring, QColor(128, 128, 128), Qt::white);
    if (style & WS_CLIENTEDGE) {
        drawRing(p, ring, QColor(128, 128, 128), Qt::white);
        drawRing(p, ring, Qt::black, toQColor(COLOR_BTNFACE));
    }
    if (bars_[SB_HORZ]->isVisible() && bars_[SB_VERT]->isVisible()) {
        const QRect c = client_->geometry();
        p.fillRect(c.right() + 1, c.bottom() + 1, SCROLLBAR_SIZE, SCROLLBAR_SIZE, toQColor(COLOR_BTNFACE));
    }
}

void FrameWidget::reportGeometry() {
    if (syncing_ || !isWindow() || !kit::isWindow(hwnd_)) return;
    const Rect r{x(), y(), x() + width(), y() + height()};
    if (!(r == windowRect(hwnd_))) moveWindow(hwnd_, r);
}

void FrameWidget::resizeEvent(QResizeEvent*) { reportGeometry(); }
void FrameWidget::moveEvent(QMoveEvent*) { reportGeometry(); }

// Closing is the program's decision.
void FrameWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    postMessage(hwnd_, WM_CLOSE);
}

void FrameWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isWindow())
        postMessage(hwnd_, WM_ACTIVATE, isActiveWindow() ? 1 : 0);
    QWidget::changeEvent(event);
}

void FrameWidget::mouseMoveEvent(QMouseEvent* event) {
    postMessage(hwnd_, WM_NCMOUSEMOVE, 0, framePoint(event->position()));
}

void FrameWidget::keyPressEvent(QKeyEvent* event) { postKey(hwnd_, event, true); }
void FrameWidget::keyReleaseEvent(QKeyEvent* event) { postKey(hwnd_, event, false); }

// Over the scroll bars: moves are non-client moves, and the wheel scrolls the
// window (the bar must not move by itself).
bool FrameWidget::eventFilter(QObject* watched, QEvent* event) {
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (!bar) return false;
    if (event->type() == QEvent::MouseMove) postMessage(hwnd_, WM_NCMOUSEMOVE);
    if (event->type() != QEvent::Wheel) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPointF at = client_->mapFromGlobal(bar->mapToGlobal(wheel->position()));  // siblings
    const std::uint32_t flags = mouseFlags(wheel->buttons(), wheel->modifiers());
    postMessage(hwnd_, WM_MOUSEWHEEL, makeLong(int(flags), wheel->angleDelta().y()),
                pointParam(client_->clientPoint(at)));
    return true;
}

}  // namespace kit::qt
