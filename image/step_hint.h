#pragma once
// The status bar's hint after a command that replaced the image: what
// changed and that Undo gives it back. Each posts UM_STEP_HINT to the main
// frame, which shows the text in the hint pane until the next hint, a menu,
// or Undo and Redo.

// "The image's size is now W × H", after the end of a resize drag.
void postImageSizeHint();
// "The image was enlarged to W × H for the paste".
void postPasteEnlargeHint();
// After the image-parameters dialog: the new size, the depth from before to
// now, or both, as they differ from the image the dialog began with.
void postImageParametersHint(int oldWidth, int oldHeight, int oldDepth);
