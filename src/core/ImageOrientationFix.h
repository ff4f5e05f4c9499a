#pragma once

#include "ui/ImageOrientation.h"

#include <QImage>

// Redraws a photo so that its pixels stand upright (orientation up, scale 1). An upright photo,
// or one that cannot be drawn, comes back as it was, without a copy.
QImage fixedOrientation(const QImage& image, ui::ImageOrientation orientation);
