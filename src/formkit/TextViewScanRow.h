/*
 * Pairs TextViewScanRowMaker with TextViewScanCell as one final row type.
 */
#pragma once

#include "formkit/TextViewScanCell.h"
#include "formkit/TextViewScanRowMaker.h"

namespace formkit {

class TextViewScanRow final : public FormRow<TextViewScanRowMaker, TextViewScanCell> {};

} // namespace formkit
