// The Qt host: Qt events on kit windows arrive as kit messages in client
// coordinates, the queue runs from Qt's event loop, and widgets show the
// kit's surfaces, scroll bars, titles and cursors.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "platform/kit/core/loop.h"
#include "platform/kit/core/modal.h"
#include "tests/kitqt/host_environment.h"
#include "platform/kit/host_widget.h"
#include "platform/kit/qt_host.h"
#include "platform/kit/window_widgets.h"
#include "tests/kit/recorder.h"

using namespace kit;
using namespace kittest;

namespace {

// Checks the kit on real Qt widgets, in both directions. Tests either send Qt events to a window's
// widget and read the kit messages from the shared log, or call the kit and look at the widgets.
// Input becomes queued messages, so settleQt has to run between sending an event and reading the
// log. Calls such as setScrollInfo or setFocus show on the widgets at once. The environment is
// registered at namespace scope, before the tests run, since every widget needs the application
// object it makes; the test framework then owns it.
kittest::HostEnvironment* const environment = kittest::addHostEnvironment("test_kit");

// Lets Qt deliver what is pending, which also runs the kit queue.
void settleQt() {
    // Several passes are made because handling one event may queue another, as a kit post that
    // wakes Qt does.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Gives each test a visible top-level window with one child, both writing to the same log. The log
// is cleared after Qt has settled, so that messages from creating and painting them do not count.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateParams p;
        p.rect = {0, 0, 300, 200};
        p.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
        // A title outside ASCII lets a later test check that text crosses into Qt as UTF-8.
        p.title = "Кадр";
        top.create(p);
        // The window is 100 by 80 and its edge takes 2 pixels on each side. The client area is
        // therefore 96 by 76 and starts at (22, 32) in the top window, numbers that the tests
        // below rely on.
        child.make(top.hwnd(), {20, 30, 120, 110}, WS_CHILD | WS_VISIBLE | WS_CLIENTEDGE);
        settleQt();
        log.clear();
    }
    QWidget* clientOf(Hwnd h) { return hostWidget(h); }

    Log log;
    Recorder top{log, "top"}, child{log, "child"};
};

// The button is the one that changed and held is the set still down after the event, so a release
// does not list its own button. The event goes straight to the given widget even when the point
// lies outside it, and the global position is derived from the local one to stay consistent with
// it.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, mods);
    QCoreApplication::sendEvent(w, &e);
}

TEST_F(HostTest, MouseEventsArriveInClientCoordinatesWithKeyFlags) {
    QWidget* w = clientOf(child.hwnd());
    ASSERT_NE(w, nullptr);
    sendMouse(w, QEvent::MouseButtonPress, {5, 7}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    sendMouse(w, QEvent::MouseMove, {6, 9}, Qt::NoButton, Qt::LeftButton | Qt::RightButton,
              Qt::ControlModifier);
    sendMouse(w, QEvent::MouseButtonRelease, {6, 9}, Qt::RightButton, Qt::LeftButton);
    settleQt();
    // Stopping here on a wrong count keeps the loop below from reading past the end of the
    // expected array.
    ASSERT_EQ(log.size(), 3u);
    const struct {
        std::uint32_t message;
        WParam flags;
        int x, y;
    } expected[] = {{WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 5, 7},
                    {WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON | MK_CONTROL, 6, 9},
                    {WM_RBUTTONUP, MK_LBUTTON, 6, 9}};
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].window, "child") << i;
        EXPECT_EQ(log[i].message, expected[i].message) << i;
        EXPECT_EQ(log[i].wParam, expected[i].flags) << i;
        EXPECT_EQ(xOf(log[i].lParam), expected[i].x) << i;
        EXPECT_EQ(yOf(log[i].lParam), expected[i].y) << i;
    }
    // The client edge is not part of the client area.
    EXPECT_EQ(w->mapTo(clientOf(top.hwnd()), QPoint(0, 0)), QPoint(22, 32));
}

TEST_F(HostTest, DoubleClicksOnlyForWindowsThatAskForThem) {
    Recorder dbl(log, "dbl");
    CreateParams p;
    p.parent = top.hwnd();
    p.rect = {150, 10, 200, 60};
    // The style decides what the second press of a double click becomes: this window gets
    // WM_LBUTTONDBLCLK, while the fixture's child, which lacks CS_DBLCLKS, gets a plain
    // WM_LBUTTONDOWN.
    p.style = WS_CHILD | WS_VISIBLE | CS_DBLCLKS;
    dbl.create(p);
    settleQt();
    log.clear();
    sendMouse(clientOf(dbl.hwnd()), QEvent::MouseButtonDblClick, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(clientOf(child.hwnd()), QEvent::MouseButtonDblClick, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    settleQt();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].message, WM_LBUTTONDBLCLK);
    EXPECT_EQ(log[1].message, WM_LBUTTONDOWN);
}

