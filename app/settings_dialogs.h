#pragma once
// The settings dialogs: image parameters (5000), grid (5001) and library
// parameters (5004). Each is filled from the values given to it and, on OK,
// hands back what the user entered; MainFrame applies them. A value outside
// what the editor can make is refused on OK with a message naming the
// allowed range, and the dialog stays open with that field's text selected.

#include <vector>

#include "image/library_cells.h"
#include "platform/kit/core/dialog.h"

// Control ids of the dialog templates (resources/dialogs.cpp).
enum SettingsControl : int {
    IDC_GRID_BY_PIXELS = 1001,
    IDC_GRID_BY_IMAGES = 1002,
    IDC_WIDTH = 1003,  // also the grid step across and the library's columns
    IDC_HEIGHT = 1004, // also the grid step down and the library's rows
    IDC_DEPTH_1 = 1005,
    IDC_DEPTH_4 = 1006,
    IDC_DEPTH_8 = 1007,
    IDC_CELL_WIDTH = 192,
    IDC_CELL_HEIGHT = 193,
    IDC_CELL_DIVISORS = 1010,
};

// The common part: reading numbers from the edit fields and refusing them.
class SettingsDialog : public kit::Dialog {
public:
    using Dialog::Dialog;

protected:
    // The number in field id; fallback when the field is empty or holds no
    // number. Digits past what fits are read as a number too large for any
    // range, so that they are refused rather than ignored.
    long long fieldNumber(int id, long long fallback) const;
    // True when value lies in low..high; otherwise tells the user the range
    // and selects field id's text.
    bool acceptRange(int id, long long value, long long low, long long high);
};

struct ImageParameters {
    int width = 0, height = 0;
    // Bits per pixel. The dialog checks the button of 1, 4 or 8 and none for
    // a deeper image, whose depth stays unless the user chooses one.
    int depth = 0;
};

class ImageParametersDialog : public SettingsDialog {
public:
    // sizeLocked disables the width and height fields (library editing).
    ImageParametersDialog(const ImageParameters& shown, bool sizeLocked);
    const ImageParameters& values() const { return values_; }

private:
    kit::LResult onInit(kit::WParam, kit::LParam, bool&);
    kit::LResult onOk(kit::WParam, kit::LParam, bool&);
    int checkedDepth() const;

    ImageParameters values_;
    bool sizeLocked_;
};

struct GridParameters {
    bool byPixels = false, byImages = false;
    int width = 0, height = 0;
};

class GridDialog : public SettingsDialog {
public:
    explicit GridDialog(const GridParameters& shown);
    const GridParameters& values() const { return values_; }

private:
    kit::LResult onInit(kit::WParam, kit::LParam, bool&);
    kit::LResult onByImages(kit::WParam, kit::LParam, bool&);
    kit::LResult onOk(kit::WParam, kit::LParam, bool&);
    void enableSizeFields();

    GridParameters values_;
};

struct LibraryParameters {
    int columns = 0, rows = 0;
    int cellWidth = 0, cellHeight = 0;
    friend bool operator==(const LibraryParameters&, const LibraryParameters&) = default;
};

class LibraryParametersDialog : public SettingsDialog {
public:
    // depth: the image's, for the size limit of columns × rows cells;
    // divisors: the pictogram sizes that divide the image, shown under the
    // fields.
    LibraryParametersDialog(const LibraryParameters& shown, int depth, std::vector<library::CellSize> divisors);
    const LibraryParameters& values() const { return values_; }
    // False when OK kept every value as shown.
    bool changed() const { return changed_; }

private:
    kit::LResult onInit(kit::WParam, kit::LParam, bool&);
    kit::LResult onOk(kit::WParam, kit::LParam, bool&);

    LibraryParameters values_;
    int depth_;
    std::vector<library::CellSize> divisors_;
    bool changed_ = false;
};

// The line under the library parameters' fields that lists the pictogram
// sizes dividing the image.
std::string divisorLine(const std::vector<library::CellSize>& sizes);
