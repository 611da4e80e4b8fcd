#pragma once
// What reading an image file gives, whatever its format: the picture, or the
// reason it was refused. The reason is one line of plain English without a
// full stop ("bit count 2 is not supported"), for standard error and bmptool;
// the user sees the program's own message.

#include <string>

#include "platform/gdi/bitmap.h"

struct ImageRead {
    gdi::BitmapPtr bitmap;  // null when the file is refused
    std::string reason;     // why, when it is refused

    static ImageRead refused(std::string why) { return {nullptr, std::move(why)}; }
};
