#pragma once

#include "app/workbench/ModulePlaceholderViewController.h"

// Entry screens of the modules not built yet, under the names of the screens that will replace them.
// A module that builds its entry screen takes its placeholder out of this file.

// forms/ticket
// Placeholder for the module's entry screen ("订票核定").
class DingpiaoViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit DingpiaoViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("订票核定"), parent) {}
};

// forms/vehicle
// Placeholder for the module's entry screen ("公务派车").
class PaicheSendViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit PaicheSendViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("公务派车"), parent) {}
};

// pallet
// Placeholder for the module's entry screen ("栈板管理").
class ZhanbanSendViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit ZhanbanSendViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("栈板管理"), parent) {}
};

// scan
// Placeholder for the module's entry screen ("取样记录").
class SampleViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit SampleViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("取样记录"), parent) {}
};
