#include "platform/kit/frame_status_bar.h"

#include <QFontMetrics>
#include <QFrame>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>

#include "resources/strings.h"

namespace kit {
namespace {

constexpr int PANE_EXTRA = 6;

// The widest text of a pane in the bar's font, plus the border and the extra.
int fixedPaneWidth(const QStatusBar* bar, int pane) {
    QFontMetrics metrics(bar->font());
    int text = metrics.horizontalAdvance(QString::fromUtf8(res::loadString(pane).c_str()));
    int border = bar->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, bar);
    return text + border + PANE_EXTRA;
}

}  // namespace

// One pane: its text drawn in the bar's font, left-aligned and centred
// vertically inside an optional sunken frame.
class FrameStatusBar::PaneWidget : public QFrame {
public:
    explicit PaneWidget(QWidget* parent) : QFrame(parent) {}

    const QString& text() const { return text_; }
    void setText(const QString& text) {
        if (text == text_) return;
        text_ = text;
        update(contentsRect());
    }
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        return {fontMetrics().horizontalAdvance(text_) + m.left() + m.right() + 2 * frameWidth() + 4,
                fontMetrics().height() + m.top() + m.bottom() + 2 * frameWidth()};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter p(this);
        p.drawText(contentsRect().adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
    }

private:
    QString text_;
};

FrameStatusBar::FrameStatusBar(QWidget* parent, std::span<const int> panes)
    : bar_(new QStatusBar(parent)), simpleLabel_(new PaneWidget(bar_)) {
    bar_->setSizeGripEnabled(true);
    bar_->addWidget(simpleLabel_, 1);
    simpleLabel_->hide();
    for (int id : panes) {
        auto* label = new PaneWidget(bar_);
        if (id == DEFAULT_PANE) {
            bar_->addWidget(label, 1);
        } else {
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setFixedWidth(fixedPaneWidth(bar_, id));
            bar_->addPermanentWidget(label);
        }
        panes_.push_back({id, label});
    }
}

FrameStatusBar::PaneWidget* FrameStatusBar::find(int pane) const {
    for (const Pane& p : panes_) {
        if (p.id == pane) return p.widget;
    }
    return nullptr;
}

void FrameStatusBar::setPaneText(int pane, const std::string& text) {
    if (PaneWidget* label = find(pane)) label->setText(QString::fromStdString(text));
}

std::string FrameStatusBar::paneText(int pane) const {
    PaneWidget* label = find(pane);
    return label ? label->text().toStdString() : std::string();
}

int FrameStatusBar::paneWidth(int pane) const {
    PaneWidget* label = find(pane);
    if (!label) return 0;
    return pane == DEFAULT_PANE ? label->width() : label->minimumWidth();
}

void FrameStatusBar::setSimple(bool on) {
    simple_ = on;
    for (const Pane& p : panes_) p.widget->setVisible(!on);
    simpleLabel_->setVisible(on);
}

void FrameStatusBar::setSimpleText(const std::string& text) {
    simpleLabel_->setText(QString::fromStdString(text));
}

std::string FrameStatusBar::simpleText() const { return simpleLabel_->text().toStdString(); }

FrameStatusBar::~FrameStatusBar() { delete bar_.data(); }

}  // namespace kit
