#pragma once
// The document's mask colour: the entry of its colour table that a tool-bar
// strip or an icon treats as transparent. The choice lives in the document
// (editImage.file.layout.maskIndex), so that PNG and ICO files keep it
// (tRNS, the AND mask) and a BMP keeps it beside the document while the
// program runs. Nothing is ever transparent without it: there is no mask
// until one is read from a file or chosen.
//
// Its pixels keep their index in the image; the views only draw them as a
// light checkerboard, one square per image pixel, laid on document
// coordinates so that the canvas, the previews and the library grid agree.

#include <optional>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/types.h"

class EditImage;
struct EditorState;

// The checkerboard's two colours: light, and unlike the tool-bar grey.
constexpr gdi::ColorRef MASK_CHECKER_LIGHT = 0xFFFFFF;
constexpr gdi::ColorRef MASK_CHECKER_DARK = 0xDCDCDC;

// The colour a mask pixel at document pixel (x, y) is drawn in.
constexpr gdi::ColorRef maskCheckerColor(int x, int y) {
    return ((x ^ y) & 1) == 0 ? MASK_CHECKER_LIGHT : MASK_CHECKER_DARK;
}

// The image's mask entry: the document's choice while the image's table
// holds that entry (a change to fewer colours leaves a larger index unused,
// and Undo of it brings the mask back).
std::optional<int> maskEntry(const EditImage& image);

// The mask entry the views draw as a checkerboard: maskEntry of editImage
// while state.maskShown, else none.
std::optional<int> shownMaskEntry(const EditorState& state);

// The mask entry no tool may paint over: maskEntry of editImage while
// state.maskProtected, else none.
std::optional<int> protectedMaskEntry(const EditorState& state);

// Under mask protection, the edit surface takes the mask entry back within
// editRect wherever the document (not yet changed by the preview) holds it,
// so that a tool's preview shows what its commit will leave.
void keepMaskInPreview(const EditorState& state, const gdi::Bitmap& document, const gdi::Rect& editRect);

// Draws the mask pixels of src's rectangle srcRect, placed at (x, y) of dc,
// as the checkerboard; src's pixel (0, 0) is document pixel documentOrigin.
// The other pixels are left as they are, so this follows a plain copy.
void drawMaskChecker(gdi::DC& dc, int x, int y, const gdi::Bitmap& src, const gdi::Rect& srcRect,
                     gdi::Point documentOrigin, int mask);

// An entry the mask dialog offers before the others: the tool-bar grey when
// the table holds it, the entry the file came with as its mask.
struct MaskOffer {
    int entry = 0;
    bool toolbarGrey = false;
    bool fromFile = false;
    friend bool operator==(const MaskOffer&, const MaskOffer&) = default;
};

// The offers for image in that order, one per entry (the grey and the
// file's own entry may be one). fileMask is the entry the file marked.
std::vector<MaskOffer> maskOffers(const gdi::Bitmap& image, std::optional<int> fileMask);
