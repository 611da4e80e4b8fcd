// MainFrame's palette commands: the palette window, the standard palette,
// and every change of the colour table made and shown.

#include "app/main_frame.h"
#include "app/mask_color_dialog.h"
#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/mask_color.h"
#include "image/messages.h"
#include "image/palette_change.h"

void MainFrame::registerPaletteMessages() {
    // Undo and Redo of a palette step on the canvas.
    onMessage(UM_PALETTE_CHANGED, [this](kit::WParam, kit::LParam, bool&) {
        showPaletteChange();
        return kit::LResult(0);
    });
}

void MainFrame::showPaletteWindow() {
    if (!palette_) palette_ = std::make_unique<PaletteWindow>([this](const PaletteChange& c) { return applyPalette(c); });
    if (kit::isWindow(palette_->hwnd())) kit::setFocus(palette_->hwnd());
    else palette_->createModeless(hwnd());
}

// Each pixel goes to the standard colour nearest its own, so the picture
// keeps its look as far as the standard table allows.
void MainFrame::useStandardPalette() {
    const gdi::Bitmap* doc = editImage.bitmap();
    if (doc && hasColorTable(*doc)) applyPalette(standardPalette(*doc));
}

bool MainFrame::applyPalette(const PaletteChange& change) {
    putDownFloatingPixels();
    if (!applyPaletteChange(editorState, editImage, change)) return false;
    showPaletteChange();
    return true;
}

void MainFrame::showPaletteChange() {
    redrawSplitter();
    client_.sidePanel().colorPalette().refresh();
    if (palette_) palette_->refresh();
}

void MainFrame::chooseMaskColor() {
    const gdi::Bitmap* doc = editImage.bitmap();
    if (!doc || !hasColorTable(*doc)) return;
    const std::optional<int> current = maskEntry(editImage);
    MaskColorDialog dialog(doc->colorTable(), maskOffers(*doc, editImage.file.openedMask), current);
    if (dialog.doModal(hwnd()) != kit::IDOK || dialog.chosen() == current) return;
    applyPalette(maskChoice(*doc, dialog.chosen()));
}

void MainFrame::toggleMaskShown() {
    editorState.maskShown = !editorState.maskShown;
    redrawSplitter();
}

void MainFrame::toggleMaskProtected() { editorState.maskProtected = !editorState.maskProtected; }
