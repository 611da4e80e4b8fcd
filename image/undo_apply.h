#pragma once
// Applying undo records to the two copies of the pixels: the document and
// the edit surface, which holds the edit area at the edit origin. Undo and
// Redo are the same operation on the two lists.

#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/undo_history.h"
#include "platform/gdi/types.h"

struct UndoApplied {
    // Document coordinates of every pixel the step put back (empty: none).
    gdi::Rect documentRect;
    // A region was put back: a tool preview on the edit surface may stand
    // on pixels that changed.
    bool regionRestored = false;
    // A colour table was put back (with the whole picture, when its change
    // had rewritten the pixels): every view of the picture changed.
    bool paletteChanged = false;
    // An image record put a whole image back (Undo) or ran its command
    // again (Redo): the edit area was rebuilt from the new image.
    bool imageReplaced = false;
    // An image record whose memory could not be had: the image and both
    // lists are as they were.
    bool outOfMemory = false;
};

// Takes the newest step off `from` (a group: with the records it covers)
// and puts its pixels back in both copies; with inverse, records there what
// each record replaced, grouped as the step was, so that applying it back
// from there undoes this. A pixel record past the document's edge changes
// nothing but keeps its inverse, so that steps stay in pairs. An empty
// list, or no image, applies nothing. The edit surface is s.editBitmap at
// s's edit origin. An image record (always a step by itself) replaces the
// program's image as replaceImage does (image/image_step.h).
UndoApplied applyNewestStep(EditorState& s, EditImage& image, UndoHistory& from, UndoHistory* inverse);
