#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("出勤单").
class ChuqingSendViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit ChuqingSendViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("出勤单"), parent) {}
};
