#pragma once
// What a tool family works with: the editor state and the image, edit
// steps that report to the repaint sink, the copies between the document
// and the edit surface, and the few window calls a tool makes (capture,
// timer, cursor, scrolling to the pointer), which the canvas answers.
//
// The edit surface and the document hold the same pixels outside a tool's
// preview; a commit records the document pixels it will change, then
// writes both copies, clipped to the edit area, so that in library mode no
// tool reaches a neighbouring pictogram.

#include <span>

#include "image/edit_image.h"
#include "image/edit_step.h"
#include "image/editor_state.h"
#include "platform/gdi/types.h"
#include "platform/kit/core/cursor.h"

// The canvas's window as the tools see it.
class ToolHost {
public:
    virtual void captureMouse() = 0;
    // Gives the capture up when the canvas holds it (another window may
    // have taken it).
    virtual void releaseMouse() = 0;
    virtual bool holdsMouse() const = 0;
    virtual bool startTimer(int id, int periodMs) = 0;
    virtual void stopTimer(int id) = 0;
    virtual void showCursor(kit::Cursor cursor) = 0;
    // Scrolls so that the image point being dragged comes into view; true
    // when it scrolled, and then the whole canvas is repainted.
    virtual bool scrollToShow(gdi::Point imagePoint) = 0;
    // The image point under the pointer's last position.
    virtual gdi::Point pointerImagePoint() const = 0;
    // Repaints at once each band of the edit area that a preview changed,
    // in the views beside the canvas and on the canvas: all of the canvas,
    // once, when with scroll the view had to scroll to show pointer. Each
    // band goes on its own, so that two thin strips are not united into
    // the box around them.
    virtual void showBands(std::span<const gdi::Rect> bands, gdi::Point pointer, bool scroll) = 0;
    // Repaints an edit-area rectangle with the margin a selection's marquee
    // and handles need on the canvas, and the rectangle in the views beside
    // it.
    virtual void refreshSelectionArea(const gdi::Rect& editRect) = 0;
    // Paints what is waiting to be repainted on the canvas now.
    virtual void repaintNow() = 0;
    // Inverts the image-size drag's dotted outline around a rectangle of
    // canvas coordinates on the window; inverting it again removes it.
    virtual void invertSizeOutline(const gdi::Rect& canvasRect) = 0;

protected:
    ~ToolHost() = default;
};

struct ToolContext {
    EditorState& state;
    EditImage& image;
    RepaintSink& sink;
    ToolHost& host;

    EditStep editStep() const { return EditStep(state, image.bitmap(), &sink); }
    // The edit area in edit coordinates.
    gdi::Rect editArea() const;
    // A surface to draw on and a document to commit to, with something to
    // edit.
    bool canDraw() const;
    // Copies between the two copies of the pixels, clipped to the edit area.
    void editToDocument(const gdi::Rect& editRect) const;
    void documentToEdit(const gdi::Rect& documentRect) const;
    // After a stamp into the edit surface: an edit step over the stamp's
    // box (a record of the stroke under way, unless join says otherwise)
    // copies the box into the document. A record that cannot be had takes
    // the stamp back off the edit surface.
    void commitStamp(const gdi::Rect& editRect, EditStep::Join join = EditStep::Join::Stroke) const;
    // Copies previewRect back from the document into the edit surface and
    // repaints it; previewRect keeps its value.
    void restorePreview() const;
    // Repaints a changed edit-area rectangle, and all of the canvas when it
    // had to scroll to show the pointer.
    void showChange(const gdi::Rect& editRect, gdi::Point pointer) const;
};
