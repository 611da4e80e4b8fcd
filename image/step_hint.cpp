/*
 * Packs image sizes and depths into one message parameter and posts it to the main frame with the
 * id of the text to show. The new values are read from the editor state, so the state must already
 * describe the new image.
 */
#include "image/step_hint.h"

#include <initializer_list>

#include "image/editor_state.h"
#include "image/messages.h"
#include "platform/kit/core/window.h"
#include "resources/strings.h"

namespace {

// UM_STEP_HINT's lParam: up to four values of 16 bits, the first lowest.
// Image sides and depths fit (sides are at most 65535).
void post(int stringId, std::initializer_list<int> values) {
    kit::LParam packed = 0;
    int shift = 0;
    for (int v : values) {
        // Cutting each value to 16 bits keeps it out of its neighbour's place: 640 and 480 pack to
        // 0x01E00280.
        packed |= kit::LParam(std::uint16_t(v)) << shift;
        shift += 16;
    }
    kit::postMessage(editorState.frameWindow, UM_STEP_HINT, kit::WParam(stringId), packed);
}

}  // namespace

void postImageSizeHint() {
    post(res::IDS_HINT_IMAGE_SIZE, {editorState.imageWidth, editorState.imageHeight});
}

void postPasteEnlargeHint() {
    post(res::IDS_HINT_PASTE_ENLARGED, {editorState.imageWidth, editorState.imageHeight});
}

void postImageParametersHint(int oldWidth, int oldHeight, int oldDepth) {
    const EditorState& s = editorState;
    const bool resized = s.imageWidth != oldWidth || s.imageHeight != oldHeight;
    // With neither depth nor size changed, no hint is posted.
    if (s.bitsPerPixel == oldDepth) {
        if (resized) postImageSizeHint();
    } else if (resized) {
        post(res::IDS_HINT_IMAGE_SIZE_DEPTH, {s.imageWidth, s.imageHeight, oldDepth, s.bitsPerPixel});
    } else {
        post(res::IDS_HINT_IMAGE_DEPTH, {oldDepth, s.bitsPerPixel});
    }
}
