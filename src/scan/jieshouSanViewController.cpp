/*
 * Configures the shared batch-number screen with the receiving stage and its title.
 */
#include "scan/jieshouSanViewController.h"

jieshouSanViewController::jieshouSanViewController(QWidget* parent)
    : SampleBatchViewController(QStringLiteral("样品接收"), samplestage::receiving, parent) {}
