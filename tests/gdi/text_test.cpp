#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "pixel_art.h"

using namespace gdi;
using namespace gdi::test;

namespace {

// Every character is a 3 by 4 cell: a 2 by 3 block at the top-left, so the
// glyph pixels and the cell's background are easy to tell apart.
class BlockFont : public Font {
public:
    const LogFont& description() const override { return desc_; }
    void extent(std::string_view text, int& width, int& height) const override {
        width = 3 * int(text.size());
        height = 4;
    }
    TextMask render(std::string_view text) const override {
        TextMask m;
        extent(text, m.width, m.height);
        m.bits.assign(std::size_t(m.width * m.height), 0);
        for (std::size_t i = 0; i < text.size(); ++i)
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 2; ++x) m.bits[std::size_t(y * m.width) + 3 * i + std::size_t(x)] = 1;
        return m;
    }

private:
    LogFont desc_;
};

}  // namespace

TEST(Text, OpaqueAndTransparentAtEveryPaletteDepth) {
    BlockFont font;
    const std::vector<std::string> opaque = {".......", ".rrbrrb", ".rrbrrb", ".rrbrrb", ".bbbbbb", "......."};
    const std::vector<std::string> transparent = {".......", ".rr.rr.", ".rr.rr.", ".rr.rr.", ".......", "......."};
    for (int bits : {4, 8, 32})
        for (BkMode mode : {BkMode::Opaque, BkMode::Transparent}) {
            auto bmp = Bitmap::create(7, 6, bits, standard16());
            DC dc(bmp.get());
            dc.fillRect({0, 0, 7, 6}, Brush::solid(WHITE));
            dc.font = &font;
            dc.textColor = RED;
            dc.bkColor = BLUE;
            dc.bkMode = mode;
            dc.textOut(1, 1, "ab");
            EXPECT_EQ(art(*bmp, {{RED, 'r'}, {BLUE, 'b'}}), mode == BkMode::Opaque ? opaque : transparent)
                << bits << " bits";
        }
}

TEST(Text, MonochromeTargetTakesTheNearerOfBlackAndWhite) {
    BlockFont font;
    auto bmp = Bitmap::createMonochrome(4, 4);  // all black
    DC dc(bmp.get());
    dc.font = &font;
    dc.textColor = 0xF0F0F0;  // nearer white
    dc.bkMode = BkMode::Transparent;
    dc.textOut(0, 0, "x");
    EXPECT_EQ(art(*bmp, {{WHITE, 'w'}}), (std::vector<std::string>{"ww..", "ww..", "ww..", "...."}));
    dc.bkMode = BkMode::Opaque;
    dc.bkColor = 0x101010;
    dc.textColor = BLACK;
    dc.textOut(1, 0, "x");
    EXPECT_EQ(art(*bmp, {{WHITE, 'w'}})[0], "w...");
}

TEST(Text, ExtentClipAndMissingFont) {
    BlockFont font;
    auto bmp = canvas32(6, 4);
    DC dc(bmp.get());
    EXPECT_EQ(dc.textExtent("abc"), (Point{0, 0}));
    dc.textOut(0, 0, "abc");  // no font: nothing
    EXPECT_EQ(bmp->getPixel(0, 0), WHITE);
    dc.font = &font;
    EXPECT_EQ(dc.textExtent("abc"), (Point{9, 4}));
    dc.clip = Rect{0, 0, 4, 2};
    dc.textColor = BLACK;
    dc.bkMode = BkMode::Transparent;
    dc.textOut(-1, 0, "abc");
    EXPECT_EQ(art(*bmp, {{BLACK, '#'}}), (std::vector<std::string>{"#.##..", "#.##..", "......", "......"}));
}
