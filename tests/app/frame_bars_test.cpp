// The frame's bars: the least size at which they stay apart, and the
// embossed disabled pictures of their buttons and menu items.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <string>

#include "resources/commands.h"
#include "tests/app/harness.h"

namespace {

// The rows as laid out: the status bar starts below the tool bar, and the
// client pane lies between them.
void expectRowsApart(Harness& h, const std::string& name) {
    const QRect tools = h.frame().toolBar().widget()->geometry();
    const QRect status = h.frame().statusBar().widget()->geometry();
    const kit::Rect pane = kit::windowRect(h.frame().clientWindow());
    EXPECT_EQ(tools.top(), h.frame().menuBar().widget()->geometry().bottom() + 1) << name;
    EXPECT_GE(status.top(), tools.bottom() + 1) << name;
    EXPECT_EQ(pane.top, tools.bottom() + 1) << name;
    EXPECT_EQ(pane.bottom, status.top()) << name;
}

TEST(FrameBars, TheMinimumSizeKeepsTheStatusBarBelowTheToolBar) {
    Harness h;
    const kit::Point least = kit::minimumSize(h.frameWindow());
    const int bars = h.frame().menuBar().widget()->sizeHint().height() +
                     h.frame().toolBar().widget()->sizeHint().height() +
                     h.frame().statusBar().widget()->sizeHint().height();
    EXPECT_EQ(least.y, bars + 2 * kit::SCROLLBAR_SIZE);
    EXPECT_GE(least.x, h.frame().toolBar().widget()->sizeHint().width());

    kit::moveWindow(h.frameWindow(), {0, 0, least.x, least.y});
    h.pump();
    ASSERT_EQ(kit::clientRect(h.frameWindow()).height(), least.y);
    expectRowsApart(h, "at the minimum");
    EXPECT_EQ(kit::clientRect(h.frame().clientWindow()).height(), 2 * kit::SCROLLBAR_SIZE);
    EXPECT_EQ(h.frame().statusBar().widget()->geometry().bottom() + 1, least.y);

    // Smaller than any minimum, as a program may make it: the status bar
    // moves past the bottom edge, not over the tool bar.
    kit::setMinimumSize(h.frameWindow(), 0, 0);
    kit::moveWindow(h.frameWindow(), {0, 0, 60, 40});
    h.pump();
    ASSERT_EQ(kit::clientRect(h.frameWindow()).height(), 40);
    expectRowsApart(h, "60 by 40");
}

QImage iconImage(const QAction& action, QIcon::Mode mode) {
    return action.icon().pixmap(QSize(16, 15), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The disabled picture holds only transparent, white and dark grey pixels,
// dark grey wherever the normal one is black (and it is black somewhere).
void expectEmbossedGrey(const QAction& action, const std::string& name) {
    const QImage normal = iconImage(action, QIcon::Normal);
    const QImage disabled = iconImage(action, QIcon::Disabled);
    ASSERT_EQ(disabled.size(), QSize(16, 15)) << name;
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
    int blackShownGrey = 0;
    for (int y = 0; y < disabled.height(); ++y) {
        for (int x = 0; x < disabled.width(); ++x) {
            const QRgb d = disabled.pixel(x, y);
            EXPECT_TRUE(qAlpha(d) == 0 || d == white || d == grey) << name << " at " << x << "," << y;
            if (normal.pixel(x, y) != qRgb(0, 0, 0)) continue;
            EXPECT_EQ(d, grey) << name << " at " << x << "," << y;
            ++blackShownGrey;
        }
    }
    EXPECT_GT(blackShownGrey, 0) << name;
}

// Qt's own disabled look keeps dark, nearly enabled pictures; the bars show
// the kit's embossed grey instead.
TEST(FrameBars, DisabledButtonsAndMenuItemsShowTheEmbossedGrey) {
    Harness h;
    h.nudge();
    h.pump();
    ASSERT_FALSE(h.toolBarEnabled(res::CMD_UNDO));
    for (const int command : {res::CMD_SAVE, res::CMD_CUT, res::CMD_COPY, res::CMD_PASTE,
                              res::CMD_UNDO, res::CMD_REDO}) {
        const QAction* button = h.frame().toolBar().actions().find(command);
        const QAction* item = h.frame().menuBar().actions().find(command);
        ASSERT_TRUE(button && item) << command;
        expectEmbossedGrey(*button, "button " + std::to_string(command));
        expectEmbossedGrey(*item, "menu item " + std::to_string(command));
    }
}

}  // namespace
