/*
 * Runs the real editor inside the benchmark process and drives it by window messages, running the
 * queues after each step so that the work a message causes falls inside the call. The edited
 * pixels live in the globals editImage and editorState, while original_ stays as read from the
 * file, to reset from and compare with. start must have returned true before the pixels are reset
 * or counted, since those steps dereference what it sets up.
 */
#include "bench/editor_session.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

#include "canvas/canvas_view.h"
#include "image/bmp_file.h"
#include "image/edit_image.h"
#include "image/replace_image.h"
#include "image/messages.h"
#include "platform/kit/core/window.h"

namespace bench {

namespace {

// Qt goes on using argc and argv while its application object lives, so they are statics and not
// locals.
int argc = 1;
char name[] = "ralmina-bench";
char* argv[] = {name, nullptr};

// The offscreen platform unless the caller chose one, before Qt starts.
int& hostArgc() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

}  // namespace

void pumpIdle() {
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
        kit::pumpMessages();
    }
}

void postMouse(std::uint32_t message, std::uint32_t flags, int x, int y) {
    kit::postMessage(editorState.canvasWindow, message, flags, kit::makeLong(x, y));
    pumpIdle();
}

// hostArgc() is evaluated before host_ is built, so the platform variable is set in time; app_ is
// declared after host_ and so is destroyed before it.
EditorSession::EditorSession() : host_(hostArgc(), argv) {}

bool EditorSession::start(const std::string& input, int zoomIndex, int width, int height,
                          const char* workload) {
    if (input.empty() || !app_.start()) return false;
    canvas_ = dynamic_cast<CanvasView*>(kit::fromHandle(editorState.canvasWindow));
    original_ = readBmp(input);
    if (!canvas_ || !original_ || !loadImage(input)) return false;
    zoomTo(zoomIndex);
    if (!sizeCanvas(width, height))
        std::fprintf(stderr, "%s: canvas not %d by %d\n", workload, width, height);
    return true;
}

// As the program replaces the image: the image, then the edit area rebuilt.
bool EditorSession::loadImage(const std::string& path) {
    const EditorState& s = editorState;
    if (!replaceImage([&](EditImage& image) { return image.loadFromFile(path); })) return false;
    rebuildEditArea();
    pumpIdle();
    // The edit bitmap must be there and as wide as the image, because resetPixels copies whole
    // image bytes into it.
    return s.editBitmap && s.editBitmap->width() == s.imageWidth;
}

void EditorSession::zoomTo(int index) {
    editorState.zoomIndex = index;
    editorState.refreshZoom();
    kit::postMessage(app_.frame().hwnd(), UM_FRAME_REFRESH, 1, 0);
    pumpIdle();
}

// Grows or shrinks the frame until the canvas's client area is the size asked.
bool EditorSession::sizeCanvas(int width, int height) {
    const kit::Hwnd frame = app_.frame().hwnd();
    kit::Rect r = kit::windowRect(frame);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const kit::Rect c = kit::clientRect(editorState.canvasWindow);
        if (c.width() == width && c.height() == height) return true;
        // With 1600 asked and a canvas 1580 wide, the right edge moves out by 20; the next pass
        // measures what the canvas really got.
        r.right += width - c.width();
        r.bottom += height - c.height();
        kit::moveWindow(frame, r);
        pumpIdle();
    }
    return false;
}

void EditorSession::resetPixels() {
    EditorState& s = editorState;
    // These are raw copies, so both bitmaps need the original's size and depth. Nothing is
    // repainted here: the caller invalidates the canvas.
    std::memcpy(editImage.bitmap()->bits(), original_->bits(), original_->imageBytes());
    std::memcpy(s.editBitmap->bits(), original_->bits(), original_->imageBytes());
    s.undoList.clear();
    s.redoList.clear();
}

void EditorSession::selectTool(int paletteIndex) {
    kit::sendMessage(editorState.toolPaletteWindow, UM_SELECT_TOOL, kit::WParam(paletteIndex));
    pumpIdle();
}

std::size_t EditorSession::undoBytes() const {
    return editorState.undoList.memoryBytes() + editorState.redoList.memoryBytes();
}

std::size_t EditorSession::changedPixels() const {
    const gdi::Bitmap& now = *editImage.bitmap();
    std::size_t n = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) n += now.getValue(x, y) != original_->getValue(x, y);
    return n;
}

}  // namespace bench
