#pragma once
// The canvas alone on the kit's Qt-free core: a CanvasView in a stub
// parent window, which also stands in for the frame (what the canvas posts
// to it is logged), and a stub preview window that records the rectangles
// the repaint sink reports. Each harness starts the program-wide editor
// state and image anew: a white image of the given size and depth, edited
// whole at 1:1, the brush shapes loaded, no tool chosen.
//
//   CanvasHarness h;
//   h.choose(ToolPencil);
//   h.press(2, 10);
//   h.drag(5, 10);
//   h.release(5, 10);
//   EXPECT_EQ(h.docPixel(4, 10), INK);

#include <gtest/gtest.h>

#include <vector>

#include "canvas/canvas_view.h"
#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/messages.h"
#include "platform/kit/core/loop.h"
#include "tests/kit/recorder.h"

class CanvasHarness {
public:
    explicit CanvasHarness(int width = 48, int height = 48, int depth = 4) {
        kit::resetGlobalState();
        editorState.~EditorState();
        new (&editorState) EditorState();
        EditorState& s = editorState;
        EXPECT_TRUE(editImage.recreate(width, height, depth, false, false));
        s.imageWidth = width;
        s.imageHeight = height;
        s.bitsPerPixel = depth;
        s.refreshColorTable();
        s.loadBrushShapes();
        s.editBitmap = editImage.copyRect(0, 0, width, height);
        s.editDC.selectBitmap(s.editBitmap.get());
        parent_.make(kit::NO_WINDOW, {0, 0, 640, 480}, kit::WS_OVERLAPPEDWINDOW | kit::WS_VISIBLE);
        preview_.make(parent_.hwnd(), {0, 0, 100, 100});
        s.frameWindow = parent_.hwnd();
        s.previewWindow = preview_.hwnd();
        s.canvasWindow = canvas_.create(parent_.hwnd(), {100, 0, 500, 300});
        canvas_.recalcScrollSizes(true);
        kittest::settle(log_);
    }
    ~CanvasHarness() {
        canvas_.destroy();
        kit::pumpMessages();
        editorState.editDC.selectBitmap(nullptr);
        editorState.editBitmap.reset();
        editImage.releaseBitmap();
    }

    EditorState& state() { return editorState; }
    CanvasView& canvas() { return canvas_; }
    kit::Hwnd canvasWindow() const { return canvas_.hwnd(); }

    // The tool chosen as the palette chooses it: the canvas settles first.
    void choose(int tool) {
        send(UM_ERASE_FEEDBACK);
        send(UM_COMMIT_SELECTION);
        editorState.currentTool = tool;
    }

    void post(std::uint32_t message, kit::WParam w = 0, kit::LParam l = 0) {
        kit::postMessage(canvas_.hwnd(), message, w, l);
        kit::pumpMessages();
    }
    void send(std::uint32_t message, kit::WParam w = 0, kit::LParam l = 0) {
        kit::sendMessage(canvas_.hwnd(), message, w, l);
        kit::pumpMessages();
    }

    // Mouse messages over the middle of image pixel (x, y), the canvas
    // scrolled to (0, 0); points outside the image map past its edges.
    void mouse(std::uint32_t message, std::uint32_t flags, int x, int y) {
        const int p = editorState.pixelPitch();
        post(message, flags, kit::makeLong(6 + x * p + p / 2, 6 + y * p + p / 2));
    }
    void press(int x, int y) { mouse(kit::WM_LBUTTONDOWN, kit::MK_LBUTTON, x, y); }
    void drag(int x, int y) { mouse(kit::WM_MOUSEMOVE, kit::MK_LBUTTON, x, y); }
    void release(int x, int y) { mouse(kit::WM_LBUTTONUP, 0, x, y); }
    void hover(int x, int y) { mouse(kit::WM_MOUSEMOVE, 0, x, y); }

    gdi::ColorRef docPixel(int x, int y) const { return editImage.bitmap()->getPixel(x, y); }

    // The rectangles the repaint sink reported to the preview since the last
    // call, in order.
    std::vector<gdi::Rect> takeReported() {
        std::vector<gdi::Rect> out;
        for (const kittest::Entry& e : log_)
            if (e.window == "preview" && e.message == UM_EDIT_RECT_CHANGED) out.push_back(editRectOf(e.wParam, e.lParam));
        log_.clear();
        return out;
    }
    // The messages the canvas posted to the frame's stand-in.
    std::vector<kittest::Entry> toFrame(std::uint32_t message) const {
        std::vector<kittest::Entry> out;
        for (const kittest::Entry& e : log_)
            if (e.window == "frame" && e.message == message) out.push_back(e);
        return out;
    }

private:
    kittest::Log log_;
    kittest::Recorder parent_{log_, "frame"};
    kittest::Recorder preview_{log_, "preview"};
    CanvasView canvas_;
};
