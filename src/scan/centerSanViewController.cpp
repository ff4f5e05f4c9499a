/*
 * Binds the batch-number screen to the confirmation stage, key "2", and its title.
 */
#include "scan/centerSanViewController.h"

centerSanViewController::centerSanViewController(QWidget* parent)
    : SampleBatchViewController(QStringLiteral("样品确认"), samplestage::confirmation, parent) {}
