/*
 * Turns a kit cursor handle into a Qt cursor. The search for a shape of the handle's own comes
 * first and yields a bitmap cursor with its hot spot; only handles without one go through the
 * fixed table of Qt's shapes.
 */
#include "platform/kit/qt_cursor.h"

#include <QBitmap>

namespace kit::qt {

namespace {

Qt::CursorShape systemShape(Cursor c) {
    switch (c) {
    case 0: return Qt::BlankCursor;
    case IDC_CROSS: return Qt::CrossCursor;
    case IDC_IBEAM: return Qt::IBeamCursor;
    case IDC_WAIT: return Qt::WaitCursor;
    case IDC_SIZEWE: return Qt::SizeHorCursor;
    case IDC_SIZENS: return Qt::SizeVerCursor;
    case IDC_SIZENWSE: return Qt::SizeFDiagCursor;
    case IDC_SIZENESW: return Qt::SizeBDiagCursor;
    case IDC_SIZEALL: return Qt::SizeAllCursor;
    case IDC_NO: return Qt::ForbiddenCursor;
    case IDC_HAND: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

// Qt's bitmap bit is black, its mask bit opaque. Inverted pixels have no
// portable form and show black.
QCursor customCursor(const CursorShape& s) {
    std::array<std::uint8_t, 128> black{}, opaque{};
    for (std::size_t i = 0; i < black.size(); ++i) {
        // Per pixel, AND and XOR bits 0,0 give opaque black, 0,1 opaque white, 1,0 transparent,
        // and 1,1 (inverted) opaque black.
        const std::uint8_t a = s.andMask[i], x = s.xorMask[i];
        opaque[i] = std::uint8_t(~a | (a & x));
        black[i] = std::uint8_t((~a & ~x) | (a & x));
    }
    const QSize size(32, 32);
    // Format_Mono takes the highest bit as the leftmost pixel; fromData's default order would
    // mirror each group of eight.
    return QCursor(QBitmap::fromData(size, black.data(), QImage::Format_Mono),
                   QBitmap::fromData(size, opaque.data(), QImage::Format_Mono), s.hotX, s.hotY);
}

}  // namespace

QCursor toQCursor(Cursor cursor) {
    if (const CursorShape* shape = cursorShape(cursor)) return customCursor(*shape);
    return QCursor(systemShape(cursor));
}

}  // namespace kit::qt
