/*
 * Receiving-stage seal scanner; all its behaviour comes from SealScanViewController.
 */
#include "scan/ScanJieShouViewController.h"

ScanJieShouViewController::ScanJieShouViewController(QWidget* parent) : SealScanViewController(parent) {}
