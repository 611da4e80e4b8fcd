#pragma once
// What must hold after every step of the soak. Each check gives the first
// fault it finds as a sentence, or none.

#include <optional>
#include <string>

#include "platform/gdi/bitmap.h"
#include "tests/app/harness.h"

namespace soakcheck {

// The image exists, its size and depth lie within the limits and match
// EditorState, and its rows are padded with zeros.
std::optional<std::string> image();

// The edit surface has the size, depth and colours of the area under edit;
// with no floating selection and no text box it shows the image's pixels
// of that area everywhere outside the preview rectangle.
std::optional<std::string> editSurface();

// In library editing, a step that drew on the canvas changes no pixel
// outside the open pictogram. before() notes the image ahead of such a
// step; after() compares when the same pictogram is still open.
class LibraryGuard {
public:
    void before();
    std::optional<std::string> after();

private:
    gdi::BitmapPtr copy_;
    gdi::Rect cell_;
};

// Every group on the undo and redo lists covers records that are there,
// none of them a group.
std::optional<std::string> undoGroups(const EditorState& state);

// No gesture, selection, text box or spray in progress: Undo and Redo then
// act on whole steps.
bool quiet(Harness& h);
// Undo of every step, then Redo of every step, through the menu commands:
// with every step undone the image is start (the image as it was when the
// undo list was last empty: at the start, after Open, New or Save), and
// after Redo it comes back byte for byte.
std::optional<std::string> undoRedo(Harness& h, const gdi::Bitmap* start);

}  // namespace soakcheck
