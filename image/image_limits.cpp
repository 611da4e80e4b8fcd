/*
 * Checks depth and size against the shared limits; the byte total is worked out only once sides
 * and depth have passed.
 */
#include "image/image_limits.h"

bool imageDepthSupported(int depth) {
    return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
}

bool imageSizeAllowed(int width, int height, int depth) {
    return width > 0 && height > 0 && width <= MAX_IMAGE_SIDE && height <= MAX_IMAGE_SIDE &&
           imageDepthSupported(depth) && gdi::rowBytesFor(width, depth) * height <= MAX_IMAGE_BYTES;
}
