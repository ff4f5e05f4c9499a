/*
 * Pairs TextFieldButtonRowMaker with TextFieldButtonCell as one final row type.
 */
#pragma once

#include "formkit/TextFieldButtonCell.h"
#include "formkit/TextFieldButtonRowMaker.h"

namespace formkit {

class TextFieldButtonRow final : public FormRow<TextFieldButtonRowMaker, TextFieldButtonCell> {};

} // namespace formkit
