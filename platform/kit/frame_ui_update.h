#pragma once
// The user-interface update table: for each listed command, where its state
// is shown (menu, tool bar) and its state word (enabled, checked). The frame
// sets states at idle time; menu items take them when their popup opens,
// tool-bar buttons when the frame applies the table after its idle update.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace kit {

class CommandActions;

enum UiShownIn : std::uint32_t { UI_MENU = 1, UI_TOOLBAR = 2 };

class UiUpdateTable {
public:
    struct Entry {
        int command;
        std::uint32_t shownIn;  // UiShownIn bits
        bool enabled = true;
        bool checked = false;
    };

    UiUpdateTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    // Commands not in the table are ignored.
    void enable(int command, bool enabled);
    void setCheck(int command, bool checked);
    // A command not in the table counts as enabled and unchecked.
    bool isEnabled(int command) const;
    bool isChecked(int command) const;

    // Copies the states of the entries shown in `where` onto those actions.
    void apply(UiShownIn where, CommandActions& actions) const;

    const std::vector<Entry>& entries() const { return entries_; }

private:
    Entry* find(int command);
    const Entry* find(int command) const;

    std::vector<Entry> entries_;
};

}  // namespace kit
