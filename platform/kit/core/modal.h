#pragma once
// The one seam for every modal interaction: message boxes, the file and font
// dialogs and the program's own dialogs. The Qt host installs the real one;
// tests install a RecordingModal that answers and writes down what was asked.
// With nothing installed every question gets the refusing answer (the box's
// last button, no file, no font, IDCANCEL).

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/kit/core/messages.h"

namespace kit {

// Button ids, the results of boxes and dialogs.
enum : int { IDOK = 1, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO };

// Message-box flags: one button set plus one icon.
enum : std::uint32_t {
    MB_OK = 0, MB_OKCANCEL = 1, MB_ABORTRETRYIGNORE = 2, MB_YESNOCANCEL = 3, MB_YESNO = 4,
    MB_RETRYCANCEL = 5, MB_TYPEMASK = 0x0F,
    MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
};
// The button ids of a set, left to right.
std::vector<int> messageBoxButtons(std::uint32_t flags);

struct MessageBoxRequest {
    Hwnd owner = NO_WINDOW;  // the box is centred over the owner's top-level window
    std::string text, title;
    std::uint32_t flags = MB_OK;
    // Caption per button id (1..7); empty ones keep the host's own caption.
    // All buttons get the width of the longest caption.
    std::array<std::string, 8> captions;
};

struct FileFilter {
    std::string name, pattern;  // e.g. "MS Windows Bitmap", "*.BMP"
};
struct FileDialogRequest {
    Hwnd owner = NO_WINDOW;
    std::vector<FileFilter> filters;  // empty: no file-type filter
    std::string initialPath;
    bool confirmReplace = true;       // save: ask before replacing a file
};

// A dialog of the program; runDialog runs it.
class ModalDialog {
public:
    virtual ~ModalDialog() = default;
    // The dialog template's number, so that tests tell dialogs apart.
    virtual int dialogId() const = 0;
    // Shows the dialog until it ends; the button id that ended it.
    virtual int exec(Hwnd owner) = 0;
};

class Modal {
public:
    virtual ~Modal() = default;
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    // The chosen path, none when cancelled.
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
    // The chosen font, none when cancelled.
    virtual std::optional<gdi::LogFont> chooseFont(Hwnd owner, const gdi::LogFont& initial) = 0;
    virtual int runDialog(Hwnd owner, ModalDialog& dialog) = 0;
};

// The installed seam (never null: the refusing one when none is installed).
Modal& modal();
void setModal(Modal* m);

// Installs a seam for a scope and puts the previous one back.
class ScopedModal {
public:
    explicit ScopedModal(Modal& m);
    ~ScopedModal();
    ScopedModal(const ScopedModal&) = delete;
    ScopedModal& operator=(const ScopedModal&) = delete;

private:
    Modal* previous_;
};

// ---- For tests ---------------------------------------------------------------

struct ModalQuestion {
    enum class Kind { MessageBox, OpenFile, SaveFile, ChooseFont, Dialog };
    Kind kind = Kind::MessageBox;
    Hwnd owner = NO_WINDOW;
    MessageBoxRequest box;     // MessageBox
    FileDialogRequest file;    // OpenFile, SaveFile
    gdi::LogFont font;         // ChooseFont: the initial font
    int dialogId = 0;          // Dialog
};

struct ModalAnswer {
    int button = IDCANCEL;                 // MessageBox and Dialog results
    std::optional<std::string> path;       // OpenFile, SaveFile
    std::optional<gdi::LogFont> font;      // ChooseFont
    // Dialog: fills the dialog's fields in place of the user; its result
    // replaces button.
    std::function<int(ModalDialog&)> fill;
};

class RecordingModal : public Modal {
public:
    std::vector<ModalQuestion> asked;
    // Used in order, one per question; when none is left the refusing answer.
    std::deque<ModalAnswer> answers;

    void answer(ModalAnswer a) { answers.push_back(std::move(a)); }
    void answerButton(int button) { answer(ModalAnswer{button, {}, {}, {}}); }
    void answerPath(std::optional<std::string> path) { answer(ModalAnswer{IDOK, std::move(path), {}, {}}); }
    void answerFont(std::optional<gdi::LogFont> font) { answer(ModalAnswer{IDOK, {}, std::move(font), {}}); }
    void answerDialog(std::function<int(ModalDialog&)> fill) { answer(ModalAnswer{IDOK, {}, {}, std::move(fill)}); }

    int messageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    std::optional<gdi::LogFont> chooseFont(Hwnd owner, const gdi::LogFont& initial) override;
    int runDialog(Hwnd owner, ModalDialog& dialog) override;

private:
    std::optional<ModalAnswer> next();
};

}  // namespace kit
