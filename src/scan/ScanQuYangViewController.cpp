/*
 * Sampling-stage seal scanner; all its behaviour comes from SealScanViewController.
 */
#include "scan/ScanQuYangViewController.h"

ScanQuYangViewController::ScanQuYangViewController(QWidget* parent) : SealScanViewController(parent) {}
