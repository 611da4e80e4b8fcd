/*
 * Fills a MessageBoxRequest with strings of the table and passes it to modal(); the overload
 * taking a text id loads the text and calls the other.
 */
#include "platform/kit/core/message_box.h"

#include "platform/kit/core/modal.h"
#include "resources/strings.h"

namespace kit {

int showMessage(Hwnd owner, int textId, int titleId, std::uint32_t flags) {
    return showMessage(owner, res::loadString(textId), titleId, flags);
}

int showMessage(Hwnd owner, const std::string& text, int titleId, std::uint32_t flags) {
    MessageBoxRequest request;
    request.owner = owner;
    request.text = text;
    request.title = res::loadString(titleId);
    request.flags = flags;
    // Captions are indexed by button id, so slot 0 stays empty.
    for (int button = IDOK; button <= IDNO; ++button) {
        request.captions[std::size_t(button)] = res::loadString(res::IDS_BUTTON_BASE + button);
    }
    return modal().messageBox(request);
}

}  // namespace kit
