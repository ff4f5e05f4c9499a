#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("排班表").
class ScheduleViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit ScheduleViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("排班表"), parent) {}
};
