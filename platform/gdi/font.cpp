/*
 * Holds one process-wide factory pointer, which this code neither owns nor locks.
 */
#include "platform/gdi/font.h"

namespace gdi {

namespace {
const FontFactory* installedFactory = nullptr;
}

void setFontFactory(const FontFactory* factory) { installedFactory = factory; }

const FontFactory* fontFactory() { return installedFactory; }

}  // namespace gdi
