#pragma once
// Commands that replace the whole image (the image and library parameters,
// the end of a resize drag, a paste that enlarges the image, the library's
// column, row and cell commands) as one step of the drawing history. The
// step keeps the image as it was, compressed, with the library cell size
// and the cell that was open, and the command itself: Undo puts the image
// back, Redo runs the command again on it, and each goes back to the cell
// size and the open cell the other left.

#include <functional>

class EditImage;
class UndoHistory;

// replaceImage, recorded as one step once change has replaced the image
// (the redo list emptied, the document marked modified). Redo runs change
// again on the same image, so it must keep what it needs by value and make
// the same image from it. False, with the image and both lists as they
// were, when change fails or the memory for the record cannot be had.
bool replaceImageAsStep(std::function<bool(EditImage&)> change);

// replaceImageAsStep with EditImage::recreate.
bool recreateImageAsStep(int width, int height, int depth, bool keepPixels, bool stretch);

// The newest record of from is an image record: Undo (from the undo list)
// puts its image back, Redo (from the redo list) runs its command again;
// the cell size and the open cell come back and the edit area is rebuilt.
// With inverse, the other half of the step is recorded there. False when
// the memory cannot be had: the image and both lists stay as they were.
bool applyImageRecord(UndoHistory& from, UndoHistory* inverse);
