#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("培训记录").
class TrainingViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit TrainingViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("培训记录"), parent) {}
};
