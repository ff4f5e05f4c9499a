#pragma once

#include "approvers/ChangyongListViewController.h"

// "常用代理人员": the frequently used agents. Opened for picking (`pageflag` "1") by the leave and
// business-trip forms: one tap hands [name, company] back through `changyongdelegate` and closes.
// Any other `pageflag` manages the list (settings); people are added through the employee
// directory.
class ChangyongagentViewController : public ChangyongListViewController {
    Q_OBJECT
public:
    explicit ChangyongagentViewController(QWidget* parent = nullptr);

    // The picked agent: name, then company. The opener may pass the form's current agent.
    QStringList selectedchangyong;
    changyongagentDelegate* changyongdelegate = nullptr;

protected:
    void pickRow(int row) override;
    QString pickButtonTitle() const override { return {}; }
    QString addressBookIdentifier() const override { return QStringLiteral("AllhremployeeViewController"); }
};
