#pragma once
// The text tool's dialog as a scenario sees it: found by its title, text
// typed into its edit box, and the queue run after each.

#include <string>

#include "platform/kit/core/controls.h"
#include "platform/kit/core/registry.h"
#include "tests/app/harness.h"

namespace textfix {

inline kit::Hwnd textDialog() {
    for (const auto& [hwnd, r] : kit::detail::windows())
        if (r.title == "Введите текст" && !r.destroying) return hwnd;
    return kit::NO_WINDOW;
}

inline kit::Hwnd textEdit() { return kit::childById(textDialog(), 1003); }

inline void type(Harness& h, const std::string& text) {
    kit::typeText(textEdit(), text);
    h.pump();
}

inline void closeDialog(Harness& h) {
    h.post(textDialog(), kit::WM_CLOSE);
    h.pump();
}

}  // namespace textfix
