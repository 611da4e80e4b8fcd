#pragma once
// The image being edited: one device-independent bitmap (1, 4 or 8 bits per
// pixel, deeper only when such a file was opened) with its colour table, kept
// selected in its own drawing context so that the tools draw on it directly.
//
// There is one program-wide instance, `editImage`, built at static
// initialisation. The program replaces it through replaceImage, which keeps
// EditorState's imageWidth, imageHeight and bitsPerPixel to match.

#include <cstdint>
#include <span>
#include <string>

#include "image/image_file.h"
#include "image/image_limits.h"
#include "image/image_read.h"
#include "image/standard_colors.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"

// The table recreate gives an image of depth: the default one, with old's
// entries in front when old's pixels are kept (old not null; never for
// 1 bit, which is always black and white).
std::vector<gdi::RgbQuad> recreatedTable(int depth, const gdi::Bitmap* old);

// The image recreate makes when it keeps the pixels of old: width by height
// at depth with table, old's pixels at the top-left (or, with stretch,
// scaled onto the whole image) converted by nearest colour, white-nearest
// elsewhere. Null when it cannot be made.
gdi::BitmapPtr rebuildImage(gdi::Bitmap& old, int width, int height, int depth,
                            std::span<const gdi::RgbQuad> table, bool stretch);

// Description of the current bitmap, refreshed whenever the bitmap changes.
struct ImageInfo {
    int type = 0;
    int width = 0;
    int height = 0;
    int rowBytes = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint8_t* bits = nullptr;  // the stored rows, bottom-up
};

class EditImage {
public:
    EditImage() = default;
    EditImage(const EditImage&) = delete;
    EditImage& operator=(const EditImage&) = delete;
    ~EditImage();

    // The current bitmap; null until the first image is made.
    gdi::Bitmap* bitmap() { return imageBitmap.get(); }
    const gdi::Bitmap* bitmap() const { return imageBitmap.get(); }

    // Replaces the image by a new one of the given size and depth, filled
    // with the table's colour nearest to white. With keepPixels the old
    // pixels are kept at the top-left (or, with stretch, scaled onto the
    // whole image), each becoming the new table's entry nearest to its old
    // colour. A size beyond the limit, or one that cannot be had, returns
    // false and leaves the image as it was.
    bool recreate(int width, int height, int depth, bool keepPixels, bool stretch);

    // A new bitmap of width by height with the image's depth and colour table
    // (also for 1 bit) holding the image's pixels from (x, y), values kept.
    // Pixels outside the image are index 0. Null when it cannot be made.
    gdi::BitmapPtr copyRect(int x, int y, int width, int height) const;

    // Releases the current bitmap; the image is then none.
    void releaseBitmap();

    // Replaces the image by a BMP, PNG or ICO file's contents (entry
    // icoEntry of an icon) and sets file from it; false (image and file
    // unchanged) when the file cannot be read or is refused, with the reason
    // in *reason when one is asked for. A file read in spite of the
    // decoder's warnings gives true, the warnings in *reason.
    bool loadFromFile(const std::string& path, std::string* reason = nullptr, int icoEntry = 0);
    // Writes the image in file's format; the previous file survives any
    // failure, whose reason goes into *reason when one is asked for.
    bool saveToFile(const std::string& path, std::string* reason = nullptr) const;

    // The format and table layout of the file the image came from or was
    // last saved as; a new image has the default (BMP).
    DocumentFile file;

    // Makes bmp the current image (selected into imageDC, imageInfo
    // refreshed), releasing the old one.
    void replaceBitmap(gdi::BitmapPtr bmp);

    ImageInfo imageInfo;
    gdi::DC imageDC;  // always has the current bitmap selected

private:
    void refreshInfo();

    gdi::BitmapPtr imageBitmap;
};

extern EditImage editImage;
