#include "canvas/text_entry_dialog.h"

#include "canvas/text_layout.h"
#include "image/editor_state.h"
#include "image/messages.h"
#include "resources/dialogs.h"

TextEntryDialog::TextEntryDialog(kit::Hwnd canvas) : Dialog(res::IDD_TEXT_ENTRY), canvas_(canvas) {
    onMessage(kit::WM_INITDIALOG, &TextEntryDialog::onInitDialog);
    onMessage(kit::WM_CLOSE, &TextEntryDialog::onClose);
    onMessage(kit::WM_COMMAND, &TextEntryDialog::onCommandMessage);
    onCommand(ID_FONT, &TextEntryDialog::onFontButton);
}

TextEntryDialog::~TextEntryDialog() { destroy(); }

kit::LResult TextEntryDialog::onInitDialog(kit::WParam, kit::LParam, bool&) {
    showTextFont();
    return 0;
}

// The canvas destroys the dialog when it ends the tool.
kit::LResult TextEntryDialog::onClose(kit::WParam, kit::LParam, bool&) {
    kit::postMessage(canvas_, UM_END_TEXT, END_TEXT_CLOSED);
    return 0;
}

// The font is sent rather than posted: the edit box copies it at once, so a
// font replaced before a posted message arrived cannot be left behind.
void TextEntryDialog::showTextFont() {
    if (editorState.textFont)
        kit::sendMessage(item(ID_TEXT), kit::WM_SETFONT,
                         reinterpret_cast<kit::WParam>(editorState.textFont.get()), 1);
}

// A font dialog cancelled changes nothing. The effects chosen (underline,
// strike-out) are kept; a colour the host's dialog may offer is not used.
kit::LResult TextEntryDialog::onFontButton(kit::WParam, kit::LParam, bool&) {
    EditorState& s = editorState;
    const std::optional<gdi::LogFont> chosen = kit::modal().chooseFont(hwnd(), s.textLogFont);
    const gdi::FontFactory* factory = gdi::fontFactory();
    if (!chosen || !factory) return 0;
    gdi::FontPtr font = factory->create(*chosen);
    if (!font) return 0;
    s.textLogFont = *chosen;
    s.textFont = std::move(font);
    showTextFont();
    kit::postMessage(canvas_, UM_TEXT_STYLE_CHANGED);
    return 0;
}

// An edit box's change notification, from whichever control, takes its text
// into textBuffer. Commands with a handler of their own (the font button)
// go there; the rest is the dialog's standard handling.
kit::LResult TextEntryDialog::onCommandMessage(kit::WParam w, kit::LParam, bool& handled) {
    if (kit::hiWord(w) != kit::EN_CHANGE) {
        handled = false;
        return 0;
    }
    const kit::Hwnd edit = kit::childById(hwnd(), kit::loWord(w));
    editorState.textBuffer = canvas::cutText(kit::windowText(edit), TEXT_BUFFER_SIZE - 1);
    kit::postMessage(canvas_, UM_TEXT_STYLE_CHANGED);
    return 0;
}
