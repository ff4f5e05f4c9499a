/*
 * Binds the check-button row maker to its cell class, for use by screens.
 */
#pragma once

#include "formkit/CheckButtonCell.h"
#include "formkit/CheckButtonRowMaker.h"

namespace formkit {

class CheckButtonRow final : public FormRow<CheckButtonRowMaker, CheckButtonCell> {};

} // namespace formkit
