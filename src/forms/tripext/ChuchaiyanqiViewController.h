#pragma once

#include "forms/common/WorkflowEntryViewController.h"

// "出差延期单": the user's trip-extension forms in four lists, and "填单" for a new one.
class ChuchaiyanqiViewController : public WorkflowEntryViewController {
    Q_OBJECT
public:
    explicit ChuchaiyanqiViewController(QWidget* parent = nullptr);

protected:
    QList<ui::ViewController*> makeViewControllers() override;
};
