// The modal seam: the refusing answers without a host, and the recording
// seam tests answer through.

#include <gtest/gtest.h>

#include "platform/kit/core/modal.h"

using namespace kit;

namespace {

// A dialog without a window, enough for the seam's bookkeeping.
struct Settings : ModalDialog {
    int dialogId() const override { return 5001; }
    // Counts the call and reports success, so the seam goes on to ask for an answer.
    bool open(Hwnd) override { return ++opened, true; }
    Hwnd dialogWindow() const override { return NO_WINDOW; }
    // Never ends by itself, so the callback's return value becomes the result of runDialog.
    std::optional<int> result() const override { return std::nullopt; }
    void close() override { ++closed; }
    int width = 0, opened = 0, closed = 0;
};

TEST(Modal, WithNothingInstalledEveryQuestionIsRefused) {
    struct Case {
        std::uint32_t flags;
        int answer;
    };
    // The refusal depends on the set of buttons, not on the icon: Cancel where there is one, No
    // for a plain yes or no, Ignore for abort, retry and ignore, and OK when that is the only
    // button.
    const Case cases[] = {{MB_OK | MB_ICONINFORMATION, IDOK}, {MB_OKCANCEL, IDCANCEL},
                          {MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL}, {MB_YESNO, IDNO},
                          {MB_ABORTRETRYIGNORE, IDIGNORE}, {MB_RETRYCANCEL, IDCANCEL}};
    for (const Case& c : cases) {
        MessageBoxRequest r;
        r.flags = c.flags;
        EXPECT_EQ(modal().messageBox(r), c.answer) << c.flags;
    }
    EXPECT_EQ(modal().openFile({}), std::nullopt);
    EXPECT_EQ(modal().saveFile({}), std::nullopt);
    EXPECT_EQ(modal().chooseFont(NO_WINDOW, {}), std::nullopt);
    Settings s;
    EXPECT_EQ(modal().runDialog(NO_WINDOW, s), IDCANCEL);
    // The dialog is refused without being opened, so its setup code does not run.
    EXPECT_EQ(s.opened, 0);
    EXPECT_EQ(modal().popupMenu({}), 0);
}

TEST(Modal, ARecordingSeamAnswersInOrderAndWritesDownWhatWasAsked) {
    RecordingModal recording;
    {
        ScopedModal scope(recording);
        // All kinds of answers are queued together, so they must be added in the order in which
        // the questions below are asked.
        recording.answerButton(IDYES);
        recording.answerPath("/tmp/a.bmp");
        gdi::LogFont bold;
        bold.weight = 700;
        recording.answerFont(bold);
        recording.answerDialog([](ModalDialog& d) {
            // The cast holds because Settings is the only kind of dialog run in this test.
            static_cast<Settings&>(d).width = 32;
            return IDOK;
        });
        MessageBoxRequest box;
        box.owner = 7;
        box.text = "Сохранить?";
        box.flags = MB_YESNOCANCEL | MB_ICONQUESTION;
        EXPECT_EQ(modal().messageBox(box), IDYES);
        FileDialogRequest file;
        file.filters = {{"All", "*.*"}, {"MS Windows Bitmap", "*.BMP"}};
        EXPECT_EQ(modal().openFile(file), "/tmp/a.bmp");
        EXPECT_EQ(modal().chooseFont(3, {}).value().weight, 700);
        Settings s;
        EXPECT_EQ(modal().runDialog(7, s), IDOK);
        EXPECT_EQ(s.width, 32);
        // The seam opened the dialog before the callback and closed it afterwards, once each.
        EXPECT_EQ(s.opened, 1);
        EXPECT_EQ(s.closed, 1);
        EXPECT_EQ(modal().messageBox(box), IDCANCEL);  // answers used up: refused
    }
    // Five questions for four answers: the refused one is recorded too. The recording outlives the
    // scope, so it can still be read here.
    ASSERT_EQ(recording.asked.size(), 5u);
    EXPECT_EQ(recording.asked[0].kind, ModalQuestion::Kind::MessageBox);
    EXPECT_EQ(recording.asked[0].box.text, "Сохранить?");
    EXPECT_EQ(recording.asked[0].owner, 7u);
    EXPECT_EQ(recording.asked[1].file.filters[1].pattern, "*.BMP");
    EXPECT_EQ(recording.asked[2].owner, 3u);
    EXPECT_EQ(recording.asked[3].dialogId, 5001);
    EXPECT_EQ(&modal() == &recording, false);  // the scope put the old seam back
}

}  // namespace
