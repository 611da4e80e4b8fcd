/*
 * Shows the image's colour table in a grid and turns the user's edits, swaps and imports into
 * palette changes. The window never writes to the image itself: it builds a PaletteChange from the
 * current bitmap and hands it to apply_, which answers whether the change was made. MainFrame's
 * callback then calls refresh, which reads everything shown afresh from editImage and editorState.
 * Modal dialogs run the message queue, so code that opens one must call tableImage again
 * afterwards and not keep a bitmap pointer across it.
 */
#include "app/palette_window.h"

#include <algorithm>

#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/mask_color.h"
#include "image/messages.h"
#include "image/palette_file.h"
#include "platform/kit/core/message_box.h"
#include "platform/kit/core/modal.h"
#include "resources/strings.h"

namespace {

constexpr int MARGIN = 8;  // pixels around and between the parts
constexpr int BUTTON_WIDTH = 100;

// faultText adds the kind to a base string id, so the order of the kinds and that of the strings
// must agree. A kind inserted before BadSize stops the build here; one added after it, or two
// swapped before it, does not.
static_assert(PaletteFault::BadSize == 9, "the fault texts follow PaletteFault's kinds");

// The image's table when it has one.
const gdi::Bitmap* tableImage() {
    // Null stands both for no image and for an image without a colour table, so callers need a
    // single test.
    const gdi::Bitmap* doc = editImage.bitmap();
    return doc && hasColorTable(*doc) ? doc : nullptr;
}

// The left and right marks are the entries nearest to the drawing colours, which need not be equal
// to them. A mark of -1 means that the image has no mask.
PaletteGrid::Entries entriesOf(const gdi::Bitmap& doc) {
    PaletteGrid::Entries e;
    const std::vector<gdi::RgbQuad>& table = doc.colorTable();
    for (const gdi::RgbQuad& q : table) e.colors.push_back(gdi::toColorRef(q));
    e.used = usedEntries(doc);
    e.left = gdi::nearestIndex(table, editorState.leftColor);
    e.right = gdi::nearestIndex(table, editorState.rightColor);
    e.mask = maskEntry(editImage).value_or(-1);
    return e;
}

// Import offers all three formats at once as its first filter. Export leaves that one out, since
// the name given there has to settle on one format.
std::vector<kit::FileFilter> paletteFilters(bool withAll) {
    std::vector<kit::FileFilter> filters;
    if (withAll) filters.push_back({res::loadString(res::IDS_FILTER_ALL_PALETTES), "*.gpl *.pal *.act"});
    filters.push_back({res::loadString(res::IDS_FILTER_GIMP_PALETTE), "*.gpl"});
    filters.push_back({res::loadString(res::IDS_FILTER_JASC_PALETTE), "*.pal"});
    filters.push_back({res::loadString(res::IDS_FILTER_ACT_PALETTE), "*.act"});
    return filters;
}

std::string faultText(const PaletteFault& f) {
    const int text = int(res::IDS_PALETTE_FAULT_BASE) + int(f.kind);
    switch (f.kind) {
    case PaletteFault::CannotOpen: return res::loadString(res::IDS_CANNOT_READ);
    // The shift turns bytes into whole mebibytes for the message: a limit of 1048576 would read as
    // 1.
    case PaletteFault::TooLarge: return res::formatString(text, {(long long)(MAX_PALETTE_FILE_BYTES >> 20)});
    default: return res::formatString(text, {f.line});
    }
}

}  // namespace

PaletteWindow::PaletteWindow(Apply apply) : Dialog(res::IDD_PALETTE), apply_(std::move(apply)) {
    onMessage(kit::WM_INITDIALOG, &PaletteWindow::onInitDialog);
    onMessage(UM_PALETTE_ENTRY, &PaletteWindow::onEntry);
    onCommand(ID_IMPORT, [this](kit::WParam, kit::LParam, bool&) {
        importPalette();
        return kit::LResult(0);
    });
    onCommand(ID_EXPORT, [this](kit::WParam, kit::LParam, bool&) {
        exportPalette();
        return kit::LResult(0);
    });
}