TEST_F(HostTest, WheelAndKeysBecomeMessagesInArrivalOrder) {
    QWidget* w = clientOf(child.hwnd());
    // The angle delta of -120 is one notch toward the user. It arrives in the high half of wParam,
    // with the key flags in the low half.
    QWheelEvent wheel(QPointF(3, 4), w->mapToGlobal(QPointF(3, 4)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &wheel);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(w, &press);
    // The event carries no text, so the character has to be worked out from the key: 'X' is 0x58,
    // and less 0x40 it gives 0x18.
    QKeyEvent ctrlX(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier, "");
    QCoreApplication::sendEvent(w, &ctrlX);
    // The last argument marks the release as auto-repeat. Only the real release after it may give
    // WM_KEYUP, so one is expected, not two.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(w, &repeated);  // between repeats: not a release
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
    settleQt();
    std::erase_if(log, [](const Entry& e) { return e.window != "child"; });  // the wheel goes up too
    const std::vector<std::pair<std::uint32_t, WParam>> expected = {
        {WM_MOUSEWHEEL, makeLong(MK_CONTROL, -120)},
        {WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'},
        {WM_KEYDOWN, 'X'}, {WM_CHAR, 0x18},  // Ctrl+X types its control character
        {WM_KEYUP, VK_DELETE}};
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].message, expected[i].first) << i;
        EXPECT_EQ(log[i].wParam, expected[i].second) << i;
    }
}

