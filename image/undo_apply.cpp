/*
 * Takes the newest step from one history and puts back what it holds, pushing what that replaces
 * onto the inverse history. Pixels and regions go to the document and, shifted by the edit origin,
 * to the edit surface. A group runs the records below it through the same function, while the
 * result gathers the touched rectangle and flags for the caller.
 */
#include "image/undo_apply.h"

#include "image/image_step.h"
#include "image/palette_change.h"
#include "image/pixel_copy.h"

namespace {

// The edit surface and where its (0, 0) lies in the document.
struct EditSurface {
    gdi::Bitmap* bitmap = nullptr;
    gdi::Point origin;
};

gdi::Rect applyPixel(const UndoRecord& r, UndoHistory* inverse, gdi::Bitmap& doc, EditSurface surface) {
    const int x = r.rect.left, y = r.rect.top;
    // The inverse has to read the old value before setValue overwrites it.
    if (inverse) inverse->pushPixelOf(doc, x, y);
    if (doc.contains(x, y)) doc.setValue(x, y, r.value);
    // With the edit origin at (32, 0), document pixel (35, 4) is surface pixel (3, 4).
    const int ex = x - surface.origin.x, ey = y - surface.origin.y;
    if (surface.bitmap && surface.bitmap->contains(ex, ey)) surface.bitmap->setValue(ex, ey, r.value);
    return {x, y, x + 1, y + 1};
}

// The edit surface takes what the document got back, where it shows it.
void copyToSurface(const gdi::Bitmap& doc, EditSurface surface, const gdi::Rect& documentRect) {
    if (!surface.bitmap) return;
    // Clipping in surface coordinates keeps the copy inside the surface; adding the origin again
    // below gives the matching source corner.
    const gdi::Rect r = documentRect.offset(-surface.origin.x, -surface.origin.y)
                            .intersect({0, 0, surface.bitmap->width(), surface.bitmap->height()});
    if (r.isEmpty()) return;
    copyPixels(doc, r.left + surface.origin.x, r.top + surface.origin.y, *surface.bitmap, r.left, r.top,
               r.width(), r.height());
}

gdi::Rect applyRegion(const UndoRecord& r, UndoHistory* inverse, gdi::Bitmap& doc, EditSurface surface) {
    const gdi::Rect rect = gdi::normalizeRect(r.rect);
    if (inverse) inverse->pushRegion(rect, PixelBlock::copyOf(doc, rect));
    // The surface is filled from the document after the write, so the two copies agree.
    if (r.pixels.putInto(doc)) copyToSurface(doc, surface, r.pixels.rect());
    return rect;
}

struct Target {
    EditorState& state;
    EditImage& image;
    UndoHistory& from;
    UndoHistory* inverse;
};

void applyRecord(UndoRecord r, const Target& t, UndoApplied& applied) {
    gdi::Bitmap& doc = *t.image.bitmap();
    const EditSurface surface{t.state.editBitmap.get(), {t.state.editOriginX, t.state.editOriginY}};
    UndoHistory* inverse = t.inverse;
    switch (r.kind) {
    case UndoEmpty:
        if (inverse) inverse->pushEmpty();
        break;
    case UndoPixel: applied.documentRect = applied.documentRect.unite(applyPixel(r, inverse, doc, surface)); break;
    case UndoRegion:
        applied.documentRect = applied.documentRect.unite(applyRegion(r, inverse, doc, surface));
        applied.regionRestored = true;
        break;
    case UndoPalette:
        applyPaletteRecord(t.state, t.image, r, inverse);
        applied.paletteChanged = true;
        break;
    case UndoGroup:
        // Members come off newest first, so their inverses are pushed in reverse order. Where
        // members overlap, applying the inverse group then passes back through the same states.
        for (int k = 0; k < r.count && !t.from.empty(); ++k) applyRecord(t.from.popLast(), t, applied);
        if (inverse) inverse->groupLast(r.count);
        break;
    case UndoImage:  // never grouped: applyNewestStep hands it to applyImageRecord
        break;
    }
}

}  // namespace

UndoApplied applyNewestStep(EditorState& s, EditImage& image, UndoHistory& from, UndoHistory* inverse) {
    UndoApplied applied;
    if (from.empty() || !image.bitmap()) return applied;
    // Only looked at here, not popped: applyImageRecord gets the list with the record still on it,
    // so a failure can leave it there.
    if (from.last().kind == UndoImage) {
        applied.imageReplaced = applyImageRecord(from, inverse);
        applied.outOfMemory = !applied.imageReplaced;
    } else {
        applyRecord(from.popLast(), {s, image, from, inverse}, applied);
    }
    return applied;
}
