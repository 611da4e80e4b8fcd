#pragma once
// Bitmap resources drawn as character art: the tool palette's button strip,
// the background-mode pictures of the tool options and their masks, the
// library panel's add-row, add-column and preview-look buttons, and the
// About box picture.
//
// The tool palette's strip is kept as separate images of one size, side by
// side in button order, and comes through findImageStrip; findBitmap gives
// the single pictures. The kit's loadBitmap joins the strip into one bitmap.

#include <span>

#include "resources/pixel_art.h"

namespace res {

enum BitmapId : int {
    IDB_TOOL_PALETTE = 115,      // 21 images of 22 by 20, background TOOLBAR_MASK_COLOR
    IDB_OPAQUE_PICTURE = 160,    // 35 by 23; black where it is transparent
    IDB_TRANSPARENT_PICTURE = 161,
    IDB_OPAQUE_MASK = 162,       // white where 160 is transparent, black elsewhere
    IDB_TRANSPARENT_MASK = 163,  // the same for 161
    IDB_ADD_ROW = 171,           // 20 by 20; black is the transparent colour
    IDB_ABOUT = 177,             // 66 by 66, full colour
    IDB_ADD_COLUMN = 180,        // 20 by 20; black is the transparent colour
    IDB_PREVIEW_LOOK = 3074,     // 20 by 20; black is the transparent colour
};

// Images of one size meant to be shown side by side, first at the left.
struct ImageStrip {
    int imageWidth;
    int imageHeight;
    std::span<const PixelArt> images;
};

// Null when there is no single picture with that number.
const PixelArt* findBitmap(int id);
// Null when there is no strip with that number.
const ImageStrip* findImageStrip(int id);

// The art itself, defined in the *_art.cpp files and listed by number in
// bitmaps.cpp.
namespace art {
constexpr int TOOL_IMAGE_WIDTH = 22;
constexpr int TOOL_IMAGE_HEIGHT = 20;
constexpr int TOOL_IMAGE_COUNT = 21;
extern const PixelArt TOOL_IMAGES[TOOL_IMAGE_COUNT];
extern const PixelArt OPAQUE_PICTURE, TRANSPARENT_PICTURE, OPAQUE_MASK, TRANSPARENT_MASK;
extern const PixelArt ADD_ROW_BUTTON, ADD_COLUMN_BUTTON, PREVIEW_LOOK_BUTTON;
extern const PixelArt ABOUT_PICTURE;
}  // namespace art

}  // namespace res
