// Compiled-in artwork through the kit's loaders: bitmap sizes and depth, the
// tool palette's strip, the masks of the background-mode pictures, the
// black-keyed button pictures, and cursors with their hot spots and masks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/core/resource_art.h"
#include "resources/bitmaps.h"
#include "resources/cursors.h"
#include "resources/tool_bars.h"

using namespace kit;

namespace {

// Checks the compiled-in artwork at both ends: the character or pixel art found through the res
// lookups, and the bitmaps and cursors the kit's loaders make from it. The tests walk both forms
// pixel by pixel, so a wrong size, offset, colour or mask bit shows up with its coordinates.
// Pointers are asserted before the loops that use them, since a missing resource comes back as
// null. The two pixel counters serve the button pictures, where the black reached from the border
// must equal all the black there is.
int countPixels(const gdi::Bitmap& b, gdi::ColorRef c) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.getPixel(x, y) == c;
    return n;
}

// The black pixels that are reached from the border through black pixels.
int blackFromBorder(const gdi::Bitmap& b) {
    std::vector<bool> seen(std::size_t(b.width() * b.height()));
    std::vector<std::pair<int, int>> todo;
    // Corners are put on the list twice; the seen flags keep them from being counted twice.
    for (int x = 0; x < b.width(); ++x) todo.insert(todo.end(), {{x, 0}, {x, b.height() - 1}});
    for (int y = 0; y < b.height(); ++y) todo.insert(todo.end(), {{0, y}, {b.width() - 1, y}});
    int reached = 0;
    while (!todo.empty()) {
        // A copy, not a reference, because pop_back destroys the element.
        const auto [x, y] = todo.back();
        todo.pop_back();
        // Neighbours are added without a range check, so this test must come before the pixel is
        // read and before seen is indexed.
        if (!b.contains(x, y) || b.getPixel(x, y) != gdi::BLACK) continue;
        if (seen[std::size_t(y * b.width() + x)]) continue;
        seen[std::size_t(y * b.width() + x)] = true;
        ++reached;
        // Only the four direct neighbours are followed, so black that touches the outer area just
        // at a corner counts as enclosed.
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return reached;
}

TEST(ResourceArt, EveryBitmapLoadsAt24BitsWithItsSize) {
    struct Case {
        int id, width, height;
        bool hasTransparentPixels;  // only the masked pictures leave pixels out
    };
    const Case cases[] = {
        {res::IDB_TOOL_PALETTE, 462, 20, false},      {res::IDB_OPAQUE_PICTURE, 35, 23, true},
        {res::IDB_TRANSPARENT_PICTURE, 35, 23, true}, {res::IDB_OPAQUE_MASK, 35, 23, false},
        {res::IDB_TRANSPARENT_MASK, 35, 23, false},   {res::IDB_ADD_ROW, 20, 20, false},
        {res::IDB_ABOUT, 66, 66, false},              {res::IDB_ADD_COLUMN, 20, 20, false},
    };
    for (const Case& c : cases) {
        const gdi::BitmapPtr b = loadBitmap(c.id);
        ASSERT_NE(b, nullptr) << c.id;
        EXPECT_EQ(b->width(), c.width) << c.id;
        EXPECT_EQ(b->height(), c.height) << c.id;
        EXPECT_EQ(b->bitsPerPixel(), 24) << c.id;
        // The tool palette is a strip and has no single picture, so this entry is null for it and
        // is replaced by the strip's images below.
        std::vector<const res::PixelArt*> arts{res::findBitmap(c.id)};
        if (const res::ImageStrip* strip = res::findImageStrip(c.id)) {
            arts.clear();
            for (const res::PixelArt& a : strip->images) arts.push_back(&a);
        }
        bool transparent = false;
        for (const res::PixelArt* a : arts) {
            ASSERT_NE(a, nullptr) << c.id;
            for (int y = 0; y < a->height; ++y)
                for (int x = 0; x < a->width; ++x)
                    transparent = transparent || res::artPixel(*a, x, y) == res::ART_TRANSPARENT;
        }
        // Compared in both directions: a masked picture without transparent pixels fails as well
        // as another picture that has some.
        EXPECT_EQ(transparent, c.hasTransparentPixels) << c.id;
    }
    // Ids without a bitmap give null, zero and negative ones included.
    for (int id : {0, -1, 114, 116, 164, 999}) EXPECT_EQ(loadBitmap(id), nullptr) << id;
}

TEST(ResourceArt, ToolStripHoldsTwentyOneDistinctImagesSideBySide) {
    const res::ImageStrip* strip = res::findImageStrip(res::IDB_TOOL_PALETTE);
    ASSERT_NE(strip, nullptr);
    // An id is either a strip or a single picture; the size test relies on this when it chooses
    // where to look.
    EXPECT_EQ(res::findBitmap(res::IDB_TOOL_PALETTE), nullptr);
    ASSERT_EQ(strip->images.size(), 21u);
    EXPECT_EQ(strip->imageWidth, 22);
    EXPECT_EQ(strip->imageHeight, 20);
    const gdi::BitmapPtr whole = loadBitmap(res::IDB_TOOL_PALETTE);
    ASSERT_NE(whole, nullptr);
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < strip->images.size(); ++i) {
        const res::PixelArt& art = strip->images[i];
        EXPECT_EQ(art.width, 22) << i;
        EXPECT_EQ(art.height, 20) << i;
        EXPECT_EQ(res::artPixel(art, 0, 0), res::TOOLBAR_MASK_COLOR) << i;
        std::string pixels;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 22; ++x) {
                // Image i starts at column i * 22, so the last of the 21 covers columns 440 to 461
                // of the 462.
                const gdi::ColorRef c = whole->getPixel(int(i) * 22 + x, y);
                ASSERT_EQ(c, res::artPixel(art, x, y)) << i << " at " << x << "," << y;
                // The comma keeps neighbouring numbers apart; without it 1 and 23 would read the
                // same as 12 and 3.
                pixels += std::to_string(c) + ",";
            }
        }
        // Each image is compared with all the earlier ones, which covers every pair once.
        for (std::size_t j = 0; j < seen.size(); ++j) EXPECT_NE(pixels, seen[j]) << i << " repeats " << j;
        seen.push_back(pixels);
    }
}

