// Controls, dialogs from templates, popup menus and the pointer's show
// count, headless: what the Qt host hands in arrives as the same calls.

#include <gtest/gtest.h>

#include "platform/kit/core/controls.h"
#include "platform/kit/core/cursor.h"
#include "platform/kit/core/dialog.h"
#include "platform/kit/core/menu.h"
#include "tests/kit/recorder.h"

using namespace kit;
using namespace kittest;

namespace {

// A private message number for the close notice, picked by the test and handed to setCloseNotice.
constexpr std::uint32_t UM_TEXT_CLOSED = WM_USER + 1;

// Gives each test a visible owner window with a 600 by 600 client area and a modal seam that
// answers from a queue. The member order matters: the log must exist before the recorder that
// writes to it, and the recording before the scope that installs it.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Window, capture and pointer state is global, so it is reset before the owner is made;
        // the pointer test, for one, counts on a show count of 0.
        resetGlobalState();
        owner.make(NO_WINDOW, {100, 50, 700, 650}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        settle(log);
    }
    // The WM_COMMAND entries as text, the receiver's name and then wParam, such as "owner:186".
    std::vector<std::string> commands() const { return only(log, WM_COMMAND); }

    Log log;
    Recorder owner{log, "owner"};
    RecordingModal recording;
    ScopedModal scope{recording};
};

// The image-parameters dialog, filled from and read into these fields.
struct ImageDialog : Dialog {
    int width = 48, height = 48, depth = 4;
    ImageDialog() : Dialog(res::IDD_IMAGE_PARAMETERS) {
        // The handlers capture this, so the dialog object must stay where it is while they can
        // run.
        onMessage(WM_INITDIALOG, [this](WParam, LParam, bool&) {
            setUnsigned(item(1003), std::uint32_t(width));
            setUnsigned(item(1004), std::uint32_t(height));
            checkButton(item(depth == 4 ? 1006 : 1005), true);
            return LResult(1);
        });
        // The controls are read before endDialog, while their window is sure to exist. A field
        // whose text is not a usable number keeps its old value.
        onCommand(IDOK, [this](WParam, LParam, bool&) {
            readUnsigned(item(1003), width);
            readUnsigned(item(1004), height);
            // With neither of the first two radio buttons checked the depth is 8, so button 1007
            // never has to be asked.
            depth = isButtonChecked(item(1005)) ? 1 : isButtonChecked(item(1006)) ? 4 : 8;
            endDialog(IDOK);
            return LResult(0);
        });
    }
};

TEST_F(DialogTest, ATemplateIsLaidOutFromDialogUnitsWithTheFontsBaseUnits) {
    // Horizontal units are quarters of the base width and vertical ones eighths of the base
    // height, rounded to the nearest pixel: 129 * 6 / 4 = 193.5 gives 194, and 6 * 13 / 8 = 9.75
    // gives 10. The next line rounds down as well: 7 * 7 / 4 = 12.25 gives 12.
    EXPECT_EQ(dialogUnitsToPixels(129, 6, 50, 14, {6, 13}), (Rect{194, 10, 269, 33}));
    EXPECT_EQ(dialogUnitsToPixels(7, 26, 172, 62, {7, 15}), (Rect{12, 49, 313, 165}));
    ImageDialog d;
    ASSERT_TRUE(d.open(owner.hwnd()));
    const gdi::Point base = d.baseUnits();  // headless: the fallback (6, 13)
    EXPECT_EQ(base, (gdi::Point{6, 13}));
    EXPECT_EQ(clientRect(d.hwnd()), (Rect{0, 0, 279, 185}));
    // A control's rectangle is relative to the dialog, while the dialog's own, checked further
    // down, is in screen coordinates.
    EXPECT_EQ(windowRect(d.item(IDOK)), (Rect{194, 10, 269, 33}));
    EXPECT_EQ(windowRect(d.item(1007)), (Rect{32, 143, 112, 159}));
    EXPECT_EQ(windowText(d.item(1006)), "16 цветов");
    EXPECT_EQ(controlOf(d.item(IDOK))->kind(), ControlKind::DefaultPushButton);
    EXPECT_TRUE(windowStyle(d.item(1003)) & ES_NUMBER);
    // Centred over the owner's client area, owned by it, not yet shown.
    const Rect r = windowRect(d.hwnd());
    // Integer division rounds the odd remainder down: (600 - 279) / 2 is 160, so left is 260, and
    // (600 - 185) / 2 is 207, so top is 257.
    EXPECT_EQ(r.left, 100 + (600 - 279) / 2);
    EXPECT_EQ(r.top, 50 + (600 - 185) / 2);
    EXPECT_EQ(ownerOf(d.hwnd()), owner.hwnd());
    EXPECT_FALSE(isVisible(d.hwnd()));
}

