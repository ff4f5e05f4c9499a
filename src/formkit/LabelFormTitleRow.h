#pragma once

#include "formkit/LabelCell.h"
#include "formkit/LabelRowMaker.h"

namespace formkit {

// The same as `LabelRow`.
class LabelFormTitleRow final : public FormRow<LabelRowMaker, LabelCell> {};

} // namespace formkit
