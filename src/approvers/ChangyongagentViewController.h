#pragma once

#include "app/ModulePlaceholderViewController.h"

// Placeholder for the module's entry screen ("常用代理人员").
class ChangyongagentViewController : public ModulePlaceholderViewController {
    Q_OBJECT
    Q_PROPERTY(QString pageflag MEMBER pageflag)
public:
    explicit ChangyongagentViewController(QWidget* parent = nullptr)
        : ModulePlaceholderViewController(QStringLiteral("常用代理人员"), parent) {}

    // The mode the opener asks for.
    QString pageflag;
};
