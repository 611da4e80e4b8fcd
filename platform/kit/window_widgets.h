#pragma once
// The two Qt widgets that show one kit window:
//
//   FrameWidget   the whole window rect: edge, scroll bars, size box;
//                 a top-level QWidget for windows without a parent
//   +- ClientWidget   the client area: shows the surface where it lies (the
//                     background where there is none), holds the child
//                     windows' FrameWidgets, turns Qt input into messages
//
// Both only read the kit's state and post messages; the kit decides.

#include <QWidget>

#include "platform/kit/core/window.h"

class QPainter;
class QScrollBar;

namespace kit::qt {

class ClientWidget : public QWidget {
public:
    ClientWidget(Hwnd hwnd, QWidget* parent);
    Hwnd hwnd() const { return hwnd_; }
    // Asks Qt to show the changed part of the surface again.
    void surfaceChanged(const Rect& rect);
    // The kit window's client point under a point of this widget, and the
    // widget point at the middle of a client pixel: the same in logical
    // pixels, device pixels counted from deviceOrigin for a window with
    // CS_DEVICEPIXELS.
    gdi::Point clientPoint(QPointF local) const;
    QPointF widgetPoint(gdi::Point client) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool inDevicePixels() const;
    // The device pixel of the top-level window's surface where client pixel
    // (0, 0) of a CS_DEVICEPIXELS window is shown: the widget's corner,
    // rounded to a whole pixel.
    QPoint deviceOrigin() const;
    // Draws a surface in device pixels, one surface pixel to one pixel of
    // the painter's device.
    void paintDevicePixels(QPainter& p, const QRegion& region, const QImage& image, const QRect& box,
                           const QColor& background);
    // Copies the surface into the window's image where Qt paints this widget
    // straight into one at ratio 1; false when it does not (a grab, a scaled
    // screen), and a painter must.
    bool copyToWindowImage(const QRegion& region, const QImage& image, const QRect& box, QRgb background);
    void postMouse(std::uint32_t message, QMouseEvent* event);
    // The client widget of the kit window under a global point; null when
    // the point is over none.
    ClientWidget* clientAt(QPointF global) const;
    void postButton(QMouseEvent* event, bool down, bool dblclk);

    Hwnd hwnd_;
};

class FrameWidget : public QWidget {
public:
    FrameWidget(Hwnd hwnd, QWidget* parent);
    ClientWidget* client() const { return client_; }
    // The widget that shows a control's state; null for other windows.
    QWidget* control() const { return control_; }
    // Takes geometry, visibility, title, icon and scroll bars from the kit.
    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollBar* makeBar(int bar);
    void syncBar(int bar, const Rect& client, int edge);
    void syncIcon();
    void barAction(int bar, int action);
    void reportGeometry();

    Hwnd hwnd_;
    ClientWidget* client_;
    QWidget* control_;  // the Qt widget of a control (control_widgets.h); null for others
    QScrollBar* bars_[2];
    const void* iconShown_ = nullptr;
    bool syncing_ = false;
};

// Posts the key message (and what it types, in lParam) to hwnd.
void postKey(Hwnd hwnd, QKeyEvent* event, bool down);

}  // namespace kit::qt
