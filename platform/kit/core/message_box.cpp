#include "app/message_box.h"

#include "platform/kit/core/modal.h"
#include "resources/strings.h"

int showMessage(kit::Hwnd owner, int textId, int titleId, std::uint32_t flags) {
    kit::MessageBoxRequest request;
    request.owner = owner;
    request.text = res::loadString(textId);
    request.title = res::loadString(titleId);
    request.flags = flags;
    for (int button = kit::IDOK; button <= kit::IDNO; ++button) {
        request.captions[std::size_t(button)] = res::loadString(res::IDS_BUTTON_BASE + button);
    }
    return kit::modal().messageBox(request);
}
