#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("栈板管理").
class ZhanbanSendViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit ZhanbanSendViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("栈板管理"), parent) {}
};