// The panel draws a picture by ANDing its mask and ORing the picture: the
// mask is white exactly where the picture leaves the page showing, and the
// picture is black there.
TEST(ResourceArt, MasksAreWhiteExactlyWhereThePicturesAreTransparent) {
    // The order matters: clearCounts is filled in the same order and read by index at the end.
    const struct {
        int picture, mask;
    } pairs[] = {{res::IDB_OPAQUE_PICTURE, res::IDB_OPAQUE_MASK},
                 {res::IDB_TRANSPARENT_PICTURE, res::IDB_TRANSPARENT_MASK}};
    std::vector<int> clearCounts;
    for (const auto& p : pairs) {
        const res::PixelArt* art = res::findBitmap(p.picture);
        const gdi::BitmapPtr picture = loadBitmap(p.picture), mask = loadBitmap(p.mask);
        ASSERT_TRUE(art && picture && mask) << p.picture;
        int clear = 0;
        for (int y = 0; y < art->height; ++y) {
            for (int x = 0; x < art->width; ++x) {
                const bool transparent = res::artPixel(*art, x, y) == res::ART_TRANSPARENT;
                // White in the mask keeps the page through the AND, and black clears it to make
                // room for the picture.
                ASSERT_EQ(mask->getPixel(x, y), transparent ? gdi::WHITE : gdi::BLACK)
                    << p.mask << " at " << x << "," << y;
                if (transparent) {
                    // The OR must add nothing here: page AND white is the page, and page OR black
                    // is still the page.
                    EXPECT_EQ(picture->getPixel(x, y), gdi::BLACK) << p.picture;
                }
                clear += transparent;
            }
        }
        clearCounts.push_back(clear);
    }
    // Both let the highlight show round their edges; the transparent picture
    // also between its shapes.
    EXPECT_GT(clearCounts[0], 0);
    EXPECT_GT(clearCounts[1], clearCounts[0]);
}

