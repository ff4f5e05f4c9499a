/*
 * Pairs SwitchRowMaker with SwitchCell as one final row type.
 */
#pragma once

#include "formkit/SwitchCell.h"
#include "formkit/SwitchRowMaker.h"

namespace formkit {

class SwitchRow final : public FormRow<SwitchRowMaker, SwitchCell> {};

} // namespace formkit
