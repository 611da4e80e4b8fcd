/*
 * Plays the user at modal questions, drawing every answer from the shared SoakRandom. The simple
 * questions let the queue run through modalPump, choose an answer and note it. runDialog instead
 * opens the program's own dialog, lets workDialog act on its controls a few times and then has
 * endDialog try to leave it. log_ gathers the lines until takeLog hands them over, and
 * typedProduct_ carries the numbers typed so far from one field to the next within a dialog.
 */
#include "tests/soak/soak_modal.h"

#include <utility>

#include "platform/kit/core/controls.h"
#include "platform/kit/core/loop.h"

namespace {

// The enabled items of a menu and its submenus.
void enabledCommands(const std::vector<kit::MenuItem>& items, std::vector<int>& out) {
    // Submenus are walked in place, so their commands join the same flat list; entries of other
    // kinds add nothing.
    for (const kit::MenuItem& item : items) {
        if (item.kind == kit::MenuItem::Kind::Popup) enabledCommands(item.items, out);
        else if (item.kind == kit::MenuItem::Kind::Item && !item.grayed) out.push_back(item.command);
    }
}

// This is 4194304, which 2048 x 2048 just reaches. When a number would carry the product past it,
// fieldText draws one from 1 to 8 instead.
constexpr std::int64_t SIZE_BUDGET = std::int64_t(1) << 22;

}  // namespace

SoakModal::SoakModal(SoakRandom& random, SoakPlaces& places, std::function<void()> pump)
    : random_(random), places_(places), pump_(std::move(pump)) {}

std::vector<std::string> SoakModal::takeLog() { return std::exchange(log_, {}); }

// Every noted line adds to questions_, so a dialog counts once for each step noted in it. takeLog
// empties the lines but leaves this count running.
void SoakModal::note(const std::string& line) {
    ++questions_;
    log_.push_back(line);
}

// The queue runs on while the question is open; no input reaches the
// program's other windows meanwhile.
void SoakModal::modalPump() {
    // Each enterModal needs its leaveModal. The queue runs zero, one or two times in between, so
    // an answer can come before or after waiting messages are handled.
    kit::enterModal();
    for (int n = random_.below(3); n > 0; --n) pump_();
    kit::leaveModal();
}

int SoakModal::messageBox(const kit::MessageBoxRequest& request) {
    modalPump();
    const int button = random_.pick(kit::messageBoxButtons(request.flags));
    note("box \"" + request.text.substr(0, 40) + "\" -> " + std::to_string(button));
    return button;
}

std::optional<std::string> SoakModal::openFile(const kit::FileDialogRequest&) {
    modalPump();
    auto path = places_.openPath();
    note("open dialog -> " + path.value_or("(cancel)"));
    return path;
}

std::optional<std::string> SoakModal::saveFile(const kit::FileDialogRequest&) {
    modalPump();
    auto path = places_.savePath();
    note("save dialog -> " + path.value_or("(cancel)"));
    return path;
}

std::optional<gdi::LogFont> SoakModal::chooseFont(kit::Hwnd, const gdi::LogFont& initial) {
    modalPump();
    if (random_.chance(20)) {
        note("font dialog -> (cancel)");
        return std::nullopt;
    }
    static const std::vector<std::string> faces = {"", "DejaVu Sans", "DejaVu Serif", "Monospace", "No Such Face"};
    static const std::vector<int> heights = {0, 1, 8, 12, 16, 24, 40, 200, -6};
    static const std::vector<int> weights = {100, 400, 700, 1000};
    // Starts from the font the dialog was handed, so whatever is not drawn below stays as it came.
    gdi::LogFont f = initial;
    f.faceName = random_.pick(faces);
    f.height = random_.pick(heights);
    f.weight = random_.pick(weights);
    f.italic = random_.chance(30);
    f.underline = random_.chance(20);
    f.strikeOut = random_.chance(10);
    note("font dialog -> '" + f.faceName + "' " + std::to_string(f.height));
    return f;
}

int SoakModal::popupMenu(const kit::PopupMenuRequest& request) {
    modalPump();
    std::vector<int> commands;
    enabledCommands(request.items, commands);
    // 0 means that nothing was chosen. The empty list is tested first, so pick always has
    // something to pick from.
    const int chosen = commands.empty() || random_.chance(20) ? 0 : random_.pick(commands);
    note("popup menu -> " + std::to_string(chosen));
    return chosen;
}

// What a user types into a number field: mostly sizes that make sense,
// then the ones the dialog must refuse. The numbers typed into one dialog
// multiply to at most SIZE_BUDGET, so that fields which multiply (cells
// times their size) never ask for gigabytes.
std::string SoakModal::fieldText() {
    const int r = random_.below(100);
    static const std::vector<int> big = {300, 1000, 2000, 4096, 65535, 65536, 70000};
    int v = 0;
    // Of 100 draws, 0 to 44 give 1 to 64, 45 to 57 give 65 to 128 and 58 to 63 give a large
    // number. The rest leave v at 0 and fall through to the absurd texts.
    if (r < 45) v = random_.between(1, 64);
    else if (r < 58) v = random_.between(65, 128);
    else if (r < 64) v = random_.pick(big);
    if (v > 0) {
        // Numbers above 65535 are typed as they are and kept out of the product. Of the others,
        // 2000 followed by 4096 would make 8192000, over the budget, so the second is drawn again
        // from 1 to 8.
        const bool refused = v > 65535;
        if (!refused && typedProduct_ * v > SIZE_BUDGET) v = random_.between(1, 8);
        if (!refused) typedProduct_ *= v;
        return std::to_string(v);
    }
    static const std::vector<std::string> absurd = {
        "0", "", "-7", "abc", "12x", " 16 ", "99999999999999999999999999", "4294967296", "٣٢", "16\n",
        std::string(300, '9'), std::string(5000, 'x')};
    return random_.pick(absurd);
}

