#pragma once

#include "forms/common/WorkflowEntryViewController.h"

// "公务派车": the user's vehicle dispatch forms in four lists, and "填单" for a new one.
class PaicheSendViewController : public WorkflowEntryViewController {
    Q_OBJECT
public:
    explicit PaicheSendViewController(QWidget* parent = nullptr);

protected:
    QList<ui::ViewController*> makeViewControllers() override;
};
