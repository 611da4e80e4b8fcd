#pragma once
// Pictures with a transparent colour, and the embossed grey that shows a
// picture disabled. Buttons of the kit and the frame's Qt bars take the
// disabled look from greyedImage, so every disabled picture reads the same.

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/types.h"

namespace kit {

// A picture and where it shows: the mask is 1 bit per pixel, black where the
// picture's pixel is drawn and white where what lies beneath stays (as
// gdi::DC::maskedBlt takes it). Both are null when the memory could not be had.
struct MaskedImage {
    gdi::BitmapPtr color;  // 32 bits per pixel
    gdi::BitmapPtr mask;
};

// Darker than the button face (luminance below 192): the pixels that carry
// a picture's outline and shading. White, light grey, yellow and other light
// colours are not dark.
bool isDarkColor(gdi::ColorRef c);

// The picture with its pixels of the transparent colour left out.
MaskedImage maskedImage(const gdi::Bitmap& image, gdi::ColorRef transparent);

// The disabled look, the same size as the picture: every dark pixel is
// drawn in white one pixel right and down, then in dark grey (0x808080) at its own
// place; light and transparent pixels leave nothing.
//
//   picture      greyed
//   . k k .      . g g .
//   . k . .  ->  . g w w
//   . . . .      . . w .
MaskedImage greyedImage(const gdi::Bitmap& image, gdi::ColorRef transparent);

// Draws the picture with its top-left at (x, y), through the context's
// origin and clip; nothing when the picture is empty.
void drawMaskedImage(gdi::DC& dc, int x, int y, const MaskedImage& image);

}  // namespace kit
