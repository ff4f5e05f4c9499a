#pragma once

#include "scan/SampleBatchViewController.h"

// The confirmation batch-number screen: stage "2".
class centerSanViewController : public SampleBatchViewController {
    Q_OBJECT
public:
    explicit centerSanViewController(QWidget* parent = nullptr);
};
