// Colour-table changes on the document: what each does to the pixels and
// the table, the edit surface following at the edit origin, and Undo and
// Redo of each giving back the very bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "image/palette_change.h"
#include "image/standard_colors.h"
#include "tests/image/image_fixtures.h"

namespace {

// Every stored byte of the image, row padding included, and its table.
struct Snapshot {
    std::vector<std::uint8_t> bytes;
    std::vector<gdi::RgbQuad> table;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot snapshot(const gdi::Bitmap& b) {
    return {std::vector<std::uint8_t>(b.bits(), b.bits() + b.imageBytes()), b.colorTable()};
}

std::vector<gdi::ColorRef> colours(const gdi::Bitmap& b) {
    std::vector<gdi::ColorRef> out;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) out.push_back(b.getPixel(x, y));
    return out;
}

class PaletteChangeTest : public ::testing::Test {
protected:
    // A seeded picture of odd width (the last byte of a row is part padding),
    // with an edit surface over a part of it as in library editing.
    void makeImage(int depth) {
        editImage.replaceBitmap(fixtures::randomBitmap(13, 5, depth, unsigned(depth)));
        s.undoList.clear();
        s.redoList.clear();
        s.bitsPerPixel = depth;
        s.editOriginX = 5;
        s.editOriginY = 1;
        s.editBitmap = editImage.copyRect(5, 1, 8, 4);
        s.modified = false;
    }
    gdi::Bitmap& doc() { return *editImage.bitmap(); }

    // The edit surface shows the document's area with its table.
    void expectEditSurfaceFollows() {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(s.editBitmap->getValue(x, y), doc().getValue(x + 5, y + 1)) << x << "," << y;
        EXPECT_EQ(s.editBitmap->colorTable(), doc().colorTable());
        EXPECT_EQ(s.colorTable[1], gdi::toColorRef(doc().colorTable()[1]));
    }

    // Undo then Redo of the newest record, each checked against its state.
    void expectUndoRedoExact(const Snapshot& before, const Snapshot& after) {
        UndoRecord undo = s.undoList.popLast();
        applyPaletteRecord(s, editImage, undo, &s.redoList);
        EXPECT_EQ(snapshot(doc()), before);
        expectEditSurfaceFollows();
        UndoRecord redo = s.redoList.popLast();
        applyPaletteRecord(s, editImage, redo, &s.undoList);
        EXPECT_EQ(snapshot(doc()), after);
        expectEditSurfaceFollows();
        EXPECT_EQ(s.undoList.count(), 1u);
        EXPECT_TRUE(s.redoList.empty());
    }

    EditorState& s = editorState;
};

TEST_F(PaletteChangeTest, EditingAnEntryKeepsTheIndices) {
    for (int depth : {1, 4, 8}) {
        SCOPED_TRACE(depth);
        makeImage(depth);
        const Snapshot before = snapshot(doc());
        ASSERT_TRUE(applyPaletteChange(s, editImage, entryEdit(doc(), 1, 0x0005753F)));
        const Snapshot after = snapshot(doc());
        EXPECT_EQ(after.bytes, before.bytes);
        EXPECT_EQ(gdi::toColorRef(after.table[1]), 0x0005753Fu);
        EXPECT_TRUE(s.modified);
        expectEditSurfaceFollows();
        EXPECT_TRUE(s.undoList.last().pixels.empty());  // the indices need no copy
        expectUndoRedoExact(before, after);
    }
}

// Swapping trades the two indices in the pixels too: every pixel shows its
// colour as before, and the padding bits of a row's last byte stay zero.
TEST_F(PaletteChangeTest, SwapKeepsTheLookOrTheIndices) {
    struct Case { int depth, a, b; };
    for (const Case c : {Case{1, 0, 1}, Case{4, 2, 9}, Case{8, 1, 200}}) {
        for (const bool keepIndices : {false, true}) {
            SCOPED_TRACE(std::to_string(c.depth) + (keepIndices ? " keep" : " remap"));
            makeImage(c.depth);
            const Snapshot before = snapshot(doc());
            const std::vector<gdi::ColorRef> look = colours(doc());
            ASSERT_TRUE(applyPaletteChange(s, editImage, entrySwap(doc(), c.a, c.b, keepIndices)));
            const Snapshot after = snapshot(doc());
            EXPECT_EQ(after.table[std::size_t(c.a)], before.table[std::size_t(c.b)]);
            if (keepIndices) {
                EXPECT_EQ(after.bytes, before.bytes);
            } else {
                EXPECT_EQ(colours(doc()), look);
                const gdi::BitmapPtr padded = doc().clone();
                clearRowPadding(*padded);
                EXPECT_EQ(snapshot(*padded).bytes, after.bytes);
            }
            expectEditSurfaceFollows();
            expectUndoRedoExact(before, after);
        }
    }
}

TEST_F(PaletteChangeTest, StandardPaletteTakesEachPixelToItsNearestColour) {
    makeImage(4);
    const Snapshot before = snapshot(doc());
    const std::vector<gdi::ColorRef> look = colours(doc());
    ASSERT_TRUE(applyPaletteChange(s, editImage, standardPalette(doc())));
    const Snapshot after = snapshot(doc());
    EXPECT_EQ(after.table, defaultColorTable(4));
    for (std::size_t i = 0; i < look.size(); ++i) {
        const int x = int(i % 13), y = int(i / 13);
        ASSERT_EQ(doc().getValue(x, y), std::uint32_t(gdi::nearestIndex(after.table, look[i]))) << i;
    }
    expectEditSurfaceFollows();
    expectUndoRedoExact(before, after);
}

TEST_F(PaletteChangeTest, ReplacedTablesAreCutOrPaddedToTheDepth) {
    makeImage(4);
    std::size_t dropped = 9;
    const std::vector<gdi::RgbQuad> three = {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}};
    PaletteChange c = tableReplace(doc(), three, false, dropped);
    EXPECT_EQ(dropped, 0u);
    ASSERT_EQ(c.table.size(), 16u);
    EXPECT_EQ(c.table[2], three[2]);
    EXPECT_EQ(c.table[3], gdi::RgbQuad{});
    EXPECT_EQ(c.pixels, PaletteChange::Pixels::Keep);
    c = tableReplace(doc(), defaultColorTable(8), true, dropped);
    EXPECT_EQ(dropped, 240u);
    EXPECT_EQ(c.pixels, PaletteChange::Pixels::Nearest);
}

