#pragma once

#include "forms/common/WorkflowEntryViewController.h"

// "加班单": the user's overtime forms in four lists, and "填单" for a new "加班申请单" or "加班日报表".
class JiabanViewController : public WorkflowEntryViewController {
    Q_OBJECT
public:
    explicit JiabanViewController(QWidget* parent = nullptr);

protected:
    QList<ui::ViewController*> makeViewControllers() override;
};
