/*
 * Ties the radio row maker to the radio button cell.
 */
#pragma once

#include "formkit/RadioButtonCell.h"
#include "formkit/RadioButtonRowMaker.h"

namespace formkit {

class RadioButtonRow final : public FormRow<RadioButtonRowMaker, RadioButtonCell> {};

} // namespace formkit
