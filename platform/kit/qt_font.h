#pragma once
// The raster engine's fonts made with Qt: glyphs rendered without
// anti-aliasing into a coverage mask.

#include "platform/gdi/font.h"

namespace kit::qt {

class QtFontFactory : public gdi::FontFactory {
public:
    gdi::FontPtr create(const gdi::LogFont& description) const override;
    gdi::LogFont systemFont() const override;
};

}  // namespace kit::qt
