/*
 * Creates the Qt-backed services, owns them and registers plain pointers to them with the kit. The
 * services are built after the QApplication, and each registration is cleared before its object is
 * destroyed.
 */
#include "platform/kit/host_application.h"

#include <QApplication>
#include <QScreen>

#include "platform/kit/core/scroll_view.h"
#include "platform/kit/qt_clipboard.h"
#include "platform/kit/qt_font.h"
#include "platform/kit/qt_host.h"
#include "platform/kit/qt_modal.h"

namespace kit {

HostApplication::HostApplication(int& argc, char** argv) {
    if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // the program ends with its quit message
    fonts_ = std::make_unique<qt::QtFontFactory>();
    host_ = std::make_unique<qt::QtHost>();
    modal_ = std::make_unique<qt::QtModal>();
    clipboard_ = std::make_unique<qt::QtClipboard>();
    installServices();
}

void HostApplication::installServices() {
    gdi::setFontFactory(fonts_.get());
    setWheelScrollLines(QApplication::wheelScrollLines());
    // Without a primary screen the work area and pixel ratio keep their earlier values.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect a = screen->availableGeometry();
        // Right and bottom are one past the last pixel: left 0 and width 1920 give 1920, where
        // QRect::right() would give 1919.
        setScreenWorkArea({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()});
        setDevicePixelRatio(screen->devicePixelRatio());
    }
    setHost(host_.get());
    setModal(modal_.get());
    setClipboard(clipboard_.get());
}

HostApplication::~HostApplication() {
    setClipboard(nullptr);
    clipboard_.reset();
    setModal(nullptr);
    setHost(nullptr);
    gdi::setFontFactory(nullptr);
    modal_.reset();
    host_.reset();
    fonts_.reset();
    // Last, because the clipboard service disconnects from Qt's clipboard as it is destroyed.
    app_.reset();
}

}  // namespace kit