bool SoakModal::workDialog(kit::ModalDialog& dialog) {
    std::vector<kit::Hwnd> controls;
    // Listed afresh for every action, since the one before may have enabled, disabled or hidden
    // controls. With none usable the answer is false, and runDialog goes on to leaving the dialog.
    for (kit::Hwnd child : kit::childrenOf(dialog.dialogWindow())) {
        if (kit::controlOf(child) && kit::isVisible(child) && kit::isWindowEnabled(child)) controls.push_back(child);
    }
    if (controls.empty()) return false;
    const kit::Hwnd c = random_.pick(controls);
    switch (kit::controlOf(c)->kind()) {
    case kit::ControlKind::Edit: {
        const std::string text = fieldText();
        note("  type " + std::to_string(kit::controlId(c)) + " '" + text.substr(0, 20) + "'");
        kit::typeText(c, text);
        break;
    }
    case kit::ControlKind::RadioButton:
    case kit::ControlKind::CheckBox:
        note("  click " + std::to_string(kit::controlId(c)));
        kit::clickButton(c);
        break;
    case kit::ControlKind::PushButton:
    case kit::ControlKind::DefaultPushButton:
        // A push may end the dialog, so most draws of a button pass without one and the other
        // controls get their turn.
        if (random_.chance(25)) {
            note("  push " + std::to_string(kit::controlId(c)));
            kit::clickButton(c);
        }
        break;
    default:
        break;
    }
    pump_();
    // A dialog has ended when it has a result, or when its window is gone without one.
    return !dialog.result() && kit::isWindow(dialog.dialogWindow());
}

// OK mostly; the others as a user leaves a dialog.
void SoakModal::endDialog(kit::ModalDialog& dialog) {
    const kit::Hwnd d = dialog.dialogWindow();
    const int r = random_.below(100);
    if (r < 60) {
        note("  OK");
        if (kit::Hwnd ok = kit::childById(d, kit::IDOK)) kit::clickButton(ok);
    } else if (r < 80) {
        note("  Cancel");
        if (kit::Hwnd cancel = kit::childById(d, kit::IDCANCEL)) kit::clickButton(cancel);
    } else if (r < 88) {
        note("  close");
        // Unlike the button clicks above, this and the keys below are posted, so they take effect
        // only when the pump at the end runs.
        kit::postMessage(d, kit::WM_CLOSE);
    } else {
        const int key = r < 94 ? kit::VK_RETURN : kit::VK_ESCAPE;
        note(key == kit::VK_RETURN ? "  Enter" : "  Esc");
        kit::postMessage(d, kit::WM_KEYDOWN, kit::WParam(key), kit::LParam(key));
    }
    pump_();
}

// The dialog opens for real: its own code fills and reads the controls.
std::optional<gdi::ColorRef> SoakModal::chooseColor(kit::Hwnd, gdi::ColorRef) {
    modalPump();
    if (random_.chance(20)) {
        note("colour dialog -> (cancel)");
        return std::nullopt;
    }
    // Any 24-bit value, up to 0xFFFFFF, so the top byte stays zero.
    const auto c = gdi::ColorRef(random_.below(0x1000000));
    note("colour dialog -> " + std::to_string(c));
    return c;
}

int SoakModal::runDialog(kit::Hwnd owner, kit::ModalDialog& dialog) {
    note("dialog " + std::to_string(dialog.dialogId()));
    // Fails before enterModal, so there is no modal state to leave.
    if (!dialog.open(owner)) return kit::IDCANCEL;
    // The budget is for one dialog; a product carried over would hold the next one to tiny
    // numbers.
    typedProduct_ = 1;
    kit::enterModal();
    kit::showWindow(dialog.dialogWindow(), true);
    pump_();
    bool open = true;
    for (int n = random_.below(8); n > 0 && open; --n) open = workDialog(dialog);
    // A refused value leaves the dialog open: the user tries once more,
    // then gives up with Cancel.
    for (int attempt = 0; attempt < 3 && !dialog.result() && kit::isWindow(dialog.dialogWindow()); ++attempt) {
        // Attempts 0 and 1 leave by a drawn way, and attempt 2 pushes Cancel, so a dialog that
        // keeps refusing cannot hold the soak here.
        if (attempt == 2) {
            if (kit::Hwnd cancel = kit::childById(dialog.dialogWindow(), kit::IDCANCEL)) kit::clickButton(cancel);
            pump_();
        } else {
            endDialog(dialog);
        }
    }
    kit::leaveModal();
    // A dialog that ended or was given up without a result counts as cancelled. The result is read
    // before the dialog is closed.
    const int result = dialog.result().value_or(kit::IDCANCEL);
    note("  -> " + std::to_string(result));
    dialog.close();
    return result;
}
