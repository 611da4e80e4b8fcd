#include "tests/app/harness.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <system_error>

#include "image/edit_image.h"
#include "platform/kit/core/clipboard.h"
#include "platform/kit/core/loop.h"
#include "platform/kit/core/window.h"
#include "platform/kit/host_application.h"

namespace {

// The offscreen platform says so whenever a menu pops up; nothing else is dropped.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support"))) return;
    qt_message_output(type, context, text);
}

// The desktop's configuration folder of this test program: a folder of its
// own, so that what one run keeps (the recent files) is seen by no other
// program and no other run. Removed when the program ends.
const std::filesystem::path& configHome() {
    static const struct Folder {
        std::filesystem::path path;
        Folder() {
            std::string pattern = (std::filesystem::temp_directory_path() / "ralmina-config-XXXXXX").string();
            if (mkdtemp(pattern.data())) path = pattern;
        }
        ~Folder() {
            std::error_code error;
            if (!path.empty()) std::filesystem::remove_all(path, error);
        }
    } folder;
    return folder.path;
}

// The window kit on Qt, once for the whole test program. It is never
// deleted: the program-wide editor state outlives every test. Each test
// starts with the kit's own services and state, and an empty clipboard,
// whatever the test before it changed.
void startKit() {
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    static kit::HostApplication* host = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(configHome().string()));
        qInstallMessageHandler(quietOffscreenNotes);
        return new kit::HostApplication(argc, argv);
    }();
    host->installServices();
    kit::resetGlobalState();
    if (kit::ClipboardSession session(kit::NO_WINDOW); session.opened()) session->setContents({});
}

// Builds the program-wide state anew, as a fresh start of the program would.
void resetProgramState() {
    editorState.~EditorState();
    new (&editorState) EditorState();
    editImage.releaseBitmap();
    editImage.file = {};
}

// What a key types: control characters with Ctrl, lower-case letters and
// digits alone, and the keys that type a control character themselves.
kit::LParam typedCharacter(int virtualKey, std::uint32_t modifiers) {
    const bool letter = virtualKey >= 'A' && virtualKey <= 'Z';
    if (modifiers & Harness::Ctrl) return letter ? kit::LParam(virtualKey - 'A' + 1) : 0;
    if (letter) return kit::LParam(modifiers & Harness::Shift ? virtualKey : virtualKey - 'A' + 'a');
    if (virtualKey >= '0' && virtualKey <= '9') return kit::LParam(virtualKey);
    switch (virtualKey) {
    case kit::VK_BACK:
    case kit::VK_TAB:
    case kit::VK_RETURN:
    case kit::VK_ESCAPE:
    case kit::VK_SPACE: return kit::LParam(virtualKey);
    default: return 0;
    }
}

}  // namespace

Harness::KitStarted::KitStarted() { startKit(); }

Harness::Harness(Settings settings) {
    resetProgramState();
    if (settings == Settings::Fresh) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(configHome(), error))
            std::filesystem::remove_all(entry.path(), error);
    }
    kit::setPostObserver([this](const kit::Msg& msg) { posted_.push_back(msg); });
    app_ = std::make_unique<Application>();
    if (!app_->start()) ADD_FAILURE() << "the main frame could not be created";
    frameHwnd_ = app_->frame().hwnd();
    pump();
}

Harness::~Harness() {
    kit::setPostObserver({});
    app_.reset();
    // Drop what the closing frame left queued, the quit message included.
    while (kit::pumpMessages()) {
    }
}

void Harness::command(int id) { post(frameWindow(), kit::WM_COMMAND, kit::makeLong(id, 0)); }

void Harness::post(kit::Hwnd hwnd, std::uint32_t message, kit::WParam wParam, kit::LParam lParam) {
    kit::postMessage(hwnd, message, wParam, lParam);
}

kit::LResult Harness::send(kit::Hwnd hwnd, std::uint32_t message, kit::WParam wParam,
                           kit::LParam lParam) {
    return kit::sendMessage(hwnd, message, wParam, lParam);
}

void Harness::key(int virtualKey, std::uint32_t modifiers) {
    const kit::Hwnd target = kit::getFocus() ? kit::getFocus() : frameWindow();
    const std::pair<Modifier, int> held[] = {
        {Shift, kit::VK_SHIFT}, {Ctrl, kit::VK_CONTROL}, {Alt, kit::VK_MENU}};
    for (auto [flag, vk] : held) {
        if (modifiers & flag) post(target, kit::WM_KEYDOWN, kit::WParam(vk));
    }
    post(target, kit::WM_KEYDOWN, kit::WParam(virtualKey), typedCharacter(virtualKey, modifiers));
    post(target, kit::WM_KEYUP, kit::WParam(virtualKey));
    for (auto [flag, vk] : held) {
        if (modifiers & flag) post(target, kit::WM_KEYUP, kit::WParam(vk));
    }
}

void Harness::nudge() { post(frameWindow(), kit::WM_USER); }

bool Harness::pump() {
    // Qt events may post kit messages and the kit may make Qt events: go
    // round until neither has anything left (a few rounds at most).
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
        if (kit::pumpMessages()) break;
    }
    QApplication::processEvents();
    return kit::isWindow(frameHwnd_);
}

std::vector<kit::Msg> Harness::postedTo(kit::Hwnd hwnd) const {
    std::vector<kit::Msg> result;
    for (const kit::Msg& m : posted_) {
        if (m.hwnd == hwnd) result.push_back(m);
    }
    return result;
}

std::vector<std::uint32_t> Harness::messagesPostedTo(kit::Hwnd hwnd) const {
    std::vector<std::uint32_t> result;
    for (const kit::Msg& m : postedTo(hwnd)) result.push_back(m.message);
    return result;
}

std::string Harness::title() const { return kit::windowText(frameWindow()); }

std::string Harness::statusPane(int pane) const {
    return app_->frame().statusBar().paneText(pane);
}

std::string Harness::statusHint() const {
    const kit::FrameStatusBar& bar = app_->frame().statusBar();
    return bar.isSimple() ? bar.simpleText() : std::string();
}

bool Harness::toolBarEnabled(int command) const {
    return app_->frame().toolBar().actions().isEnabled(command);
}

void Harness::openAndCloseMenus() {
    for (QMenu* popup : frame().menuBar().popups()) {
        popup->popup(QPoint(0, 0));
        popup->hide();
    }
    QApplication::processEvents();
}

bool Harness::menuEnabled(int command) {
    openAndCloseMenus();
    return frame().menuBar().actions().isEnabled(command);
}

bool Harness::menuChecked(int command) {
    openAndCloseMenus();
    return frame().menuBar().actions().isChecked(command);
}

// The top-level popup that holds a command, in a submenu or directly.
static QMenu* popupHolding(const std::vector<QMenu*>& popups, QAction* action) {
    for (QMenu* popup : popups) {
        if (popup->findChildren<QAction*>().contains(action)) return popup;
    }
    return nullptr;
}

void Harness::hoverMenuItem(int command) {
    QAction* action = frame().menuBar().actions().find(command);
    QMenu* popup = action ? popupHolding(frame().menuBar().popups(), action) : nullptr;
    if (!popup) {
        ADD_FAILURE() << "no menu item for command " << command;
        return;
    }
    if (!popup->isVisible()) popup->popup(QPoint(0, 0));
    action->hover();
}

void Harness::closeMenus() {
    for (QMenu* popup : frame().menuBar().popups()) {
        if (popup->isVisible()) popup->hide();
    }
    QApplication::processEvents();
}

const gdi::Bitmap* Harness::surface(kit::Hwnd hwnd) const { return kit::surface(hwnd); }
