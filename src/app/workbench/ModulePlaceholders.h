#pragma once

#include "app/workbench/ModulePlaceholderViewController.h"

// Entry screens of the modules not built yet, under the names of the screens that will replace them.
// A module that builds its entry screen takes its placeholder out of this file.

// scan
// Placeholder for the module's entry screen ("取样记录").
class SampleViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit SampleViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("取样记录"), parent) {}
};
