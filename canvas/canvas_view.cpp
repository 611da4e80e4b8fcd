/*
 * Routes the canvas window's messages to their handlers, and turns pixel changes, scrolling and
 * tool requests into repaints. Three coordinate spaces meet here: a client point plus the scroll
 * offset is a canvas point, and the pixel pitch relates canvas points to image points. Handlers
 * read and write the shared editorState, and painting draws from it, so a change becomes visible
 * once its rectangle is invalidated. Inverted feedback is the exception: it lies directly on the
 * window and has to come off before the pixels under it are disturbed.
 */
#include "canvas/canvas_view.h"

#include <algorithm>

#include "canvas/canvas_geometry.h"
#include "canvas/canvas_paint.h"
#include "canvas/spray.h"
#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/messages.h"
#include "resources/commands.h"

namespace {

bool imageExists() { return editImage.bitmap() != nullptr; }

}  // namespace

CanvasView::CanvasView() {
    onMessage(kit::WM_PAINT, &CanvasView::onPaint);
    onMessage(kit::WM_ERASEBKGND, &CanvasView::onEraseBackground);
    onMessage(kit::WM_SIZE, &CanvasView::onSize);
    onMessage(kit::WM_NCMOUSEMOVE, &CanvasView::onNcMouseMove);
    onMessage(kit::WM_ACTIVATE, &CanvasView::onActivate);
    onMessage(UM_ERASE_FEEDBACK, &CanvasView::onEraseFeedbackMessage);
    onMessage(UM_CENTER_ON_PIXEL, &CanvasView::onCenterOnPixel);
    onMessage(UM_CANCEL, &CanvasView::onCancel);
    onMessage(UM_SETTLE, &CanvasView::onSettle);
    onMessage(res::CMD_UNDO, &CanvasView::onUndo);
    onMessage(res::CMD_REDO, &CanvasView::onRedo);
    onMessage(kit::WM_MOUSEMOVE, &CanvasView::onMouseMove);
    onMessage(kit::WM_MOUSELEAVE, &CanvasView::onMouseLeave);
    onMessage(kit::WM_LBUTTONDOWN, &CanvasView::onLeftButtonDown);
    onMessage(kit::WM_LBUTTONUP, &CanvasView::onLeftButtonUp);
    onMessage(kit::WM_RBUTTONDOWN, &CanvasView::onRightButtonDown);
    onMessage(kit::WM_RBUTTONUP, &CanvasView::onRightButtonUp);
    onMessage(kit::WM_TIMER, &CanvasView::onTimer);
    onMessage(kit::WM_DESTROY, &CanvasView::onDestroy);
    addSelectionMessages();
    addZoomMessages();
    onMessage(UM_BEGIN_TEXT, &CanvasView::onBeginText);
    onMessage(UM_END_TEXT, &CanvasView::onEndText);
    onMessage(UM_TEXT_STYLE_CHANGED, &CanvasView::onTextStyleChanged);
    addClipboardMessages();
}

// destroy() has to run here: once the base class destructor starts, the members that onDestroy
// reaches through settle are already gone.
CanvasView::~CanvasView() { destroy(); }

kit::Hwnd CanvasView::create(kit::Hwnd parent, const gdi::Rect& rect) {
    return ScrollView::create(kit::childWindowParams(
        parent, rect, kit::WS_CLIENTEDGE | kit::WS_HSCROLL | kit::WS_VSCROLL | kit::CS_DBLCLKS |
            kit::CS_DEVICEPIXELS,
        "CanvasView", kit::COLOR_WINDOW));
}

// ---- Coordinates -------------------------------------------------------------

gdi::Point CanvasView::canvasToImage(gdi::Point p) const {
    return canvas::canvasToImage(p, editorState.pixelPitch());
}

gdi::Point CanvasView::imageToCanvas(gdi::Point p) const {
    return canvas::imageToCanvas(p, editorState.pixelPitch());
}

