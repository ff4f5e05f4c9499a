#pragma once

#include "forms/ticket/DingpiaoModel.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

#include <QPointer>

namespace ui {
class TableView;
}

// What the cost-centre picker hands back: the tapped cost centre (empty text when it has none)
// and the picker's page flag.
class costcengterDelegate {
public:
    virtual ~costcengterDelegate() = default;
    virtual void didPickCostcenter(const QString& value, const QString& pageflag) = 0;
};

// The cost centres of the signed-in user's department, company and employee number, loaded each
// time the screen comes into view and on a pull. A tap hands the row's cost centre to the delegate
// and closes the picker. A failed load empties the list and shows its message (code 9: the
// signed-in-elsewhere alert).
class CostcenterViewController : public ui::ViewController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit CostcenterViewController(QWidget* parent = nullptr);

    QString pageflag = QStringLiteral("1");
    ::costcengterDelegate* costcengterDelegate = nullptr;
    const QString CellID = QStringLiteral("CostcenterCell");
    std::optional<QList<costcenterData>> data;

    ui::TableView* tableView() const { return tableView_; }
    void loadCostcenters();

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfRows(ui::TableView&, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView&, const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override;
    void costcentersFailed(qint64 code, const QString& message);

    ui::TableView* tableView_ = nullptr;
    QWidget* view1_ = nullptr;
    int latestLoad_ = 0;
};