TEST_F(HostTest, TheQueueRunsFromQtsLoopWithTimers) {
    postMessage(child.hwnd(), WM_USER + 1);
    settleQt();
    EXPECT_EQ(only(log, WM_USER + 1).size(), 1u);
    setTimer(child.hwnd(), 5, 10);
    // This timer runs on real time, so the wait is bounded: each pass blocks for at most 50 ms and
    // the loop gives up after 2 seconds. It stops at the first WM_TIMER, and the timer is killed
    // before it can add a second.
    QElapsedTimer clock;
    clock.start();
    while (only(log, WM_TIMER).empty() && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    killTimer(child.hwnd(), 5);
    EXPECT_EQ(only(log, WM_TIMER), (std::vector<std::string>{"child:5"}));
}

// While a modal loop runs, a post from a handler wakes Qt even inside a
// pass, since the loop may be waiting on Qt; when the pass takes that
// message itself, later posts must still wake the queue (such a wake was
// once lost for good, and the program with it).
TEST_F(HostTest, PostsInsideAModalLoopsPassLeaveTheQueueAwake) {
    child.onMessage(WM_USER + 2, [this](WParam, LParam, bool&) {
        postMessage(child.hwnd(), WM_USER + 3);
        return LResult(0);
    });
    // Only the modal state is entered, and settleQt plays the part of the modal loop.
    enterModal();
    postMessage(child.hwnd(), WM_USER + 2);
    settleQt();
    leaveModal();
    EXPECT_EQ(only(log, WM_USER + 3).size(), 1u);
    // The first check could pass with the queue already asleep. This later post, made outside any
    // handler, shows that it can still be woken.
    postMessage(child.hwnd(), WM_USER + 4);
    settleQt();
    EXPECT_EQ(only(log, WM_USER + 4).size(), 1u);
}

TEST_F(HostTest, WidgetsShowTheSurfaceAsPainted) {
    gdi::DC dc = getDC(child.hwnd());
    // The pixels are written straight into the bitmap, without the DC's drawing calls, and must
    // reach the widget unchanged once the DC is released. The rest of the client area stays white.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) dc.bitmap()->setPixel(x, y, gdi::rgb(200, 10, 30));
    releaseDC(child.hwnd(), dc);
    const QImage shot = clientOf(child.hwnd())->grab().toImage();
    EXPECT_EQ(shot.pixelColor(4, 4), QColor(200, 10, 30));
    EXPECT_EQ(shot.pixelColor(50, 50), QColor(Qt::white));
    EXPECT_EQ(shot.size(), QSize(96, 76));
}

TEST_F(HostTest, QtWidgetsPlacedInAKitWindowLiveBesideItsChildren) {
    auto* label = new QLabel("bar", hostWidget(top.hwnd()));
    label->setGeometry(0, 0, 300, 20);
    label->show();
    EXPECT_EQ(label->parentWidget(), clientOf(top.hwnd()));
    EXPECT_TRUE(clientOf(child.hwnd())->isVisible());
    moveWindow(child.hwnd(), {0, 20, 300, 200});
    // The kit's rectangle gives right and bottom edges while QRect takes a width and a height, so
    // 20 to 200 becomes a height of 180. The outer widget, the client widget's parent, carries the
    // window's position.
    EXPECT_EQ(clientOf(child.hwnd())->parentWidget()->geometry(), QRect(0, 20, 300, 180));
    {
        Recorder other(log, "other");
        other.make(NO_WINDOW, {0, 0, 50, 50}, WS_OVERLAPPEDWINDOW);
        auto* own = new QLabel("mine", hostWidget(other.hwnd()));
        // Qt normally deletes child widgets with their parent. Here the host releases foreign
        // widgets first, so the label survives without a parent and the test has to delete it.
        other.destroy();  // lets go of the label without deleting it
        EXPECT_EQ(own->parentWidget(), nullptr);
        delete own;
    }
    delete label;
}

// The scroll bars are siblings of the client widget, so the search starts at their common parent.
// It also descends into nested widgets, so it suits windows whose children have no scroll bars of
// their own. The result is null if there is no vertical bar.
QScrollBar* verticalBar(Hwnd hwnd) {
    for (QScrollBar* b : hostWidget(hwnd)->parentWidget()->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical) return b;
    return nullptr;
}

TEST_F(HostTest, ScrollBarsFollowTheKitAndReportUserActions) {
    Recorder view(log, "view");
    view.make(top.hwnd(), {0, 0, 120, 120}, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL);
    settleQt();
    ASSERT_EQ(clientOf(view.hwnd())->parentWidget()->findChildren<QScrollBar*>().size(), 2);
    QScrollBar* vertical = verticalBar(view.hwnd());
    // The bars exist from the start because of the window's styles, but stay hidden until a range
    // larger than the page is set.
    EXPECT_FALSE(vertical->isVisible());
    setScrollInfo(view.hwnd(), SB_VERT, 0, 399, 120, 30);
    EXPECT_TRUE(vertical->isVisible());
    // The range 0 to 399 holds 400 positions and a page covers 120 of them, so the last position
    // that still shows a full page is 399 - 120 + 1 = 280.
    EXPECT_EQ(vertical->maximum(), 280);
    EXPECT_EQ(vertical->pageStep(), 120);
    EXPECT_EQ(vertical->value(), 30);
    EXPECT_EQ(clientOf(view.hwnd())->width(), 120 - SCROLLBAR_SIZE);
    log.clear();
    // These calls imitate a click on the arrow and one on the track. The kit turns them into
    // WM_VSCROLL and leaves the new position to the program.
    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    vertical->triggerAction(QAbstractSlider::SliderPageStepSub);
    settleQt();
    EXPECT_EQ(only(log, WM_VSCROLL), (std::vector<std::string>{"view:" + std::to_string(SB_LINEDOWN),
                                                                "view:" + std::to_string(SB_PAGEUP)}));
    EXPECT_EQ(vertical->value(), 30);  // only the program moves it
    // A page of 400 covers the whole range, so there is nothing left to scroll and the bar
    // disappears.
    setScrollInfo(view.hwnd(), SB_VERT, 0, 399, 400, 0);
    EXPECT_FALSE(vertical->isVisible());
}

TEST_F(HostTest, TheThumbReportsWhereItIsDraggedAndTheWheelOverABarScrollsTheWindow) {
    Recorder view(log, "view");
    view.make(top.hwnd(), {0, 0, 120, 120}, WS_CHILD | WS_VISIBLE | WS_VSCROLL);
    // The range is this large so that the thumb can be dragged to 70000, beyond the 65535 that 16
    // bits can hold.
    setScrollInfo(view.hwnd(), SB_VERT, 0, 99999, 100, 0);
    settleQt();
    QScrollBar* bar = verticalBar(view.hwnd());
    ASSERT_TRUE(bar->isVisible());
    log.clear();
    // Moving the slider while it is held down reports SB_THUMBTRACK. Letting go reports
    // SB_THUMBPOSITION and then SB_ENDSCROLL, in that order.
    bar->setSliderDown(true);
    bar->setSliderPosition(70000);
    bar->setSliderDown(false);
    // The wheel turns over the bar, not the client area, yet must arrive as WM_MOUSEWHEEL for the
    // window instead of moving the bar.
    QWheelEvent wheel(QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(bar, &wheel);
    settleQt();
    std::erase_if(log, [](const Entry& e) { return e.window != "view"; });
    const std::vector<std::pair<std::uint32_t, WParam>> expected = {
        {WM_VSCROLL, makeLong(SB_THUMBTRACK, 70000)}, {WM_VSCROLL, makeLong(SB_THUMBPOSITION, 70000)},
        {WM_VSCROLL, makeLong(SB_ENDSCROLL, 0)}, {WM_MOUSEWHEEL, makeLong(0, 120)}};
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].message, expected[i].first) << i;
        EXPECT_EQ(log[i].wParam, expected[i].second) << i;
    }
    // The full position is read from trackPos, which does not depend on what fits in half a
    // message parameter.
    EXPECT_EQ(scrollInfo(view.hwnd(), SB_VERT).trackPos, 70000);
    EXPECT_EQ(yOf(log[3].lParam), 5);  // in the view's client coordinates
}

