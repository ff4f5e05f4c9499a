#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("出差").
class ChuchaiViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit ChuchaiViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("出差"), parent) {}
};
