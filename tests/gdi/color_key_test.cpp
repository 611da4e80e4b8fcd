/*
 * Builds a mask from a two-colour pattern at four depths and checks every mask pixel against the
 * rule that made the pattern.
 */
#include <gtest/gtest.h>

#include "platform/gdi/color_key.h"
#include "platform/gdi/dc.h"

using namespace gdi;

TEST(ColorKey, PixelsShowingTheKeyTurnWhiteInTheMaskAtEveryDepth) {
    const std::vector<RgbQuad> table = {toQuad(BLACK), toQuad(WHITE), toQuad(0x0000FF), toQuad(0xFF0000)};
    for (int bits : {1, 4, 8, 24}) {
        BitmapPtr src = Bitmap::create(13, 5, bits, table);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 13; ++x) src->setPixel(x, y, (x + y) % 3 == 0 ? WHITE : BLACK);
        // The mask is two columns narrower and one row taller than the source, so row 5 has no
        // source pixels and must stay black.
        BitmapPtr mask = Bitmap::createMonochrome(11, 6);  // all black
        keyOutColor(*mask, *src, WHITE);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 11; ++x) {
                const bool keyed = y < 5 && (x + y) % 3 == 0;
                ASSERT_EQ(mask->getPixel(x, y), keyed ? WHITE : BLACK) << bits << " bits at " << x << "," << y;
            }
    }
}
