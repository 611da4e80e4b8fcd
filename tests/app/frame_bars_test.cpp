// The frame's bars: the least size at which they stay apart, and the
// embossed disabled pictures of their buttons and menu items.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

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

// Qt's own disabled look keeps dark, nearly enabled pictures; the bars show
// the kit's embossed grey instead: white and dark grey only, dark grey
// where the picture is black.
TEST(FrameBars, DisabledButtonsAndMenuItemsShowTheEmbossedGrey) {
    Harness h;
    h.nudge();
    h.pump();
    ASSERT_FALSE(h.toolBarEnabled(res::CMD_UNDO));
    const QSize size(16, 15);
    for (const int command : {res::CMD_SAVE, res::CMD_CUT, res::CMD_COPY, res::CMD_PASTE, res::CMD_UNDO, res::CMD_REDO}) {
        for (const QAction* action : {h.frame().toolBar().actions().find(command),
                                      h.frame().menuBar().actions().find(command)}) {
            ASSERT_NE(action, nullptr) << command;
            const QImage normal = action->icon().pixmap(size, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage disabled = action->icon().pixmap(size, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(disabled.size(), size) << command;
            EXPECT_NE(normal, disabled) << command;
            int blackShownGrey = 0;
            for (int y = 0; y < size.height(); ++y) {
                for (int x = 0; x < size.width(); ++x) {
                    const QRgb d = disabled.pixel(x, y);
                    const bool allowed = qAlpha(d) == 0 || d == qRgb(255, 255, 255) || d == qRgb(128, 128, 128);
                    EXPECT_TRUE(allowed) << command << " at " << x << "," << y;
                    if (normal.pixel(x, y) == qRgb(0, 0, 0)) {
                        EXPECT_EQ(d, qRgb(128, 128, 128)) << command << " at " << x << "," << y;
                        ++blackShownGrey;
                    }
                }
            }
            EXPECT_GT(blackShownGrey, 0) << command;
        }
    }
}

}  // namespace