gdi::Rect CanvasView::imageRectToClient(const gdi::Rect& r) const {
    return canvas::imageRectToClient(r, editorState.pixelPitch(), scrollPosition());
}

gdi::Rect CanvasView::imageRectToUpdateRect(const gdi::Rect& r) const {
    return canvas::imageRectToUpdateRect(r, editorState.pixelPitch(), scrollPosition());
}

gdi::Rect CanvasView::visibleImageRect() const {
    return canvas::visibleImageRect(editorState.viewSize(), scrollPosition(),
                                    kit::clientRect(hwnd()));
}

// ---- Messages ----------------------------------------------------------------

kit::LResult CanvasView::onPaint(kit::WParam, kit::LParam, bool&) {
    kit::PaintContext pc = kit::beginPaint(hwnd());
    canvas::paintCanvas(pc.dc, pc.updateRect, scrollPosition(), editorState);
    kit::endPaint(pc);
    return 0;
}

// Feedback is inverted onto the window, so a second drawing removes it only while the pixels
// beneath are unchanged. The callers therefore run this before the erase or resize goes ahead; for
// tools outside the list the feedback stays.
void CanvasView::eraseFeedbackOfDragTools() {
    switch (editorState.currentTool) {
    case ToolRectangle:
    case ToolEllipse:
    case ToolSelectRect:
    case ToolSelectFree:
    case ToolText:
        eraseFeedback();
        break;
    default:
        break;
    }
}

kit::LResult CanvasView::onEraseBackground(kit::WParam, kit::LParam, bool& handled) {
    eraseFeedbackOfDragTools();
    // The erase itself is left to further handling; this handler only gets the feedback out of the
    // way first.
    handled = false;
    return 0;
}

kit::LResult CanvasView::onSize(kit::WParam, kit::LParam, bool& handled) {
    eraseFeedbackOfDragTools();
    // The scroll extents depend on the client size as well as the view size, so each resize
    // computes them again.
    if (imageExists()) resetScrollSizes();
    handled = false;
    return 0;
}

kit::LResult CanvasView::onNcMouseMove(kit::WParam, kit::LParam, bool& handled) {
    eraseFeedbackOfDragTools();
    handled = false;
    return 0;
}

// Unlike the erase and size handlers, this one removes feedback whatever the current tool is.
kit::LResult CanvasView::onActivate(kit::WParam, kit::LParam, bool&) {
    eraseFeedback();
    return 0;
}

// Sent before a tool switch: the gesture under way ends first.
kit::LResult CanvasView::onEraseFeedbackMessage(kit::WParam, kit::LParam, bool&) {
    settle(SETTLE_TOOL_SWITCH);
    return 0;
}

kit::LResult CanvasView::onCenterOnPixel(kit::WParam, kit::LParam l, bool&) {
    // The pixel travels packed in l, x in the low word and y in the high word.
    centerOnPixel(kit::loWord(l), kit::hiWord(l));
    return 0;
}

// The spray timer and the text tool's dialog go with the window, long
// before the editor state's teardown at exit, when the window kit is gone;
// an uncommitted text box is not put into the image then.
kit::LResult CanvasView::onDestroy(kit::WParam, kit::LParam, bool& handled) {
    settle(SETTLE_DESTROY);
    handled = false;
    return 0;
}

// Undo and Redo end the gesture under way first, as a tool switch does,
// also when the canvas no longer holds the mouse (another window took the
// capture): a stroke's records then form their step before Undo takes the
// newest step back, and the moves after it record nothing.
kit::LResult CanvasView::onUndo(kit::WParam w, kit::LParam, bool&) {
    settle(SETTLE_COMMAND);
    // Only a w of exactly 1 asks for the silent undo; any other value leaves a redo record.
    undo(w == 1);
    return 0;
}

kit::LResult CanvasView::onRedo(kit::WParam, kit::LParam, bool&) {
    settle(SETTLE_COMMAND);
    redo();
    return 0;
}

