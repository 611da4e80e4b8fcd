// FrameStatusBar: a pane shows its text exactly as Qt's own text layout
// draws it, whether the pane draws the glyphs itself or falls back to the
// layout (a text wider than its box, a character the font has no glyph
// for), and repainting only the text leaves the pane as a whole repaint
// makes it. Qt is started by the test_kit program's host environment
// (host_test.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>

#include "platform/kit/frame_status_bar.h"
#include "resources/strings.h"

using kit::FrameStatusBar;

namespace {

constexpr int PANES[] = {kit::DEFAULT_PANE, res::IDS_PANE_POSITION, res::IDS_PANE_SIZE, res::IDS_PANE_ZOOM};

void settleQt() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The pane's widget: the bar shows its panes left to right in the order given.
QFrame* paneWidget(const FrameStatusBar& bar, int pane) {
    QList<QFrame*> shown;
    for (QFrame* f : bar.widget()->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (f->isVisible()) shown.push_back(f);
    std::sort(shown.begin(), shown.end(), [](QFrame* a, QFrame* b) { return a->x() < b->x(); });
    const auto at = std::find(std::begin(PANES), std::end(PANES), pane) - std::begin(PANES);
    return at < shown.size() ? shown[at] : nullptr;
}

// What the pane should show: its whole painting with the text box drawn
// again by Qt's text layout in the pane's font and colours.
QImage expectedLook(QFrame* pane, const std::string& text) {
    QImage look = pane->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect box = pane->contentsRect().adjusted(2, 0, -2, 0);
    QPainter p(&look);
    p.fillRect(box, pane->palette().window());
    p.setFont(pane->font());
    p.setPen(pane->palette().color(QPalette::WindowText));
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(text));
    return look;
}

QImage shownOnScreen(QFrame* pane) {
    const QPoint at = pane->mapTo(pane->window(), QPoint(0, 0));
    return pane->screen()
        ->grabWindow(pane->window()->winId(), at.x(), at.y(), pane->width(), pane->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TEST(FrameStatusBar, PanesShowTheirTextsAsTheTextLayoutDrawsThem) {
    QWidget window;
    window.resize(640, 40);
    FrameStatusBar bar(&window, PANES);
    bar.widget()->setGeometry(0, 0, 640, 30);
    bar.setPaneText(kit::DEFAULT_PANE, "Готово");
    bar.setPaneText(res::IDS_PANE_SIZE, "");
    bar.setPaneText(res::IDS_PANE_ZOOM, "8:1");
    window.show();
    settleQt();

    struct Case {
        int pane;
        std::string text;
    };
    const Case cases[] = {
        {res::IDS_PANE_POSITION, "X:22 Y:27"},
        {res::IDS_PANE_POSITION, "X:0 Y:0"},
        {res::IDS_PANE_POSITION, "X:4095 Y:4095"},
        {res::IDS_PANE_POSITION, "X:17 Y:4095"},  // shorter than the text before
        {res::IDS_PANE_SIZE, "CX:17 CY:7"},
        {res::IDS_PANE_ZOOM, "10:1"},
        {kit::DEFAULT_PANE, "Рисует прямоугольник с заливкой"},
        {res::IDS_PANE_ZOOM, "99:99 and far wider than the pane"},  // clipped by the layout
        {res::IDS_PANE_POSITION, "X:1 \U0010FFFD"},                  // no glyph in any font
        {res::IDS_PANE_POSITION, "X:5 Y:6"},
    };
    for (const Case& c : cases) {
        bar.setPaneText(c.pane, c.text);
        settleQt();
        ASSERT_EQ(bar.paneText(c.pane), c.text);
        QFrame* pane = paneWidget(bar, c.pane);
        ASSERT_NE(pane, nullptr) << c.text;
        const QImage expected = expectedLook(pane, c.text);
        EXPECT_EQ(pane->grab().toImage().convertToFormat(QImage::Format_RGB32), expected) << c.text;
        EXPECT_EQ(shownOnScreen(pane), expected) << c.text << " (after repainting the text alone)";
    }
}
