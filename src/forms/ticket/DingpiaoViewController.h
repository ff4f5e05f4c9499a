#pragma once

#include "forms/common/WorkflowEntryViewController.h"

// "订票核定单": the user's ticket-booking forms in four lists, and "填单" for a new one.
class DingpiaoViewController : public WorkflowEntryViewController {
    Q_OBJECT
public:
    explicit DingpiaoViewController(QWidget* parent = nullptr);

protected:
    QList<ui::ViewController*> makeViewControllers() override;
};