// ---- Scrolling ---------------------------------------------------------------

void CanvasView::recalcScrollSizes(bool redraw) {
    if (editorState.feedbackShown) {
        drawCrossHair(editorState.anchorPoint.x, editorState.anchorPoint.y);
        // The flag is cleared together with the drawing: left set, the next erase would invert
        // once more and bring the feedback back.
        editorState.feedbackShown = 0;
    }
    // The timer stops even when redraw is false or there is no image.
    spray::stopTimer(tools_);
    if (redraw && imageExists()) resetScrollSizes();
}

void CanvasView::resetScrollSizes() {
    const Extent view = editorState.viewSize();
    // With an empty view the previous extents and scroll position are kept.
    if (view.cx == 0 || view.cy == 0) return;
    const gdi::Rect client = kit::clientRect(hwnd());
    setScrollSize(canvas::scrollExtent(view.cx, client.width()),
                  canvas::scrollExtent(view.cy, client.height()), true);
}

void CanvasView::centerOnPixel(int x, int y) {
    if (editorState.libraryEditing) return;
    const Extent view = editorState.viewSize(), edit = editorState.editSize();
    const gdi::Rect client = kit::clientRect(hwnd());
    // Nothing moves only if both dimensions fit; when just one overflows, both offsets are set
    // anew.
    if (view.cx <= client.width() && view.cy <= client.height()) return;
    const int p = editorState.pixelPitch();
    // The division gives the number of whole image pixels that fit in the window: a client 400
    // wide at pitch 10 shows 40 columns. The result is the first column to show, which the pitch
    // turns back into a scroll offset; column 12 gives 120 plus the frame margin.
    const int c0 = canvas::centeredFirst(x, client.width() / p, edit.cx);
    const int r0 = canvas::centeredFirst(y, client.height() / p, edit.cy);
    scrollX = c0 * p + canvas::frameMargin();
    scrollY = r0 * p + canvas::frameMargin();
    updateScrollBars(true);
    kit::invalidateRect(hwnd(), std::nullopt, true);
}

// Collects the pointer, scroll and size state, lets autoScrollStep choose the step, then applies
// it. Only the strips reported as revealed are invalidated here, so a caller that gets true still
// has to repaint the rest.
bool CanvasView::autoScroll(int i, int j) {
    canvas::AutoScrollInput in;
    in.image = {i, j};
    in.edit = editorState.editSize();
    in.pitch = editorState.pixelPitch();
    in.scroll = scrollPosition();
    in.client = kit::clientRect(hwnd());
    in.mouse = kit::cursorPos(hwnd());
    in.lastMouse = editorState.lastMousePos;
    const canvas::AutoScrollStep s = canvas::autoScrollStep(in);
    // The strip is as wide as the step: with the client's right edge at 300 and dx 16 it runs from
    // 284 to 300.
    if (s.revealRight)
        kit::invalidateRect(hwnd(), gdi::Rect{in.client.right - s.dx, in.client.top,
                                              in.client.right, in.client.bottom}, true);
    if (s.revealBottom)
        kit::invalidateRect(hwnd(), gdi::Rect{in.client.left, in.client.bottom - s.dy,
                                              in.client.right, in.client.bottom}, true);
    if (s.dx == 0 && s.dy == 0) return false;
    // A step to the left or up stops at the origin: offset 5 with step -16 becomes 0, not -11.
    scrollX = std::max(0, scrollX + s.dx);
    scrollY = std::max(0, scrollY + s.dy);
    updateScrollBars(true);
    return true;
}

// ---- Repaint requests --------------------------------------------------------

void CanvasView::invalidateImageRect(const gdi::Rect& r) {
    kit::invalidateRect(hwnd(), imageRectToUpdateRect(r), false);
}

