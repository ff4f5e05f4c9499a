/*
 * Pairs LabelFormablePer with LabelPerCell for rows whose value the screen fills.
 */
#pragma once

#include "formkit/LabelFormablePer.h"
#include "formkit/LabelPerCell.h"

namespace formkit {

class LabelPerRow final : public FormRow<LabelFormablePer, LabelPerCell> {};

} // namespace formkit
