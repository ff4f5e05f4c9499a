/*
 * Pairs LabelButtonRowMaker with LabelButtonCell as one row type.
 */
#pragma once

#include "formkit/LabelButtonCell.h"
#include "formkit/LabelButtonRowMaker.h"

namespace formkit {

class LabelButtonRow final : public FormRow<LabelButtonRowMaker, LabelButtonCell> {};

} // namespace formkit
