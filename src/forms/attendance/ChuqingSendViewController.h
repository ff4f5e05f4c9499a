#pragma once

#include "forms/common/WorkflowEntryViewController.h"

// "出勤单": the user's attendance forms in four lists, and "填单" for a new one.
class ChuqingSendViewController : public WorkflowEntryViewController {
    Q_OBJECT
public:
    explicit ChuqingSendViewController(QWidget* parent = nullptr);

protected:
    QList<ui::ViewController*> makeViewControllers() override;
};
