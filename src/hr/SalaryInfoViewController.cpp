/*
 * Runs the salary query screen, where a tab row picks the salary statement or one of four bonuses.
 * bytype_ records the choice: it is empty for salary and holds a code string for each bonus.
 * viewDidLoad builds the year-month field and a hidden pair of year and quarter fields;
 * onRadioButton swaps between them and restores the date each tab last used. submit checks the
 * input and sends one of three fetches from SalaryModel, whose reply lands in salarydetails_ or
 * querySalary_. The table delegate methods rebuild their rows from whichever record matches the
 * tab through groupsOnShow, and groupOpens decides which rows expand into their lines.
 */
#include "hr/SalaryInfoViewController.h"

#include "core/SharedScreens.h"
#include "hr/ExpandableCell2.h"
#include "hr/ExpandedCell.h"
#include "hr/TextContentCell.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/Toast.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Tab titles. onRadioButton matches button titles against these, and kRemarks is also matched
// against a salary group's title.
const QString kSalary = QStringLiteral("薪资");
const QString kQuarterly = QStringLiteral("季度奖");
const QString kYearEnd = QStringLiteral("年终奖");
const QString kReward = QStringLiteral("奖励金");
const QString kProduction = QStringLiteral("投产奖");
const QString kRemarks = QStringLiteral("备注");

} // namespace

// The five tabs are handed to the base class in this order, together with the screen title.
SalaryInfoViewController::SalaryInfoViewController(QWidget* parent)
    : QueryViewController(QStringLiteral("薪资查询"), {kSalary, kQuarterly, kYearEnd, kReward, kProduction},
                          parent) {}

// The three identifiers registered here are the strings that cellForRow and expandedCells dequeue
// with, so a renamed cell must change in both places. This controller answers the table's delegate
// calls.
QWidget* SalaryInfoViewController::makeResultView() {
    tableView_ = new ui::ExpandableTableView;
    tableView_->setExpandableDelegate(this);
    tableView_->setShowsVerticalScrollIndicator(false);
    tableView_->registerCell(QStringLiteral("ExpandableCell2"), [] { return new ExpandableCell2; });
    tableView_->registerCell(QStringLiteral("ExpandedCell"), [] { return new ExpandedCell; });
    tableView_->registerCell(QStringLiteral("TextContentCell"), [] { return new TextContentCell; });
    tableView_->setEstimatedRowHeight(44);
    return tableView_;
}

// The salary tab is the starting state, so the date field opens on the previous month.
// inityearmonth_ keeps that month for when the salary tab is chosen again.
void SalaryInfoViewController::viewDidLoad() {
    QueryViewController::viewDidLoad();
    selectdateym()->setText(previousMonthText());
    inityearmonth_ = selectdateym()->text();
    makeDateField(selectdateym(), [this] {
        // activeTextField_ is set before any sheet opens so that datePicked knows which field the
        // answer belongs to.
        activeTextField_ = selectdateym();
        openDatePicker();
    });

    performanceYearText_ = new ui::TextField;
    performanceQuarterText_ = new ui::TextField;
    auto* yearRow = addFieldRow(QStringLiteral("年："), performanceYearText_);
    auto* quarterRow = addFieldRow(QStringLiteral("季度："), performanceQuarterText_);
    // The two quarterly rows show and hide together.
    performanceView_ = new QWidget(yearRow->parentWidget());
    auto* performanceLayout = new QVBoxLayout(performanceView_);
    performanceLayout->setContentsMargins(0, 0, 0, 0);
    performanceLayout->setSpacing(6);
    // The index is read before the rows leave panelLayout, so the wrapper is inserted where the
    // year row stood.
    const int at = panelLayout()->indexOf(yearRow);
    panelLayout()->removeWidget(yearRow);
    panelLayout()->removeWidget(quarterRow);
    performanceLayout->addWidget(yearRow);
    performanceLayout->addWidget(quarterRow);
    panelLayout()->insertWidget(at, performanceView_);
    // Stays hidden until the quarterly tab shows it.
    performanceView_->hide();
    // Defaults are the current year and quarter 1, kept in performanceYear_ and
    // performanceQuarter_ as well as in the fields.
    performanceYear_ = currentYearText();
    performanceYearText_->setText(performanceYear_);
    performanceQuarter_ = QStringLiteral("1");
    performanceQuarterText_->setText(performanceQuarter_);
    makeDateField(performanceYearText_, [this] {
        activeTextField_ = performanceYearText_;
        // Years run from January 2010 to December of the current year.
        presentDateSheet(ui::DateWheel::Mode::Year, monthStart(2010), monthStart(currentYear(), 12),
                         [this](const ui::DateComponents& parts) { datePicked(parts); });
    });
    makeDateField(performanceQuarterText_, [this] {
        activeTextField_ = performanceQuarterText_;
        // The quarter sheet reuses the Year wheel with the four items "1" to "4", starting on the
        // field's text or on "1" if it is empty. The choice comes back in parts.year, which
        // datePicked reads.
        const QString shown =
            performanceQuarterText_->text().isEmpty() ? QStringLiteral("1") : performanceQuarterText_->text();
        presentDateSheet(
            ui::DateWheel::Mode::Year, {}, {}, [this](const ui::DateComponents& parts) { datePicked(parts); },
            {"1", "2", "3", "4"}, shown);
    });
    relayout();
}

