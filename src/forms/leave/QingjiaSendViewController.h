#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("请假单").
class QingjiaSendViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit QingjiaSendViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("请假单"), parent) {}
};
