#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("规章制度").
class GzzdViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit GzzdViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("规章制度"), parent) {}
};