// The main field picks a year and month on the salary tab and only a year on the bonus tabs. Both
// ranges run from January 2010 to December of the current year.
void SalaryInfoViewController::openDatePicker() {
    const auto picked = [this](const ui::DateComponents& parts) { datePicked(parts); };
    if (showsSalary())
        presentDateSheet(ui::DateWheel::Mode::YearMonth, monthStart(2010), monthStart(currentYear(), 12),
                         picked);
    else
        presentDateSheet(ui::DateWheel::Mode::Year, monthStart(2010), monthStart(currentYear(), 12), picked);
}

// The answer is routed by activeTextField_: first the quarter field, then the year field, then the
// main field split by tab. A missing component falls back to 1 for the quarter and to 0 everywhere
// else.
void SalaryInfoViewController::datePicked(const ui::DateComponents& parts) {
    if (activeTextField_ == performanceQuarterText_) {
        performanceQuarter_ = QString::number(parts.year.value_or(1));
        performanceQuarterText_->setText(performanceQuarter_);
    } else if (activeTextField_ == performanceYearText_) {
        performanceYear_ = QString::number(parts.year.value_or(0));
        performanceYearText_->setText(performanceYear_);
    } else if (showsSalary()) {
        // On the salary tab the formatted year-month is also kept in inityearmonth_.
        selectdateym()->setText(yearMonthText(parts.year.value_or(0), parts.month.value_or(0)));
        inityearmonth_ = selectdateym()->text();
    } else {
        selectdateym()->setText(QString::number(parts.year.value_or(0)));
        // Each year tab keeps its own year: 7003 in inityear_, 7004 in inityeara_ and 7005 in
        // inityearb_. onRadioButton puts that year back when the tab returns.
        if (bytype_ == "7003")
            inityear_ = selectdateym()->text();
        else if (bytype_ == "7004")
            inityeara_ = selectdateym()->text();
        else if (bytype_ == "7005")
            inityearb_ = selectdateym()->text();
    }
}

void SalaryInfoViewController::clearResults() {
    // Open groups are closed before the details are emptied. The records stay engaged but hold no
    // groups, so the reload gives zero rows.
    tableView_->closeAll();
    if (salarydetails_)
        salarydetails_->details.clear();
    if (querySalary_)
        querySalary_->details.clear();
    tableView_->reloadData();
}

