/*
 * Looks a bar's actions up by command id; the setters skip a command that has no live action, and
 * the queries answer false for it.
 */
#include "platform/kit/frame_actions.h"

namespace kit {

QAction* CommandActions::find(int command) const {
    auto it = actions_.find(command);
    // The QPointer turns null when Qt deletes the action, so a stale entry gives null just as an
    // absent one does.
    return it == actions_.end() ? nullptr : it->second.data();
}

void CommandActions::setEnabled(int command, bool enabled) {
    if (QAction* a = find(command)) a->setEnabled(enabled);
}

void CommandActions::setChecked(int command, bool checked) {
    if (QAction* a = find(command)) {
        // Comes before setChecked, as in Qt only a checkable action can be checked.
        a->setCheckable(checked);
        a->setChecked(checked);
    }
}

bool CommandActions::isEnabled(int command) const {
    QAction* a = find(command);
    return a && a->isEnabled();
}

bool CommandActions::isChecked(int command) const {
    QAction* a = find(command);
    return a && a->isChecked();
}

}  // namespace kit
