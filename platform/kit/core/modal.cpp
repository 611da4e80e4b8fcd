/*
 * Sends each modal question to one shared Modal, which is the installed object or, when that
 * pointer is null, a built-in one that declines. RecordingModal stands in for the user: each
 * method logs the question in asked, then takes one answer from the front of the queue, so
 * questions and answers pair up strictly by order. When the queue has run dry it gives the same
 * reply as the declining object.
 */
#include "platform/kit/core/modal.h"

#include "platform/kit/core/controls.h"

namespace kit {

std::vector<int> messageBoxButtons(std::uint32_t flags) {
    // The mask drops the icon bits, so 0x34 (warning icon, yes/no) selects on 4. An unknown set
    // falls to a lone IDOK, so the list is never empty and back() on it is valid.
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

namespace {

// Answers every question as a user who backs out would.
class RefusingModal : public Modal {
public:
    // The last button is the one that backs out where the set has one: MB_YESNO gives IDNO, but
    // plain MB_OK can only give IDOK.
    int messageBox(const MessageBoxRequest& r) override { return messageBoxButtons(r.flags).back(); }
    std::optional<std::string> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<gdi::LogFont> chooseFont(Hwnd, const gdi::LogFont&) override { return std::nullopt; }
    std::optional<gdi::ColorRef> chooseColor(Hwnd, gdi::ColorRef) override { return std::nullopt; }
    int runDialog(Hwnd, ModalDialog&) override { return IDCANCEL; }
    int popupMenu(const PopupMenuRequest&) override { return 0; }
};

RefusingModal refusing;
Modal* installed = nullptr;

}  // namespace

Modal& modal() { return installed ? *installed : refusing; }
void setModal(Modal* m) { installed = m; }

// The old pointer is saved before the body overwrites it. Nested scopes must therefore end in
// reverse order, and the Modal must outlive its scope because only its address is kept.
ScopedModal::ScopedModal(Modal& m) : previous_(installed) { installed = &m; }
ScopedModal::~ScopedModal() { installed = previous_; }

std::optional<ModalAnswer> RecordingModal::next() {
    if (answers.empty()) return std::nullopt;
    ModalAnswer a = std::move(answers.front());
    answers.pop_front();
    return a;
}

int RecordingModal::messageBox(const MessageBoxRequest& request) {
    asked.push_back({ModalQuestion::Kind::MessageBox, request.owner, request, {}, {}, 0, {}});
    auto a = next();
    return a ? a->button : refusing.messageBox(request);
}

std::optional<std::string> RecordingModal::openFile(const FileDialogRequest& request) {
    asked.push_back({ModalQuestion::Kind::OpenFile, request.owner, {}, request, {}, 0, {}});
    auto a = next();
    // No queued answer and an answer without a path both come back as cancelled.
    return a ? a->path : std::nullopt;
}

std::optional<std::string> RecordingModal::saveFile(const FileDialogRequest& request) {
    asked.push_back({ModalQuestion::Kind::SaveFile, request.owner, {}, request, {}, 0, {}});
    auto a = next();
    return a ? a->path : std::nullopt;
}

std::optional<gdi::LogFont> RecordingModal::chooseFont(Hwnd owner, const gdi::LogFont& initial) {
    asked.push_back({ModalQuestion::Kind::ChooseFont, owner, {}, {}, initial, 0, {}});
    auto a = next();
    return a ? a->font : std::nullopt;
}

std::optional<gdi::ColorRef> RecordingModal::chooseColor(Hwnd owner, gdi::ColorRef initial) {
    ModalQuestion q{ModalQuestion::Kind::ChooseColor, owner, {}, {}, {}, 0, {}};
    // The colour is the struct's last field, which the initializer above leaves at 0, so it is set
    // by name.
    q.color = initial;
    asked.push_back(q);
    auto a = next();
    return a ? a->color : std::nullopt;
}

// The dialog really opens, so its own code fills and reads the controls.
int RecordingModal::runDialog(Hwnd owner, ModalDialog& dialog) {
    asked.push_back({ModalQuestion::Kind::Dialog, owner, {}, {}, {}, dialog.dialogId(), {}});
    auto a = next();
    // The answer is already used up even if opening fails. Without an answer the dialog is never
    // opened.
    if (!a || !dialog.open(owner)) return IDCANCEL;
    int answer = a->button;
    if (a->fill) answer = a->fill(dialog);
    else if (Hwnd button = childById(dialog.dialogWindow(), a->button)) clickButton(button);
    else sendMessage(dialog.dialogWindow(), WM_COMMAND, makeLong(a->button, BN_CLICKED));
    // A result the dialog set itself wins over the scripted one. It is read before close() so that
    // it cannot depend on what closing leaves behind.
    const int result = dialog.result().value_or(answer);
    dialog.close();
    return result;
}

int RecordingModal::popupMenu(const PopupMenuRequest& request) {
    asked.push_back({ModalQuestion::Kind::PopupMenu, request.owner, {}, {}, {}, 0, request});
    auto a = next();
    return a ? a->button : 0;
}

}  // namespace kit
