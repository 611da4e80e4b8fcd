#pragma once
// The whole editor on Qt's offscreen platform, as the scenario tests run it,
// for the workloads that time the program's own handling of mouse messages:
// the 8-bit image loaded into both copies, a chosen zoom and the canvas's
// client area at a chosen size. Each message is followed by running the
// queue until it is idle, so every repaint it causes is inside the time.

#include <cstdint>
#include <memory>
#include <string>

#include "app/startup.h"
#include "platform/gdi/bitmap.h"
#include "platform/kit/host_application.h"

class CanvasView;

namespace bench {

// Until neither Qt nor the kit has anything left to do.
void pumpIdle();
// A mouse message in client coordinates to the canvas, then pumpIdle.
void postMouse(std::uint32_t message, std::uint32_t flags, int x, int y);

class EditorSession {
public:
    EditorSession();
    // Starts the editor on the image at `input`, zooms to zoomIndex and sizes
    // the frame so that the canvas's client area is width by height (a line
    // on stderr naming `workload` when it cannot be). False when the editor
    // or the image cannot be had.
    bool start(const std::string& input, int zoomIndex, int width, int height, const char* workload);
    CanvasView& canvas() { return *canvas_; }
    const gdi::Bitmap& original() const { return *original_; }
    // Both copies of the pixels back to the original, both histories empty.
    void resetPixels();
    void selectTool(int paletteIndex);
    // The histories' bytes and the document pixels that differ from the original.
    std::size_t undoBytes() const;
    std::size_t changedPixels() const;

private:
    bool loadImage(const std::string& path);
    void zoomTo(int index);
    bool sizeCanvas(int width, int height);

    kit::HostApplication host_;
    Application app_;
    CanvasView* canvas_ = nullptr;
    gdi::BitmapPtr original_;
};

}  // namespace bench
