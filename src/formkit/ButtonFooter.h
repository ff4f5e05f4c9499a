#pragma once

#include "formkit/ButtonFooterView.h"
#include "formkit/ButtonHeaderFooterMaker.h"

namespace formkit {

// The action footer of the forms ("存档送签" and the like).
class ButtonFooter final : public FormHeaderFooter<ButtonHeaderFooterMaker, ButtonFooterView> {};

} // namespace formkit
