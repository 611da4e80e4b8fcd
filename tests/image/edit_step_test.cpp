// The edit step and the undo application: a change of the document opened,
// drawn and committed as the tools do it, then undone and redone on the
// document and the edit surface.

#include <gtest/gtest.h>

#include <vector>

#include "image/edit_step.h"
#include "image/undo_apply.h"
#include "image/edit_image.h"
#include "image/pixel_copy.h"

namespace {

constexpr std::uint32_t WHITE = 15, INK = 9;

struct RecordingSink : RepaintSink {
    std::vector<gdi::Rect> rects;
    void editRectChanged(const gdi::Rect& r) override { rects.push_back(r); }
};

// A 12 by 10 4-bit document, all white, with the edit area a 6 by 5 cell
// at (4, 3) and the edit surface a copy of it, as in library mode.
struct Fixture {
    EditorState s;
    EditImage image;
    gdi::Bitmap* doc = nullptr;
    RecordingSink sink;

    Fixture() {
        image.replaceBitmap(gdi::Bitmap::create(12, 10, 4));
        doc = image.bitmap();
        fillPixels(*doc, WHITE);
        s.libraryEditing = 1;
        s.libraryCellWidth = 6;
        s.libraryCellHeight = 5;
        s.editOriginX = 4;
        s.editOriginY = 3;
        s.editBitmap = gdi::Bitmap::create(6, 5, 4);
        fillPixels(*s.editBitmap, WHITE);
    }
    EditStep step() { return EditStep(s, doc, &sink); }
    // Both copies of edit-area pixel p get value v.
    void paint(gdi::Point p, std::uint32_t v) {
        doc->setValue(p.x + 4, p.y + 3, v);
        s.editBitmap->setValue(p.x, p.y, v);
    }
};

TEST(EditStep, RecordsClippedToTheEditAreaAndCommitsOnce) {
    Fixture f;
    f.s.redoList.pushEmpty();
    {
        EditStep step = f.step();
        ASSERT_TRUE(step.openRect({8, 4, 2, 1}));  // reversed, and past the cell's right edge
        EXPECT_EQ(step.editRect(), (gdi::Rect{2, 1, 6, 4}));
        EXPECT_EQ(step.documentRect(), (gdi::Rect{6, 4, 10, 7}));
        EXPECT_TRUE(f.s.redoList.empty());
        ASSERT_EQ(f.s.undoList.count(), 1u);
        EXPECT_EQ(f.s.undoList.last().rect, step.documentRect());
        f.paint({3, 2}, INK);
        step.commit(EditStep::Join::Stroke, {3, 2, 4, 3});
        step.commit(EditStep::Join::Stroke);  // a second commit does nothing
    }
    EXPECT_EQ(f.s.undoList.count(), 1u) << "a committed step keeps its record";
    EXPECT_TRUE(f.s.modified);
    EXPECT_EQ(f.s.strokeUndoCount, 1);
    EXPECT_EQ(f.sink.rects, (std::vector<gdi::Rect>{{3, 2, 4, 3}}));
}

TEST(EditStep, OneNotOpenOrNotCommittedLeavesNoRecord) {
    struct Case {
        const char* name;
        bool document;
        gdi::Rect rect;
    };
    for (const Case c : {Case{"outside the edit area", true, {6, 0, 9, 5}}, Case{"no document", false, {0, 0, 2, 2}}}) {
        Fixture f;
        EditStep step(f.s, c.document ? f.doc : nullptr, &f.sink);
        EXPECT_FALSE(step.openRect(c.rect)) << c.name;
        step.commit(EditStep::Join::Alone);
        EXPECT_TRUE(f.s.undoList.empty()) << c.name;
        EXPECT_FALSE(f.s.modified) << c.name;
        EXPECT_TRUE(f.sink.rects.empty()) << c.name;
    }
    Fixture f;
    {
        EditStep step = f.step();
        ASSERT_TRUE(step.openRect({0, 0, 2, 2}));
    }
    EXPECT_TRUE(f.s.undoList.empty()) << "a step dropped without commit takes its record back";
    EXPECT_FALSE(f.s.modified);
}

TEST(EditStep, PixelsEmptyPlacesAndPendingHalves) {
    Fixture f;
    {
        EditStep step = f.step();
        ASSERT_TRUE(step.openPixel({10, 1}));  // past the document's edge: recorded as 0
        step.commit(EditStep::Join::Alone);
    }
    EXPECT_EQ(f.s.undoList.last().kind, UndoPixel);
    EXPECT_EQ(f.s.undoList.last().rect.left, 14);
    EXPECT_EQ(f.s.undoList.last().value, 0u);
    f.s.modified = false;
    {
        EditStep step = f.step();
        ASSERT_TRUE(step.openEmpty());
        step.commit(EditStep::Join::Pending);
    }
    EXPECT_EQ(f.s.undoList.last().kind, UndoEmpty);
    EXPECT_TRUE(f.s.liftPending);
    EXPECT_EQ(f.s.liftRecord, f.s.undoList.lastId());
    EXPECT_FALSE(f.s.modified) << "a pick-up leaves the mark to its stamp";
    EXPECT_EQ(f.s.strokeUndoCount, 0);
}

// Three steps (a pixel, a region, and a group of two) undone and redone:
// each comes back whole in both copies, and the lists stay in pairs.
TEST(UndoApply, UndoesAndRedoesStepsInBothCopies) {
    Fixture f;
    UndoHistory& undo = f.s.undoList;
    UndoHistory& redo = f.s.redoList;
    const auto pixelStep = [&](gdi::Point p) {
        undo.pushPixelOf(*f.doc, p.x + 4, p.y + 3);
        f.paint(p, INK);
    };
    pixelStep({0, 0});
    undo.pushRegion({5, 4, 8, 6}, PixelBlock::copyOf(*f.doc, {5, 4, 8, 6}));
    for (int x = 1; x < 4; ++x) f.paint({x, 1}, INK), f.paint({x, 2}, INK);
    pixelStep({5, 4});
    pixelStep({4, 4});
    undo.groupLast(2);

    const UndoApplied group = applyNewestStep(f.s, f.image, undo, &redo);
    EXPECT_EQ(group.documentRect, (gdi::Rect{8, 7, 10, 8}));
    EXPECT_FALSE(group.regionRestored);
    EXPECT_EQ(f.s.editBitmap->getValue(5, 4), WHITE);
    EXPECT_EQ(f.s.editBitmap->getValue(4, 4), WHITE);
    EXPECT_EQ(redo.count(), 3u) << "the group's two inverses and their group";

    const UndoApplied region = applyNewestStep(f.s, f.image, undo, &redo);
    EXPECT_EQ(region.documentRect, (gdi::Rect{5, 4, 8, 6}));
    EXPECT_TRUE(region.regionRestored);
    EXPECT_EQ(f.doc->getValue(6, 5), WHITE);
    EXPECT_EQ(f.s.editBitmap->getValue(2, 2), WHITE);
    EXPECT_EQ(f.s.editBitmap->getValue(0, 0), INK) << "the first step is still done";

    while (!redo.empty()) applyNewestStep(f.s, f.image, redo, &undo);
    for (const gdi::Point p : {gdi::Point{2, 2}, {5, 4}, {4, 4}, {0, 0}}) {
        EXPECT_EQ(f.doc->getValue(p.x + 4, p.y + 3), INK) << p.x << "," << p.y;
        EXPECT_EQ(f.s.editBitmap->getValue(p.x, p.y), INK) << p.x << "," << p.y;
    }
    EXPECT_EQ(undo.count(), 5u);
    EXPECT_TRUE(undo.groupsFit());
}

TEST(UndoApply, SilentAndPastTheEdgeAndEmpty) {
    Fixture f;
    f.s.undoList.pushPixel(20, 1, INK);  // past the document: changes nothing
    const UndoApplied past = applyNewestStep(f.s, f.image, f.s.undoList, &f.s.redoList);
    EXPECT_EQ(f.s.redoList.count(), 1u) << "its inverse is recorded all the same";
    EXPECT_EQ(past.documentRect, (gdi::Rect{20, 1, 21, 2}));

    f.s.undoList.pushPixel(4, 3, INK);
    applyNewestStep(f.s, f.image, f.s.undoList, nullptr);
    EXPECT_EQ(f.doc->getValue(4, 3), INK);
    EXPECT_EQ(f.s.editBitmap->getValue(0, 0), INK);
    EXPECT_EQ(f.s.redoList.count(), 1u) << "silent: no inverse";

    const UndoApplied none = applyNewestStep(f.s, f.image, f.s.undoList, &f.s.redoList);
    EXPECT_TRUE(none.documentRect.isEmpty());
}

}  // namespace
