#pragma once
// The kit's host on Qt: one FrameWidget per kit window, the kit queue driven
// from Qt's event loop, cursors, focus and mouse capture on the widgets.

#include <QObject>
#include <QTimer>
#include <optional>
#include <unordered_map>

#include "platform/kit/core/host.h"

namespace kit::qt {

class FrameWidget;

class QtHost : public QObject, public Host {
public:
    QtHost();
    ~QtHost() override;

    FrameWidget* frame(Hwnd hwnd) const;

    void windowCreated(Hwnd hwnd) override;
    void windowDestroyed(Hwnd hwnd) override;
    void windowChanged(Hwnd hwnd) override;
    void surfaceChanged(Hwnd hwnd, const gdi::Rect& rect) override;
    void cursorChanged(Cursor cursor) override;
    void focusChanged(Hwnd hwnd) override;
    void editTextSelected(Hwnd edit) override;
    void captureChanged(Hwnd hwnd) override;
    void pointerMoved(Hwnd hwnd, gdi::Point client) override;
    void wake() override;
    int run() override;
    void quit(int exitCode) override;

    // The exit code of a quit message the host's own pumping took, if any.
    std::optional<int> quitCode() const { return quitCode_; }

private:
    void pump();

    std::unordered_map<Hwnd, FrameWidget*> frames_;
    QTimer timer_;
    bool scheduled_ = false;
    bool pumping_ = false;  // inside pumpMessages
    Hwnd capture_ = NO_WINDOW;
    std::optional<int> quitCode_;
};

}  // namespace kit::qt
