/*
 * Declares the training query controller, which extends QueryViewController and serves its own
 * table as data source and delegate. It keeps the yearly and monthly records in separate
 * optionals, and remembers each mode's last date, so a switch can restore the date and clear
 * results.
 */
#pragma once

#include "hr/QueryViewController.h"
#include "hr/TrainingModel.h"
#include "ui/Http.h"
#include "ui/TableView.h"

// "培训记录": the training courses of a year or a month, with the period's total; an entry opens
// its detail. The screen opens with this year's courses.
class TrainingViewController : public QueryViewController,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit TrainingViewController(QWidget* parent = nullptr);

    ui::TableView* tableView() const { return tableView_; }
    ui::TextField* alltimetotal() const { return alltimetotal_; }
    bool isYearQuery() const { return isYearQuery_; }
    const std::optional<TrainingRecordsDataModel>& querySalary() const { return querySalary_; }
    const std::optional<TrainingRecordsDataModel>& salarydetails() const { return salarydetails_; }

    void onRadioButton(ui::Button* button) override;
    void submit() override;

    int numberOfRows(ui::TableView&, int) override;
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    QWidget* makeResultView() override;

private:
    QList<Detailone> entriesOnShow() const;
    void clearResults();
    void openingQuery();
    void recordArrived(bool yearly, const TrainingRecordsDataModel& record, bool fromButton);
    void openDetail(const Detailone& entry);

    ui::TableView* tableView_ = nullptr;
    ui::TextField* alltimetotal_ = nullptr;
    // "1" stands for yearly and an empty string for monthly. The default agrees with isYearQuery_
    // being true.
    QString btype_ = QStringLiteral("1");
    bool isYearQuery_ = true;
    // The last picked year and year-month, restored when switching modes.
    QString inityear_, inityearmonth_;
    // querySalary_ holds the yearly record and salarydetails_ the monthly one.
    std::optional<TrainingRecordsDataModel> querySalary_;
    std::optional<TrainingRecordsDataModel> salarydetails_;
    // Hands out the tokens that let only the latest request's reply be applied.
    ui::HttpSequence sequence_;
};
