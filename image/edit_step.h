#pragma once
// One change of the document, as every tool makes it:
//
//   1. open over the part of the edit area it will change (edit-area
//      coordinates, clipped to the edit area; one pixel; or an empty place
//      that a floating selection's stamp will join): the redo list goes and
//      what the document holds there is recorded on the undo list;
//   2. the caller draws into the document and the edit surface, the edit
//      surface at the edit origin;
//   3. commit: under mask protection the pixels that held the mask entry
//      get it back in both copies (see image/mask_color.h); the document
//      is marked modified, the record joins the stroke
//      under way when asked, and the repaint sink hears of the one edit-area
//      rectangle that changed.
//
// A step dropped without commit takes its record back off the undo list.
// A step whose record cannot be had (no memory, nothing of it inside the
// edit area) is not open: the caller then changes nothing.

#include "image/editor_state.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/types.h"

// Where a change of the pixels is shown: the canvas turns it into repaints
// of every window that shows the edit area.
class RepaintSink {
public:
    // editRect: edit-area coordinates of pixels that changed; may reach past
    // the edit area.
    virtual void editRectChanged(const gdi::Rect& editRect) = 0;

protected:
    ~RepaintSink() = default;
};

class EditStep {
public:
    // How a committed step stands: a step of its own; one record of the
    // stroke under way (the stroke's end groups them); or a selection's
    // pick-up, the first half of a step that its stamp completes
    // (liftPending), which leaves the modified mark to the stamp.
    enum class Join { Alone, Stroke, Pending };

    // The document is editImage's bitmap (may be none: the step is then
    // never open). sink may be null.
    EditStep(EditorState& state, gdi::Bitmap* document, RepaintSink* sink);
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;
    ~EditStep();

    // Records the document under editRect (normalised, clipped to the edit
    // area) as one region.
    bool openRect(const gdi::Rect& editRect);
    // Records one pixel as it is now (0 past the document's edge, where an
    // open pictogram can reach).
    bool openPixel(gdi::Point editPoint);
    // Records an empty place: a step that changes no pixel yet.
    bool openEmpty();

    bool isOpen() const { return open_; }
    // The part of the edit area the step covers (empty for an empty place).
    const gdi::Rect& editRect() const { return editRect_; }
    gdi::Rect documentRect() const;

    // Ends an open step; changed (edit-area coordinates) goes to the sink,
    // empty when the caller shows the change itself. Nothing for a step not
    // open.
    void commit(Join join, const gdi::Rect& changed);
    void commit(Join join) { commit(join, editRect_); }

private:
    void keepMaskPixels() const;

    EditorState& state_;
    gdi::Bitmap* document_;
    RepaintSink* sink_;
    gdi::Rect editRect_;
    bool open_ = false;
    std::uint64_t record_ = 0;  // the undo list's id of the step's record
};
