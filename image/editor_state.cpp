#include "image/editor_state.h"

#include <algorithm>
#include <utility>

#include "image/edit_image.h"
#include "image/edit_step.h"
#include "platform/kit/core/window.h"
#include "resources/brush_shapes.h"

EditorState editorState;

namespace {

// A brush picture as a monochrome bitmap: black (index 0) where the shape
// is, white (index 1) elsewhere.
gdi::BitmapPtr brushBitmap(const res::BrushShapePicture& picture) {
    gdi::BitmapPtr bmp = gdi::Bitmap::createMonochrome(picture.side, picture.side);
    if (!bmp) return nullptr;
    for (int y = 0; y < picture.side; ++y)
        for (int x = 0; x < picture.side; ++x)
            bmp->setValue(x, y, picture.rows[y][x] == '#' ? 0 : 1);
    return bmp;
}

}  // namespace

EditorState::EditorState() {
    refreshZoom();
    loadSystemFont();
}

EditorState::~EditorState() {
    undoList.clear();
    redoList.clear();
    // An id of 0 means no timer is running.
    if (sprayTimerId != 0) kit::killTimer(canvasWindow, sprayTimerId);
    textFont.reset();
    for (gdi::BitmapPtr& shape : brushShapes) shape.reset();
    // The contexts let go of their bitmaps before those are freed below, so none is left holding a
    // dead one.
    editDC.selectBitmap(nullptr);
    selectionDC.selectBitmap(nullptr);
    maskDC.selectBitmap(nullptr);
    editBitmap.reset();
    selectionBitmap.reset();
    selectionMask.reset();
    selectionMaskCopy.reset();
}

void EditorState::countStrokeRecord() {
    strokeLastRecord = undoList.lastId();
    if (strokeUndoCount++ == 0) strokeFirstRecord = strokeLastRecord;
}

bool EditorState::closeStroke() {
    const int n = std::exchange(strokeUndoCount, 0);
    if (n == 0 || !undoList.newestRun(strokeFirstRecord, strokeLastRecord, std::size_t(n))) return false;
    if (n > 1) undoList.groupLast(n);
    return true;
}

void EditorState::markLift() {
    liftPending = true;
    liftRecord = undoList.lastId();
}

bool EditorState::pushLiftPlace() {
    liftPending = false;
    EditStep step(*this, nullptr, nullptr);
    if (!step.openEmpty()) return false;
    step.commit(EditStep::Join::Pending);
    return true;
}

void EditorState::joinLift() {
    if (liftPending && undoList.newestRun(liftRecord, undoList.lastId(), 2)) undoList.groupLast(2);
    liftPending = false;
}

void EditorState::refreshZoom() {
    const int base = ZOOM_TABLE[std::size_t(zoomIndex)];
    zoomBase = {base, base};
}

void EditorState::refreshColorTable() {
    if (bitsPerPixel > 8) return;
    colorTable.fill(0);
    const gdi::Bitmap* image = editImage.bitmap();
    if (!image) return;
    const auto& table = image->colorTable();
    // Bounded by both sizes, since the table may hold fewer entries than bitsPerPixel allows.
    const std::size_t n = std::min(table.size(), std::size_t(1) << bitsPerPixel);
    for (std::size_t i = 0; i < n; ++i) colorTable[i] = gdi::toColorRef(table[i]);
}

void EditorState::loadBrushShapes() {
    for (int i = 0; i < BRUSH_SHAPE_COUNT; ++i) {
        const res::BrushShapePicture* picture = res::brushShapePicture(res::BRUSH_SHAPE_FIRST_ID + i);
        brushShapes[std::size_t(i)] = picture ? brushBitmap(*picture) : nullptr;
    }
    brushShapeIndex = 0;
}

void EditorState::loadSystemFont() {
    const gdi::FontFactory* factory = gdi::fontFactory();
    if (!factory) return;
    textLogFont = factory->systemFont();
    textFont = factory->create(textLogFont);
}

Extent EditorState::editSize() const {
    if (libraryEditing == 1) return {libraryCellWidth, libraryCellHeight};
    return {imageWidth, imageHeight};
}

Extent EditorState::viewSize() const {
    const Extent e = editSize();
    const int p = pixelPitch();
    return {e.cx * p, e.cy * p};
}

// At a device pixel ratio above 1 the canvas counts device pixels: 1:1 stays
// one device pixel, so that a pictogram looks as it will on a tool bar, and
// a larger factor keeps the size it has on the screen at ratio 1, rounded to
// whole device pixels, so that every image pixel is the same square.
int EditorState::pixelPitch() const { return zoomIndex > 0 ? kit::devicePixelsNear(zoomBase.x + 2) : 1; }
