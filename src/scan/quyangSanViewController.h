#pragma once

#include "scan/SampleBatchViewController.h"

// The sampling batch-number screen: stage "1".
class quyangSanViewController : public SampleBatchViewController {
    Q_OBJECT
public:
    explicit quyangSanViewController(QWidget* parent = nullptr);
};
