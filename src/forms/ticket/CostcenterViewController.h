#pragma once

#include "forms/common/PickerListViewController.h"
#include "forms/ticket/DingpiaoModel.h"

// What the cost-centre picker hands back: the tapped cost centre (empty text when it has none)
// and the picker's page flag.
class costcengterDelegate {
public:
    virtual ~costcengterDelegate() = default;
    virtual void didPickCostcenter(const QString& value, const QString& pageflag) = 0;
};

// The cost centres of the signed-in user's department, company and employee number. A tap hands
// the row's cost centre to the delegate and closes the picker.
class CostcenterViewController : public PickerListViewController {
    Q_OBJECT
public:
    explicit CostcenterViewController(QWidget* parent = nullptr);

    QString pageflag = QStringLiteral("1");
    ::costcengterDelegate* costcengterDelegate = nullptr;
    const QString CellID = QStringLiteral("CostcenterCell");
    std::optional<QList<costcenterData>> data;

    // The pull-to-refresh action.
    void loadCostcenters() { load(); }

protected:
    void requestList(int load) override;
    int rowCount() const override;
    void clearRows() override;
    void showRow(ui::TableViewCell* cell, int row) override;
    void pickRow(int row) override;
};
