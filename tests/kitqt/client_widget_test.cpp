// ClientWidget: what reaches the screen is the kit's surface as it is, where
// it lies, opaque, after painting, direct drawing and a resize. Qt is started
// by the test_kit program's host environment (host_test.cpp).

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "platform/kit/core/loop.h"
#include "platform/kit/host_widget.h"
#include "tests/kit/recorder.h"

using namespace kit;
using namespace kittest;

namespace {

void settleQt() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Paints stripes of four colours, so that a row or column out of place shows.
class Striped : public Recorder {
public:
    Striped(Log& log, std::string name) : Recorder(log, std::move(name)) {
        onMessage(WM_PAINT, [this](WParam, LParam, bool&) -> LResult {
            PaintContext pc = beginPaint(hwnd());
            const Rect c = clientRect(hwnd());
            const gdi::ColorRef colours[] = {gdi::rgb(200, 10, 30), gdi::rgb(0, 90, 250), gdi::rgb(20, 160, 40),
                                             gdi::rgb(250, 250, 0)};
            for (int y = 0; y < c.height(); y += 7)
                pc.dc.fillRect({0, y, c.width() - y / 3, y + 7}, gdi::Brush::solid(colours[y / 7 % 4]));
            endPaint(pc);
            return 0;
        });
    }
};

QColor toQColor(gdi::ColorRef c) { return QColor(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c)); }

bool underAChild(Hwnd hwnd, Point p) {
    for (Hwnd child : childrenOf(hwnd))
        if (windowRect(child).contains(p)) return true;
    return false;
}

// The window's client area (its children aside) as the screen shows it, and
// as the widget paints itself into an image with an alpha channel, where
// pixels that are not opaque would show.
void expectShown(Hwnd hwnd, const char* when) {
    QWidget* client = hostWidget(hwnd);
    ASSERT_NE(client, nullptr) << when;
    const QPoint at = client->mapTo(client->window(), QPoint(0, 0));
    const QImage screen = client->screen()->grabWindow(client->window()->winId(), at.x(), at.y(),
                                                       client->width(), client->height()).toImage();
    QImage painted(client->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    client->render(&painted);
    const Rect c = clientRect(hwnd);
    ASSERT_EQ(screen.size(), QSize(c.width(), c.height())) << when;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (underAChild(hwnd, {x, y})) continue;
            const QColor expected = toQColor(shownPixel(hwnd, {x, y}));
            ASSERT_EQ(screen.pixelColor(x, y), expected) << when << " at " << x << "," << y;
            ASSERT_EQ(painted.pixelColor(x, y), expected) << when << " painted at " << x << "," << y;
        }
}

}  // namespace

TEST(ClientWidget, ShowsTheSurfaceAfterPaintingDirectDrawingAndAResize) {
    Log log;
    Recorder top(log, "top");
    Striped view(log, "view");
    top.make(NO_WINDOW, {0, 0, 320, 240}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    const Hwnd h = view.make(top.hwnd(), {20, 30, 140, 110}, WS_CHILD | WS_VISIBLE | WS_STATICEDGE);
    settleQt();
    ASSERT_NE(surface(h), nullptr);
    expectShown(h, "painted");
    EXPECT_EQ(surface(top.hwnd()), nullptr);
    expectShown(top.hwnd(), "background only");

    for (const Rect& bar : {Rect{10, 3, 13, 70}, Rect{0, 40, 110, 42}}) {  // a cross-hair
        gdi::DC dc = getDC(h);
        dc.mix = gdi::MixMode::NotXorPen;
        dc.fillRect(bar, gdi::Brush::solid(gdi::BLACK));
        releaseDC(h, dc);
    }
    settleQt();
    expectShown(h, "inverted");

    moveWindow(h, {10, 10, 250, 200});
    settleQt();
    expectShown(h, "resized");
}
