#pragma once
// Values of EditorState::currentTool. The tool palette sets the selectable
// ones; ToolResizeImage, ToolMoveSelection and ToolStretchSelection are
// transient states of a drag that return to previousTool at the release.

enum ToolValue : int {
    ToolNone = 0,
    ToolResizeImage = 1,
    ToolColorPick = 2,
    ToolPencil = 3,
    ToolFill = 4,
    ToolEraser = 5,
    ToolBrush = 6,
    ToolLine = 7,
    ToolCurve = 8,
    ToolRectangle = 9,
    ToolEllipse = 10,
    ToolSelectRect = 11,
    ToolSelectFree = 12,
    ToolMoveSelection = 13,
    ToolStretchSelection = 14,
    ToolText = 15,
    ToolSpray = 16,
};
