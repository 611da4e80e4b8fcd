// Feeds arbitrary bytes to both palette readers. Whatever one accepts has
// at least one colour and survives a round trip: written in each format and
// read again, the same colours come back (the colour table holds at most
// 256 of them, so longer lists are cut to that first).

#include <cstdint>
#include <cstdlib>
#include <span>

#include "image/palette_file.h"

namespace {

void requireRoundTrip(const std::vector<gdi::RgbQuad>& colors) {
    if (colors.empty()) std::abort();
    const std::span<const gdi::RgbQuad> table(colors.data(), std::min<std::size_t>(colors.size(), 256));
    const std::vector<gdi::RgbQuad> expected(table.begin(), table.end());
    for (PaletteFormat f : {PaletteFormat::Gimp, PaletteFormat::Jasc, PaletteFormat::Act}) {
        const std::vector<std::uint8_t> bytes = encodePalette(table, f, "fuzz");
        const PaletteReadResult back = f == PaletteFormat::Act ? parseActPalette(bytes) : parseTextPalette(bytes);
        if (!back.ok() || back.colors != expected) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (const PaletteReadResult& r : {parseTextPalette(bytes), parseActPalette(bytes)}) {
        if (r.ok()) requireRoundTrip(r.colors);
        else if (!r.colors.empty()) std::abort();
    }
    return 0;
}
