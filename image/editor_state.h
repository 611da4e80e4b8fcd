#pragma once
// The one program-wide record of editing state, `editorState`, built at
// static initialisation and torn down at exit. Every subsystem reads and
// writes its fields directly, on the user-interface thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "image/standard_colors.h"
#include "image/undo_history.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"
#include "platform/gdi/types.h"
#include "platform/kit/core/cursor.h"
#include "platform/kit/core/messages.h"

class SidePanel;

// zoomBase for each zoomIndex; a pixel is drawn ZOOM_TABLE[i] + 2 screen
// pixels wide for i > 0 and 1 pixel wide for i = 0: 1, 4, 8, 10, 16, 24, 32.
// The zoom page offers the first ZOOM_PAGE_ROWS; Ctrl with the wheel or
// with "+" and "-" steps through all of them.
constexpr std::array<int, 7> ZOOM_TABLE = {1, 2, 6, 8, 14, 22, 30};
constexpr int ZOOM_PAGE_ROWS = 4;

// selectionBackground values.
constexpr int SELECTION_TRANSPARENT = 1;
constexpr int SELECTION_OPAQUE = 2;

constexpr int BRUSH_SHAPE_COUNT = 12;
// Capacity of the text tool's text, in bytes.
constexpr std::size_t TEXT_BUFFER_SIZE = 2048;

// A width and height in pixels.
struct Extent {
    int cx = 0, cy = 0;
    friend bool operator==(const Extent&, const Extent&) = default;
};

struct EditorState {
    EditorState();
    EditorState(const EditorState&) = delete;
    EditorState& operator=(const EditorState&) = delete;
    // Empties the undo and redo lists, stops the spray timer, then releases
    // the font, the brush shapes, the drawing contexts and the bitmaps.
    ~EditorState();

    // Drawing surfaces. Each context holds the bitmap named beside it.
    gdi::BitmapPtr editBitmap;
    gdi::BitmapPtr selectionBitmap;
    gdi::BitmapPtr selectionMask;      // monochrome
    gdi::BitmapPtr selectionMaskCopy;  // monochrome
    gdi::DC editDC;       // editBitmap
    gdi::DC selectionDC;  // selectionBitmap
    gdi::DC maskDC;       // selectionMask

    // Document geometry and view.
    int imageWidth = 48;
    int imageHeight = 48;
    int bitsPerPixel = 4;
    int editOriginX = 0;
    int editOriginY = 0;
    bool gridByPixels = true;
    bool gridByImages = false;
    gdi::Point zoomBase{1, 1};  // x and y always equal
    int imageGridWidth = 16;
    int imageGridHeight = 15;

    // Tool state.
    gdi::Point lastMousePos;
    int dragHandle = 0;
    int currentTool = 0;
    int previousTool = 0;
    gdi::Rect dragRect;
    gdi::ColorRef leftColor = STANDARD_COLORS[15];  // white
    gdi::ColorRef rightColor = STANDARD_COLORS[0];  // black

    // Windows and view selection.
    kit::Hwnd frameWindow = kit::NO_WINDOW;
    kit::Hwnd previewWindow = kit::NO_WINDOW;
    kit::Hwnd canvasWindow = kit::NO_WINDOW;
    kit::Hwnd libraryGridWindow = kit::NO_WINDOW;
    kit::Hwnd toolPaletteWindow = kit::NO_WINDOW;  // takes UM_SELECT_TOOL
    int zoomIndex = 0;
    kit::Cursor currentCursor = kit::IDC_ARROW;
    int libraryCellWidth = 16;
    int libraryCellHeight = 15;
    std::array<gdi::ColorRef, 256> colorTable{};
    bool modified = false;

    // Tool working values.
    int eraserSizeIndex = 0;
    gdi::Rect previewRect;
    std::array<gdi::BitmapPtr, BRUSH_SHAPE_COUNT> brushShapes;
    int brushShapeIndex = 0;
    gdi::Point anchorPoint;
    std::array<gdi::Point, 3> curvePoints{};
    int toolStage = 0;
    bool shapeFilled = false;
    bool shapeOutlined = false;
    bool shapeRounded = false;
    int lineWidthIndex = 0;
    int selectionBackground = SELECTION_OPAQUE;
    int splitterPosition = 150;
    // The mask colour's pixels drawn as a checkerboard, and kept from every
    // tool's paint (see image/mask_color.h).
    bool maskShown = true;
    bool maskProtected = false;

    // Selection and text tool.
    int feedbackShown = 0;
    bool selectionActive = false;
    gdi::Rect selectionRect;
    gdi::Rect selectionSourceRect;
    bool markingInProgress = false;
    std::vector<gdi::Point> lassoPoints;
    gdi::LogFont textLogFont;
    gdi::FontPtr textFont;
    std::string textBuffer;  // at most TEXT_BUFFER_SIZE - 1 bytes

    // Library, spray, undo.
    int libraryEditing = 0;
    SidePanel* sidePanelRef = nullptr;
    int spraySizeIndex = 0;
    int sprayTimerId = 0;
    gdi::ColorRef sprayColor = 0;
    UndoHistory undoList, redoList;
    // The records of the stroke under way: how many, and the undo list's ids
    // of the first and the newest of them.
    int strokeUndoCount = 0;
    std::uint64_t strokeFirstRecord = 0, strokeLastRecord = 0;
    gdi::Point lastStrokePoint;
    bool selectionFloating = false;
    // A selection's pick-up (a lift's cut-out, or the empty place of a copy,
    // a stretch or a paste) waits for its stamp to join it; liftRecord is
    // the pick-up's id on the undo list.
    bool liftPending = false;
    std::uint64_t liftRecord = 0;

    // Counts a record the stroke under way has just pushed.
    void countStrokeRecord();
    // Ends the stroke's count. Its records become one step when they are
    // still the newest on the undo list, found by their ids; when anything
    // came or went since, they stay as they are, so that a group never takes
    // another step in. True when the stroke's records were the newest (none:
    // false).
    bool closeStroke();
    // The newest undo record is a selection's pick-up: liftPending.
    void markLift();
    // Clears the redo list and pushes an empty place as a selection's
    // pick-up; false, and nothing pending, when the memory cannot be had.
    bool pushLiftPlace();
    // After the stamp's record is pushed: the stamp and the pick-up become
    // one step when the pick-up lies right beneath it, and only then.
    // liftPending ends.
    void joinLift();

    // zoomBase = ZOOM_TABLE[zoomIndex] in both directions.
    void refreshZoom();
    // colorTable from editImage's table (entries past 2^bitsPerPixel are 0);
    // left unchanged above 8 bits.
    void refreshColorTable();
    // brushShapes[i] = bitmap resource 148 + i; a missing picture leaves its
    // entry empty. brushShapeIndex = 0.
    void loadBrushShapes();
    // textLogFont = the system font and textFont made from it, when a font
    // factory is installed; otherwise both stay as they are. Construction
    // calls it; start-up calls it again once the window kit has installed
    // its factory (static initialisation runs before that).
    void loadSystemFont();

    // The area under edit: the cell in library editing, else the image.
    Extent editSize() const;
    // editSize times the pixel pitch.
    Extent viewSize() const;
    // Canvas pixels per image pixel: zoomBase + 2 (scaled to device pixels,
    // kit::devicePixelsNear) when zoomIndex > 0, else 1.
    int pixelPitch() const;
};

extern EditorState editorState;
