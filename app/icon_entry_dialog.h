#pragma once
// The chooser shown when an icon file holds several pictures (dialog 5005):
// one radio button per picture, its size and colours, the first checked.
// The first 16 pictures are offered; icon files rarely hold more.

#include <vector>

#include "image/ico_file.h"
#include "platform/kit/core/dialog.h"

constexpr int IDC_ICON_ENTRY_FIRST = 1101;
constexpr int ICON_ENTRIES_SHOWN = 16;

class IconEntryDialog : public kit::Dialog {
public:
    explicit IconEntryDialog(std::vector<IcoEntry> entries);
    // The picture chosen on OK, counted from 0.
    int chosen() const { return chosen_; }

private:
    kit::LResult onInit(kit::WParam, kit::LParam, bool&);
    kit::LResult onOk(kit::WParam, kit::LParam, bool&);
    int shown() const;

    std::vector<IcoEntry> entries_;
    int chosen_ = 0;
};

// "2. 16 × 16, 16 цветов": what the chooser says of picture index (from 0).
std::string iconEntryCaption(int index, const IcoEntry& e);
