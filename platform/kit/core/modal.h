#pragma once
// The one seam for every modal interaction: message boxes, the file, font
// and colour dialogs and the program's own dialogs. The Qt host installs the real one;
// tests install a RecordingModal that answers and writes down what was asked.
// With nothing installed every question gets the refusing answer (the box's
// last button, no file, no font, no colour, IDCANCEL).

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/gdi/types.h"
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
    // Save: added to a chosen name that has no extension (".bmp"), before
    // the replace question; empty: none.
    std::string defaultExtension;
};

// A dialog of the program (kit::Dialog, dialog.h); runDialog runs it: opens
// it, shows it until it has a result, and closes it.
class ModalDialog {
public:
    virtual ~ModalDialog() = default;
    // The dialog template's number, so that tests tell dialogs apart.
    virtual int dialogId() const = 0;
    // Makes the dialog's window over owner, hidden, filled and centred;
    // false when it cannot be made.
    virtual bool open(Hwnd owner) = 0;
    virtual Hwnd dialogWindow() const = 0;
    // The id of the button that ended the dialog; none while it runs.
    virtual std::optional<int> result() const = 0;
    virtual void close() = 0;
};

// One item of a popup menu; a popup item holds its own items.
struct MenuItem {
    enum class Kind { Item, Popup, Separator };
    Kind kind = Kind::Item;
    int command = 0;
    std::string caption;  // UTF-8; a tab separates the shortcut text
    bool grayed = false;
    bool checked = false;
    std::vector<MenuItem> items;
};

struct PopupMenuRequest {
    Hwnd owner = NO_WINDOW;  // the window whose coordinates place the menu
    gdi::Point at;           // screen coordinates of the menu's top-left corner
    std::vector<MenuItem> items;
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
    // The chosen colour, none when cancelled.
    virtual std::optional<gdi::ColorRef> chooseColor(Hwnd owner, gdi::ColorRef initial) = 0;
    virtual int runDialog(Hwnd owner, ModalDialog& dialog) = 0;
    // The command chosen from a popup menu; 0 when the menu was dismissed.
    virtual int popupMenu(const PopupMenuRequest& request) = 0;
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
    enum class Kind { MessageBox, OpenFile, SaveFile, ChooseFont, Dialog, PopupMenu, ChooseColor };
    Kind kind = Kind::MessageBox;
    Hwnd owner = NO_WINDOW;
    MessageBoxRequest box;     // MessageBox
    FileDialogRequest file;    // OpenFile, SaveFile
    gdi::LogFont font;         // ChooseFont: the initial font
    int dialogId = 0;          // Dialog
    PopupMenuRequest menu;     // PopupMenu
    gdi::ColorRef color = 0;   // ChooseColor: the initial colour
};

struct ModalAnswer {
    // MessageBox: the button. Dialog: the button pressed once the dialog is
    // open, as the user would (IDOK runs the dialog's OK handling).
    // PopupMenu: the command chosen, 0 for none.
    int button = IDCANCEL;
    std::optional<std::string> path;       // OpenFile, SaveFile
    std::optional<gdi::LogFont> font;      // ChooseFont
    // Dialog: works the open dialog's controls in place of the user (type,
    // click, pump); its result is used when the dialog did not end itself.
    std::function<int(ModalDialog&)> fill;
    std::optional<gdi::ColorRef> color;    // ChooseColor
};

class RecordingModal : public Modal {
public:
    std::vector<ModalQuestion> asked;
    // Used in order, one per question; when none is left the refusing answer.
    std::deque<ModalAnswer> answers;

    void answer(ModalAnswer a) { answers.push_back(std::move(a)); }
    void answerButton(int button) { answer(ModalAnswer{button, {}, {}, {}, {}}); }
    void answerPath(std::optional<std::string> path) { answer(ModalAnswer{IDOK, std::move(path), {}, {}, {}}); }
    void answerFont(std::optional<gdi::LogFont> font) { answer(ModalAnswer{IDOK, {}, std::move(font), {}, {}}); }
    void answerDialog(std::function<int(ModalDialog&)> fill) { answer(ModalAnswer{IDOK, {}, {}, std::move(fill), {}}); }
    void answerCommand(int command) { answer(ModalAnswer{command, {}, {}, {}, {}}); }
    void answerColor(std::optional<gdi::ColorRef> c) { answer(ModalAnswer{IDOK, {}, {}, {}, c}); }

    int messageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    std::optional<gdi::LogFont> chooseFont(Hwnd owner, const gdi::LogFont& initial) override;
    std::optional<gdi::ColorRef> chooseColor(Hwnd owner, gdi::ColorRef initial) override;
    int runDialog(Hwnd owner, ModalDialog& dialog) override;
    int popupMenu(const PopupMenuRequest& request) override;

private:
    std::optional<ModalAnswer> next();
};

}  // namespace kit