TEST_F(DialogTest, CentringKeepsTheDialogInsideTheWorkArea) {
    // Centring alone would put the dialog's right edge at 2239 and its bottom at 1392. The test
    // means something only while the work area ends before both.
    moveWindow(owner.hwnd(), {1800, 1000, 2400, 1600});
    ImageDialog d;
    ASSERT_TRUE(d.open(owner.hwnd()));
    const Rect r = windowRect(d.hwnd()), area = screenWorkArea();
    EXPECT_EQ(r.right, area.right);
    EXPECT_EQ(r.bottom, area.bottom);
}

TEST_F(DialogTest, AModalDialogIsFilledAndAnsweredThroughItsControls) {
    // The callback is queued here and runs inside doModal, once the dialog is open and filled, in
    // place of a user.
    recording.answerDialog([](ModalDialog& m) {
        const Hwnd dlg = m.dialogWindow();
        typeText(childById(dlg, 1003), "6x4");  // digits only: 64
        typeText(childById(dlg, 1004), "");     // empty: the old value stays
        // Checking this radio button clears 1006, which WM_INITDIALOG had checked, so OK reads a
        // depth of 8.
        clickButton(childById(dlg, 1007));
        clickButton(childById(dlg, IDOK));
        return IDCANCEL;  // the dialog ended itself: its result counts
    });
    // Answers are used in the order they were queued, so this one waits for the second doModal
    // below.
    recording.answerButton(IDCANCEL);
    ImageDialog d;
    EXPECT_EQ(d.doModal(owner.hwnd()), IDOK);
    EXPECT_EQ(d.width, 64);
    EXPECT_EQ(d.height, 48);
    EXPECT_EQ(d.depth, 8);
    EXPECT_FALSE(isWindow(d.hwnd()));
    ASSERT_EQ(recording.asked.size(), 1u);
    EXPECT_EQ(recording.asked[0].dialogId, 5000);
    // Cancel as the only answer: OK's handler never runs.
    d.width = 10;
    // The same object can be run again after its window has gone. Width was set to 10 so that a
    // read of the controls could not pass unnoticed.
    EXPECT_EQ(d.doModal(owner.hwnd()), IDCANCEL);
    EXPECT_EQ(d.width, 10);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscCancels) {
    struct Case {
        int key;
        int result;
    };
    // The typed 77 tells the two keys apart: Enter runs the OK handler, which reads it into width,
    // while Esc ends the dialog with the initial 48 untouched.
    for (const Case c : {Case{VK_RETURN, IDOK}, Case{VK_ESCAPE, IDCANCEL}}) {
        recording.answerDialog([&](ModalDialog& m) {
            const Hwnd edit = childById(m.dialogWindow(), 1003);
            typeText(edit, "77");
            sendMessage(edit, WM_KEYDOWN, WParam(c.key));  // the edit's widget leaves these keys alone
            // Neither of the expected results, so the one returned by doModal must come from the
            // key press.
            return -1;
        });
        ImageDialog d;
        EXPECT_EQ(d.doModal(owner.hwnd()), c.result) << c.key;
        EXPECT_EQ(d.width, c.result == IDOK ? 77 : 48) << c.key;
    }
}

