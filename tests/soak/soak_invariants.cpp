/*
 * Holds the editor's image, edit surface and undo lists against each other and reports the first
 * mismatch as a sentence. image() and editSurface() only read the shared editImage and
 * editorState, while LibraryGuard needs before() ahead of a step and after() behind it, with a
 * clone of the image kept in between. undoRedo() is the check that acts on the program: it gives
 * Undo and Redo as menu commands and must end on the image it began with. Pixels are compared by
 * firstDifference, which looks at stored values, so colour tables need a comparison of their own.
 */
#include "tests/soak/soak_invariants.h"

#include <algorithm>
#include <cstring>

#include "canvas/tool_values.h"
#include "image/edit_image.h"
#include "image/row_padding.h"
#include "resources/commands.h"

namespace soakcheck {

namespace {

std::string at(int x, int y) { return std::string("(") + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string sizeText(int w, int h, int d) {
    return std::to_string(w) + " x " + std::to_string(h) + " x " + std::to_string(d);
}

// The corners may come in either order: {30, 5, 10, 20} becomes {10, 5, 30, 20}. The row and
// column tests in editSurface need left <= right and top <= bottom.
gdi::Rect normalized(const gdi::Rect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

// The first pixel of a's row ay, from x0 on for w pixels, whose stored value
// differs from b's at (bx0 + k, by); -1 when none does.
int firstDifference(const gdi::Bitmap& a, int x0, int ay, const gdi::Bitmap& b, int bx0, int by, int w) {
    // Whole bytes can be compared only when both stretches start at column 0 and have one depth;
    // elsewhere a pixel narrower than 8 bits may begin inside a byte.
    if (x0 == 0 && bx0 == 0 && a.bitsPerPixel() == b.bitsPerPixel()) {
        const std::int64_t bits = std::int64_t(w) * a.bitsPerPixel();
        // memcmp covers whole bytes only: 5 pixels of 4 bits are 20 bits, so 2 bytes are compared
        // and the last pixel is left to the loop below. A mismatch goes there too, to find its
        // column.
        if (std::memcmp(a.row(ay), b.row(by), std::size_t(bits / 8)) == 0 && bits % 8 == 0) return -1;
    }
    for (int k = 0; k < w; ++k) {
        if (a.getValue(x0 + k, ay) != b.getValue(bx0 + k, by)) return x0 + k;
    }
    return -1;
}

}  // namespace

std::optional<std::string> image() {
    const gdi::Bitmap* b = editImage.bitmap();
    if (!b) return "there is no image";
    const EditorState& s = editorState;
    if (!imageSizeAllowed(b->width(), b->height(), b->bitsPerPixel())) {
        return "the image is " + sizeText(b->width(), b->height(), b->bitsPerPixel()) + ", beyond the limits";
    }
    if (s.imageWidth != b->width() || s.imageHeight != b->height() || s.bitsPerPixel != b->bitsPerPixel()) {
        return "EditorState says " + sizeText(s.imageWidth, s.imageHeight, s.bitsPerPixel) + ", the image is " +
               sizeText(b->width(), b->height(), b->bitsPerPixel());
    }
    if (!rowPaddingClear(*b)) return "the image's row padding is not zero";
    return std::nullopt;
}

std::optional<std::string> editSurface() {
    const EditorState& s = editorState;
    const gdi::Bitmap* img = editImage.bitmap();
    const gdi::Bitmap* edit = s.editBitmap.get();
    // A lacking image is image()'s fault to report; here there is nothing to compare with.
    if (!img) return std::nullopt;
    if (!edit) return "there is no edit surface";
    const Extent e = s.editSize();
    if (edit->width() != e.cx || edit->height() != e.cy || edit->bitsPerPixel() != img->bitsPerPixel()) {
        return "the edit surface is " + sizeText(edit->width(), edit->height(), edit->bitsPerPixel()) +
               ", the area under edit " + sizeText(e.cx, e.cy, img->bitsPerPixel());
    }
    const int ox = s.editOriginX, oy = s.editOriginY;
    // The cell size is tested ahead of the remainders, which would otherwise divide by zero. With
    // cells of 16 x 15 an origin of (32, 15) passes, while (32, 20) fails because 20 % 15 is 5.
    if (s.libraryEditing) {
        // The height is not checked when library mode starts: a pictogram
        // may reach below the image.
        if (s.libraryCellWidth <= 0 || s.libraryCellHeight <= 0 || ox % s.libraryCellWidth ||
            oy % s.libraryCellHeight || ox < 0 || oy < 0 || ox >= img->width() || oy >= img->height()) {
            return "the open pictogram at " + at(ox, oy) + " is not a cell of the image";
        }
    } else if (ox != 0 || oy != 0) {
        return "the edit origin is " + at(ox, oy) + " outside library editing";
    }
    if (edit->colorTable() != img->colorTable()) return "the edit surface's colour table is not the image's";
    // A floating selection and the text box are shown on the edit surface,
    // and so is the free-form outline while it is being drawn.
    if (s.selectionActive || s.selectionFloating || s.markingInProgress || s.currentTool == ToolText) {
        return std::nullopt;
    }
    // Each row of the image's part of the area is compared left and right
    // of the preview rectangle.
    const gdi::Rect preview = normalized(s.previewRect);
    // A cell at the image's edge may reach past it, and only the shared part is compared: a cell
    // 16 wide at column 32 of an image 40 wide gives width 8.
    const int width = std::min(e.cx, img->width() - ox), height = std::min(e.cy, img->height() - oy);
    for (int y = 0; y < height; ++y) {
        const bool crossed = y >= preview.top && y < preview.bottom;
        // The two gaps bound the columns left out. With width 16 and a preview from 4 to 10, a
        // crossed row is compared over 0 to 3 and 10 to 15. On an uncrossed row both gaps equal
        // width, so the first call takes the whole row and the second gets no pixels. Using
        // gapLeft as the lower bound for gapRight keeps the stretches from overlapping when the
        // preview lies outside the area.
        const int gapLeft = crossed ? std::clamp(preview.left, 0, width) : width;
        const int gapRight = crossed ? std::clamp(preview.right, gapLeft, width) : width;
        int d = firstDifference(*edit, 0, y, *img, ox, oy + y, gapLeft);
        if (d < 0) d = firstDifference(*edit, gapRight, y, *img, ox + gapRight, oy + y, width - gapRight);
        if (d >= 0) {
            return "the edit surface shows " + std::to_string(edit->getValue(d, y)) + " at " + at(d, y) +
                   " where the image holds " + std::to_string(img->getValue(ox + d, oy + y));
        }
    }
    return std::nullopt;
}

void LibraryGuard::before() {
    const EditorState& s = editorState;
    const gdi::Bitmap* img = editImage.bitmap();
    // Without a copy after() reports nothing, so steps outside this mode need no test by the
    // caller.
    copy_ = s.libraryEditing == 1 && img ? img->clone() : nullptr;
    cell_ = {s.editOriginX, s.editOriginY, s.editOriginX + s.libraryCellWidth, s.editOriginY + s.libraryCellHeight};
}

// Takes the copy out of the guard, so one before() serves one after(). A step that closed the
// pictogram, opened another or changed the image's size or depth is not judged, since the old copy
// no longer lines up.
std::optional<std::string> LibraryGuard::after() {
    const gdi::BitmapPtr was = std::move(copy_);
    const EditorState& s = editorState;
    const gdi::Bitmap* img = editImage.bitmap();
    if (!was || !img || s.libraryEditing != 1 || s.editOriginX != cell_.left || s.editOriginY != cell_.top ||
        img->width() != was->width() || img->height() != was->height() ||
        img->bitsPerPixel() != was->bitsPerPixel()) {
        return std::nullopt;
    }
    for (int y = 0; y < img->height(); ++y) {
        const bool rowOfCell = y >= cell_.top && y < cell_.bottom;
        // In an image 64 wide with the cell at 16 to 32, a row of the cell is compared over
        // columns 0 to 15 and 32 to 63. Other rows have left at the full width and are compared
        // whole.
        const int left = rowOfCell ? std::clamp(cell_.left, 0, img->width()) : img->width();
        const int right = rowOfCell ? std::clamp(cell_.right, 0, img->width()) : img->width();
        int d = firstDifference(*img, 0, y, *was, 0, y, left);
        if (d < 0 && right < img->width()) d = firstDifference(*img, right, y, *was, right, y, img->width() - right);
        if (d >= 0) {
            return "drawing on the canvas changed " + at(d, y) + ", outside the open pictogram at " +
                   at(cell_.left, cell_.top);
        }
    }
    return std::nullopt;
}

bool quiet(Harness& h) {
    const EditorState& s = h.state();
    return s.toolStage == 0 && !s.selectionActive && !s.selectionFloating && !s.markingInProgress &&
           s.sprayTimerId == 0 && s.currentTool != ToolText && !kit::getCapture();
}

std::optional<std::string> undoGroups(const EditorState& state) {
    if (!state.undoList.groupsFit()) return "a group on the undo list is short of records or holds a group";
    if (!state.redoList.groupsFit()) return "a group on the redo list is short of records or holds a group";
    return std::nullopt;
}

namespace {

// Gives the command until its list is empty; how many times, or none when
// the list stops shrinking.
std::optional<int> emptyList(Harness& h, int command, const UndoHistory& list) {
    // Counts commands, not records, since one Undo may take several records off the list. The list
    // must be the program's own, as its count is read again after each command.
    int given = 0;
    for (std::size_t left = list.count() + 2; !list.empty(); --left, ++given) {
        const std::size_t before = list.count();
        h.command(command);
        if (!h.pump() || left == 0 || list.count() >= before) return std::nullopt;
    }
    return given;
}

}  // namespace

namespace {

// Why img is not was, byte for byte; none when it is.
std::optional<std::string> difference(const gdi::Bitmap& img, const gdi::Bitmap& was, const std::string& what) {
    // Size and depth must agree first: the loop below reads both bitmaps at the same coordinates.
    if (img.width() != was.width() || img.height() != was.height() || img.bitsPerPixel() != was.bitsPerPixel()) {
        return what + "gives an image of another size";
    }
    if (img.colorTable() != was.colorTable()) return what + "gives another colour table";
    for (int y = 0; y < img.height(); ++y) {
        const int d = firstDifference(img, 0, y, was, 0, y, img.width());
        if (d >= 0) {
            return what + "gives " + std::to_string(img.getValue(d, y)) + " at " + at(d, y) + " where " +
                   std::to_string(was.getValue(d, y)) + " was";
        }
    }
    return std::nullopt;
}

}  // namespace

// What was undone before the check stays on the redo list: Redo is given
// exactly as often as Undo was.
std::optional<std::string> undoRedo(Harness& h, const gdi::Bitmap* start) {
    const gdi::Bitmap* img = editImage.bitmap();
    if (!img) return std::nullopt;
    const gdi::BitmapPtr was = img->clone();
    const std::size_t records = h.state().undoList.count();
    const std::optional<int> undone = emptyList(h, res::CMD_UNDO, h.state().undoList);
    if (!undone) return "Undo does not empty the undo list";
    // Fetched again after the commands, as the earlier pointer need not outlive them. Without a
    // start image the comparison is skipped; a fault found here returns with the steps still
    // undone.
    img = editImage.bitmap();
    if (start && img) {
        if (auto fault = difference(*img, *start, "Undo of " + std::to_string(records) + " records ")) return fault;
    }
    for (int k = 0; k < *undone; ++k) {
        const std::size_t before = h.state().redoList.count();
        h.command(res::CMD_REDO);
        if (!h.pump() || h.state().redoList.count() >= before) return "Redo does not take what Undo gave it";
    }
    img = editImage.bitmap();
    if (!img) return "Redo leaves no image";
    return difference(*img, *was, "Undo of " + std::to_string(records) + " records, then Redo, ");
}

}  // namespace soakcheck
