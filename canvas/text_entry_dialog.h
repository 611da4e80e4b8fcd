#pragma once
// The text tool's modeless dialog (template 5002): a "Шрифт..." button and a
// multi-line edit box. It keeps textBuffer and the text font in step with
// what the user types and chooses and tells the canvas to render the text
// again; its caption's close button ends the text tool. Enter in the edit
// box starts a new line (the template has no dialog navigation).

#include "platform/kit/core/dialog.h"

// UM_END_TEXT's wParam when the user ends the tool (the dialog's close
// button, Esc), as against another tool being chosen (0).
constexpr kit::WParam END_TEXT_CLOSED = 1;

class TextEntryDialog : public kit::Dialog {
public:
    static constexpr int ID_FONT = 1009;
    static constexpr int ID_TEXT = 1003;

    // Tells canvas of text and font changes (UM_TEXT_STYLE_CHANGED) and of
    // the close button (UM_END_TEXT).
    explicit TextEntryDialog(kit::Hwnd canvas);
    ~TextEntryDialog() override;

private:
    kit::LResult onInitDialog(kit::WParam, kit::LParam, bool&);
    kit::LResult onClose(kit::WParam, kit::LParam, bool&);
    kit::LResult onFontButton(kit::WParam, kit::LParam, bool&);
    kit::LResult onCommandMessage(kit::WParam, kit::LParam, bool&);
    // The edit box shows the text font.
    void showTextFont();

    kit::Hwnd canvas_;
};
