#pragma once
// The magnified, scrollable drawing surface: the right pane of the editor
// splitter. It paints the edit area with its grids and frame, scrolls,
// converts coordinates, draws the inverted feedback and is the repaint sink
// for itself, the preview and the library cell. Undo and Redo arrive here
// (canvas_undo.cpp); the gesture under way, its end (settle) and Esc's
// cancel are in gesture.cpp; the mouse handlers and the tool state machine
// in mouse_input.cpp. The tool families work over the tool context it
// gives them (tool_context.h) as units: freehand.h, spray.h, shape_tools.h,
// selection.h (the selection's pixels), text_box.h (the text tool's box)
// and clipboard_commands.h (Copy, Cut, Delete, Paste). The gestures that
// drive them stay here: the shape gestures (shape_gestures.cpp), the
// image-size drag (resize_drag.cpp), the selection's marking and drags
// (selection_marking.cpp, selection_drag.cpp), the text tool's dialog and
// gestures (text_tool.cpp), and the commands' messages
// (selection_commands.cpp, clipboard_messages.cpp).

#include <memory>
#include <optional>
#include <span>

#include "canvas/selection.h"
#include "canvas/shape_tools.h"
#include "canvas/text_box.h"
#include "canvas/tool_context.h"
#include "image/edit_step.h"
#include "image/editor_state.h"
#include "image/messages.h"
#include "platform/gdi/types.h"
#include "platform/kit/core/scroll_view.h"

class TextEntryDialog;

class CanvasView : public kit::ScrollView, private RepaintSink, private ToolHost {
public:
    CanvasView();
    // Runs the window's destruction while the canvas's handlers exist, so
    // that the spray timer goes with the window.
    ~CanvasView() override;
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
    // the screen; the band where drawRubberBand last drew it.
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
    // One or more steps through the zoom factors (negative: smaller), the
    // image point under the client point `keep` staying under it.
    void stepZoom(int steps, gdi::Point keep);

    // The repaint sink: an edit-area rectangle whose pixels changed is
    // repainted on the canvas, in the preview and in the library cell.
    void editRectChanged(const gdi::Rect& editRect) override;
    // Repaint requests, without erase: the edit-area rectangle with the
    // margin a selection's marquee needs, on the canvas only; and with it in
    // the preview and the library cell.
    void invalidateImageRect(const gdi::Rect& imageRect);
    void refreshSelectionArea(const gdi::Rect& imageRect) override;

    // Undo (silent: no redo record) and Redo of one step.
    void undo(bool silent);
    void redo();

    // The one way to end what the mouse has under way, whoever asks
    // (gesture.cpp): a SettleReason of image/messages.h. UM_ERASE_FEEDBACK,
    // UM_COMMIT_SELECTION and UM_SETTLE arrive here.
    void settle(SettleReason why);

    // ---- Tool state (mouse_input.cpp) -------------------------------------
    // Canvas points: inside the edit area's pixels; the image-size handle
    // (5, 6, 7) or 0.
    bool isInsideImage(int cx, int cy) const;
    int hitSizeHandle(int cx, int cy) const;

    // ---- Text tool (text_tool.cpp) --------------------------------------------
    // Ends a drag of the text box where it shows, then copies the box into
    // the image with one undo record and marks the document modified; the
    // box then ends. A box without pixels (no text) commits nothing.
    void commitText();
    // True while the text tool is current, also while its box is dragged.
    bool textToolCurrent() const;

    // ---- Selection (selection.h, selection_commands.cpp) ----------------------
    // Ends a move or stretch of the selection where it shows, then puts the
    // selection down (floating pixels stamped) and ends it.
    void dropSelection();

private:
    // A mouse message's points: its client point, the canvas point and the
    // image point under it.
    struct MouseEvent {
        std::uint32_t flags = 0;
        gdi::Point client, canvas, image;
        bool inside = false;
        bool left() const { return flags & kit::MK_LBUTTON; }
        bool right() const { return flags & kit::MK_RBUTTON; }
    };
    MouseEvent mouseEvent(kit::WParam, kit::LParam) const;

