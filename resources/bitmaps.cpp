/*
 * Looks up built-in pixel art by resource number and hands out pointers to constant tables, so
 * callers free nothing.
 */
#include "resources/bitmaps.h"

namespace res {
namespace {

struct BitmapEntry {
    int id;
    const PixelArt* art;
};

// Keep the numbers unique: findBitmap stops at the first match, so a later duplicate is never
// returned.
constexpr BitmapEntry BITMAPS[] = {
    {IDB_OPAQUE_PICTURE, &art::OPAQUE_PICTURE},
    {IDB_TRANSPARENT_PICTURE, &art::TRANSPARENT_PICTURE},
    {IDB_OPAQUE_MASK, &art::OPAQUE_MASK},
    {IDB_TRANSPARENT_MASK, &art::TRANSPARENT_MASK},
    {IDB_ADD_ROW, &art::ADD_ROW_BUTTON},
    {IDB_ABOUT, &art::ABOUT_PICTURE},
    {IDB_ADD_COLUMN, &art::ADD_COLUMN_BUTTON},
    {IDB_PREVIEW_LOOK, &art::PREVIEW_LOOK_BUTTON},
};

constexpr ImageStrip TOOL_PALETTE = {art::TOOL_IMAGE_WIDTH, art::TOOL_IMAGE_HEIGHT, art::TOOL_IMAGES};

}  // namespace

const PixelArt* findBitmap(int id) {
    for (const BitmapEntry& e : BITMAPS) {
        if (e.id == id) return e.art;
    }
    return nullptr;
}

// The strip has no entry in BITMAPS, so findBitmap(115) gives null.
const ImageStrip* findImageStrip(int id) { return id == IDB_TOOL_PALETTE ? &TOOL_PALETTE : nullptr; }

}  // namespace res
