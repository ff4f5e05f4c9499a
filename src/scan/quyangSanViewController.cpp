/*
 * Configures the shared batch-number screen with the sampling stage and its title.
 */
#include "scan/quyangSanViewController.h"

quyangSanViewController::quyangSanViewController(QWidget* parent)
    : SampleBatchViewController(QStringLiteral("取样记录"), samplestage::sampling, parent) {}
