#pragma once
// The text tool's box: a selection whose pixels are the text rendered anew
// after every change of text, font, colours or background, over the
// image's pixels or on rightColor, shown in the edit surface only until it
// is committed with one undo record. The box grows and shrinks from its
// top-left corner, which it keeps also while its text is empty. The
// dialog, the tool's gestures and the drag of the box are the canvas's
// (text_tool.cpp).

#include <optional>

#include "canvas/tool_context.h"

class TextBox {
public:
    explicit TextBox(const ToolContext& tools) : tools_(tools) {}

    // Lays the box out from its corner (visibleCorner when there is none)
    // and shows it; text past the edit area is cut off, an empty text makes
    // no box.
    void render(gdi::Point visibleCorner);
    // Puts the image back under the box and forgets the box; its corner
    // stays for the next text.
    void remove();
    // Copies the box into the image where it stands, cut to the edit area,
    // with one undo record of its own; the box and its corner then go. A
    // box without pixels (no text) commits nothing.
    void commit();
    // The next box starts at the top-left of the visible image.
    void forgetCorner() { corner_.reset(); }

private:
    const ToolContext& tools_;
    std::optional<gdi::Point> corner_;
};
