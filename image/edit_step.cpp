#include "image/edit_step.h"

#include <utility>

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
    return open_;
}

bool EditStep::openPixel(gdi::Point p) {
    editRect_ = {p.x, p.y, p.x + 1, p.y + 1};
    if (!document_) return false;
    state_.redoList.clear();
    const gdi::Rect d = documentRect();
    open_ = state_.undoList.pushPixelOf(*document_, d.left, d.top);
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
    if (join == Join::Pending) state_.markLift();
    else state_.modified = true;
    if (join == Join::Stroke) state_.countStrokeRecord();
    if (sink_ && !changed.isEmpty()) sink_->editRectChanged(changed);
}