TEST_F(DialogTest, AModelessDialogsCloseArrivesAsAPostedMessage) {
    Dialog text(res::IDD_TEXT_ENTRY);
    const Hwnd dlg = text.createModeless(owner.hwnd());
    ASSERT_NE(dlg, NO_WINDOW);
    text.setCloseNotice(owner.hwnd(), UM_TEXT_CLOSED);
    EXPECT_TRUE(isVisible(dlg));
    EXPECT_TRUE(windowStyle(text.item(1003)) & ES_MULTILINE);
    postMessage(dlg, WM_CLOSE);  // what the caption's close button does
    settle(log);
    // A second close request still sends a notice, since the first did not destroy the dialog. The
    // count of one below covers the time since the log was settled.
    postMessage(dlg, WM_CLOSE);
    pumpMessages();
    EXPECT_EQ(only(log, UM_TEXT_CLOSED).size(), 1u);
    EXPECT_TRUE(isWindow(dlg));  // the receiver decides
    // Typing reaches the dialog as a posted EN_CHANGE; Enter is not navigation here.
    Recorder probe(log, "probe");
    typeText(text.item(1003), "ab\ncd");
    EXPECT_EQ(windowText(text.item(1003)), "ab\ncd");
    // In a modal dialog this key would press the default button; here the dialog stays open.
    sendMessage(text.item(1003), WM_KEYDOWN, WParam(VK_RETURN));
    EXPECT_TRUE(isWindow(dlg));
}

TEST_F(DialogTest, ButtonsNotifyTheirParentAndKeepTheirKindsCheckRules) {
    Recorder panel(log, "panel");
    panel.make(owner.hwnd(), {0, 0, 300, 200});
    Control check, radioA, radioB, radioC, push, edit;
    // The order of creation sets the radio groups: radioA and radioB follow each other, and the
    // push button between them and radioC starts a new group.
    check.create(ControlKind::CheckBox, panel.hwnd(), 11, "Сетка", {0, 0, 80, 16});
    radioA.create(ControlKind::RadioButton, panel.hwnd(), 12, "1", {0, 20, 80, 36});
    radioB.create(ControlKind::RadioButton, panel.hwnd(), 13, "4", {0, 40, 80, 56});
    push.create(ControlKind::PushButton, panel.hwnd(), 14, "OK", {0, 60, 80, 80});
    radioC.create(ControlKind::RadioButton, panel.hwnd(), 15, "8", {0, 80, 80, 96});
    edit.create(ControlKind::Edit, panel.hwnd(), 16, "", {0, 100, 80, 116}, ES_NUMBER);
    settle(log);
    // Each click toggles the check box, so two leave it clear, yet both are reported to the
    // parent.
    clickButton(check.hwnd());
    clickButton(check.hwnd());
    EXPECT_FALSE(check.checked());
    clickButton(radioA.hwnd());
    // Checking from code sends no notification: id 15 is missing from the expected list.
    radioC.setChecked(true);  // another group: the push button ends the first
    // Clears radioA, which sends nothing for it; only the clicked button reports.
    clickButton(radioB.hwnd());
    EXPECT_FALSE(radioA.checked());
    EXPECT_TRUE(radioB.checked());
    EXPECT_TRUE(radioC.checked());
    enableWindow(push.hwnd(), false);
    // A disabled button ignores the click, so id 14 must not appear below.
    clickButton(push.hwnd());
    typeText(edit.hwnd(), "12");
    pumpMessages();
    std::vector<std::string> toPanel = commands();
    std::erase_if(toPanel, [](const std::string& s) { return !s.starts_with("panel:"); });  // not what went on up
    // The id is in the low word and the code in the high one. EN_CHANGE is 768, so the edit's note
    // ends in 16 + 768 * 65536 = 50331664.
    auto note = [](int id, int code) { return "panel:" + std::to_string(makeLong(id, code)); };
    EXPECT_EQ(toPanel, (std::vector<std::string>{note(11, BN_CLICKED), note(11, BN_CLICKED), note(12, BN_CLICKED),
                                                 note(13, BN_CLICKED), note(16, EN_CHANGE)}));
    EXPECT_EQ(log.back().lParam, edit.hwnd());
}

