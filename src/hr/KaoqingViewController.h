#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("考勤查询").
class KaoqingViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit KaoqingViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("考勤查询"), parent) {}
};
