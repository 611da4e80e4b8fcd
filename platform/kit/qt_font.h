#pragma once
// The raster engine's fonts made with Qt: glyphs rendered without
// anti-aliasing into a coverage mask.

#include <QFont>

#include "platform/gdi/font.h"

namespace kit::qt {

// Descriptions both ways; Qt's font is set up for aliased rendering.
QFont toQFont(const gdi::LogFont& description);
gdi::LogFont toLogFont(const QFont& font);

class QtFontFactory : public gdi::FontFactory {
public:
    gdi::FontPtr create(const gdi::LogFont& description) const override;
    gdi::LogFont systemFont() const override;
    gdi::LogFont interfaceFont() const override;

    static constexpr int INTERFACE_POINT_SIZE = 8;
};

}  // namespace kit::qt
