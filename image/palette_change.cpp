#include "image/palette_change.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "image/pixel_copy.h"
#include "image/standard_colors.h"

namespace {

gdi::Rect wholeOf(const gdi::Bitmap& b) { return {0, 0, b.width(), b.height()}; }

// Each stored byte of an image of this depth with every index in it sent
// through map (2^depth entries).
std::array<std::uint8_t, 256> byteMap(int depth, std::span<const std::uint8_t> map) {
    std::array<std::uint8_t, 256> out{};
    const int mask = (1 << depth) - 1;
    for (int v = 0; v < 256; ++v) {
        int mapped = 0;
        for (int shift = 0; shift < 8; shift += depth) mapped |= map[std::size_t((v >> shift) & mask)] << shift;
        out[std::size_t(v)] = std::uint8_t(mapped);
    }
    return out;
}

// Sends every pixel's index through map, a whole byte at a time. In the
// last byte of a row only the bits of pixels change (pixels are stored from
// the high bits down), so the row padding stays as it was.
void remapIndices(gdi::Bitmap& image, std::span<const std::uint8_t> map) {
    const int depth = image.bitsPerPixel();
    const std::array<std::uint8_t, 256> bytes = byteMap(depth, map);
    const std::int64_t bits = std::int64_t(image.width()) * depth;
    const std::size_t whole = std::size_t(bits / 8);
    const int tail = int(bits % 8);
    const auto tailMask = std::uint8_t(0xFF00 >> tail);
    for (int y = 0; y < image.height(); ++y) {
        std::uint8_t* row = image.row(y);
        for (std::size_t i = 0; i < whole; ++i) row[i] = bytes[row[i]];
        if (tail) row[whole] = std::uint8_t((bytes[row[whole]] & tailMask) | (row[whole] & ~tailMask));
    }
}

void swapIndices(gdi::Bitmap& image, int a, int b) {
    std::vector<std::uint8_t> map(std::size_t(1) << image.bitsPerPixel());
    for (std::size_t i = 0; i < map.size(); ++i) map[i] = std::uint8_t(i);
    std::swap(map[std::size_t(a)], map[std::size_t(b)]);
    remapIndices(image, map);
}

// Every pixel to the nearest colour of table, as a change of depth
// converts them; false without the memory for the converted copy.
bool remapNearest(gdi::Bitmap& image, std::span<const gdi::RgbQuad> table) {
    const gdi::BitmapPtr fresh =
        rebuildImage(image, image.width(), image.height(), image.bitsPerPixel(), table, false);
    if (!fresh) return false;
    std::memcpy(image.bits(), fresh->bits(), image.imageBytes());
    return true;
}

// The edit surface shows the document's area at the edit origin with the
// document's table; colorTable follows the document.
void showInEditSurface(EditorState& s, const gdi::Bitmap& doc) {
    if (gdi::Bitmap* edit = s.editBitmap.get(); edit && edit->bitsPerPixel() == doc.bitsPerPixel()) {
        edit->setColorTable(doc.colorTable());
        copyPixels(doc, s.editOriginX, s.editOriginY, *edit, 0, 0, edit->width(), edit->height());
    }
    s.refreshColorTable();
}

bool validEntry(const gdi::Bitmap& image, int i) { return i >= 0 && std::size_t(i) < image.colorTable().size(); }

// The mask entry after change, for an image whose table is old now.
std::optional<int> maskAfter(const PaletteChange& change, const gdi::Bitmap& image, std::optional<int> mask) {
    if (change.setsMask) return change.mask;
    if (!mask || !validEntry(image, *mask)) return mask;
    switch (change.pixels) {
    case PaletteChange::Pixels::Keep: return mask;
    case PaletteChange::Pixels::Swap: return *mask == change.a ? change.b : *mask == change.b ? change.a : *mask;
    case PaletteChange::Pixels::Nearest:
        return gdi::nearestIndex(change.table, gdi::toColorRef(image.colorTable()[std::size_t(*mask)]));
    }
    return mask;
}

std::optional<int> recordedMask(const UndoRecord& r) {
    return r.value ? std::optional(int(r.value) - 1) : std::nullopt;
}

}  // namespace

