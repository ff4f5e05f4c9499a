/*
 * A QueryViewController that is also the delegate of its own expandable table. It holds the two
 * reply records, the tab code bytype_, the dates each tab remembers and the sequence that tags
 * requests. Accessors expose the widgets and records read-only.
 */
#pragma once

#include "hr/QueryViewController.h"
#include "hr/SalaryModel.h"
#include "ui/ExpandableTableView.h"
#include "ui/Http.h"

// "薪资查询": the monthly salary statement or one of four bonus statements, shown as groups that
// open into their lines.
class SalaryInfoViewController : public QueryViewController, public ui::ExpandableTableDelegate {
    Q_OBJECT
public:
    explicit SalaryInfoViewController(QWidget* parent = nullptr);

    ui::ExpandableTableView* tableView() const { return tableView_; }
    ui::TextField* performanceYearText() const { return performanceYearText_; }
    ui::TextField* performanceQuarterText() const { return performanceQuarterText_; }
    QWidget* performanceView() const { return performanceView_; }
    QString bytype() const { return bytype_; }
    const std::optional<SalaryDetail>& salarydetails() const { return salarydetails_; }
    const std::optional<QuerySalary>& querySalary() const { return querySalary_; }

    void onRadioButton(ui::Button* button) override;
    void submit() override;

    int numberOfRows(ui::ExpandableTableView&, int) override;
    ui::TableViewCell* cellForRow(ui::ExpandableTableView& table, const ui::IndexPath& path) override;
    // Every group row is 44 high.
    std::optional<double> heightForRow(ui::ExpandableTableView&, const ui::IndexPath&) override { return 44; }
    std::optional<QList<ui::TableViewCell*>> expandedCells(ui::ExpandableTableView& table,
                                                           const ui::IndexPath& path) override;
    // Expanded lines are given the single height 44.
    QList<double> heightsForExpandedRows(ui::ExpandableTableView&, const ui::IndexPath&) override {
        return {44};
    }
    void didCloseRow(ui::ExpandableTableView& table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    QWidget* makeResultView() override;

private:
    // The one shape both reply kinds are flattened into: a group's title and data, then its lines
    // as subtitle and data pairs.
    struct Group {
        std::optional<QString> title;
        std::optional<QString> data;
        QList<std::pair<std::optional<QString>, std::optional<QString>>> lines;
    };
    // An empty bytype_ means the salary tab; every tab-dependent branch goes through this.
    bool showsSalary() const { return bytype_.isEmpty(); }
    QList<Group> groupsOnShow() const;
    bool groupOpens(const std::optional<QString>& title) const;
    void openDatePicker();
    void datePicked(const ui::DateComponents& parts);
    void clearResults();
    void salaryArrived(const SalaryDetail& detail);
    void bonusArrived(const QuerySalary& bonus);
    void queryFailed(qint64 code, const QString& message);

    ui::ExpandableTableView* tableView_ = nullptr;
    QWidget* performanceView_ = nullptr;
    ui::TextField* performanceYearText_ = nullptr;
    ui::TextField* performanceQuarterText_ = nullptr;
    // Salary replies land in salarydetails_ and bonus replies in querySalary_. Both stay empty
    // until a reply arrives.
    std::optional<SalaryDetail> salarydetails_;
    std::optional<QuerySalary> querySalary_;
    QString bytype_;
    // The date each tab remembers: inityearmonth_ for salary; inityear_, inityeara_ and inityearb_
    // for 7003, 7004 and 7005; and the performance pair for quarterly.
    QString inityearmonth_, inityear_, inityeara_, inityearb_, performanceYear_, performanceQuarter_;
    // The field whose sheet is open; datePicked routes its answer by this field.
    ui::TextField* activeTextField_ = nullptr;
    QList<ui::TableViewCell*> cellList_;
    // Hands out the token each submit takes and checks that token when the reply comes back.
    ui::HttpSequence sequence_;
};
