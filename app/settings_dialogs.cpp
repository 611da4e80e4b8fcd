/*
 * Fills the three settings dialogs from the values they were made with and turns the edit fields
 * back into numbers on OK. Each dialog keeps one set of values: it is shown at initialisation,
 * serves as the fallback for fields that hold no number, and is overwritten only once the entered
 * numbers have been accepted. A refused number makes the OK handler return without ending the
 * dialog, so the old set is still there for the next try. Nothing here touches the image; the
 * caller reads the values after OK.
 */
#include "app/settings_dialogs.h"

#include <algorithm>
#include <string>
#include <utility>

#include "image/edit_image.h"
#include "platform/kit/core/message_box.h"
#include "resources/dialogs.h"
#include "resources/strings.h"

namespace {

// Past every limit, and far from overflowing as more digits come.
constexpr long long TOO_LARGE = 1'000'000'000'000'000LL;

// The largest height an image of this width and depth may have.
long long maxImageHeight(long long width, int depth) {
    // The height is bound both by the side limit and by how many rows of this width fit into the
    // byte limit, so a deeper or wider image may be less tall. Both max calls keep the divisor
    // above zero.
    const std::int64_t row = gdi::rowBytesFor(std::max(1LL, width), depth);
    return std::min<long long>(MAX_IMAGE_SIDE, MAX_IMAGE_BYTES / std::max<std::int64_t>(1, row));
}

struct DepthButton {
    int id, depth;
};
// A depth missing from this table leaves every button unchecked, and checkedDepth then returns the
// depth that was shown.
constexpr DepthButton DEPTH_BUTTONS[] = {{IDC_DEPTH_1, 1}, {IDC_DEPTH_4, 4}, {IDC_DEPTH_8, 8}};

}  // namespace

// ---- SettingsDialog ------------------------------------------------------------

long long SettingsDialog::fieldNumber(int id, long long fallback) const {
    const std::string text = kit::windowText(item(id));
    if (text.empty()) return fallback;
    long long value = 0;
    for (char c : text) {
        // One character that is not a digit discards the whole text, so "-5" and "12a" both give
        // the fallback rather than a part of the number.
        if (c < '0' || c > '9') return fallback;
        // "640" goes through 6, 64 and 640. Capping at each digit keeps the next multiplication by
        // ten well inside long long, however many digits are typed.
        value = std::min(TOO_LARGE, value * 10 + (c - '0'));
    }
    return value;
}

bool SettingsDialog::acceptRange(int id, long long value, long long low, long long high) {
    if (value >= low && value <= high) return true;
    kit::showMessage(hwnd(), res::formatString(res::IDS_VALUE_RANGE, {low, high}), res::IDS_ATTENTION,
                     kit::MB_OK | kit::MB_ICONWARNING);
    kit::focusEditText(item(id));
    return false;
}

// ---- Image parameters ------------------------------------------------------------

ImageParametersDialog::ImageParametersDialog(const ImageParameters& shown, bool sizeLocked)
    : SettingsDialog(res::IDD_IMAGE_PARAMETERS), values_(shown), sizeLocked_(sizeLocked) {
    onMessage(kit::WM_INITDIALOG, &ImageParametersDialog::onInit);
    onCommand(kit::IDOK, &ImageParametersDialog::onOk);
}

kit::LResult ImageParametersDialog::onInit(kit::WParam, kit::LParam, bool&) {
    kit::setUnsigned(item(IDC_WIDTH), std::uint32_t(values_.width));
    kit::setUnsigned(item(IDC_HEIGHT), std::uint32_t(values_.height));
    for (const DepthButton& b : DEPTH_BUTTONS) kit::checkButton(item(b.id), b.depth == values_.depth);
    // Locked fields are still read on OK and give back the size shown in them, so the size goes
    // through the same checks.
    kit::enableWindow(item(IDC_WIDTH), !sizeLocked_);
    kit::enableWindow(item(IDC_HEIGHT), !sizeLocked_);
    return 0;
}

// The depth of the checked button; the shown depth when none is checked.
int ImageParametersDialog::checkedDepth() const {
    for (const DepthButton& b : DEPTH_BUTTONS) {
        if (kit::isButtonChecked(item(b.id))) return b.depth;
    }
    return values_.depth;
}

kit::LResult ImageParametersDialog::onOk(kit::WParam, kit::LParam, bool&) {
    const long long width = fieldNumber(IDC_WIDTH, values_.width);
    const long long height = fieldNumber(IDC_HEIGHT, values_.height);
    const int depth = checkedDepth();
    // The width is checked first: the height limit is worked out only for a width that has passed,
    // and from the depth now chosen, so a greater depth can make an unchanged height too large.
    if (!acceptRange(IDC_WIDTH, width, 1, MAX_IMAGE_SIDE) ||
        !acceptRange(IDC_HEIGHT, height, 1, maxImageHeight(width, depth))) {
        return 0;
    }
    values_ = {int(width), int(height), depth};
    endDialog(kit::IDOK);
    return 0;
}

// ---- Grid ------------------------------------------------------------------------

GridDialog::GridDialog(const GridParameters& shown) : SettingsDialog(res::IDD_GRID), values_(shown) {
    onMessage(kit::WM_INITDIALOG, &GridDialog::onInit);
    onCommand(IDC_GRID_BY_IMAGES, &GridDialog::onByImages);
    onCommand(kit::IDOK, &GridDialog::onOk);
}

kit::LResult GridDialog::onInit(kit::WParam, kit::LParam, bool&) {
    kit::checkButton(item(IDC_GRID_BY_PIXELS), values_.byPixels);
    kit::checkButton(item(IDC_GRID_BY_IMAGES), values_.byImages);
    kit::setUnsigned(item(IDC_WIDTH), std::uint32_t(values_.width));
    kit::setUnsigned(item(IDC_HEIGHT), std::uint32_t(values_.height));
    // Has to follow the checking of the buttons, since it reads the state of the by-images button
    // back from the window.
    enableSizeFields();
    return 0;
}

