#include "panels/preview_view.h"

#include <algorithm>

#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/mask_color.h"
#include "image/messages.h"

PreviewView::PreviewView() {
    onMessage(kit::WM_PAINT, &PreviewView::onPaint);
    onMessage(kit::WM_SIZE, &PreviewView::onSize);
    onMessage(kit::WM_LBUTTONUP, &PreviewView::onLButtonUp);
    onMessage(kit::WM_MOUSEMOVE, [this](kit::WParam, kit::LParam l, bool&) {
        if (stripShown()) setHoveredCell(stripGeometry().cellAt({kit::xOf(l) + scrollX, kit::yOf(l) + scrollY}));
        return kit::LResult(0);
    });
    onMessage(kit::WM_MOUSELEAVE, [this](kit::WParam, kit::LParam, bool&) {
        setHoveredCell(std::nullopt);
        return kit::LResult(0);
    });
    onMessage(UM_EDIT_SIZE_CHANGED, &PreviewView::onEditSizeChanged);
    onMessage(UM_EDIT_RECT_CHANGED, &PreviewView::onEditRectChanged);
}

// One screen pixel per edit-area pixel: the rectangle moved by the scroll.
// The strip shows the rectangle at the edit origin in the image.
kit::LResult PreviewView::onEditRectChanged(kit::WParam w, kit::LParam l, bool&) {
    const gdi::Rect r = gdi::normalizeRect(editRectOf(w, l));
    if (stripShown()) {
        showStripChange(r.offset(editorState.editOriginX, editorState.editOriginY));
    } else {
        kit::invalidateRect(hwnd(), r.offset(-scrollX, -scrollY), false);
    }
    return 0;
}

// Both places of the rectangle are repainted, the 1:1 one at once: the
// pending update is one box, which would take in the strip between them.
// The disabled look's highlight reaches a pixel right and down.
void PreviewView::showStripChange(const gdi::Rect& imageRect) {
    const EditorState& s = editorState;
    gdi::Rect r = imageRect;
    if (look_ == PreviewLook::Disabled) r = {r.left, r.top, r.right + 1, r.bottom + 1};
    r = r.intersect({0, 0, s.imageWidth, s.imageHeight});
    if (r.isEmpty()) return;
    const StripGeometry g = stripGeometry();
    for (const int k : StripGeometry::SCALES) {
        kit::invalidateRect(hwnd(), g.place(k, r).offset(-scrollX, -scrollY), false);
        if (k == 1) kit::updateWindow(hwnd());
    }
}

kit::Hwnd PreviewView::create(kit::Hwnd parent, const kit::Rect& rect) {
    kit::CreateParams p = kit::childWindowParams(
        parent, rect, kit::WS_STATICEDGE | kit::WS_HSCROLL | kit::WS_VSCROLL | kit::CS_DBLCLKS |
            kit::CS_DEVICEPIXELS,
        "PreviewView", kit::COLOR_WINDOW);
    p.cursor = kit::IDC_ARROW;
    return ScrollView::create(p);
}

StripGeometry PreviewView::stripGeometry() const {
    const EditorState& s = editorState;
    return StripGeometry({s.imageWidth, s.imageHeight}, {s.libraryCellWidth, s.libraryCellHeight});
}

void PreviewView::recomputeExtent() {
    const Extent e = stripShown() ? stripGeometry().content() : editorState.editSize();
    if (e.cx == 0 || e.cy == 0) return;
    if (stripShown() && e.cx == extentX && e.cy == extentY) {
        kit::invalidateRect(hwnd(), std::nullopt, true);
        return;
    }
    setScrollSize(e.cx, e.cy, true);
}

void PreviewView::setLook(PreviewLook look) {
    look_ = look;
    recomputeExtent();
    kit::invalidateRect(hwnd(), std::nullopt, true);
}

void PreviewView::setHoveredCell(std::optional<gdi::Point> cell) {
    if (cell == hovered_) return;
    invalidateHoverMarks();
    hovered_ = cell;
    invalidateHoverMarks();
}

void PreviewView::showCell(gdi::Point cell) {
    if (!stripShown()) return;
    const StripGeometry g = stripGeometry();
    scrollToShow(g.hoverMark(1, cell).unite(g.openMark(1, cell)).offset(-scrollX, -scrollY));
}

void PreviewView::invalidateHoverMarks() {
    if (!stripShown() || !hovered_) return;
    const StripGeometry g = stripGeometry();
    for (const int k : StripGeometry::SCALES)
        kit::invalidateRect(hwnd(), g.hoverMark(k, *hovered_).offset(-scrollX, -scrollY), true);
}

kit::LResult PreviewView::onPaint(kit::WParam, kit::LParam, bool&) {
    kit::PaintContext pc = kit::beginPaint(hwnd());
    if (stripShown()) {
        paintStrip(pc.dc, pc.updateRect, {scrollX, scrollY}, look_, StripSource::current(), hovered_);
    } else {
        paintEditArea(pc.dc, pc.updateRect);
    }
    kit::endPaint(pc);
    return 0;
}

// Copies the update rectangle from the edit surface at the scroll position,
// the mask colour's pixels as the checkerboard; what lies beyond the edit
// area keeps the erased white.
void PreviewView::paintEditArea(gdi::DC& dc, const gdi::Rect& update) const {
    const gdi::Bitmap* edit = editorState.editBitmap.get();
    if (!edit) return;
    const kit::Rect src = update.offset(scrollX, scrollY).intersect({0, 0, edit->width(), edit->height()});
    if (src.isEmpty()) return;
    dc.bitBlt(src.left - scrollX, src.top - scrollY, src.width(), src.height(), gdi::DC(editorState.editBitmap.get()),
              src.left, src.top);
    if (const std::optional<int> mask = shownMaskEntry(editorState))
        drawMaskChecker(dc, src.left - scrollX, src.top - scrollY, *edit, src,
                        {editorState.editOriginX, editorState.editOriginY}, *mask);
}

kit::LResult PreviewView::onSize(kit::WParam, kit::LParam, bool& handled) {
    recomputeExtent();
    handled = false;
    return 0;
}

// A release outside the window (the press began inside) centres on the
// nearest edge pixel, never on a coordinate wrapped through 16 bits.
kit::LResult PreviewView::onLButtonUp(kit::WParam, kit::LParam l, bool&) {
    if (editorState.libraryEditing) return 0;
    const Extent e = editorState.editSize();
    const int x = std::clamp(kit::xOf(l) + scrollX, 0, std::max(e.cx - 1, 0));
    const int y = std::clamp(kit::yOf(l) + scrollY, 0, std::max(e.cy - 1, 0));
    kit::postMessage(editorState.canvasWindow, UM_CENTER_ON_PIXEL, 0, kit::makeLong(x, y));
    return 0;
}

kit::LResult PreviewView::onEditSizeChanged(kit::WParam, kit::LParam, bool&) {
    recomputeExtent();
    return 0;
}
