/*
 * Looks for the line edit inside the edit's host widget; if either is missing, only the kit's
 * focus moves.
 */
#include "platform/kit/edit_focus.h"

#include <QLineEdit>

#include "platform/kit/core/window.h"
#include "platform/kit/host_widget.h"

namespace kit {

void focusEditText(Hwnd edit) {
    setFocus(edit);
    QWidget* client = hostWidget(edit);
    QLineEdit* line = client ? client->findChild<QLineEdit*>() : nullptr;
    if (!line) return;
    line->setFocus(Qt::OtherFocusReason);
    line->selectAll();
}

}  // namespace kit