kit::LResult PaletteWindow::onInitDialog(kit::WParam, kit::LParam, bool&) {
    // The grid has to exist before refresh, which hands it the entries and reads them back for the
    // status line.
    grid_.create(hwnd(), {MARGIN, MARGIN}, ID_GRID);
    layOut();
    refresh();
    return 0;
}

void PaletteWindow::layOut() {
    const int textHeight = baseUnits().y + 2;
    const int buttonHeight = kit::dialogUnitsToPixels(0, 0, 0, 14, baseUnits()).height();
    const int statusTop = MARGIN + PaletteGrid::SIDE + MARGIN;
    const int buttonTop = statusTop + textHeight + MARGIN;
    kit::moveWindow(item(ID_STATUS), {MARGIN, statusTop, MARGIN + PaletteGrid::SIDE, statusTop + textHeight});
    kit::moveWindow(item(ID_IMPORT), {MARGIN, buttonTop, MARGIN + BUTTON_WIDTH, buttonTop + buttonHeight});
    // The second button starts one margin after the first: 2 * 8 + 100 = 116 pixels from the left,
    // ending at 216.
    kit::moveWindow(item(ID_EXPORT),
                    {2 * MARGIN + BUTTON_WIDTH, buttonTop, 2 * MARGIN + 2 * BUTTON_WIDTH, buttonTop + buttonHeight});
    const kit::Rect r = kit::windowRect(hwnd());
    kit::moveWindow(hwnd(), {r.left, r.top, r.left + PaletteGrid::SIDE + 2 * MARGIN,
                             r.top + buttonTop + buttonHeight + MARGIN});
}

void PaletteWindow::refresh() {
    // MainFrame keeps this object after its window is closed and goes on calling refresh with each
    // palette change, so a missing window is a normal case.
    if (!kit::isWindow(hwnd())) return;
    const gdi::Bitmap* doc = tableImage();
    grid_.show(doc ? entriesOf(*doc) : PaletteGrid::Entries{});
    const PaletteGrid::Entries& e = grid_.entries();
    const std::string status =
        doc ? res::formatString(res::IDS_PALETTE_USED,
                                {std::count(e.used.begin(), e.used.end(), true), (long long)e.colors.size()})
            : res::loadString(res::IDS_PALETTE_NO_TABLE);
    // Setting the text only when it differs spares the status line a needless repaint.
    if (kit::windowText(item(ID_STATUS)) != status) kit::setWindowText(item(ID_STATUS), status);
    kit::enableWindow(item(ID_IMPORT), doc != nullptr);
    kit::enableWindow(item(ID_EXPORT), doc != nullptr);
}

kit::LResult PaletteWindow::onEntry(kit::WParam action, kit::LParam l, bool&) {
    const gdi::Bitmap* doc = tableImage();
    const int a = kit::loWord(l), b = kit::hiWord(l);
    // Testing the larger index covers both. An entry past the end of the table, or an image that
    // has lost its table, makes the message do nothing.
    if (!doc || std::size_t(std::max(a, b)) >= doc->colorTable().size()) return 0;
    if (action == PaletteGrid::EditEntry) editEntry(a);
    else apply_(entrySwap(*doc, a, b, action == PaletteGrid::SwapInTable));
    refresh();
    return 0;
}

// A button whose colour drew with the entry (the entry marked for it) takes
// the new colour too, through the same message as a pick: the first click
// of the double click has just picked the entry for the left button, and
// drawing with it should give the colour the user chose.
void PaletteWindow::editEntry(int entry) {
    // A copy, not a reference: the dialog runs the queue and apply_ refreshes the grid, and both
    // can move the marks. If the left colour was nearest to entry 5 and entry 5 turns from red to
    // blue, the refreshed grid may mark another entry as the nearest red, and the test below would
    // miss the button.
    const PaletteGrid::Entries marked = grid_.entries();
    const gdi::ColorRef old = gdi::toColorRef(tableImage()->colorTable()[std::size_t(entry)]);
    const std::optional<gdi::ColorRef> chosen = kit::modal().chooseColor(hwnd(), old);
    // The dialog runs the queue: the image may have gone meanwhile.
    const gdi::Bitmap* doc = tableImage();
    if (!chosen || *chosen == old || !doc || std::size_t(entry) >= doc->colorTable().size()) return;
    if (!apply_(entryEdit(*doc, entry, *chosen))) return;
    if (marked.left == entry) kit::postMessage(editorState.frameWindow, UM_PICK_LEFT_COLOR, 0, *chosen);
    if (marked.right == entry) kit::postMessage(editorState.frameWindow, UM_PICK_RIGHT_COLOR, 0, *chosen);
}

