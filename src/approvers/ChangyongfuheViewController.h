#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("常用复核人员").
class ChangyongfuheViewController : public ModulePlaceholderViewController {
    Q_OBJECT
    Q_PROPERTY(QString pageflag MEMBER pageflag)
public:
    explicit ChangyongfuheViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("常用复核人员"), parent) {}

    // The mode the opener asks for.
    QString pageflag;
};