// Black is the buttons' transparent colour, so it may only be background
// reached from the edge, never a line inside the picture.
TEST(ResourceArt, ButtonPicturesUseBlackOnlyAsBackground) {
    for (int id : {res::IDB_ADD_ROW, res::IDB_ADD_COLUMN}) {
        const gdi::BitmapPtr b = loadBitmap(id);
        ASSERT_NE(b, nullptr);
        const int black = countPixels(*b, gdi::BLACK);
        EXPECT_GT(black, 0) << id;
        // A picture that is black all over would pass the border check below, so it is ruled out
        // here.
        EXPECT_LT(black, 20 * 20) << id;
        // Equal counts mean that no black pixel is cut off from the border by other colours.
        EXPECT_EQ(blackFromBorder(*b), black) << id;
    }
}

TEST(ResourceArt, CursorsHaveTheirHotSpotsAndAreMadeOnce) {
    const struct {
        int id, hotX, hotY;
    } cases[] = {{res::IDC_PENCIL_CURSOR, 12, 22},
                 {res::IDC_PIPETTE_CURSOR, 8, 22},
                 {res::IDC_BUCKET_CURSOR, 9, 23},
                 {res::IDC_SPRAY_CURSOR, 8, 14}};
    std::vector<Cursor> handles;
    for (const auto& c : cases) {
        const Cursor h = loadCursor(c.id);
        const CursorShape* shape = cursorShape(h);
        ASSERT_NE(shape, nullptr) << c.id;
        EXPECT_EQ(shape->hotX, c.hotX) << c.id;
        EXPECT_EQ(shape->hotY, c.hotY) << c.id;
        // Loading the same id again must give the same handle, not a second cursor.
        EXPECT_EQ(loadCursor(c.id), h) << c.id;
        // Different ids must not share a handle.
        for (Cursor other : handles) EXPECT_NE(other, h) << c.id;
        handles.push_back(h);
    }
    // Ids without a cursor give the zero handle.
    for (int id : {0, 121, 146, 999}) EXPECT_EQ(loadCursor(id), Cursor(0)) << id;
}

// Every pixel of every cursor against the mask convention of cursor.h; each
// of the four kinds occurs somewhere.
TEST(ResourceArt, CursorPixelsBecomeTheirAndAndXorBits) {
    // The screen is ANDed with the first bit and XORed with the second: '.' keeps the screen, '#'
    // gives black, 'o' gives white and 'x' inverts what is there.
    const struct {
        char key;
        bool andBit, xorBit;
    } kinds[] = {{'.', true, false}, {'#', false, false}, {'o', false, true}, {'x', true, true}};
    int found[4] = {};
    for (int id : {res::IDC_PENCIL_CURSOR, res::IDC_PIPETTE_CURSOR, res::IDC_BUCKET_CURSOR, res::IDC_SPRAY_CURSOR}) {
        const res::CursorArt* art = res::findCursor(id);
        const CursorShape* shape = cursorShape(loadCursor(id));
        ASSERT_TRUE(art && shape) << id;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // A row of 32 pixels takes 4 bytes, with the leftmost pixel in the highest bit.
                // For x = 10, y = 2 this is byte 2 * 4 + 1 = 9 and bit 0x80 >> 2 = 0x20.
                const std::size_t byte = std::size_t(y * 4 + x / 8);
                const int bit = 0x80 >> (x % 8);
                const bool andBit = shape->andMask[byte] & bit, xorBit = shape->xorMask[byte] & bit;
                for (int k = 0; k < 4; ++k) {
                    if (art->rows[y][x] != kinds[k].key) continue;
                    ++found[k];
                    ASSERT_EQ(andBit, kinds[k].andBit) << id << " at " << x << "," << y;
                    ASSERT_EQ(xorBit, kinds[k].xorBit) << id << " at " << x << "," << y;
                }
            }
        }
    }
    // The counts run over all four cursors together, so a single cursor need not use every kind.
    for (int k = 0; k < 4; ++k) EXPECT_GT(found[k], 0) << kinds[k].key;
}

}  // namespace