void SalaryInfoViewController::onRadioButton(ui::Button* button) {
    QueryViewController::onRadioButton(button);
    // The field is emptied first; every branch below except the quarterly one writes a value back.
    selectdateym()->setText(QString());
    // Together with hideBusy and clearResults, this leaves the new tab with no busy state and no
    // rows. Replies to earlier queries still pass through the isLatest check in submit's
    // callbacks.
    sequence_.invalidate();
    hideBusy();
    clearResults();
    const QString title = button ? button->title() : QString();
    // On the quarterly tab bytype_ becomes 7007 and the year and quarter rows replace the
    // year-month row. The early return leaves the main field's label and placeholder as the
    // previous tab set them.
    if (title == kQuarterly) {
        bytype_ = QStringLiteral("7007");
        yearMonthView()->hide();
        performanceView_->show();
        if (performanceYear_.isEmpty())
            performanceYear_ = currentYearText();
        performanceYearText_->setText(performanceYear_);
        if (performanceQuarter_.isEmpty())
            performanceQuarter_ = QStringLiteral("1");
        performanceQuarterText_->setText(performanceQuarter_);
        relayout();
        return;
    }
    yearMonthView()->show();
    performanceView_->hide();
    relayout();
    // Shared by the three year tabs. kept is a reference to that tab's member, so the default
    // written on the first visit stays for later visits.
    const auto yearType = [this](const QString& code, QString& kept, const QString& first) {
        yearMonthLabel()->setText(QStringLiteral("年："));
        selectdateym()->setPlaceholder(QStringLiteral("请选择年"));
        bytype_ = code;
        if (kept.isEmpty())
            kept = first;
        selectdateym()->setText(kept);
    };
    // The salary tab clears bytype_, which is what showsSalary tests everywhere else.
    if (title == kSalary) {
        yearMonthLabel()->setText(QStringLiteral("年月："));
        selectdateym()->setPlaceholder(QStringLiteral("请选择年月"));
        if (inityearmonth_.isEmpty())
            inityearmonth_ = previousMonthText();
        selectdateym()->setText(inityearmonth_);
        bytype_.clear();
    } else if (title == kYearEnd) {
        // Year-end starts on last year and the other two on this year; in 2024, year-end shows
        // 2023 and the rest show 2024.
        yearType(QStringLiteral("7003"), inityear_, QString::number(currentYear() - 1));
    } else if (title == kReward) {
        yearType(QStringLiteral("7004"), inityeara_, currentYearText());
    } else if (title == kProduction) {
        yearType(QStringLiteral("7005"), inityearb_, currentYearText());
    }
}

// The checks run in order: employee number, then a date for every tab but quarterly, then the
// first-of-month block. Only after all three pass is the busy state shown and one request sent.
void SalaryInfoViewController::submit() {
    resignFields();
    if (empnotext()->text().isEmpty()) {
        ui::Toast::show(this, QStringLiteral("请输入工号"));
        return;
    }
    if (bytype_ != "7007" && selectdateym()->text().isEmpty()) {
        ui::Toast::show(this, showsSalary() ? QStringLiteral("请选择年月") : QStringLiteral("请选择年份"));
        return;
    }
    if (isFirstDayOfMonth()) {
        ui::Toast::show(this, QStringLiteral("1号结账期间，不可查询薪资"));
        return;
    }
    showBusy();
    const QString empno = empnotext()->text();
    // Each submit takes a new token. Every callback below acts only if sequence_ still reports
    // that token as latest, so the reply to an earlier submit is dropped once a newer one is sent.
    const quint64 token = sequence_.next();
    const auto failed = [this, token](qint64 code, const QString& message) {
        if (sequence_.isLatest(token))
            queryFailed(code, message);
    };
    const auto bonus = [this, token](const QuerySalary& record) {
        if (sequence_.isLatest(token))
            bonusArrived(record);
    };
    if (showsSalary()) {
        fetchSalaryDetail(
            empno, selectdateym()->text(),
            [this, token](const SalaryDetail& record) {
                if (sequence_.isLatest(token))
                    salaryArrived(record);
            },
            failed, this);
    } else if (bytype_ == "7007") {
        // This check runs after showBusy, so it must hide the busy state itself.
        if (performanceYearText_->text().isEmpty() || performanceQuarterText_->text().isEmpty()) {
            ui::Toast::show(this, QStringLiteral("请选择年份和季度"));
            hideBusy();
            return;
        }
        bool ok = false;
        // The month sent is the quarter times three, so "2" becomes "6". Text that is not a number
        // counts as quarter 1 and sends "3".
        int quarter = performanceQuarterText_->text().toInt(&ok);
        if (!ok)
            quarter = 1;
        fetchQuarterlyBonus(empno, performanceYearText_->text(), bytype_, QString::number(quarter * 3), bonus,
                            failed, this);
    } else {
        // Year-end, reward and production bonuses send the main field's year together with
        // bytype_.
        fetchBonusByType(empno, selectdateym()->text(), bytype_, bonus, failed, this);
    }
}

void SalaryInfoViewController::salaryArrived(const SalaryDetail& detail) {
    // startCountdown runs on every successful reply, whether salary or bonus.
    startCountdown();
    hideBusy();
    // The new record replaces the old one whole; the bonus record is left as it was.
    salarydetails_ = detail;
    tableView_->reloadData();
}

void SalaryInfoViewController::bonusArrived(const QuerySalary& bonus) {
    startCountdown();
    hideBusy();
    querySalary_ = bonus;
    tableView_->reloadData();
}

