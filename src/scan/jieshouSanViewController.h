#pragma once

#include "scan/SampleBatchViewController.h"

// The receiving batch-number screen: stage "3".
class jieshouSanViewController : public SampleBatchViewController {
    Q_OBJECT
public:
    explicit jieshouSanViewController(QWidget* parent = nullptr);
};