TEST(EditValue, ReadsUnsignedDecimalsAndKeepsTheOldValueOtherwise) {
    // There is no fixture here, so the state left by earlier tests is cleared by hand.
    resetGlobalState();
    Log log;
    Recorder top(log, "top");
    top.make(NO_WINDOW, {0, 0, 100, 100}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Control edit;
    edit.create(ControlKind::Edit, top.hwnd(), 1, "", {0, 0, 50, 12});
    struct Case {
        const char* text;
        int expected;
    };
    // An expected 5 means that the text was refused, since value starts at 5. The limit is the
    // largest int. The last case also catches wrapping: 99999999999 cut to 32 bits would be
    // 1215752191, which looks like a valid int.
    const Case cases[] = {{"40", 40}, {"007", 7}, {"", 5}, {"4 0", 5}, {"-3", 5},
                          {"2147483647", 2147483647}, {"2147483648", 5}, {"99999999999", 5}};
    for (const Case& c : cases) {
        // Sets the text directly on an edit without ES_NUMBER, so signs and spaces reach the
        // parser.
        setWindowText(edit.hwnd(), c.text);
        int value = 5;
        readUnsigned(edit.hwnd(), value);
        EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
    }
    setWindowText(edit.hwnd(), "4294967295");
    // Unlike readUnsigned, which fills an int, unsignedValue covers the full 32-bit range.
    EXPECT_EQ(unsignedValue(edit.hwnd()), 4294967295u);
}

TEST_F(DialogTest, APopupMenuPostsTheChoiceAndRefusesGrayedItems) {
    std::vector<MenuItem> menu = loadPopup(185, 0);
    ASSERT_EQ(menu.size(), 4u);
    EXPECT_EQ(menu[1].caption, "Удалить колонку");
    setMenuItemGrayed(menu, 188, true);
    recording.answerCommand(188);  // grayed: no choice
    recording.answerCommand(0);    // dismissed
    recording.answerCommand(186);
    // Each call uses up one answer: the grayed 188 and the 0 post nothing, and 186 is posted as
    // WM_COMMAND, which is why the queue is pumped before looking.
    for (int i = 0; i < 3; ++i) trackPopupMenu(menu, {320, 240}, owner.hwnd());
    EXPECT_EQ(trackPopupMenu(menu, {0, 0}, owner.hwnd(), TPM_RETURNCMD), 0);  // refused: no answers left
    pumpMessages();
    EXPECT_EQ(commands(), (std::vector<std::string>{"owner:" + std::to_string(makeLong(186, 0))}));
    // The fourth question found no answer but is still written down.
    ASSERT_EQ(recording.asked.size(), 4u);
    EXPECT_EQ(recording.asked[0].kind, ModalQuestion::Kind::PopupMenu);
    EXPECT_EQ(recording.asked[0].menu.at, (gdi::Point{320, 240}));
    EXPECT_TRUE(findMenuItem(recording.asked[0].menu.items, 188)->grayed);
    EXPECT_FALSE(findMenuItem(recording.asked[0].menu.items, 189)->grayed);
}

TEST_F(DialogTest, AHiddenPointerStaysHiddenThroughACapturedDrag) {
    Recorder grid(log, "grid");
    CreateParams p;
    p.parent = owner.hwnd();
    p.rect = {0, 0, 200, 200};
    p.cursor = IDC_ARROW;  // a class cursor every move would show again
    grid.create(p);
    // Different from the class cursor, so the last check can tell which shape won.
    setCursor(IDC_CROSS);
    // The count falls from 0 to -1, and the pointer shows only while it is at least 0.
    EXPECT_EQ(showCursor(false), -1);
    setCapture(grid.hwnd());
    for (int x = 0; x < 5; ++x) postMessage(grid.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, makeLong(x * 10, 5));
    pumpMessages();
    EXPECT_EQ(visibleCursor(), Cursor(0));
    releaseCapture();
    EXPECT_EQ(showCursor(true), 0);
    // The shape changed to the arrow while the pointer was hidden, but setting a shape never
    // raised the show count.
    EXPECT_EQ(visibleCursor(), IDC_ARROW);
}

}  // namespace
