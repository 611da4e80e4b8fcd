#include "app/startup.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "image/editor_state.h"
#include "image/messages.h"
#include "platform/kit/core/resource_art.h"
#include "platform/kit/qt_file_drop.h"
#include "resources/icons.h"
#include "resources/strings.h"

namespace {

constexpr kit::Rect FRAME_RECT = {0, 0, 600, 600};

// One icon image as a 32-bit colour bitmap and a 1-bit mask (1 transparent).
struct IconBitmaps {
    gdi::BitmapPtr color, mask;
};

IconBitmaps iconBitmaps(const res::PixelArt& art) {
    IconBitmaps b{kit::artBitmap(art, 32), gdi::Bitmap::createMonochrome(art.width, art.height)};
    // When either bitmap is missing the pair comes back empty, so setFrameIcon needs to test only
    // the colour one.
    if (!b.color || !b.mask) return {};
    for (int y = 0; y < art.height; ++y) {
        for (int x = 0; x < art.width; ++x) {
            b.mask->setValue(x, y, res::artPixel(art, x, y) == res::ART_TRANSPARENT ? 1 : 0);
        }
    }
    return b;
}

void setFrameIcon(kit::Hwnd frame) {
    // Owns the bitmaps while images holds raw pointers to them, so it has to live until
    // setWindowIcon has returned.
    std::vector<IconBitmaps> bitmaps;
    std::vector<kit::IconImage> images;
    for (const res::PixelArt& art : res::findIcon(res::IDI_MAIN_ICON)) {
        bitmaps.push_back(iconBitmaps(art));
    }
    for (const IconBitmaps& b : bitmaps) {
        if (b.color) images.push_back({b.color.get(), b.mask.get()});
    }
    kit::setWindowIcon(frame, images);
}

}  // namespace

std::string frameTitle(const std::string& documentName) {
    return res::loadString(res::IDS_APP_NAME) + " - " + documentName;
}

bool Application::start() {
    kit::setMessageLoop(&loop_);
    editorState.loadBrushShapes();
    // The window kit's fonts exist only now, after static initialisation.
    editorState.loadSystemFont();
    frame_ = std::make_unique<MainFrame>();
    const kit::Hwnd hwnd = frame_->createFrame(FRAME_RECT, frameTitle(res::loadString(res::IDS_UNTITLED)));
    if (!hwnd) return false;
    setFrameIcon(hwnd);
    kit::qt::acceptFileDrops(hwnd);
    kit::showWindow(hwnd, true);
    kit::redrawWindow(hwnd);
    loop_.addMessageFilter(&frame_->acceleratorFilter());
    loop_.addIdleHandler(frame_.get());
    // The position the canvas posts at each move is part of the move.
    loop_.addPassiveMessage(UM_UPDATE_STATUS);
    return true;
}

bool Application::openAtStart(const std::string& path) {
    std::error_code error;
    // Given an error_code, this overload reports failure there for path errors; the path is then
    // passed on as it was given.
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return frame_->openPath(error ? path : absolute.string());
}

int Application::run() {
    kit::runLoop();
    return 0;
}

Application::~Application() {
    kit::setMessageLoop(nullptr);
    frame_.reset();
    // The text font comes from the window kit, which goes before the static
    // teardown of the editor state.
    editorState.textFont.reset();
}
