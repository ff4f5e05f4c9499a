#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("公务派车").
class PaicheSendViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit PaicheSendViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("公务派车"), parent) {}
};
