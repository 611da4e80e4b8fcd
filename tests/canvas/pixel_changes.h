#pragma once
// Which document pixels a tool changed.

#include <vector>

#include "image/edit_image.h"

// The document pixels whose stored values differ from before's, row by row.
inline std::vector<gdi::Point> changedPixels(const gdi::Bitmap& before) {
    std::vector<gdi::Point> out;
    const gdi::Bitmap& now = *editImage.bitmap();
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.getValue(x, y) != before.getValue(x, y)) out.push_back({x, y});
    return out;
}
