#pragma once
// Dialogs made from a template (resources/dialogs.h): a top-level window
// owned by another, its controls placed from dialog units with the base
// units of the dialog font (dialogFont), and filled in WM_INITDIALOG.
//
// A dialog of the program is a subclass:
//
//   class GridDialog : public kit::Dialog {
//   public:
//       GridDialog() : Dialog(5001) {
//           onMessage(kit::WM_INITDIALOG, ...);   // fill item(1003) and the rest
//           onCommand(kit::IDOK, ...);            // read them, then endDialog(kit::IDOK)
//       }
//   };
//   if (GridDialog d; d.doModal(owner) == kit::IDOK) ...
//
// doModal goes through the modal seam (modal.h), so tests fill and answer
// the dialog through its controls. Without handlers of their own, IDOK and
// IDCANCEL end the dialog with their id; with DIALOG_NAVIGATION, Enter
// presses the default button and Esc Cancel; the caption's close button
// (WM_CLOSE) is Cancel.
//
// A modeless dialog: createModeless(owner) shows it; the caption's close
// button posts the close notice given by setCloseNotice to its target (the
// receiver destroys the dialog), and control notifications arrive as the
// controls send or post them.

#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/kit/core/controls.h"
#include "platform/kit/core/modal.h"
#include "platform/kit/core/window.h"
#include "resources/dialogs.h"

namespace kit {

// The dialog font: the host's small interface font.
gdi::LogFont dialogFont();
// Average character width and height of a font, the base of dialog units:
// the width of the 52 Latin letters over 26, halved and rounded up; the
// line height. (6, 13) when no font can be made.
gdi::Point dialogBaseUnits(const gdi::LogFont& font);
// A rectangle of dialog units (x, y, width, height) in pixels.
Rect dialogUnitsToPixels(int x, int y, int width, int height, gdi::Point base);

class Dialog : public Window, public ModalDialog {
public:
    explicit Dialog(int templateId);
    ~Dialog() override;

    // ModalDialog: the seam opens, runs and closes the dialog.
    int dialogId() const override { return templateId_; }
    bool open(Hwnd owner) override;
    Hwnd dialogWindow() const override { return hwnd(); }
    std::optional<int> result() const override { return result_; }
    void close() override { destroy(); }

    // Runs the dialog modally over owner's top-level window; the id of the
    // button that ended it (IDCANCEL when it cannot be shown).
    int doModal(Hwnd owner);
    // Opens and shows the dialog without waiting; NO_WINDOW on failure.
    Hwnd createModeless(Hwnd owner);
    void setCloseNotice(Hwnd target, std::uint32_t message);
    // Ends a modal dialog with this result (a modeless one is destroyed).
    void endDialog(int result);

    Hwnd item(int id) const { return childById(hwnd(), id); }
    gdi::Point baseUnits() const { return base_; }

protected:
    LResult defaultProc(std::uint32_t message, WParam wParam, LParam lParam) override;

private:
    void createItems(const res::DialogTemplate& t);
    void pressDefaultButton();

    int templateId_;
    gdi::Point base_{6, 13};
    std::vector<std::unique_ptr<Control>> items_;
    std::optional<int> result_;
    bool modal_ = false;
    Hwnd noticeTarget_ = NO_WINDOW;
    std::uint32_t noticeMessage_ = 0;
};

}  // namespace kit
