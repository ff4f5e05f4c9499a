#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("订票核定").
class DingpiaoViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit DingpiaoViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("订票核定"), parent) {}
};
