/*
 * Pairs ImageRowMaker with ImageCell as the image row type.
 */
#pragma once

#include "formkit/ImageCell.h"
#include "formkit/ImageRowMaker.h"

namespace formkit {

class ImageRow final : public FormRow<ImageRowMaker, ImageCell> {};

} // namespace formkit
