#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("薪资查询").
class SalaryInfoViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit SalaryInfoViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("薪资查询"), parent) {}
};
