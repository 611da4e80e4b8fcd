/*
 * Breaks the text tool's text into lines, then measures and paints them with the font, colours and
 * background mode in editorState. Measuring and drawing both go through textLines, so they agree
 * on the breaks. An opaque box is painted once, when it is made; a transparent one gets its text
 * each time it is shown, because its background depends on where it stands.
 */
#include "canvas/text_layout.h"

#include <algorithm>

#include "image/editor_state.h"

namespace canvas {

namespace {

bool transparentBox() { return editorState.selectionBackground == SELECTION_TRANSPARENT; }

}  // namespace

// The views point into the caller's characters, so that text must outlive them and stay unchanged.
std::vector<std::string_view> textLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t feed = text.find('\n');
        if (feed == std::string_view::npos) break;
        std::string_view line = text.substr(0, feed);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(feed + 1);
    }
    // Runs for empty text too, so there is at least one line: "a\r\n" gives "a" and "".
    lines.push_back(text);
    return lines;
}

TextSize measureText(const gdi::Font& font, std::string_view text) {
    TextSize size;
    for (std::string_view line : textLines(text)) {
        int w = 0, h = 0;
        font.extent(line, w, h);
        size.width = std::max(size.width, w);
        size.height += h;
    }
    return size;
}

// A UTF-8 continuation byte is 10xxxxxx; a cut before one would split the
// character that it continues.
std::string cutText(std::string text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte dropped. With a two-byte character at offsets 3 and 4 and
    // maxBytes 4, end steps back to 3 and both bytes go.
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

void drawTextLines(gdi::DC& surface) {
    const EditorState& s = editorState;
    if (!s.textFont) return;
    const gdi::DC::State saved = surface.save();
    surface.font = s.textFont.get();
    surface.bkColor = s.rightColor;
    surface.textColor = s.leftColor;
    surface.bkMode = transparentBox() ? gdi::BkMode::Transparent : gdi::BkMode::Opaque;
    int y = 0;
    for (std::string_view line : textLines(s.textBuffer)) {
        surface.textOut(0, y, line);
        y += surface.textExtent(line).y;
    }
    surface.restore(saved);
}

gdi::BitmapPtr makeTextBox(int width, int height, const gdi::Bitmap& like) {
    gdi::BitmapPtr box = gdi::Bitmap::create(width, height, like.bitsPerPixel(), like.colorTable());
    if (!box || transparentBox()) return box;
    gdi::DC dc(box.get());
    dc.fillRect({0, 0, width, height}, gdi::Brush::solid(editorState.rightColor));
    drawTextLines(dc);
    return box;
}

void drawTextBox(gdi::Bitmap& target, const gdi::Rect& rect, gdi::Bitmap& box) {
    const int w = box.width(), h = box.height();
    gdi::DC boxDC(&box), targetDC(&target);
    if (transparentBox()) {
        // Fetched afresh on each call, which wipes the text drawn before. Text still showing in
        // target under rect would be taken as background, so it must be removed first.
        boxDC.bitBlt(0, 0, w, h, targetDC, rect.left, rect.top);
        drawTextLines(boxDC);
    }
    targetDC.bitBlt(rect.left, rect.top, w, h, boxDC, 0, 0);
}

}  // namespace canvas