kit::LResult GridDialog::onByImages(kit::WParam, kit::LParam, bool&) {
    // The fields follow the button at each click, before anything is confirmed.
    enableSizeFields();
    return 0;
}

void GridDialog::enableSizeFields() {
    const bool on = kit::isButtonChecked(item(IDC_GRID_BY_IMAGES));
    kit::enableWindow(item(IDC_WIDTH), on);
    kit::enableWindow(item(IDC_HEIGHT), on);
}

// The steps are stored also while their fields are disabled; a step the user
// cannot see being used (fields disabled) that is out of range keeps its old
// value instead of being refused.
kit::LResult GridDialog::onOk(kit::WParam, kit::LParam, bool&) {
    const bool byImages = kit::isButtonChecked(item(IDC_GRID_BY_IMAGES));
    long long width = fieldNumber(IDC_WIDTH, values_.width);
    long long height = fieldNumber(IDC_HEIGHT, values_.height);
    if (byImages) {
        if (!acceptRange(IDC_WIDTH, width, 1, MAX_IMAGE_SIDE) ||
            !acceptRange(IDC_HEIGHT, height, 1, MAX_IMAGE_SIDE)) {
            return 0;
        }
    } else {
        // Each step falls back by itself: with 0 across and 20 down, the old step across stays and
        // 20 is taken.
        if (width < 1 || width > MAX_IMAGE_SIDE) width = values_.width;
        if (height < 1 || height > MAX_IMAGE_SIDE) height = values_.height;
    }
    values_ = {kit::isButtonChecked(item(IDC_GRID_BY_PIXELS)), byImages, int(width), int(height)};
    endDialog(kit::IDOK);
    return 0;
}

// ---- Library parameters -------------------------------------------------------------

LibraryParametersDialog::LibraryParametersDialog(const LibraryParameters& shown, int depth,
                                                 std::vector<library::CellSize> divisors)
    : SettingsDialog(res::IDD_LIBRARY_PARAMETERS), values_(shown), depth_(depth), divisors_(std::move(divisors)) {
    onMessage(kit::WM_INITDIALOG, &LibraryParametersDialog::onInit);
    onCommand(kit::IDOK, &LibraryParametersDialog::onOk);
}

kit::LResult LibraryParametersDialog::onInit(kit::WParam, kit::LParam, bool&) {
    // The template's width and height fields hold the counts of columns and rows here, not pixels.
    kit::setUnsigned(item(IDC_WIDTH), std::uint32_t(values_.columns));
    kit::setUnsigned(item(IDC_HEIGHT), std::uint32_t(values_.rows));
    kit::setUnsigned(item(IDC_CELL_WIDTH), std::uint32_t(values_.cellWidth));
    kit::setUnsigned(item(IDC_CELL_HEIGHT), std::uint32_t(values_.cellHeight));
    kit::setWindowText(item(IDC_CELL_DIVISORS), divisorLine(divisors_));
    return 0;
}

// "Делители: 16 × 15, 8 × 5".
std::string divisorLine(const std::vector<library::CellSize>& sizes) {
    if (sizes.empty()) return res::loadString(res::IDS_CELL_DIVISORS_NONE);
    std::string line = res::loadString(res::IDS_CELL_DIVISORS);
    // The separator goes before each size but the first, so two sizes read as "16 × 15, 8 × 5".
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (i > 0) line += ", ";
        line += std::to_string(sizes[i].width) + " × " + std::to_string(sizes[i].height);
    }
    return line;
}

// Values kept as shown change nothing, even where the image is not a whole
// number of cells; a changed set must make an image within the limit.
kit::LResult LibraryParametersDialog::onOk(kit::WParam, kit::LParam, bool&) {
    const long long columns = fieldNumber(IDC_WIDTH, values_.columns);
    const long long rows = fieldNumber(IDC_HEIGHT, values_.rows);
    const long long cellWidth = fieldNumber(IDC_CELL_WIDTH, values_.cellWidth);
    const long long cellHeight = fieldNumber(IDC_CELL_HEIGHT, values_.cellHeight);
    // Compared before narrowing to int, so a number too large for int still counts as a change and
    // reaches the range checks. After a refusal the shown values are still in place, and the next
    // OK compares with them afresh.
    changed_ = columns != values_.columns || rows != values_.rows || cellWidth != values_.cellWidth ||
               cellHeight != values_.cellHeight;
    if (changed_) {
        // Each limit follows from the values checked before it.
        if (!acceptRange(IDC_CELL_WIDTH, cellWidth, 1, MAX_IMAGE_SIDE) ||
            !acceptRange(IDC_WIDTH, columns, 1, MAX_IMAGE_SIDE / cellWidth)) {
            return 0;
        }
        // The height limit depends on the full width of the image in pixels, not on the width of
        // one cell.
        const long long highest = maxImageHeight(columns * cellWidth, depth_);
        // The same order as across: the cell height is known to be at least 1 before the row limit
        // divides by it. The division rounds down, so if the highest image were 100 and a cell 15
        // high, 6 rows (90) would pass and 7 (105) would be refused.
        if (!acceptRange(IDC_CELL_HEIGHT, cellHeight, 1, highest) ||
            !acceptRange(IDC_HEIGHT, rows, 1, highest / cellHeight)) {
            return 0;
        }
        values_ = {int(columns), int(rows), int(cellWidth), int(cellHeight)};
    }
    // Reached also with nothing changed, without any range check; the caller tells the two cases
    // apart by changed().
    endDialog(kit::IDOK);
    return 0;
}
