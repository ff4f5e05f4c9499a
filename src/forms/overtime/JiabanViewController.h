#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("加班单").
class JiabanViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit JiabanViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("加班单"), parent) {}
};
