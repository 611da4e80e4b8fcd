#include "platform/kit/host_application.h"

#include <QApplication>

#include "platform/kit/core/scroll_view.h"
#include "platform/kit/qt_font.h"
#include "platform/kit/qt_host.h"

namespace kit {

HostApplication::HostApplication(int& argc, char** argv) {
    if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc, argv);
    fonts_ = std::make_unique<qt::QtFontFactory>();
    gdi::setFontFactory(fonts_.get());
    setWheelScrollLines(QApplication::wheelScrollLines());
    host_ = std::make_unique<qt::QtHost>();
    setHost(host_.get());
}

HostApplication::~HostApplication() {
    setHost(nullptr);
    gdi::setFontFactory(nullptr);
    host_.reset();
    fonts_.reset();
    app_.reset();
}

}  // namespace kit