TEST_F(HostTest, TopLevelWindowsHaveTitleAndIconAndCloseOnlyWhenTheProgramSays) {
    QWidget* frame = clientOf(top.hwnd())->window();
    EXPECT_EQ(frame->windowTitle(), QString::fromUtf8("Кадр"));
    const auto icon = gdi::Bitmap::create(16, 16, 32);
    setWindowIcon(top.hwnd(), {{icon.get(), nullptr}});
    EXPECT_FALSE(frame->windowIcon().isNull());
    setWindowText(top.hwnd(), "Другой");
    EXPECT_EQ(frame->windowTitle(), QString::fromUtf8("Другой"));
    // The handler answers WM_CLOSE itself, so the default processing, which would destroy the
    // window, does not run.
    top.onMessage(WM_CLOSE, [](WParam, LParam, bool&) -> LResult { return 0; });
    QCloseEvent close;
    QCoreApplication::sendEvent(frame, &close);
    settleQt();
    // Qt's close event is refused in any case, because the decision belongs to the program's
    // answer to WM_CLOSE.
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(isWindow(top.hwnd()));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->pos(), QPoint(0, 0));  // the outer corner
    EXPECT_EQ(frame->size(), QSize(300, 200));
    EXPECT_EQ(windowRect(top.hwnd()), (Rect{0, 0, 300, 200}));
    log.clear();
    // The resize starts on Qt's side here, so the kit has to take over the new size and tell the
    // window with WM_SIZE.
    frame->resize(350, 220);  // as the user drags the border
    settleQt();
    EXPECT_EQ(windowRect(top.hwnd()), (Rect{0, 0, 350, 220}));
    const auto size = std::find_if(log.begin(), log.end(), [](const Entry& e) { return e.message == WM_SIZE; });
    ASSERT_NE(size, log.end());
    EXPECT_EQ(size->lParam, makeLong(350, 220));
}

TEST_F(HostTest, KitFocusIsQtFocusSoKeysReachTheFocusedWindow) {
    QWidget* frame = clientOf(top.hwnd())->window();
    // Qt reports a focus widget only for its active window, so the frame has to be activated
    // before the focus can be checked.
    frame->activateWindow();
    settleQt();
    setFocus(child.hwnd());
    EXPECT_EQ(QApplication::focusWidget(), clientOf(child.hwnd()));
    log.clear();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
    settleQt();
    EXPECT_EQ(only(log, WM_KEYDOWN), (std::vector<std::string>{"child:" + std::to_string(VK_ESCAPE)}));
}

TEST_F(HostTest, CaptureTakesEveryMouseMessageAndCursorsReachTheWidgets) {
    setCapture(child.hwnd());
    // Whatever widget Qt hands the event to, it is the capture's, in its coordinates.
    sendMouse(clientOf(top.hwnd()), QEvent::MouseMove, {250, 5}, Qt::NoButton, Qt::LeftButton);
    settleQt();
    // A single entry also shows that the top window got nothing.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].window, "child");
    EXPECT_EQ(log[0].message, WM_MOUSEMOVE);
    EXPECT_EQ(xOf(log[0].lParam), 250 - 22);
    EXPECT_EQ(yOf(log[0].lParam), 5 - 32);
    releaseCapture();
    setCursor(IDC_SIZEWE);
    EXPECT_EQ(clientOf(child.hwnd())->cursor().shape(), Qt::SizeHorCursor);
    CursorShape shape;
    shape.andMask.fill(0xFF);
    setCursor(createCursor(shape));
    EXPECT_EQ(clientOf(child.hwnd())->cursor().shape(), Qt::BitmapCursor);
    // The cursor is set without naming a window, so the arrow is put back rather than left changed
    // for the tests that follow.
    setCursor(IDC_ARROW);
}

