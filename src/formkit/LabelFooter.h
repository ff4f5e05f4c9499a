/*
 * Pairs the label header and footer maker with the centred-text footer view.
 */
#pragma once

#include "formkit/LabelFooterView.h"
#include "formkit/LabelHeaderFooterMaker.h"

namespace formkit {

class LabelFooter final : public FormHeaderFooter<LabelHeaderFooterMaker, LabelFooterView> {};

} // namespace formkit
