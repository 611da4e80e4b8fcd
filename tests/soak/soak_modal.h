#pragma once
// The soak's user at every modal question: message boxes get one of their
// buttons, the file dialogs a path from SoakPlaces or Cancel, the font
// dialog an ordinary or absurd font, the colour dialog any colour, popup menus one of their enabled items,
// and the program's dialogs are worked through their controls (numbers in
// and out of range, letters, overlong digits, check boxes and radio buttons)
// before OK, Cancel, Enter, Esc or the caption's close button.
//
// While a question is open the kit's queue keeps running, as under Qt's
// modal loops: paints, timers and posted messages go on.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/kit/core/modal.h"
#include "tests/soak/soak_places.h"
#include "tests/soak/soak_random.h"

class SoakModal : public kit::Modal {
public:
    // pump runs the queue once, as the modal loop does.
    SoakModal(SoakRandom& random, SoakPlaces& places, std::function<void()> pump);

    int messageBox(const kit::MessageBoxRequest& request) override;
    std::optional<std::string> openFile(const kit::FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const kit::FileDialogRequest& request) override;
    std::optional<gdi::LogFont> chooseFont(kit::Hwnd owner, const gdi::LogFont& initial) override;
    std::optional<gdi::ColorRef> chooseColor(kit::Hwnd owner, gdi::ColorRef initial) override;
    int runDialog(kit::Hwnd owner, kit::ModalDialog& dialog) override;
    int popupMenu(const kit::PopupMenuRequest& request) override;

    // What was asked and answered since the last takeLog, one line each.
    std::vector<std::string> takeLog();
    std::uint64_t questions() const { return questions_; }

private:
    void note(const std::string& line);
    void modalPump();
    // One thing the user does in an open dialog; false once it has ended.
    bool workDialog(kit::ModalDialog& dialog);
    void endDialog(kit::ModalDialog& dialog);
    std::string fieldText();

    SoakRandom& random_;
    SoakPlaces& places_;
    std::function<void()> pump_;
    std::vector<std::string> log_;
    std::uint64_t questions_ = 0;
    std::int64_t typedProduct_ = 1;  // of the numbers typed into the open dialog
};
