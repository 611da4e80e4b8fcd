#pragma once
// The Qt actions of a bar by command id, with the enabled and checked states
// the frame sets on them. Only a checked action is checkable, so an
// unchecked menu item shows no check box and a click never toggles one.
// Actions deleted with their bar are no longer found.

#include <map>

#include <QAction>
#include <QPointer>

namespace kit {

class CommandActions {
public:
    void add(int command, QAction* action) { actions_[command] = action; }
    // Null when there is no action for that command.
    QAction* find(int command) const;

    void setEnabled(int command, bool enabled);
    void setChecked(int command, bool checked);
    bool isEnabled(int command) const;
    bool isChecked(int command) const;

private:
    std::map<int, QPointer<QAction>> actions_;
};

}  // namespace kit