// Only the record for the tab on show is emptied. The other tab's record is kept, though no row
// shows it.
void SalaryInfoViewController::queryFailed(qint64 code, const QString& message) {
    hideBusy();
    tableView_->closeAll();
    if (showsSalary() && salarydetails_)
        salarydetails_->details.clear();
    if (!showsSalary() && querySalary_)
        querySalary_->details.clear();
    tableView_->reloadData();
    showReplyFailure(this, code, message);
}

// Both record kinds are flattened into Group values, rebuilt on every call. With no reply yet, or
// a record with no details, the list is empty. numberOfRows, cellForRow and expandedCells all
// index this list by row.
QList<SalaryInfoViewController::Group> SalaryInfoViewController::groupsOnShow() const {
    QList<Group> groups;
    if (showsSalary() && salarydetails_) {
        for (const ListDetails& group : salarydetails_->details) {
            Group shown{group.title, group.data, {}};
            for (const SubProject& line : group.subproject)
                shown.lines.append({line.subtitle, line.subdata});
            groups.append(shown);
        }
    } else if (!showsSalary() && querySalary_) {
        for (const JListDetails& group : querySalary_->details) {
            Group shown{group.title, group.data, {}};
            for (const JSubProject& line : group.subproject)
                shown.lines.append({line.subtitle, line.subdata});
            groups.append(shown);
        }
    }
    return groups;
}

// Total rows do not open. On the salary tab that is the group titled 薪资实发; on bonus tabs it is the
// groups titled 应扣合计 and 实发合计. A group with no title compares unequal to all of them, so it opens.
bool SalaryInfoViewController::groupOpens(const std::optional<QString>& title) const {
    if (showsSalary())
        return title != QStringLiteral("薪资实发");
    return title != QStringLiteral("应扣合计") && title != QStringLiteral("实发合计");
}

// There is one section, and its row count is the number of groups on show.
int SalaryInfoViewController::numberOfRows(ui::ExpandableTableView&, int) {
    return int(groupsOnShow().size());
}

ui::TableViewCell* SalaryInfoViewController::cellForRow(ui::ExpandableTableView& table,
                                                        const ui::IndexPath& path) {
    auto* cell = qobject_cast<ExpandableCell2*>(table.dequeueReusableCell(QStringLiteral("ExpandableCell2")));
    // Any dequeued cell that is not an ExpandableCell2 is replaced by a blank TableViewCell.
    if (!cell)
        return new ui::TableViewCell;
    // value() gives an empty Group for a row past the end, which shows blank texts.
    const Group group = groupsOnShow().value(path.row);
    cell->title()->setText(group.title.value_or(QString()));
    cell->suntitle()->setText(group.data.value_or(QString()));
    // The arrow is hidden exactly for the groups groupOpens refuses.
    cell->setArrowHidden(!groupOpens(group.title));
    return cell;
}

std::optional<QList<ui::TableViewCell*>>
SalaryInfoViewController::expandedCells(ui::ExpandableTableView& table, const ui::IndexPath& path) {
    // cellList_ is refilled on every call and returned as a copy.
    cellList_.clear();
    const QList<Group> groups = groupsOnShow();
    // With nothing to show, every row is closed and no cells are returned.
    if (groups.isEmpty()) {
        table.closeAll();
        return std::nullopt;
    }
    const Group group = groups.value(path.row);
    if (!groupOpens(group.title))
        return std::nullopt;
    // Lines of the salary remarks group go into a TextContentCell showing only their data, with
    // spaces removed. Every other line goes into an ExpandedCell with its subtitle and data.
    const bool remarks = showsSalary() && group.title == kRemarks;
    for (const auto& [subtitle, subdata] : group.lines) {
        if (remarks) {
            auto* cell =
                static_cast<TextContentCell*>(table.dequeueReusableCell(QStringLiteral("TextContentCell")));
            cell->suntitle()->setText(subdata.value_or(QString()).remove(QLatin1Char(' ')));
            cellList_.append(cell);
        } else {
            ui::TableViewCell* cell = table.dequeueReusableCell(QStringLiteral("ExpandedCell"));
            cell->textLabel()->setText(subtitle.value_or(QString()));
            cell->detailTextLabel()->setText(subdata.value_or(QString()));
            cellList_.append(cell);
        }
    }
    return cellList_;
}

void SalaryInfoViewController::didCloseRow(ui::ExpandableTableView& table, const ui::IndexPath& path) {
    // Closing a group recolors its parent row's cell, if the table returns one.
    if (ui::TableViewCell* cell = table.cellForParentRow(path)) {
        cell->setBackgroundColor(QColor(45, 3, 143));
    }
}
