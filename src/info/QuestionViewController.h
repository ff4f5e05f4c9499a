#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("问卷调查").
class QuestionViewController : public ModulePlaceholderViewController {
    Q_OBJECT
public:
    explicit QuestionViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("问卷调查"), parent) {}
};
