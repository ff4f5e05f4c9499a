#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("通讯录").
class ContactViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit ContactViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("通讯录"), parent) {}

    // The mode the opener asks for.
    QString pageflagc;
};
