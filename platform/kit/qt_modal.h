#pragma once
// The modal seam on Qt: message boxes with the caller's captions on
// equal-width buttons, Qt's file, font and colour dialogs, the program's dialogs
// and popup menus, each run with the kit's message filters paused.

#include "platform/kit/core/modal.h"

namespace kit::qt {

class QtModal : public Modal {
public:
    int messageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    std::optional<gdi::LogFont> chooseFont(Hwnd owner, const gdi::LogFont& initial) override;
    std::optional<gdi::ColorRef> chooseColor(Hwnd owner, gdi::ColorRef initial) override;
    int runDialog(Hwnd owner, ModalDialog& dialog) override;
    int popupMenu(const PopupMenuRequest& request) override;
};

}  // namespace kit::qt
