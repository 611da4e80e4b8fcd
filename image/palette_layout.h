#pragma once
// What an image file says about its colour table beyond the bitmap itself.
// A bitmap always holds 2^depth entries; a PNG or ICO may store fewer, may
// keep a 4-colour picture at 2 bits, and may mark one entry as the mask
// (transparent) colour. The document carries these so that saving gives
// back what was opened.

#include <optional>
#include <string>
#include <vector>

#include "image/image_read.h"

struct PaletteLayout {
    int entries = 0;   // table entries the file stores; 0: the whole table
    int fileBits = 0;  // bits per pixel in the file when not the image's own (2)
    std::optional<int> maskIndex;  // the entry drawn transparent, if any

    friend bool operator==(const PaletteLayout&, const PaletteLayout&) = default;
};

// A read of a file that may carry a layout: the picture or the reason, the
// layout, and the warnings the decoder gave about a file it still read.
struct PictureRead : ImageRead {
    PaletteLayout layout;
    std::vector<std::string> warnings;

    static PictureRead refused(std::string why) {
        PictureRead r;
        r.reason = std::move(why);
        return r;
    }
};
