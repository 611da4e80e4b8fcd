#include "platform/kit/frame_status_bar.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QStatusBar>
#include <QStyle>

#include "platform/kit/glyph_tiles.h"
#include "platform/kit/host_widget.h"
#include "platform/kit/window_widgets.h"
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

// What the kit window that holds the bar shows beneath a widget of it: the
// bar itself paints no background.
QColor shownBeneath(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (const auto* client = dynamic_cast<const qt::ClientWidget*>(p)) {
            const QPoint at = w->mapTo(p, QPoint(0, 0));
            const gdi::ColorRef c = shownPixel(client->hwnd(), {at.x(), at.y()});
            return QColor(gdi::redOf(c), gdi::greenOf(c), gdi::blueOf(c));
        }
    }
    return w->palette().window().color();
}

}  // namespace

// One pane: its text drawn in the bar's font, left-aligned and centred
// vertically inside an optional sunken frame.
//
// The position pane changes at every move of the pointer, and laying a text
// out (itemising, shaping) costs more than the rest of the move together. A
// status text is a short run of plain characters, so the pane looks its
// glyphs up once per text and places them by their advances; a text the font
// has no glyph for somewhere goes through the full layout instead. Placed
// glyphs are shown from tiles (glyph_tiles.h) where tiles draw them exactly,
// so a new position costs the copies of the characters that changed and one
// blit of them; otherwise Qt draws the run. The pane paints its own
// background, so that Qt repaints the pane alone and not the bar and the
// window beneath it.
class FrameStatusBar::PaneWidget : public QFrame {
public:
    explicit PaneWidget(QWidget* parent) : QFrame(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    const std::string& text() const { return utf8_; }
    // The same text again costs a comparison; a new one a conversion, the
    // glyph lookup into buffers the pane keeps, and a repaint of what changed.
    void setText(const std::string& text) {
        if (text == utf8_) return;
        utf8_ = text;
        text_ = QString::fromStdString(text);
        layOutGlyphs();
        // The look is the one of the last paint: whatever changes it (the
        // colours, the font, the size) repaints the whole pane, and the paint
        // brings the tiles to the new look.
        const std::optional<QRect> changed = tiles_.valid() ? showTiles(tiles_.look()) : std::nullopt;
        if (!changed) update(contentsRect());
        else if (!changed->isEmpty()) update(changed->translated(textBox().topLeft()));
    }
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        return {fontMetrics().horizontalAdvance(text_) + m.left() + m.right() + 2 * frameWidth() + 4,
                fontMetrics().height() + m.top() + m.bottom() + 2 * frameWidth()};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    // A repaint of the text alone leaves the frame as it is on the screen.
    void paintEvent(QPaintEvent* event) override {
        const QRect box = textBox();
        const QColor background = shownBeneath(this);
        if (const TextLook now = look(background); !tiles_.valid() || !(tiles_.look() == now)) showTiles(now);
        if (tiles_.valid() && box.contains(event->rect()) && copyToWindowImage(event->region(), box)) return;
        QPainter p(this);
        if (!tiles_.valid() || !box.contains(event->rect())) {
            p.fillRect(event->rect(), background);
            if (!contentsRect().contains(event->rect())) drawFrame(&p);
        }
        if (tiles_.valid()) {
            const QRect part = event->rect() & box;
            const qreal ratio = tiles_.picture().devicePixelRatio();
            p.drawImage(part.topLeft(), tiles_.picture(),
                        QRectF(QPointF(part.topLeft() - box.topLeft()) * ratio, QSizeF(part.size()) * ratio));
            return;
        }
        // The layout clips a text wider than the box; a run that fits needs
        // no clip, which would cost the glyph blits a span list each.
        if (glyphCount_ == 0 || runWidth_ > box.width()) {
            p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
            return;
        }
        p.drawGlyphRun(QPointF(box.left(), box.top() + baseline(box)), glyphs_);
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange) {
            font_ = {};
            layOutGlyphs();
        }
        QFrame::changeEvent(event);
    }

private:
    QRect textBox() const { return contentsRect().adjusted(2, 0, -2, 0); }
    // The picture's rows straight into the window's image, as the client
    // widgets show their surfaces. The region lies inside the box, so no
    // background is drawn.
    bool copyToWindowImage(const QRegion& region, const QRect& box) {
        if (tiles_.picture().devicePixelRatio() != 1) return false;
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        return kit::copyToWindowImage(device, offset, region, tiles_.picture(), box, 0);
    }
    // Where the layout puts the baseline: a line of whole pixels centred in
    // the box, the font's exact ascent below its top.
    qreal baseline(const QRect& box) const { return (box.height() - std::ceil(ascent_ + descent_)) / 2 + ascent_; }
    TextLook look(const QColor& background) const {
        const QRect box = textBox();
        return {font_, palette().color(foregroundRole()), background, box.size(), baseline(box), devicePixelRatioF()};
    }
    // The tiles show the placed run when it fits the box (an empty text
    // included); nullopt when Qt must draw the text.
    std::optional<QRect> showTiles(const TextLook& look) {
        if ((glyphCount_ == 0 && !text_.isEmpty()) || runWidth_ > look.box.width()) {
            tiles_.drop();
            return std::nullopt;
        }
        return tiles_.show(look, std::span(indexes_).first(std::size_t(glyphCount_)),
                           std::span(positions_).first(std::size_t(glyphCount_)));
    }

