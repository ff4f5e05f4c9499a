#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("取样记录").
class SampleViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit SampleViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("取样记录"), parent) {}
};
