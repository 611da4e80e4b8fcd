#pragma once
// The selection's pixels: capturing what is marked, cutting it out of its
// place (lift), putting floating pixels into the document (stamp), putting
// the selection down, the masks it is drawn through, a stretch onto a new
// rectangle, a change of background mode and a picture that comes in
// floating (paste). Its state is the editor state's selection fields; the
// marking and the drags that move and stretch it are the canvas's gestures
// (selection_marking.cpp, selection_drag.cpp).
//
// Undo: a lift records the source (a copy records an empty place instead)
// and sets liftPending; the stamp that puts the selection down records what
// it covers and groups itself with that record, so one Undo takes back the
// whole operation.

#include "canvas/tool_context.h"

class Selection {
public:
    explicit Selection(const ToolContext& tools) : tools_(tools) {}

    // Makes rect the selection, not floating, and captures its pixels; a
    // selection that cannot be captured (no memory) is none.
    void begin(const gdi::Rect& rect);
    // Copies the document under selectionRect into selectionBitmap and
    // builds the masks it is drawn through; false (no pixels) when the
    // memory cannot be had.
    bool capture();
    // Cuts rect out of the document (rightColor, only under the mask's black
    // part when the selection uses one), recorded for undo; liftPending
    // then waits for the stamp. False, and nothing cut, without a record.
    bool lift(const gdi::Rect& rect);
    // Draws the floating pixels into both copies at rect, recorded for undo
    // and grouped with a pending lift into one step.
    void stamp(const gdi::Rect& rect);
    // Puts the selection down and ends it: floating pixels, and a selection
    // lifted for a move that has not floated yet, are stamped, so that a
    // cut-out never stays behind without its pixels. A drag of it must have
    // ended first.
    void putDown();
    // Ends it without stamping (a selection met by Redo was never lifted).
    void discard();
    // Takes it away as Cut does: a marked one is cut out of the image (one
    // undo step), a floating one just goes, its source having been cut out
    // when it was lifted.
    void cut();
    // Rebuilds the masks and redraws a floating selection after a change of
    // background mode or rightColor.
    void restyle();
    // Makes picture a floating selection with its top-left at rect's (a
    // paste); the caller has pushed the place its stamp joins.
    void floatPicture(gdi::BitmapPtr picture, const gdi::Rect& rect);
    // Rescales the floating pixels (and the mask and outline, when it has
    // them) from o onto n, which becomes the selection's place. Nothing
    // changes when the memory for them cannot be had.
    void stretchOnto(const gdi::Rect& n, const gdi::Rect& o);
    // The selection's rectangle within the edit area; empty when none.
    gdi::Rect area() const;

    // Both masks at the selection's size, when it is drawn through one.
    void rebuildMasks();
    void releaseMasks();
    void replaceBitmap(gdi::BitmapPtr bitmap);

private:
    // The document shows again at the selection's source and its place.
    void showDocumentUnder();
    const ToolContext& tools_;
};
