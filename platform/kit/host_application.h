#pragma once
// Starting the kit on Qt: the QApplication (unless one exists), the host that
// shows kit windows, the Qt fonts for the raster engine, the Qt modal
// seam (tests install their own over it with ScopedModal) and the system
// clipboard. One object for the life of the program (or of a test process);
// runLoop (loop.h) then runs Qt's event loop.

#include <memory>

class QApplication;

namespace kit {

namespace qt {
class QtHost;
class QtFontFactory;
class QtModal;
class QtClipboard;
}  // namespace qt

class HostApplication {
public:
    // argc and argv must outlive the object (Qt keeps them).
    HostApplication(int& argc, char** argv);
    ~HostApplication();
    HostApplication(const HostApplication&) = delete;
    HostApplication& operator=(const HostApplication&) = delete;

    qt::QtHost& host() { return *host_; }
    // Installs the Qt fonts, host, modal seam and clipboard again, with the
    // screen's work area and wheel setting: what a test replaced is undone.
    void installServices();

private:
    std::unique_ptr<QApplication> app_;  // null when the process had one already
    std::unique_ptr<qt::QtFontFactory> fonts_;
    std::unique_ptr<qt::QtHost> host_;
    std::unique_ptr<qt::QtModal> modal_;
    std::unique_ptr<qt::QtClipboard> clipboard_;
};

}  // namespace kit
