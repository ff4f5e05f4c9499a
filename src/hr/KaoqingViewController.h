/*
 * Declares the attendance screen: QueryViewController supplies the shared panel and submit flow,
 * while the ExpandableTableDelegate overrides feed the result table from two stored replies. The
 * public getters expose the table, the current type, both results and the panel heights that
 * onRadioButton sets.
 */
#pragma once

#include "hr/KaoqingModel.h"
#include "hr/QueryViewController.h"
#include "ui/ExpandableTableView.h"
#include "ui/Http.h"

// "考勤查询": the attendance records of a month, of a year, or the clock-in records.
class KaoqingViewController : public QueryViewController, public ui::ExpandableTableDelegate {
    Q_OBJECT
public:
    explicit KaoqingViewController(QWidget* parent = nullptr);

    ui::ExpandableTableView* tableView() const { return tableView_; }
    QString btype() const { return btype_; }
    const std::optional<KaoqingDetail>& salarydetails() const { return salarydetails_; }
    const std::optional<KaoqingDetail>& querySalary() const { return querySalary_; }
    double panelHeight() const { return view0Height_; }
    double view2Height() const { return view2Height_; }

    void onRadioButton(ui::Button* button) override;
    void submit() override;

    int numberOfRows(ui::ExpandableTableView&, int) override;
    ui::TableViewCell* cellForRow(ui::ExpandableTableView& table, const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::ExpandableTableView&, const ui::IndexPath&) override;
    std::optional<QList<ui::TableViewCell*>> expandedCells(ui::ExpandableTableView& table,
                                                           const ui::IndexPath& path) override;
    QList<double> heightsForExpandedRows(ui::ExpandableTableView&, const ui::IndexPath&) override {
        return {44};
    }
    void didCloseRow(ui::ExpandableTableView& table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    QWidget* makeResultView() override;

private:
    std::optional<KaoqingDetail>& slotOf(const QString& btype);
    const std::optional<KaoqingDetail>& slotOnShow() const;
    void openDatePicker();
    void replyArrived(const QString& btype, const KaoqingDetail& detail);
    void queryFailed(const QString& btype, qint64 code, const QString& message);

    ui::ExpandableTableView* tableView_ = nullptr;
    // Monthly result; nullopt before a reply or while a query is pending.
    std::optional<KaoqingDetail> salarydetails_;
    // Result for yearly or clock-in, whichever was queried last.
    std::optional<KaoqingDetail> querySalary_;
    // "" monthly, "1" yearly, "2" clock-in; it starts empty, matching the first type button, which
    // viewDidLoad selects by default.
    QString btype_;
    // The last picked month and year, restored when switching back to that type.
    QString inityearmonth_, inityear_;
    // Defaults equal the monthly values that onRadioButton sets.
    double view0Height_ = 220;
    double view2Height_ = 50;
    ui::HttpSequence sequence_;
};
