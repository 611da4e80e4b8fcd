/*
 * Lets the user pick one picture of an icon file by radio button. onInit labels a fixed block of
 * buttons from the entries and shortens the window; onOk turns the checked button back into an
 * index for chosen(). Both count button ids upwards from IDC_ICON_ENTRY_FIRST without gaps.
 */
#include "app/icon_entry_dialog.h"

#include <algorithm>

#include "resources/dialogs.h"
#include "resources/strings.h"

namespace {

// Dialog units from one radio button to the next.
constexpr int ROW_STEP = 12;

// Depths between the steps take the next larger name: 2 bits reads as 16 colours, 24 as true
// colour.
int depthWords(int bits) {
    if (bits == 1) return res::IDS_ICON_MONOCHROME;
    if (bits <= 4) return res::IDS_ICON_16_COLORS;
    if (bits <= 8) return res::IDS_ICON_256_COLORS;
    return res::IDS_ICON_TRUE_COLOR;
}

}  // namespace

std::string iconEntryCaption(int index, const IcoEntry& e) {
    return res::formatString(res::IDS_ICON_SIZE, {index + 1, e.width, e.height}) + ", " +
           res::loadString(depthWords(e.bitsPerPixel));
}

IconEntryDialog::IconEntryDialog(std::vector<IcoEntry> entries)
    : Dialog(res::IDD_ICON_ENTRY), entries_(std::move(entries)) {
    onMessage(kit::WM_INITDIALOG, &IconEntryDialog::onInit);
    onCommand(kit::IDOK, &IconEntryDialog::onOk);
}

int IconEntryDialog::shown() const { return std::min<int>(int(entries_.size()), ICON_ENTRIES_SHOWN); }

// Buttons past the file's pictures are hidden and the dialog loses their rows.
kit::LResult IconEntryDialog::onInit(kit::WParam, kit::LParam, bool&) {
    for (int i = 0; i < ICON_ENTRIES_SHOWN; ++i) {
        const kit::Hwnd button = item(IDC_ICON_ENTRY_FIRST + i);
        if (i < shown()) kit::setWindowText(button, iconEntryCaption(i, entries_[std::size_t(i)]));
        kit::showWindow(button, i < shown());
        kit::checkButton(button, i == 0);
    }
    // At least four rows of height stay: 6 pictures cut 10 rows, or 120 dialog units, but 2
    // pictures cut 12 rows, not 14.
    const int unusedRows = ICON_ENTRIES_SHOWN - std::max(shown(), 4);
    const kit::Rect cut = kit::dialogUnitsToPixels(0, 0, 0, unusedRows * ROW_STEP, baseUnits());
    kit::Rect r = kit::windowRect(hwnd());
    r.bottom -= cut.height();
    kit::moveWindow(hwnd(), r);
    return 0;
}

kit::LResult IconEntryDialog::onOk(kit::WParam, kit::LParam, bool&) {
    for (int i = 0; i < shown(); ++i) {
        // With no button checked, chosen_ keeps its 0, the first picture.
        if (kit::isButtonChecked(item(IDC_ICON_ENTRY_FIRST + i))) chosen_ = i;
    }
    endDialog(kit::IDOK);
    return 0;
}
