/*
 * Pairs TextViewRowMaker with TextViewCell as one final row type.
 */
#pragma once

#include "formkit/TextViewCell.h"
#include "formkit/TextViewRowMaker.h"

namespace formkit {

class TextViewRow final : public FormRow<TextViewRowMaker, TextViewCell> {};

} // namespace formkit
