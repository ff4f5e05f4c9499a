#pragma once

#include "formkit/LabelCell.h"
#include "formkit/LabelRowMaker.h"

namespace formkit {

// A title and a value: the read-only line of the forms.
class LabelRow final : public FormRow<LabelRowMaker, LabelCell> {};

} // namespace formkit