// Returns the id of the button pressed. The standard buttons get captions of their own: Yes
// replaces the table, No remaps, and Cancel drops the import.
int PaletteWindow::askHowToImport() {
    kit::MessageBoxRequest request;
    request.owner = hwnd();
    request.text = res::loadString(res::IDS_PALETTE_IMPORT_ASK);
    request.title = res::loadString(res::IDS_PALETTE_TITLE);
    request.flags = kit::MB_YESNOCANCEL | kit::MB_ICONQUESTION;
    request.captions[kit::IDYES] = res::loadString(res::IDS_PALETTE_REPLACE);
    request.captions[kit::IDNO] = res::loadString(res::IDS_PALETTE_REMAP);
    request.captions[kit::IDCANCEL] = res::loadString(int(res::IDS_BUTTON_BASE) + int(kit::IDCANCEL));
    return kit::modal().messageBox(request);
}

// A file that is not a palette is refused with the line at fault; nothing
// changes then. The table takes as many colours as the depth has entries.
void PaletteWindow::importPalette() {
    kit::FileDialogRequest request{hwnd(), paletteFilters(true), lastPath_, false, {}};
    const std::optional<std::string> path = kit::modal().openFile(request);
    if (!path) return;
    lastPath_ = *path;
    // The file is read and checked before the question, so the user is not asked how to import
    // something that cannot be used.
    const PaletteReadResult read = readPaletteFile(*path);
    if (!read.ok()) {
        kit::showMessage(hwnd(), faultText(read.fault), res::IDS_PALETTE_TITLE, kit::MB_OK | kit::MB_ICONERROR);
        return;
    }
    const int how = askHowToImport();
    const gdi::Bitmap* doc = tableImage();
    if (how == kit::IDCANCEL || !doc) return;
    std::size_t dropped = 0;
    // tableReplace reports the surplus through dropped while the argument is built, so the value
    // is ready when the right side of the test reads it. A file of 20 colours for a table of 16
    // drops 4, and the message then gets 20, 16 and 4. Nothing is said when the change was refused
    // or every colour fitted.
    if (!apply_(tableReplace(*doc, read.colors, how == kit::IDNO, dropped)) || dropped == 0) return;
    kit::showMessage(hwnd(),
                     res::formatString(res::IDS_PALETTE_CUT, {(long long)read.colors.size(),
                                                              (long long)(read.colors.size() - dropped),
                                                              (long long)dropped}),
                     res::IDS_PALETTE_TITLE, kit::MB_OK | kit::MB_ICONINFORMATION);
}

void PaletteWindow::exportPalette() {
    kit::FileDialogRequest request{hwnd(), paletteFilters(false), lastPath_, true, ".gpl"};
    const std::optional<std::string> path = kit::modal().saveFile(request);
    const gdi::Bitmap* doc = tableImage();
    if (!path || !doc) return;
    // Kept before the name is checked, so a refused name is also passed to the next file dialog.
    // Import and export share this path.
    lastPath_ = *path;
    // The name says the format; any other name (a picture's among them)
    // is refused rather than filled with a palette.
    if (!isPaletteFileName(*path)) {
        kit::showMessage(hwnd(), res::IDS_PALETTE_EXPORT_NAME, res::IDS_PALETTE_TITLE, kit::MB_OK | kit::MB_ICONERROR);
        return;
    }
    // The table written is the one the image has after the file dialog closed, with any change
    // made while it was open.
    if (!writePaletteFile(*path, doc->colorTable())) {
        kit::showMessage(hwnd(), res::IDS_CANNOT_WRITE, res::IDS_ATTENTION, kit::MB_OK | kit::MB_ICONERROR);
    }
}
