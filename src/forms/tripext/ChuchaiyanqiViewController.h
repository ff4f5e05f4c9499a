#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("出差延期单").
class ChuchaiyanqiViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit ChuchaiyanqiViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("出差延期单"), parent) {}
};
