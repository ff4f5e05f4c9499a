#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("Notes代理人").
class NotesagentViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit NotesagentViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("Notes代理人"), parent) {}
};
