/*
 * Lets the user pick which entry of a colour table is the mask, or no mask at all, in a modal
 * dialog. Offer i in offers_ belongs to button IDC_MASK_OFFER_FIRST + i, and filling, hiding and
 * reading the buttons all rest on that. Typing in the index field moves the choice to the index
 * button and renews the colour text beside it. chosen_ starts as the current mask and changes only
 * in onOk, so a cancelled dialog leaves it as it was.
 */
#include "app/mask_color_dialog.h"

#include <algorithm>

#include "panels/palette_grid.h"
#include "platform/kit/core/controls.h"
#include "resources/dialogs.h"
#include "resources/strings.h"

namespace {

// Dialog units from one radio button to the next.
constexpr int ROW_STEP = 12;

}  // namespace

// An entry that is both the grey and the file's own mask gets one caption naming both. An offer
// with neither flag reads as the file's.
std::string maskOfferCaption(const MaskOffer& offer) {
    const int text = offer.toolbarGrey && offer.fromFile ? res::IDS_MASK_OFFER_GREY_FILE
                     : offer.toolbarGrey                  ? res::IDS_MASK_OFFER_GREY
                                                          : res::IDS_MASK_OFFER_FILE;
    return res::formatString(text, {offer.entry});
}

MaskColorDialog::MaskColorDialog(std::vector<gdi::RgbQuad> table, std::vector<MaskOffer> offers,
                                 std::optional<int> current)
    : SettingsDialog(res::IDD_MASK_COLOR), table_(std::move(table)), offers_(std::move(offers)), chosen_(current) {
    // Only ids 1102 and 1103 are free for offers: a third would land on 1104, the index button.
    // Extra offers are dropped from the end of the list.
    if (offers_.size() > MASK_OFFERS_SHOWN) offers_.resize(MASK_OFFERS_SHOWN);
    onMessage(kit::WM_INITDIALOG, &MaskColorDialog::onInit);
    onCommand(IDC_MASK_INDEX, &MaskColorDialog::onIndexChanged);
    onCommand(kit::IDOK, &MaskColorDialog::onOk);
}

// The current mask checks its offer, else the index button with the index.
kit::LResult MaskColorDialog::onInit(kit::WParam, kit::LParam, bool&) {
    placeOffers();
    int checked = IDC_MASK_NONE;
    if (chosen_) {
        const auto offer = std::find_if(offers_.begin(), offers_.end(),
                                        [&](const MaskOffer& o) { return o.entry == *chosen_; });
        checked = offer != offers_.end() ? IDC_MASK_OFFER_FIRST + int(offer - offers_.begin()) : IDC_MASK_BY_INDEX;
    }
    kit::checkButton(item(checked), true);
    kit::setUnsigned(item(IDC_MASK_INDEX), std::uint32_t(chosen_.value_or(0)));
    showIndexColor();
    return 0;
}

void MaskColorDialog::placeOffers() {
    const int hidden = MASK_OFFERS_SHOWN - int(offers_.size());
    for (int i = 0; i < MASK_OFFERS_SHOWN; ++i) {
        const kit::Hwnd button = item(IDC_MASK_OFFER_FIRST + i);
        if (i < int(offers_.size())) kit::setWindowText(button, maskOfferCaption(offers_[std::size_t(i)]));
        kit::showWindow(button, i < int(offers_.size()));
    }
    // With one offer, hidden is 1 and the index row rises by 12 dialog units; with no offers it
    // rises by 24.
    const int up = kit::dialogUnitsToPixels(0, 0, 0, hidden * ROW_STEP, baseUnits()).height();
    if (up == 0) return;
    for (int id : {int(IDC_MASK_BY_INDEX), int(IDC_MASK_INDEX), int(IDC_MASK_INDEX_COLOR)}) {
        const kit::Hwnd h = item(id);
        kit::moveWindow(h, kit::windowRect(h).offset(0, -up));
    }
    kit::Rect r = kit::windowRect(hwnd());
    r.bottom -= up;
    kit::moveWindow(hwnd(), r);
}

// Typing an index chooses it.
kit::LResult MaskColorDialog::onIndexChanged(kit::WParam w, kit::LParam, bool&) {
    // An edit field reports other events, such as gaining the focus, through the same command;
    // only a change of text may move the choice.
    if (kit::hiWord(w) != kit::EN_CHANGE) return 0;
    kit::clickButton(item(IDC_MASK_BY_INDEX));
    showIndexColor();
    return 0;
}

// "Индекс 7: #C0C0C0" for an index of the table, nothing for one past it.
void MaskColorDialog::showIndexColor() {
    // The fallback of -1 fails the range test and clears the text. With 16 entries, 15 shows its
    // colour and 16 shows nothing.
    const long long index = fieldNumber(IDC_MASK_INDEX, -1);
    const bool inTable = index >= 0 && index < (long long)table_.size();
    kit::setWindowText(item(IDC_MASK_INDEX_COLOR),
                       inTable ? paletteEntryText(int(index), gdi::toColorRef(table_[std::size_t(index)]))
                               : std::string());
}

kit::LResult MaskColorDialog::onOk(kit::WParam, kit::LParam, bool&) {
    for (int i = 0; i < int(offers_.size()); ++i) {
        if (kit::isButtonChecked(item(IDC_MASK_OFFER_FIRST + i))) chosen_ = offers_[std::size_t(i)].entry;
    }
    if (kit::isButtonChecked(item(IDC_MASK_NONE))) chosen_.reset();
    if (kit::isButtonChecked(item(IDC_MASK_BY_INDEX))) {
        const long long index = fieldNumber(IDC_MASK_INDEX, -1);
        // A refused index leaves the dialog open, because endDialog is not reached. An empty table
        // would give the range 0 to -1, which no index meets.
        if (!acceptRange(IDC_MASK_INDEX, index, 0, (long long)table_.size() - 1)) return 0;
        chosen_ = int(index);
    }
    endDialog(kit::IDOK);
    return 0;
}
