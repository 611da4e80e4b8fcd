#pragma once
// The mask-colour dialog (template 5011): no mask, the entries offered
// first (the tool-bar grey, the file's own mask entry), or any entry of the
// table by its index, whose colour is shown beside the field. The current
// mask is checked when the dialog opens; OK hands back the choice.

#include <optional>
#include <vector>

#include "app/settings_dialogs.h"
#include "image/mask_color.h"

enum MaskControl : int {
    IDC_MASK_NONE = 1101,
    IDC_MASK_OFFER_FIRST = 1102,  // one radio button per offer, at most MASK_OFFERS_SHOWN
    IDC_MASK_BY_INDEX = 1104,
    IDC_MASK_INDEX = 1105,
    IDC_MASK_INDEX_COLOR = 1106,
};
constexpr int MASK_OFFERS_SHOWN = 2;

class MaskColorDialog : public SettingsDialog {
public:
    // table: the image's colour table; current: its mask entry.
    MaskColorDialog(std::vector<gdi::RgbQuad> table, std::vector<MaskOffer> offers, std::optional<int> current);
    // The entry chosen on OK; none for no mask.
    std::optional<int> chosen() const { return chosen_; }

private:
    kit::LResult onInit(kit::WParam, kit::LParam, bool&);
    kit::LResult onIndexChanged(kit::WParam, kit::LParam, bool&);
    kit::LResult onOk(kit::WParam, kit::LParam, bool&);
    // Hides the offer buttons past the offers and moves the rows under
    // them up into their place.
    void placeOffers();
    void showIndexColor();

    std::vector<gdi::RgbQuad> table_;
    std::vector<MaskOffer> offers_;
    std::optional<int> chosen_;
};

// The caption of an offer: "Серый панели инструментов (индекс 7)".
std::string maskOfferCaption(const MaskOffer& offer);
