// The canvas at the desktop's scale, through Qt's own mouse events and the
// window as Qt shows it. test_app_scaled runs these at a scale of 1.5, where
// a device pixel is two thirds of a logical one; in test_app they run at 1.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "canvas/tool_geometry.h"
#include "tests/app/canvas_fixtures.h"
#include "platform/kit/host_widget.h"
#include "platform/kit/window_widgets.h"

namespace {

using namespace canvasfix;

void setZoom(Harness& h, int index) {
    h.state().zoomIndex = index;
    h.state().refreshZoom();
    h.post(h.frameWindow(), UM_FRAME_REFRESH, 1, 0);
    h.pump();
}

void click(QWidget* widget, QPointF local) {
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

void press(QWidget* widget, QPointF local) {
    QMouseEvent e(QEvent::MouseButtonPress, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &e);
}

// The top-level window as the screen holds it, in device pixels.
QImage shownWindow(QWidget* widget) {
    QApplication::processEvents();
    return widget->screen()->grabWindow(widget->window()->winId()).toImage();
}

// The device pixel of the shown window under a point of the widget.
QPoint devicePixelUnder(QWidget* widget, QPointF local) {
    const QPointF p = widget->mapTo(widget->window(), local) * widget->window()->windowHandle()->devicePixelRatio();
    return {int(std::floor(p.x() + 1e-6)), int(std::floor(p.y() + 1e-6))};
}

// The pixels of the edit area that differ between two copies of it.
std::vector<gdi::Point> changedPixels(const gdi::Bitmap& before, const gdi::Bitmap& after) {
    std::vector<gdi::Point> out;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.getPixel(x, y) != after.getPixel(x, y)) out.push_back({x, y});
    return out;
}

}  // namespace

// Points on and near the edges of device pixels and of zoomed squares: the
// dot goes on the one image pixel whose square on the screen holds the
// device pixel under the pointer.
TEST(DevicePixels, APencilDotLandsOnTheImagePixelUnderThePointer) {
    Harness h;
    kit::moveWindow(h.frameWindow(), {0, 0, 900, 700});
    chooseTool(h, PENCIL);
    h.state().leftColor = gdi::BLACK;
    h.state().gridByPixels = false;  // its dots are black too
    QWidget* canvas = kit::hostWidget(h.canvasWindow());
    ASSERT_NE(canvas, nullptr);
    const double ratio = canvas->window()->windowHandle()->devicePixelRatio();
    EXPECT_EQ(kit::devicePixelRatio(), ratio);
    const QPointF points[] = {{7.0, 7.0}, {8.7, 6.7}, {9.34, 10.0}, {10.66, 12.01}, {13.99, 7.5}, {20.0, 21.34}};
    for (int zoom : {0, 3}) {
        setZoom(h, zoom);
        for (const QPointF& local : points) {
            const std::string name = "zoom " + std::to_string(zoom) + " at " + std::to_string(local.x()) + "," +
                                     std::to_string(local.y());
            const gdi::BitmapPtr before = h.state().editBitmap->clone();
            const QPoint under = devicePixelUnder(canvas, local);
            ASSERT_NE(shownWindow(canvas).pixel(under), qRgb(0, 0, 0)) << name;
            click(canvas, local);
            h.pump();
            const std::vector<gdi::Point> changed = changedPixels(*before, *h.state().editBitmap);
            EXPECT_EQ(changed.size(), 1u) << name;
            EXPECT_EQ(shownWindow(canvas).pixel(under), qRgb(0, 0, 0)) << name << ": the pixel under the pointer";
            h.state().editDC.fillRect({0, 0, 48, 48}, gdi::Brush::solid(gdi::WHITE));  // the next dot on white
            kit::invalidateRect(h.canvasWindow());
            h.pump();
        }
    }
}

// The frame and its size handles keep their size on the screen: the corner
// handle is a square of 6 logical pixels in whole device pixels (9 at 1.5),
// drawn so, and a press inside its outline where a square of 6 device pixels
// would already have ended starts the size drag.
TEST(DevicePixels, ASizeHandleIsDrawnAndGrabbedAtItsScaledSize) {
    Harness h;
    kit::moveWindow(h.frameWindow(), {0, 0, 900, 700});
    setZoom(h, 0);
    auto* canvas = dynamic_cast<kit::qt::ClientWidget*>(kit::hostWidget(h.canvasWindow()));
    ASSERT_NE(canvas, nullptr);
    const double ratio = canvas->window()->windowHandle()->devicePixelRatio();
    const int m = canvas::frameMargin();
    EXPECT_EQ(m, int(std::lround(6 * ratio)));
    const gdi::Rect handle = canvas::sizeHandleRect(canvas::HandleCorner, h.state().viewSize());
    EXPECT_EQ(handle.width(), m);
    EXPECT_EQ(handle.height(), m);

    const QImage shown = shownWindow(canvas);
    const QPoint middle = devicePixelUnder(canvas, canvas->widgetPoint({handle.left + m / 2, handle.top + m / 2}));
    const QRgb colour = shown.pixel(middle);
    ASSERT_NE(colour, qRgb(255, 255, 255));
    const auto run = [&](QPoint step) {
        int n = 0;
        for (QPoint q = middle; shown.valid(q) && shown.pixel(q) == colour; q += step) ++n;
        return n;
    };
    EXPECT_EQ(run({1, 0}) + run({-1, 0}) - 1, m) << "width on the screen";
    EXPECT_EQ(run({0, 1}) + run({0, -1}) - 1, m) << "height on the screen";

    press(canvas, canvas->widgetPoint({handle.right - 2, handle.bottom - 2}));
    h.pump();
    EXPECT_EQ(h.state().dragHandle, canvas::HandleCorner);
}
