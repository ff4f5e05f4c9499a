#pragma once

#include "approvers/ContactViewController.h"

// "通讯录" as the employee directory ("/main/allHRnEmployee", 300-second time-out), from which the
// frequently used agents screen adds agents: picks go to the agents list, and "选择" always saves
// and hands back, whatever the mode.
class AllhremployeeViewController : public ContactViewController {
    Q_OBJECT
public:
    explicit AllhremployeeViewController(QWidget* parent = nullptr);

protected:
    bool showsPickButton() const override { return true; }
    void rightBarButtonClick() override { saveAndHandBack(); }
};
