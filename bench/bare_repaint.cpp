#include "bench/bare_repaint.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "bench/bench.h"
#include "bench/editor_session.h"

namespace bench {

namespace {

// Paints the asked rectangle from an image it keeps, opaque, as the kit's
// windows show their surfaces.
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(QSize size) : image_(size, QImage::Format_RGB32) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        image_.fill(Qt::white);
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.drawImage(event->rect(), image_, event->rect());
    }

private:
    QImage image_;
};

}  // namespace

double bareRepaintMs(int reps, QSize size, const std::vector<QRect>& rects) {
    ImageWidget widget(size);
    widget.show();
    pumpIdle();
    return median(timeRepeated(reps, [] {}, [&] {
        for (const QRect& r : rects) {
            widget.update(r);
            pumpIdle();
        }
    }));
}

}  // namespace bench
