/*
 * Delegates to ui::uprightImage with the same image and orientation.
 */
#include "core/ImageOrientationFix.h"

#include "ui/ImageEncoding.h"

QImage fixedOrientation(const QImage& image, ui::ImageOrientation orientation) {
    return ui::uprightImage(image, orientation);
}
