#pragma once
// Glyphs reach the raster engine through this interface; the window kit
// implements it with the host's font system (aliased rendering into a mask).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gdi {

// What a user chooses in a font dialog.
struct LogFont {
    std::string faceName;   // empty: the system font
    int height = 0;         // character size in pixels (the em height); 0: the face's default
    int weight = 400;       // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// A line of text rendered as coverage: 1 where a glyph pixel is set.
struct TextMask {
    int width = 0, height = 0;  // the text extent: advance width by line height
    std::vector<std::uint8_t> bits;  // width * height bytes, row-major, 0 or 1
};

class Font {
public:
    virtual ~Font() = default;
    virtual const LogFont& description() const = 0;
    // Extent of one line of UTF-8 text: total advance and line height.
    virtual void extent(std::string_view utf8, int& width, int& height) const = 0;
    // The line rendered without anti-aliasing, top-left at the cell's top-left.
    virtual TextMask render(std::string_view utf8) const = 0;
};
using FontPtr = std::unique_ptr<Font>;

// Makes fonts; the window kit installs the host's factory at start-up.
class FontFactory {
public:
    virtual ~FontFactory() = default;
    virtual FontPtr create(const LogFont& description) const = 0;
    virtual LogFont systemFont() const = 0;
    // The small font of dialogs and labels.
    virtual LogFont interfaceFont() const = 0;
};
void setFontFactory(const FontFactory* factory);
// Null until a factory is installed.
const FontFactory* fontFactory();

}  // namespace gdi
