#pragma once
// The one way the document's image is replaced: at start-up, by New and the
// image parameters, the library parameters, Open, the end of a resize drag,
// a paste that enlarges the image and the library cell operations.
//
//   1. The canvas settles: a floating selection or text box goes down into
//      the pixels it was made on (sent, so it is done before step 2).
//   2. The change makes the new image from the old one, or fails and leaves
//      the image as it was.
//   3. After a change, EditorState's imageWidth, imageHeight and
//      bitsPerPixel are the new image's.
//
// The edit area is rebuilt from the new image by rebuildEditArea, where the
// caller wants it (the library cell operations reopen their own cell).

#include <functional>

class EditImage;

// True when change replaced the image.
bool replaceImage(const std::function<bool(EditImage&)>& change);

// replaceImage with EditImage::recreate.
bool recreateImage(int width, int height, int depth, bool keepPixels, bool stretch);

// The splitter (the canvas's parent) rebuilds the edit area from the image
// for the layout shown, before this returns (UM_IMAGE_SIZE_CHANGED, sent).
void rebuildEditArea();