    kit::LResult onMouseMove(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onLeftButtonDown(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onLeftButtonUp(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onRightButtonDown(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onRightButtonUp(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onTimer(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onDestroy(kit::WParam, kit::LParam, bool& handled);

    void showPointerAndStatus(const MouseEvent& e);
    // The handle or selection part under the pointer, its cursor shown; 0
    // when the tool is free to act.
    int hoverHit(const MouseEvent& e);
    void moveTool(const MouseEvent& e);
    void hoverCrossHair(const MouseEvent& e);
    // A press starting a pencil stroke in this colour at p, with the capture.
    void beginPencilStroke(gdi::Point p, gdi::ColorRef color);
    // A press starting an eraser (erase) or brush stroke in this colour, with
    // the capture; nothing for a press outside the image.
    void beginStampStroke(const MouseEvent& e, bool erase, gdi::ColorRef color);
    // Merges the stroke's undo records into one step and releases.
    void endStroke();
    bool holdsCapture() const;
    std::optional<gdi::Point> strokeFrom(bool painting) const;
    bool paintsOrInside(const MouseEvent& e) const;
    kit::LResult onMouseLeave(kit::WParam, kit::LParam, bool&);
    // Ctrl with the wheel and the zoom keys (zoom_steps.cpp).
    void addZoomMessages();
    kit::LResult onMouseWheel(kit::WParam, kit::LParam, bool&);
    int zoomWheelDelta_ = 0;  // Ctrl + wheel rotation not yet a whole notch

    // What the mouse has under way, from the press that starts it to the
    // release that ends it (gesture.cpp). The flags the tool state machine
    // names (toolStage, markingInProgress, feedbackShown, currentTool in a
    // transient drag) are still kept; the record says which gesture they
    // belong to and which tool the user really chose.
    class Gesture {
    public:
        enum class Kind { None, Stroke, Spray, Shape, Marking, Move, Stretch, TextDrag, ResizeDrag };
        explicit Gesture(CanvasView& view) : view_(view) {}
        Kind kind() const { return kind_; }
        // The tool chosen in the palette: currentTool, or the one a
        // transient drag tool stands in for.
        int chosenTool() const;
        void begin(Kind kind);
        // A drag in a transient tool: previousTool and the chosen tool are
        // the current one, currentTool becomes the transient tool.
        void beginDrag(Kind kind, int transientTool);
        // The gesture is over. A drag leaves its transient tool in one place,
        // here: the chosen tool is current again, dragHandle 0 and the
        // canvas gives up the mouse.
        void end();
        // Ends it as a tool switch must: a stroke keeps its records as one
        // step, a move, a stretch or a drag of the text box ends where it
        // shows; a shape, a marking or an image-size drag is given up.
        void finish();
        // Esc: as finish, but a stroke is undone and a move or stretch goes
        // back; with no gesture the text tool closes and a selection tool
        // puts its selection down.
        void cancel();

    private:
        bool isDrag() const;
        // Esc with no gesture under way.
        void cancelIdle();
        CanvasView& view_;
        Kind kind_ = Kind::None;
        int chosen_ = 0;
    };
    Gesture gesture_{*this};

    // The image-size drag (resize_drag.cpp).
    void beginResizeDrag(int handle);
    void cancelResizeDrag();

    // The shape tools' gestures (shape_gestures.cpp): a press, a movement
    // and a release of either button, and Esc.
    void pressShapeTool(const MouseEvent& e, bool rightButton);
    void moveShapeTool(const MouseEvent& e);
    void releaseShapeTool(const MouseEvent& e, bool rightButton);
    void cancelShapeTool();

    // The tools' view of the canvas (tool_context.h), answered here.
    void captureMouse() override;
    void releaseMouse() override;
    bool holdsMouse() const override { return holdsCapture(); }
    bool startTimer(int id, int periodMs) override;
    void stopTimer(int id) override;
    void showCursor(kit::Cursor cursor) override;
    bool scrollToShow(gdi::Point imagePoint) override;
    gdi::Point pointerImagePoint() const override;
    void showBands(std::span<const gdi::Rect> bands, gdi::Point pointer, bool scroll) override;
    void repaintNow() override;
    void invertSizeOutline(const gdi::Rect& canvasRect) override;
    ToolContext tools_{editorState, editImage, *this, *this};
    ShapeTools shapes_{tools_};
    // A press starting a spray in this colour.
    void startSpray(gdi::ColorRef color);
    void stopSpray();
    // A context that inverts on the window through origin (client
    // coordinates moved by it), clipped to the client area.
    gdi::DC invertingDC(gdi::Point origin);
    // Inverts each box (client coordinates moved by origin) on the window.
    void invertBoxes(gdi::Point origin, std::span<const gdi::Rect> boxes);
    // The image point, clamped to the edit area, that the rubber band was
    // last drawn to.
    gdi::Point bandEnd_;

    kit::LResult onPaint(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onEraseBackground(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onSize(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onNcMouseMove(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onActivate(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onEraseFeedbackMessage(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onCenterOnPixel(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onCancel(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onSettle(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onUndo(kit::WParam, kit::LParam, bool& handled);
    kit::LResult onRedo(kit::WParam, kit::LParam, bool& handled);

    // eraseFeedback for the tools whose feedback a resize or erase disturbs.
    void eraseFeedbackOfDragTools();
    // Extent, scroll bars, steps and a full repaint: recalcScrollSizes without
    // first removing feedback and stopping the spray timer.
    void resetScrollSizes();
    void cancelStroke();
    void postStatus(gdi::Point imagePoint, kit::LParam size);

    // What postStatus last posted.
    struct StatusPost {
        kit::WParam position = ~kit::WParam(0);
        kit::LParam size = 0;
    } lastStatus_;
    // Applies the newest step of `from` (its inverse to inverse, when given)
    // and repaints what it put back; the out-of-memory message when an image
    // record cannot be applied.
    void applyStep(UndoHistory& from, UndoHistory* inverse);
    // The preview and the library grid hear that editRect changed.
    void showInOtherViews(const gdi::Rect& editRect);

    // The selection's gestures and helpers (selection*.cpp).
    void addSelectionMessages();
    // The cross-hair of a tool at rest goes.
    void eraseIdleFeedback();
    // The text box is committed (the text typed is kept), a selection put
    // down.
    void putDownFloating();
    Selection selection_{tools_};
    // The hit code at a canvas point (the text tool's box: only its inside);
    // hover: that code replaces hit, with its cursor; press: true when the
    // selection took the press.
    int selectionHitAt(gdi::Point canvasPoint) const;
    int hoverSelection(const MouseEvent& e, int hit);
    bool pressSelection(const MouseEvent& e);
    // Marking (selection_marking.cpp).
    void beginMarking(const MouseEvent& e);
    void beginMarkingRect(const MouseEvent& e);
    void dragMarkingRect(const MouseEvent& e);
    void finishMarkingRect(const MouseEvent& e);
    void beginLasso(const MouseEvent& e);
    void addLassoPoint(const MouseEvent& e);
    void finishLasso(const MouseEvent& e);
    gdi::Rect lassoArea() const;
    // The outline being drawn comes off the edit surface and is forgotten.
    void takeLassoOff();
    void endMarking();
    // Moving and stretching (selection_drag.cpp). A move of the selection or
    // the text box starts at anchor in the transient ToolMoveSelection;
    // holdMove, once its pixels are picked up, shows them and captures.
    void startMove(Gesture::Kind kind, gdi::Point anchor);
    void holdMove();
    void pickUpSelection(const MouseEvent& e);
    void moveFloating(gdi::Point q, bool final);
    void dragSelection(const MouseEvent& e);
    // The release of a move at image point q.
    void finishMove(gdi::Point q);
    void drawStretchFrame(const gdi::Rect& imageRect);
    void beginStretch(int handle);
    void updateStretch(gdi::Point q);
    void finishStretch();
    // A move or stretch under way ends as its release would end it, at the
    // last pointer position (before the selection is put down).
    void endSelectionDrag();
    // A marking given up: its rubber band or inverted outline goes, no
    // selection is made.
    void cancelMarking();
    void cancelDrag(bool undoSelection);

    // Copy, Cut, Delete and Paste (clipboard_messages.cpp).
    void addClipboardMessages();
    void pasteFromClipboard();

    // The text tool (text_tool.cpp): its dialog, the box (text_box.h)
    // rendered anew after every change, the gestures of its ToolText
    // branches.
    kit::LResult onBeginText(kit::WParam, kit::LParam, bool&);
    kit::LResult onEndText(kit::WParam, kit::LParam, bool&);
    kit::LResult onTextStyleChanged(kit::WParam, kit::LParam, bool&);
    // Closes the dialog without committing anything (the canvas goes).
    void closeTextEntry();
    // UM_END_TEXT: the box is committed and, unless the text tool was
    // chosen again (not closed), the dialog goes and the tool from before
    // returns.
    void endTextTool(bool closed);
    struct TextEntryDeleter {
        void operator()(TextEntryDialog* dialog) const;
    };
    std::unique_ptr<TextEntryDialog, TextEntryDeleter> textEntry_;
    // The gestures on the box and its drag as a selection's move.
    void pressTextTool(const MouseEvent& e);
    void finishTextMarking(const MouseEvent& e);
    // A press on the box's inside picks it up (its handles do nothing);
    // false when the press is elsewhere.
    bool pressTextBox(const MouseEvent& e);
    void pickUpTextBox(const MouseEvent& e);
    void finishTextBoxMove(const MouseEvent& e);
    // Ends a drag of the box where it stands, the text tool current again.
    void endTextDrag();
    void cancelTextDrag();
    // The tool to return to when the text tool's dialog is closed: the one
    // in use when the tool began (previousTool changes while the box moves).
    int textReturnTool_ = 0;
    TextBox textBox_{tools_};
};
