#pragma once
// Colour meets storage: encoding colours into a bitmap's stored values with
// a memo of nearest-colour answers, and converting stored values of one
// bitmap into those of another by colour.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/gdi/bitmap.h"

namespace gdi {

// Bitmap::encode with the nearest-colour searches of a palettised target
// remembered, for operations that encode many colours.
class ColorEncoder {
public:
    explicit ColorEncoder(const Bitmap& target);
    std::uint32_t operator()(ColorRef c);

private:
    struct Entry { std::uint32_t key = 0; std::uint32_t value = 0; };  // key: colour + 1
    const Bitmap& target_;
    std::vector<Entry> memo_;
};

// True when stored values mean the same colours in both bitmaps and can be
// copied between them as they are (padding bits included).
bool sameFormat(const Bitmap& a, const Bitmap& b);

// Maps a stored value of src to the stored value of dst that shows its colour
// (the nearest entry for a palettised dst). Palettised sources go through a
// table made once, straight from the colour table for a 24- or 32-bit dst
// (a window surface): the converter is made for every paint.
class ValueConverter {
public:
    ValueConverter(const Bitmap& src, const Bitmap& dst);
    bool identity() const { return identity_; }
    std::uint32_t operator()(std::uint32_t v) {
        if (identity_) return v;
        if (tableMask_ != NO_TABLE) return table_[v & tableMask_];
        return encode_(src_.decode(v));
    }
    // Converts n values in place.
    void convert(std::uint32_t* values, int n);

private:
    static constexpr std::uint32_t NO_TABLE = ~0u;
    void fillTable(const Bitmap& dst);

    const Bitmap& src_;
    ColorEncoder encode_;
    bool identity_;
    std::uint32_t tableMask_ = NO_TABLE;  // entries - 1 of a palettised source's table
    std::array<std::uint32_t, 256> table_;
};

// The rows of a depth change from 8 bits to 4: n stored bytes, each mapped
// through lut (only its low 4 bits count), packed two to a byte, the first
// in the high half. The low half of the last byte of an odd n is kept.
void packThroughTable(const std::uint8_t* src, int n, const std::array<std::uint8_t, 256>& lut,
                      std::uint8_t* dst);

}  // namespace gdi
