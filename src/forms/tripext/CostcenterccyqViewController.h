#pragma once

#include "forms/tripext/ChuchaiyanqiModel.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

namespace ui {
class TableView;
}

// The receiver of the earlier trip picked: its form number, total days, place and dates.
class costcengterDelegate2 {
public:
    virtual ~costcengterDelegate2() = default;
    virtual void didPickCostcenterccyq(const QString& frmno, const QString& totaldays, const QString& place,
                                       const QString& dates) = 0;
};

// The earlier business trips the server offers for an extension, loaded each time the picker
// comes into view and when pulled down. A tap hands the trip to the delegate and closes the picker.
class CostcenterccyqViewController : public ui::ViewController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit CostcenterccyqViewController(QWidget* parent = nullptr);

    QString pageflag = QStringLiteral("1");
    ::costcengterDelegate2* costcengterDelegate2 = nullptr;
    std::optional<QList<costcenterccyqData>> data;

    ui::TableView* tableView() const { return tableView_; }
    void loadList();

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfRows(ui::TableView&, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView&, const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override;
    void listFailed(qint64 code, const QString& message);

    ui::TableView* tableView_ = nullptr;
    QWidget* view1_ = nullptr;
    int latestLoad_ = 0;
};
