/*
 * Keeps command states in a table and copies them onto a bar's actions on request. Setting a state
 * changes the table alone; nothing shows until apply runs for that bar.
 */
#include "platform/kit/frame_ui_update.h"

#include "platform/kit/frame_actions.h"

namespace kit {

UiUpdateTable::Entry* UiUpdateTable::find(int command) {
    for (Entry& e : entries_) {
        if (e.command == command) return &e;
    }
    return nullptr;
}

const UiUpdateTable::Entry* UiUpdateTable::find(int command) const {
    // Shares the one search; it modifies nothing, and the result is const again on return.
    return const_cast<UiUpdateTable*>(this)->find(command);
}

void UiUpdateTable::enable(int command, bool enabled) {
    if (Entry* e = find(command)) e->enabled = enabled;
}

void UiUpdateTable::setCheck(int command, bool checked) {
    if (Entry* e = find(command)) e->checked = checked;
}

bool UiUpdateTable::isEnabled(int command) const {
    const Entry* e = find(command);
    return !e || e->enabled;
}

bool UiUpdateTable::isChecked(int command) const {
    const Entry* e = find(command);
    return e && e->checked;
}

void UiUpdateTable::apply(UiShownIn where, CommandActions& actions) const {
    for (const Entry& e : entries_) {
        // Tests one bit: an entry with UI_MENU | UI_TOOLBAR (3) passes for either bar.
        if (!(e.shownIn & where)) continue;
        actions.setEnabled(e.command, e.enabled);
        actions.setChecked(e.command, e.checked);
    }
}

}  // namespace kit
