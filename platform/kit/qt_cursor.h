#pragma once
// Kit cursors as Qt cursors.

#include <QCursor>

#include "platform/kit/core/cursor.h"

namespace kit::qt {

// 0 is the blank (hidden) cursor; unknown handles give the arrow.
QCursor toQCursor(Cursor cursor);

}  // namespace kit::qt
