#pragma once

#include "forms/common/WorkflowEntryViewController.h"

// "请假单": the user's leave and outing forms in four lists, and "填单" for a new "请假单" or "公出单".
class QingjiaSendViewController : public WorkflowEntryViewController {
    Q_OBJECT
public:
    explicit QingjiaSendViewController(QWidget* parent = nullptr);

protected:
    QList<ui::ViewController*> makeViewControllers() override;
};
