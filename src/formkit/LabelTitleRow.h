#pragma once

#include "formkit/LabelTitleCell.h"
#include "formkit/LabelTitleRowMaker.h"

namespace formkit {

// The company-name and form-name lines at the top of every fill-in form.
class LabelTitleRow final : public FormRow<LabelTitleRowMaker, LabelTitleCell> {};

} // namespace formkit
