#pragma once
// The text tool's text laid out in lines: where the lines break, how large
// the whole text is in a font, and drawing it onto a surface in the tool's
// colours and background mode.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"

namespace canvas {

// The lines of text, split at each line feed; a carriage return just before
// a line feed belongs to neither line. The part after the last line feed is
// the last line, possibly empty.
std::vector<std::string_view> textLines(std::string_view text);

// The widest line's width and the sum of the lines' heights in font.
struct TextSize {
    int width = 0, height = 0;
};
TextSize measureText(const gdi::Font& font, std::string_view text);

// The text cut to at most maxBytes bytes without splitting a UTF-8
// character (a cut inside one drops the whole character).
std::string cutText(std::string text, std::size_t maxBytes);

// Draws editorState's textBuffer line by line from the surface's origin in
// textFont: leftColor glyphs, on rightColor character cells when the
// selection background is opaque, on what the surface holds when it is
// transparent. The surface's colours and modes are put back.
void drawTextLines(gdi::DC& surface);

// The text box's own pixels at size: with an opaque background rightColor
// with the text drawn on it; with a transparent one only the place where
// drawTextBox renders the text over what lies under the box. Null when the
// memory cannot be had.
gdi::BitmapPtr makeTextBox(int width, int height, const gdi::Bitmap& like);
// Shows the box on target at rect: an opaque box as it is; a transparent
// one takes target's pixels under rect and gets the text drawn over them.
void drawTextBox(gdi::Bitmap& target, const gdi::Rect& rect, gdi::Bitmap& box);

}  // namespace canvas