bool hasColorTable(const gdi::Bitmap& image) { return image.bitsPerPixel() <= 8 && !image.colorTable().empty(); }

PaletteChange entryEdit(const gdi::Bitmap& image, int index, gdi::ColorRef c) {
    PaletteChange change{image.colorTable()};
    if (validEntry(image, index)) change.table[std::size_t(index)] = gdi::toQuad(c);
    return change;
}

PaletteChange entrySwap(const gdi::Bitmap& image, int a, int b, bool keepIndices) {
    PaletteChange change{image.colorTable()};
    if (!validEntry(image, a) || !validEntry(image, b)) return change;
    std::swap(change.table[std::size_t(a)], change.table[std::size_t(b)]);
    if (!keepIndices) {
        change.pixels = PaletteChange::Pixels::Swap;
        change.a = a;
        change.b = b;
    }
    return change;
}

PaletteChange tableReplace(const gdi::Bitmap& image, std::span<const gdi::RgbQuad> colors, bool remap,
                           std::size_t& dropped) {
    const std::size_t size = image.colorTable().size();
    dropped = colors.size() > size ? colors.size() - size : 0;
    PaletteChange change{std::vector<gdi::RgbQuad>(size)};
    std::copy_n(colors.begin(), std::min(size, colors.size()), change.table.begin());
    if (remap) change.pixels = PaletteChange::Pixels::Nearest;
    return change;
}

PaletteChange standardPalette(const gdi::Bitmap& image) {
    return {defaultColorTable(image.bitsPerPixel()), PaletteChange::Pixels::Nearest};
}

PaletteChange maskChoice(const gdi::Bitmap& image, std::optional<int> entry) {
    PaletteChange change{image.colorTable()};
    change.setsMask = true;
    if (entry && validEntry(image, *entry)) change.mask = entry;
    return change;
}

// The redo list goes before the record is taken, so that its memory helps
// the record to be had.
bool applyPaletteChange(EditorState& s, EditImage& image, const PaletteChange& change) {
    gdi::Bitmap* doc = image.bitmap();
    if (!doc || !hasColorTable(*doc) || change.table.size() != doc->colorTable().size()) return false;
    s.redoList.clear();
    PixelBlock pixels;
    if (change.pixels != PaletteChange::Pixels::Keep) {
        pixels = PixelBlock::copyOf(*doc, wholeOf(*doc));
        if (pixels.empty()) return false;
    }
    std::optional<int>& mask = image.file.layout.maskIndex;
    const std::optional<int> newMask = maskAfter(change, *doc, mask);
    if (!s.undoList.pushPalette(doc->colorTable(), mask, std::move(pixels))) return false;
    if (change.pixels == PaletteChange::Pixels::Nearest && !remapNearest(*doc, change.table)) {
        s.undoList.popLast();
        return false;
    }
    if (change.pixels == PaletteChange::Pixels::Swap) swapIndices(*doc, change.a, change.b);
    doc->setColorTable(change.table);
    mask = newMask;
    showInEditSurface(s, *doc);
    s.modified = true;
    return true;
}

void applyPaletteRecord(EditorState& s, EditImage& image, UndoRecord& r, UndoHistory* inverse) {
    gdi::Bitmap* doc = image.bitmap();
    if (!doc || !r.table) return;
    if (inverse) {
        inverse->pushPalette(doc->colorTable(), image.file.layout.maskIndex,
                             r.pixels.empty() ? PixelBlock() : PixelBlock::copyOf(*doc, wholeOf(*doc)));
    }
    r.pixels.putInto(*doc);
    doc->setColorTable(*r.table);
    image.file.layout.maskIndex = recordedMask(r);
    showInEditSurface(s, *doc);
    r.pixels = {};
}

std::vector<bool> usedEntries(const gdi::Bitmap& image) {
    if (!hasColorTable(image)) return {};
    std::vector<bool> used(std::size_t(1) << image.bitsPerPixel(), false);
    for (int y = 0; y < image.height(); ++y) {
        if (image.bitsPerPixel() == 8) {
            const std::uint8_t* row = image.row(y);
            for (int x = 0; x < image.width(); ++x) used[row[x]] = true;
        } else {
            for (int x = 0; x < image.width(); ++x) used[image.getValue(x, y)] = true;
        }
    }
    return used;
}
