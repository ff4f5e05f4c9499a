#pragma once

namespace ui {

// How a photo's stored pixels must be turned to stand upright, as a camera reports it
// (the eight EXIF orientations).
enum class ImageOrientation { up, down, left, right, upMirrored, downMirrored, leftMirrored, rightMirrored };

} // namespace ui
