#include "image/edit_step.h"

#include <utility>

#include "image/mask_color.h"

EditStep::EditStep(EditorState& state, gdi::Bitmap* document, RepaintSink* sink)
    : state_(state), document_(document), sink_(sink) {}

EditStep::~EditStep() {
    if (open_) state_.undoList.popLast();
}

gdi::Rect EditStep::documentRect() const {
    return editRect_.offset(state_.editOriginX, state_.editOriginY);
}

// In each opening the redo list goes before the record is taken, so that
// its memory helps the record to be had.
bool EditStep::openRect(const gdi::Rect& editRect) {
    const Extent e = state_.editSize();
    editRect_ = gdi::normalizeRect(editRect).intersect({0, 0, e.cx, e.cy});
    if (!document_ || editRect_.isEmpty()) return false;
    PixelBlock pixels = PixelBlock::copyOf(*document_, documentRect());
    state_.redoList.clear();
    open_ = !pixels.empty() && state_.undoList.pushRegion(documentRect(), std::move(pixels));
    record_ = state_.undoList.lastId();
    return open_;
}

bool EditStep::openPixel(gdi::Point p) {
    editRect_ = {p.x, p.y, p.x + 1, p.y + 1};
    if (!document_) return false;
    state_.redoList.clear();
    const gdi::Rect d = documentRect();
    open_ = state_.undoList.pushPixelOf(*document_, d.left, d.top);
    record_ = state_.undoList.lastId();
    return open_;
}

bool EditStep::openEmpty() {
    editRect_ = {};
    state_.redoList.clear();
    open_ = state_.undoList.pushEmpty();
    return open_;
}

void EditStep::commit(Join join, const gdi::Rect& changed) {
    if (!open_) return;
    open_ = false;
    keepMaskPixels();
    if (join == Join::Pending) state_.markLift();
    else state_.modified = true;
    if (join == Join::Stroke) state_.countStrokeRecord();
    if (sink_ && !changed.isEmpty()) sink_->editRectChanged(changed);
}

// The step's record holds the document as it was where the step changes
// it: each pixel that was the mask entry there is the mask entry again in
// the document and on the edit surface, whatever the tool drew.
void EditStep::keepMaskPixels() const {
    const std::optional<int> mask = protectedMaskEntry(state_);
    if (!mask || !document_ || state_.undoList.lastId() != record_) return;
    const UndoRecord& r = state_.undoList.last();
    const auto value = std::uint32_t(*mask);
    gdi::Bitmap* edit = state_.editBitmap.get();
    const auto keep = [&](int x, int y) {
        document_->setValue(x, y, value);
        const int ex = x - state_.editOriginX, ey = y - state_.editOriginY;
        if (edit && edit->contains(ex, ey)) edit->setValue(ex, ey, value);
    };
    if (r.kind == UndoPixel) {
        if (r.value == value && document_->contains(r.rect.left, r.rect.top)) keep(r.rect.left, r.rect.top);
        return;
    }
    const gdi::Rect b = r.kind == UndoRegion ? r.pixels.rect() : gdi::Rect{};
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
            if (r.pixels.valueAt(x, y) == value) keep(x, y);
}