// The one place that turns a change of the edit area's pixels into
// repaints: the canvas repaints the magnified pixels, and the preview and
// the library grid each repaint where they show them, from their own
// geometry.
void CanvasView::editRectChanged(const gdi::Rect& editRect) {
    // Normalized once, so that the canvas and the other views work from the same rectangle.
    const gdi::Rect r = canvas::normalizeRect(editRect);
    kit::invalidateRect(hwnd(), imageRectToClient(r), false);
    showInOtherViews(r);
}

// The rectangle is packed as given, without normalizing. The message is sent, not posted, so both
// views have handled it on return and showBands can update the preview at once.
void CanvasView::showInOtherViews(const gdi::Rect& editRect) {
    const EditRectParams p = editRectParams(editRect);
    // Either view may be absent; a handle that is no window is skipped.
    for (const kit::Hwnd view : {editorState.previewWindow, editorState.libraryGridWindow})
        if (kit::isWindow(view)) kit::sendMessage(view, UM_EDIT_RECT_CHANGED, p.wParam, p.lParam);
}

void CanvasView::refreshSelectionArea(const gdi::Rect& imageRect) {
    invalidateImageRect(imageRect);
    showInOtherViews(canvas::normalizeRect(imageRect));
}

// ---- The tools' window calls -------------------------------------------------

void CanvasView::captureMouse() { kit::setCapture(hwnd()); }

void CanvasView::releaseMouse() {
    // A capture that has meanwhile gone to another window is left alone.
    if (holdsCapture()) kit::releaseCapture();
}

bool CanvasView::startTimer(int id, int periodMs) { return kit::setTimer(hwnd(), id, periodMs); }

void CanvasView::stopTimer(int id) { kit::killTimer(hwnd(), id); }

void CanvasView::showCursor(kit::Cursor cursor) { kit::setCursor(cursor); }

bool CanvasView::scrollToShow(gdi::Point p) {
    if (!autoScroll(p.x, p.y)) return false;
    // A scroll shifts everything on the canvas, so the whole client area is repainted, not just
    // the strips autoScroll invalidated.
    kit::invalidateRect(hwnd(), std::nullopt, true);
    return true;
}

// Combines the last recorded mouse position with the current scroll offset, so a resting pointer
// yields a new image point after a scroll: client x 50 with scrollX 100 is canvas x 150.
gdi::Point CanvasView::pointerImagePoint() const {
    const gdi::Point m = editorState.lastMousePos;
    return canvasToImage({m.x + scrollX, m.y + scrollY});
}

void CanvasView::repaintNow() { kit::updateWindow(hwnd()); }

// Scrolls at most once, before any band is converted to client coordinates. After a scroll the
// canvas skips the single bands and repaints whole at the end, while the preview still gets each
// band.
void CanvasView::showBands(std::span<const gdi::Rect> bands, gdi::Point pointer, bool scroll) {
    const kit::Hwnd preview = editorState.previewWindow;
    const bool scrolled = scroll && autoScroll(pointer.x, pointer.y);
    for (const gdi::Rect& band : bands) {
        showInOtherViews(band);
        if (kit::isWindow(preview)) kit::updateWindow(preview);
        if (scrolled) continue;
        kit::invalidateRect(hwnd(), imageRectToClient(band), false);
        // Updating inside the loop paints each band by itself. Left to gather, two thin bands on
        // opposite sides of a shape would reach onPaint as one bounding rectangle covering
        // everything between them.
        kit::updateWindow(hwnd());
    }
    if (scrolled) {
        kit::invalidateRect(hwnd(), std::nullopt, true);
        kit::updateWindow(hwnd());
    }
}

kit::LResult CanvasView::onTimer(kit::WParam w, kit::LParam, bool& handled) {
    // Besides foreign timers this filters a tick that was already queued when the spray stopped;
    // sprayTimerId is 0 by then, and such a tick must not paint.
    if (w != kit::WParam(spray::TIMER_ID) || editorState.sprayTimerId == 0) {
        handled = false;
        return 0;
    }
    spray::tick(tools_);
    return 0;
}
