#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("SAP员工资料").
class EmployeeTableViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit EmployeeTableViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("SAP员工资料"), parent) {}
};
