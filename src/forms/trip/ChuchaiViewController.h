#pragma once

#include "forms/common/WorkflowEntryViewController.h"

// "出差单": the user's business-trip forms in four lists, and "填单" for a new one.
class ChuchaiViewController : public WorkflowEntryViewController {
    Q_OBJECT
public:
    explicit ChuchaiViewController(QWidget* parent = nullptr);

protected:
    QList<ui::ViewController*> makeViewControllers() override;
};
