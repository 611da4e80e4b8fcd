#pragma once
// Colour keys for monochrome masks: the pixels of a picture that show one
// colour are left out of its mask, so that what lies under them shows
// through when the picture is stamped through the mask.

#include "platform/gdi/bitmap.h"
#include "platform/gdi/types.h"

namespace gdi {

// Sets every pixel of mask white where the pixel of src at the same place
// shows exactly the colour key (compared as the colours src's table or
// channels give); the other mask pixels keep their values. Works on the
// area the two bitmaps share from their top-left corners. mask is a
// monochrome bitmap (table black, white).
void keyOutColor(Bitmap& mask, const Bitmap& src, ColorRef key);

}  // namespace gdi
