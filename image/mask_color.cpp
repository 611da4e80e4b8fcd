/*
 * Finds the colour table entry that serves as the image's mask and applies it to previews and
 * drawing. The index kept in the file layout is checked against the present bitmap at each query,
 * then filtered by the state's shown or protected flag. Masks are compared as stored pixel values,
 * not colours, so another entry of the same colour is not taken for the mask.
 */
#include "image/mask_color.h"

#include <algorithm>

#include "image/edit_image.h"
#include "image/editor_state.h"
#include "resources/tool_bars.h"

namespace {

bool holdsEntry(const gdi::Bitmap& image, int entry) {
    return image.bitsPerPixel() <= 8 && entry >= 0 && std::size_t(entry) < image.colorTable().size();
}

}  // namespace

std::optional<int> maskEntry(const EditImage& image) {
    const std::optional<int> m = image.file.layout.maskIndex;
    if (!m || !image.bitmap() || !holdsEntry(*image.bitmap(), *m)) return std::nullopt;
    return m;
}

std::optional<int> shownMaskEntry(const EditorState& state) {
    return state.maskShown ? maskEntry(editImage) : std::nullopt;
}

std::optional<int> protectedMaskEntry(const EditorState& state) {
    return state.maskProtected ? maskEntry(editImage) : std::nullopt;
}

void keepMaskInPreview(const EditorState& state, const gdi::Bitmap& document, const gdi::Rect& editRect) {
    const std::optional<int> mask = protectedMaskEntry(state);
    gdi::Bitmap* edit = state.editBitmap.get();
    // Stored values can only be compared and copied between bitmaps of the same depth.
    if (!mask || !edit || edit->bitsPerPixel() != document.bitsPerPixel()) return;
    const auto value = std::uint32_t(*mask);
    const gdi::Point o{state.editOriginX, state.editOriginY};
    // The last intersection is the document in edit coordinates: with a 48 pixel wide document and
    // origin x 32, x runs from -32 to 16, so getValue stays inside the document.
    const gdi::Rect r = gdi::normalizeRect(editRect)
                            .intersect({0, 0, edit->width(), edit->height()})
                            .intersect({-o.x, -o.y, document.width() - o.x, document.height() - o.y});
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (document.getValue(x + o.x, y + o.y) == value) edit->setValue(x, y, value);
}

void drawMaskChecker(gdi::DC& dc, int x, int y, const gdi::Bitmap& src, const gdi::Rect& srcRect,
                     gdi::Point documentOrigin, int mask) {
    const gdi::Rect r = srcRect.intersect({0, 0, src.width(), src.height()});
    const auto value = std::uint32_t(mask);
    for (int sy = r.top; sy < r.bottom; ++sy) {
        for (int sx = r.left; sx < r.right; ++sx) {
            if (src.getValue(sx, sy) != value) continue;
            // Offsets count from srcRect, not the clipped r: with srcRect.left at -2, source
            // column 0 lands at x + 2. The checker follows document coordinates, so its pattern
            // does not depend on where the piece is drawn.
            dc.setPixel(x + sx - srcRect.left, y + sy - srcRect.top,
                        maskCheckerColor(documentOrigin.x + sx, documentOrigin.y + sy));
        }
    }
}

std::vector<MaskOffer> maskOffers(const gdi::Bitmap& image, std::optional<int> fileMask) {
    std::vector<MaskOffer> offers;
    if (image.bitsPerPixel() > 8) return offers;
    const std::vector<gdi::RgbQuad>& table = image.colorTable();
    const auto grey = std::find_if(table.begin(), table.end(),
                                   [](const gdi::RgbQuad& q) { return gdi::toColorRef(q) == res::TOOLBAR_MASK_COLOR; });
    if (grey != table.end()) offers.push_back({int(grey - table.begin()), true, false});
    if (fileMask && holdsEntry(image, *fileMask)) {
        // When the file's mask is also the first grey entry, one offer carries both flags instead
        // of the entry appearing twice.
        if (!offers.empty() && offers.front().entry == *fileMask) offers.front().fromFile = true;
        else offers.push_back({*fileMask, false, true});
    }
    return offers;
}