    // glyphCount_ 0 when the text needs the full layout (or is empty). The
    // run points into indexes_ and positions_.
    void layOutGlyphs() {
        glyphCount_ = 0;
        runWidth_ = 0;
        if (!font_.isValid()) {
            font_ = QRawFont::fromFont(font());
            glyphs_.setRawFont(font_);
            const QFontMetricsF m(font());
            ascent_ = m.ascent();
            descent_ = m.descent();
        }
        const int n = int(text_.size());
        indexes_.resize(std::size_t(n));
        positions_.resize(std::size_t(n));
        int found = n;
        if (n == 0 || !font_.glyphIndexesForChars(text_.constData(), n, indexes_.data(), &found) || found != n ||
            std::find(indexes_.begin(), indexes_.end(), 0u) != indexes_.end() ||
            !font_.advancesForGlyphIndexes(indexes_.data(), positions_.data(), n, QRawFont::KernedAdvances))
            return;
        QPointF at;
        for (QPointF& p : positions_) at += std::exchange(p, at);  // advances become positions
        runWidth_ = at.x();
        glyphs_.setRawData(indexes_.data(), positions_.data(), n);
        glyphCount_ = n;
    }

    std::string utf8_;
    QString text_;
    QRawFont font_;
    qreal ascent_ = 0, descent_ = 0;
    std::vector<quint32> indexes_;
    std::vector<QPointF> positions_;
    QGlyphRun glyphs_;
    int glyphCount_ = 0;
    qreal runWidth_ = 0;
    GlyphTileLine tiles_;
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
    if (PaneWidget* label = find(pane)) label->setText(text);
}

std::string FrameStatusBar::paneText(int pane) const {
    PaneWidget* label = find(pane);
    return label ? label->text() : std::string();
}

int FrameStatusBar::paneWidth(int pane) const {
    PaneWidget* label = find(pane);
    if (!label) return 0;
    return pane == DEFAULT_PANE ? label->width() : label->minimumWidth();
}

FrameStatusBar::Pane* FrameStatusBar::findPane(int pane) {
    for (Pane& p : panes_) {
        if (p.id == pane) return &p;
    }
    return nullptr;
}

void FrameStatusBar::showPane(int pane, bool shown) {
    Pane* p = findPane(pane);
    if (!p || p->shown == shown) return;
    p->shown = shown;
    p->widget->setVisible(shown && !simple_);
}

bool FrameStatusBar::paneShown(int pane) const {
    for (const Pane& p : panes_) {
        if (p.id == pane) return p.shown;
    }
    return false;
}

void FrameStatusBar::setSimple(bool on) {
    simple_ = on;
    for (const Pane& p : panes_) p.widget->setVisible(!on && p.shown);
    simpleLabel_->setVisible(on);
}

void FrameStatusBar::setSimpleText(const std::string& text) {
    simpleLabel_->setText(text);
}

std::string FrameStatusBar::simpleText() const { return simpleLabel_->text(); }

FrameStatusBar::FrameStatusBar(Hwnd frame, std::span<const int> panes) : FrameStatusBar(hostWidget(frame), panes) {}

FrameStatusBar::~FrameStatusBar() { delete bar_.data(); }

int FrameStatusBar::preferredHeight() const { return bar_->sizeHint().height(); }

void FrameStatusBar::place(int top, int width) { bar_->setGeometry(0, top, width, preferredHeight()); }

}  // namespace kit