// The mask entry is part of the table's record: a choice sets it, a swap
// that moves the pixels takes it along, a remap sends it where its colour
// goes, and Undo and Redo bring each mask back with its table.
TEST_F(PaletteChangeTest, TheMaskEntryGoesWhereItsPixelsGo) {
    struct Case {
        const char* name;
        std::optional<int> before;
        std::function<PaletteChange(const gdi::Bitmap&)> change;
        std::optional<int> after;
    };
    const std::vector<gdi::RgbQuad> reversed = [] {
        std::vector<gdi::RgbQuad> t = defaultColorTable(4);
        std::reverse(t.begin(), t.end());
        return t;
    }();
    const Case cases[] = {
        {"chosen", std::nullopt, [](const gdi::Bitmap& b) { return maskChoice(b, 3); }, 3},
        {"cleared", 3, [](const gdi::Bitmap& b) { return maskChoice(b, std::nullopt); }, std::nullopt},
        {"past the table", 3, [](const gdi::Bitmap& b) { return maskChoice(b, 16); }, std::nullopt},
        {"swapped", 3, [](const gdi::Bitmap& b) { return entrySwap(b, 3, 9, false); }, 9},
        {"swapped in the table", 3, [](const gdi::Bitmap& b) { return entrySwap(b, 3, 9, true); }, 3},
        {"other entries swapped", 3, [](const gdi::Bitmap& b) { return entrySwap(b, 2, 9, false); }, 3},
        {"entry edited", 3, [](const gdi::Bitmap& b) { return entryEdit(b, 3, 0x123456); }, 3},
        {"remapped", 1,
         [&](const gdi::Bitmap& b) {
             std::size_t dropped = 0;
             return tableReplace(b, reversed, true, dropped);
         },
         14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeImage(4);
        doc().setColorTable(defaultColorTable(4));
        editImage.file.layout.maskIndex = c.before;
        ASSERT_TRUE(applyPaletteChange(s, editImage, c.change(doc())));
        EXPECT_EQ(editImage.file.layout.maskIndex, c.after);
        UndoRecord undo = s.undoList.popLast();
        applyPaletteRecord(s, editImage, undo, &s.redoList);
        EXPECT_EQ(editImage.file.layout.maskIndex, c.before);
        UndoRecord redo = s.redoList.popLast();
        applyPaletteRecord(s, editImage, redo, &s.undoList);
        EXPECT_EQ(editImage.file.layout.maskIndex, c.after);
    }
    editImage.file.layout.maskIndex.reset();
}

TEST_F(PaletteChangeTest, ImagesWithoutATableAreLeftAlone) {
    editImage.replaceBitmap(fixtures::randomBitmap(3, 3, 24, 1));
    s.undoList.clear();
    EXPECT_FALSE(hasColorTable(doc()));
    EXPECT_FALSE(applyPaletteChange(s, editImage, standardPalette(doc())));
    EXPECT_TRUE(s.undoList.empty());
    EXPECT_TRUE(usedEntries(doc()).empty());
}

TEST_F(PaletteChangeTest, UsedEntries) {
    for (int depth : {1, 4, 8}) {
        SCOPED_TRACE(depth);
        gdi::BitmapPtr b = gdi::Bitmap::create(3, 2, depth, defaultColorTable(depth));
        b->setValue(2, 1, 1);
        const std::vector<bool> used = usedEntries(*b);
        ASSERT_EQ(used.size(), std::size_t(1) << depth);
        EXPECT_EQ(std::count(used.begin(), used.end(), true), 2);
        EXPECT_TRUE(used[0] && used[1]);
    }
}

}  // namespace
