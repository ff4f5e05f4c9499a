/*
 * Pairs the label header and footer maker with the header view.
 */
#pragma once

#include "formkit/LabelHeaderFooterMaker.h"
#include "formkit/LabelHeaderView.h"

namespace formkit {

class LabelHeader final : public FormHeaderFooter<LabelHeaderFooterMaker, LabelHeaderView> {};

} // namespace formkit
