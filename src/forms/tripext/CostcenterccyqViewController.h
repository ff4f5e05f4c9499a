#pragma once

#include "forms/common/PickerListViewController.h"
#include "forms/tripext/ChuchaiyanqiModel.h"

// The receiver of the earlier trip picked: its form number, total days, place and dates.
class costcengterDelegate2 {
public:
    virtual ~costcengterDelegate2() = default;
    virtual void didPickCostcenterccyq(const QString& frmno, const QString& totaldays, const QString& place,
                                       const QString& dates) = 0;
};

// The earlier business trips the server offers for an extension. A tap hands the trip to the
// delegate and closes the picker.
class CostcenterccyqViewController : public PickerListViewController {
    Q_OBJECT
public:
    explicit CostcenterccyqViewController(QWidget* parent = nullptr);

    QString pageflag = QStringLiteral("1");
    ::costcengterDelegate2* costcengterDelegate2 = nullptr;
    std::optional<QList<costcenterccyqData>> data;

    // The pull-to-refresh action.
    void loadList() { load(); }

protected:
    void requestList(int load) override;
    int rowCount() const override;
    void clearRows() override;
    void showRow(ui::TableViewCell* cell, int row) override;
    void pickRow(int row) override;
};
