#include "platform/kit/frame_status_bar.h"

#include <QFontMetrics>
#include <QLabel>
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

FrameStatusBar::FrameStatusBar(QWidget* parent, std::span<const int> panes)
    : bar_(new QStatusBar(parent)), simpleLabel_(new QLabel(bar_)) {
    bar_->setSizeGripEnabled(true);
    bar_->addWidget(simpleLabel_, 1);
    simpleLabel_->hide();
    for (int id : panes) {
        auto* label = new QLabel(bar_);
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

QLabel* FrameStatusBar::find(int pane) const {
    for (const Pane& p : panes_) {
        if (p.id == pane) return p.label;
    }
    return nullptr;
}

void FrameStatusBar::setPaneText(int pane, const std::string& text) {
    if (QLabel* label = find(pane)) label->setText(QString::fromStdString(text));
}

std::string FrameStatusBar::paneText(int pane) const {
    QLabel* label = find(pane);
    return label ? label->text().toStdString() : std::string();
}

int FrameStatusBar::paneWidth(int pane) const {
    QLabel* label = find(pane);
    if (!label) return 0;
    return pane == DEFAULT_PANE ? label->width() : label->minimumWidth();
}

void FrameStatusBar::setSimple(bool on) {
    simple_ = on;
    for (const Pane& p : panes_) p.label->setVisible(!on);
    simpleLabel_->setVisible(on);
}

void FrameStatusBar::setSimpleText(const std::string& text) {
    simpleLabel_->setText(QString::fromStdString(text));
}

std::string FrameStatusBar::simpleText() const { return simpleLabel_->text().toStdString(); }

FrameStatusBar::~FrameStatusBar() { delete bar_.data(); }

}  // namespace kit
