/*
 * Pairs TextFieldRowMaker with TextFieldCell as one final row type.
 */
#pragma once

#include "formkit/TextFieldCell.h"
#include "formkit/TextFieldRowMaker.h"

namespace formkit {

class TextFieldRow final : public FormRow<TextFieldRowMaker, TextFieldCell> {};

} // namespace formkit
