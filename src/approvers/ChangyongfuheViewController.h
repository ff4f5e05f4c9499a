#pragma once

#include "approvers/ChangyongListViewController.h"

// "常用复核人员": the frequently used reviewers. Opened for picking (`pageflag` "1") by a form's
// reviewer button: rows are marked in the order tapped and "挑选" hands the names back through
// `changyongdelegate`, then closes. Any other `pageflag` manages the list (settings).
//
//   auto* picker = new ChangyongfuheViewController;
//   picker->setHidesBottomBarWhenPushed(true);
//   picker->selectedchangyong = currentReviewers;
//   picker->changyongdelegate = this;
//   picker->pageflag = QStringLiteral("1");
//   navigationController()->push(picker, true);
class ChangyongfuheViewController : public ChangyongListViewController {
    Q_OBJECT
public:
    explicit ChangyongfuheViewController(QWidget* parent = nullptr);

    // The picked names, in pick order; the opener fills it with the form's reviewers.
    QStringList selectedchangyong;
    changyongDelegate* changyongdelegate = nullptr;

protected:
    void pickRow(int row) override;
    QString pickButtonTitle() const override { return QStringLiteral("挑选"); }
    QString markFor(const ChangyongBook& person) const override;
    QString addressBookIdentifier() const override { return QStringLiteral("ContactViewController"); }
    void handBack() override;
};
