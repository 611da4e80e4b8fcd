#pragma once
// The magnified, scrollable drawing surface: the right pane of the editor
// splitter. It paints the edit area with its grids and frame, scrolls, and
// offers the shared routines every canvas operation uses: coordinate
// conversion, the inverted feedback, automatic scrolling and the repaint
// requests for itself, the preview and the library cell. Undo and Redo
// arrive here (canvas_undo.cpp), and so does the cancel of a gesture
// (canvas_cancel.cpp).

#include "image/editor_state.h"
#include "platform/gdi/types.h"
#include "platform/kit/core/scroll_view.h"

class CanvasView : public kit::ScrollView {
public:
    CanvasView();
    // A visible child with a sunken client edge and both scroll bars; its
    // handle goes to EditorState's canvasWindow.
    kit::Hwnd create(kit::Hwnd parent, const gdi::Rect& rect);

    gdi::Point scrollPosition() const { return {scrollX, scrollY}; }

    // Coordinates (image coordinates are those of the edit area).
    gdi::Point canvasToImage(gdi::Point canvasPoint) const;
    gdi::Point imageToCanvas(gdi::Point imagePoint) const;
    gdi::Rect imageRectToClient(const gdi::Rect& imageRect) const;
    gdi::Rect imageRectToUpdateRect(const gdi::Rect& imageRect) const;
    gdi::Rect visibleImageRect() const;

    // Inverted feedback drawn straight onto the window; drawing the same
    // again removes it. Callers keep feedbackShown.
    void drawCrossHair(int i, int j);
    void drawRubberBand(int i, int j);
    // Removes the cross-hair or rubber band when feedbackShown says one is on
    // the screen.
    void eraseFeedback();

    // Scrolls so that the dragged image point comes into view; true when it
    // scrolled (the caller repaints).
    bool autoScroll(int i, int j);
    // Removes feedback and stops the spray timer; with redraw (and an
    // image), sets the extent from the view size, scrolls to (0, 0) and
    // repaints everything.
    void recalcScrollSizes(bool redraw);
    // Scrolls so that image pixel (x, y) is in the middle, outside library
    // mode and only when the view does not fit.
    void centerOnPixel(int x, int y);

    // Repaint requests, without erase.
    void invalidateImageRect(const gdi::Rect& imageRect);
    void invalidateLibraryCell();
    void invalidatePreviewRect(const gdi::Rect& imageRect);
    // Copies previewRect back from the image into the edit surface and
    // repaints it; previewRect keeps its value.
    void restorePreview();

    // Undo (silent: no redo record) and Redo of one step.
    void undo(bool silent);
    void redo();

private:
    kit::LResult onPaint(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onEraseBackground(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onSize(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onNcMouseMove(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onActivate(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onEraseFeedbackMessage(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onCenterOnPixel(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onCancel(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onUndo(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onRedo(kit::WParam, kit::LParam, bool& handled);

    // eraseFeedback for the tools whose feedback a resize or erase disturbs.
    void eraseFeedbackOfDragTools();
    // Extent, scroll bars, steps and a full repaint: recalcScrollSizes without
    // first removing feedback and stopping the spray timer.
    void resetScrollSizes();
    void cancelStroke();
    // Applies one record and, when inverse is given, records its inverse
    // there; groups take their records from `from`.
    void applyRecord(UndoRecord record, UndoHistory& from, UndoHistory* inverse);
    void applyPixel(const UndoRecord& record, UndoHistory* inverse);
    void applyRegion(UndoRecord& record, UndoHistory* inverse);
    void repaintDocumentRect(const gdi::Rect& documentRect);
    // Drops the selection and its masks without stamping it.
    void discardSelection();
};
