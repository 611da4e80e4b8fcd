/*
 * Runs a caller's change on the document's image and, when it succeeds, copies the new size and
 * depth into the shared editor state.
 */
#include "image/replace_image.h"

#include "image/edit_image.h"
#include "image/editor_state.h"
#include "image/messages.h"
#include "platform/kit/core/window.h"

bool replaceImage(const std::function<bool(EditImage&)>& change) {
    EditorState& s = editorState;
    kit::sendMessage(s.canvasWindow, UM_COMMIT_SELECTION);
    // Leaving here keeps the state's old size and depth, which still describe the unchanged image.
    if (!change(editImage)) return false;
    s.imageWidth = editImage.imageInfo.width;
    s.imageHeight = editImage.imageInfo.height;
    s.bitsPerPixel = editImage.imageInfo.bitsPerPixel;
    return true;
}

bool recreateImage(int width, int height, int depth, bool keepPixels, bool stretch) {
    return replaceImage([&](EditImage& image) { return image.recreate(width, height, depth, keepPixels, stretch); });
}

void rebuildEditArea() { kit::sendMessage(kit::parentOf(editorState.canvasWindow), UM_IMAGE_SIZE_CHANGED); }
