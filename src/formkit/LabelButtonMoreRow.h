/*
 * Pairs LabelButtonMoreRowMaker with LabelButtonMoreCell as one row type.
 */
#pragma once

#include "formkit/LabelButtonMoreCell.h"
#include "formkit/LabelButtonMoreRowMaker.h"

namespace formkit {

class LabelButtonMoreRow final : public FormRow<LabelButtonMoreRowMaker, LabelButtonMoreCell> {};

} // namespace formkit
