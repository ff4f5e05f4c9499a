/*
 * Constructs the label cell whose value the screen fills; all set-up comes from LabelCell.
 */
#include "formkit/LabelPerCell.h"

namespace formkit {

LabelPerCell::LabelPerCell(QWidget* parent) : LabelCell(parent) {}

} // namespace formkit
