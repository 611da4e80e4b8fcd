#pragma once
// Helpers of the document and settings scenarios: BMP files to open, a digest
// of the image being edited, and the questions the program asked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "image/bmp_file.h"
#include "image/edit_image.h"
#include "platform/kit/core/modal.h"
#include "tests/image/image_fixtures.h"

namespace docfix {

// Writes a seeded picture of that size and depth; false when it cannot.
inline bool writePicture(const std::string& path, int width, int height, int depth, unsigned seed = 1) {
    const gdi::BitmapPtr picture = fixtures::randomBitmap(width, height, depth, seed);
    return picture && writeBmp(path, *picture);
}

// What the edited image shows, with its size and depth.
struct ImageLook {
    int width = 0, height = 0, depth = 0;
    std::uint64_t pixels = 0;
    friend bool operator==(const ImageLook&, const ImageLook&) = default;
};

inline ImageLook imageLook() {
    const gdi::Bitmap* b = editImage.bitmap();
    if (!b) return {};
    return {b->width(), b->height(), b->bitsPerPixel(), fixtures::colorDigest(*b)};
}

inline std::vector<kit::ModalQuestion> ofKind(const kit::RecordingModal& m, kit::ModalQuestion::Kind kind) {
    std::vector<kit::ModalQuestion> found;
    for (const kit::ModalQuestion& q : m.asked) {
        if (q.kind == kind) found.push_back(q);
    }
    return found;
}

// The texts of the message boxes shown, in order.
inline std::vector<std::string> boxTexts(const kit::RecordingModal& m) {
    std::vector<std::string> texts;
    for (const kit::ModalQuestion& q : ofKind(m, kit::ModalQuestion::Kind::MessageBox)) texts.push_back(q.box.text);
    return texts;
}

}  // namespace docfix