TEST_F(HostTest, WithoutCaptureTheReleaseOfAHeldButtonGoesToTheWindowUnderThePointer) {
    // Qt gives the child the release of the press it had; the pointer is over the top window by then.
    QWidget* c = clientOf(child.hwnd());
    // The point (250, 150) of the top window is (228, 118) in the child's coordinates, well
    // outside its 96 by 76 client area.
    const QPoint overTop = c->mapFromGlobal(clientOf(top.hwnd())->mapToGlobal(QPoint(250, 150)));
    sendMouse(c, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(c, QEvent::MouseButtonRelease, overTop, Qt::LeftButton, Qt::NoButton);
    settleQt();
    EXPECT_EQ(only(log, WM_LBUTTONDOWN), (std::vector<std::string>{"child:" + std::to_string(MK_LBUTTON)}));
    // No button is held after the release, hence a wParam of 0.
    ASSERT_EQ(only(log, WM_LBUTTONUP), (std::vector<std::string>{"top:0"}));
    const Entry& up = log.back();
    EXPECT_EQ(xOf(up.lParam), 250);
    EXPECT_EQ(yOf(up.lParam), 150);
}

TEST_F(HostTest, MessageBoxesShowTheCaptionsOnEqualButtonsAndPauseTheFilters) {
    MessageBoxRequest r;
    r.owner = child.hwnd();
    r.text = "Изображение было изменено!";
    r.title = "Внимание!";
    r.flags = MB_YESNOCANCEL | MB_ICONQUESTION;
    r.captions[IDYES] = "Да";
    r.captions[IDNO] = "Нет";
    r.captions[IDCANCEL] = "Отмена";
    QStringList captions;
    std::vector<int> widths;
    bool modalSeen = false;
    QWidget* parent = nullptr;
    // The message box blocks until it is answered, so the inspection is scheduled beforehand and
    // runs from the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        parent = box->parentWidget();
        modalSeen = inModal();
        for (QAbstractButton* b : box->buttons()) {
            captions << b->text();
            widths.push_back(b->width());
        }
        // The click comes in a second loop, after all captions and widths are collected, since it
        // closes the box.
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QString::fromUtf8("Нет")) b->click();
    });
    EXPECT_EQ(modal().messageBox(r), IDNO);
    EXPECT_TRUE(modalSeen);
    EXPECT_FALSE(inModal());
    // The request names the child as owner, but the box is attached to the top-level widget around
    // it.
    EXPECT_EQ(parent, clientOf(top.hwnd())->window());
    // The order of the buttons depends on the platform's style, so only the set of captions is
    // compared.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QString::fromUtf8("Да"), QString::fromUtf8("Нет"), QString::fromUtf8("Отмена")}));
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths[0], widths[1]);
    EXPECT_EQ(widths[1], widths[2]);
    const QFontMetrics fm(QApplication::font("QMessageBox"));
    // The longest caption sets the common width, with room for at least seven average characters
    // added.
    EXPECT_GE(widths[0], fm.horizontalAdvance(QString::fromUtf8("Отмена")) + 7 * fm.averageCharWidth());
}

TEST(QtFonts, RenderWithoutAntialiasingIntoAMaskOfTheExtentsSize) {
    const gdi::FontFactory* factory = gdi::fontFactory();
    ASSERT_NE(factory, nullptr);
    gdi::LogFont d;
    d.height = 16;
    d.weight = 700;
    const gdi::FontPtr font = factory->create(d);
    int w = 0, h = 0;
    font->extent("Шрифт", w, h);
    EXPECT_GT(w, 10);
    // The limits are loose because the exact size depends on the fonts installed.
    EXPECT_GE(h, 12);
    const gdi::TextMask mask = font->render("Шрифт");
    EXPECT_EQ(mask.width, w);
    EXPECT_EQ(mask.height, h);
    int set = 0;
    for (std::uint8_t b : mask.bits) {
        // The mask has one byte per pixel, 0 or 1. A larger value would be a shade of grey, which
        // only smoothing produces.
        ASSERT_LE(b, 1);
        set += b;
    }
    EXPECT_GT(set, 20);
    // Empty text is allowed and gives a mask without width.
    EXPECT_EQ(font->render("").width, 0);
    EXPECT_FALSE(factory->systemFont().faceName.empty());
}

}  // namespace
