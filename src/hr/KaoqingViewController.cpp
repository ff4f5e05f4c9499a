/*
 * Runs the attendance query screen on top of QueryViewController's panel. btype_ ("" monthly, "1"
 * yearly, "2" clock-in) decides the date picker, the endpoint and how rows are drawn. Replies are
 * filed per kind by slotOf and drawn by the table delegate methods from the slot slotOnShow picks.
 * An HttpSequence token drops replies made stale by a newer submit or type change.
 */
#include "hr/KaoqingViewController.h"

#include "core/SharedScreens.h"
#include "hr/KaoqingableCell2.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/Toast.h"

namespace {

const QString kAttendanceMonthly = QStringLiteral("月度查询");
const QString kAttendanceYearly = QStringLiteral("年度查询");
const QString kAttendanceClockIn = QStringLiteral("打卡查询");

} // namespace

KaoqingViewController::KaoqingViewController(QWidget* parent)
    : QueryViewController(QStringLiteral("考勤查询"),
                          {kAttendanceMonthly, kAttendanceYearly, kAttendanceClockIn}, parent) {}

QWidget* KaoqingViewController::makeResultView() {
    tableView_ = new ui::ExpandableTableView;
    tableView_->setExpandableDelegate(this);
    tableView_->setShowsVerticalScrollIndicator(false);
    // The identifier matches the one cellForRow dequeues with and the one KaoqingableCell2 gives
    // its base.
    tableView_->registerCell(QStringLiteral("KaoqingableCell"), [] { return new KaoqingableCell2; });
    tableView_->setEstimatedRowHeight(44);
    return tableView_;
}

void KaoqingViewController::viewDidLoad() {
    QueryViewController::viewDidLoad();
    // The date field starts on the month before today, which is also remembered as the monthly
    // value to restore.
    selectdateym()->setText(previousMonthText());
    inityearmonth_ = selectdateym()->text();
    makeDateField(selectdateym(), [this] { openDatePicker(); });
}

void KaoqingViewController::openDatePicker() {
    // Clock-in needs no date, so taps are ignored in that mode.
    if (btype_ == "2")
        return;
    const bool monthly = btype_.isEmpty();
    presentDateSheet(monthly ? ui::DateWheel::Mode::YearMonth : ui::DateWheel::Mode::Year, monthStart(2010),
                     monthStart(currentYear(), 12), [this, monthly](const ui::DateComponents& parts) {
                         // The type can change while the sheet is open; a pick is kept only if the
                         // mode that opened the sheet is still current.
                         if (btype_ == "2")
                             return;
                         if (monthly && btype_.isEmpty()) {
                             selectdateym()->setText(
                                 yearMonthText(parts.year.value_or(0), parts.month.value_or(0)));
                             inityearmonth_ = selectdateym()->text();
                         } else if (!monthly && btype_ == "1") {
                             selectdateym()->setText(QString::number(parts.year.value_or(0)));
                             inityear_ = selectdateym()->text();
                         }
                     });
}

void KaoqingViewController::onRadioButton(ui::Button* button) {
    QueryViewController::onRadioButton(button);
    selectdateym()->setText(QString());
    // Any request still in flight now fails isLatest, so its reply cannot fill the new type's
    // table.
    sequence_.invalidate();
    hideBusy();
    tableView_->closeAll();
    // Both results keep their slot but lose their rows, so the table reloads empty until the next
    // query.
    if (salarydetails_)
        salarydetails_->details.clear();
    if (querySalary_)
        querySalary_->details.clear();
    tableView_->reloadData();
    const QString title = button ? button->title() : QString();
    const auto showDateRow = [this](bool shown) {
        yearMonthView()->setVisible(shown);
        // These feed view2Height() and panelHeight(); clock-in hides the date row and drops the
        // panel value from 220 to 165.
        view2Height_ = shown ? 50 : 0;
        view0Height_ = shown ? 220 : 165;
    };
    if (title == kAttendanceMonthly) {
        btype_.clear();
        selectdateym()->setText(inityearmonth_);
        showDateRow(true);
    } else if (title == kAttendanceYearly) {
        btype_ = QStringLiteral("1");
        selectdateym()->setText(inityear_.isEmpty() ? currentYearText() : inityear_);
        showDateRow(true);
    } else if (title == kAttendanceClockIn) {
        btype_ = QStringLiteral("2");
        showDateRow(false);
    }
    ui::animate(
        0.3, [this](double) { relayout(); }, {}, this);
}

void KaoqingViewController::submit() {
    // Checks run in order: employee number, then the date (not for clock-in), then the
    // first-day-of-month block; each failure shows one toast and sends nothing.
    resignFields();
    if (empnotext()->text().isEmpty()) {
        ui::Toast::show(this, QStringLiteral("请输入工号"));
        return;
    }
    if (btype_ != "2" && selectdateym()->text().isEmpty()) {
        ui::Toast::show(this, QStringLiteral("请选择年/月"));
        return;
    }
    if (isFirstDayOfMonth()) {
        ui::Toast::show(this, QStringLiteral("1号结账期间，不可查询考勤"));
        return;
    }
    // Both slots are dropped so the table shows no rows while the request is pending.
    salarydetails_.reset();
    querySalary_.reset();
    tableView_->closeAll();
    tableView_->reloadData();
    showBusy();
    // Kind and token are copied so the reply is filed under the type it was asked for, and a stale
    // token makes both callbacks do nothing.
    const QString kind = btype_;
    const quint64 token = sequence_.next();
    const auto arrived = [this, kind, token](const KaoqingDetail& detail) {
        if (sequence_.isLatest(token))
            replyArrived(kind, detail);
    };
    const auto failed = [this, kind, token](qint64 code, const QString& message) {
        if (sequence_.isLatest(token))
            queryFailed(kind, code, message);
    };
    if (kind == "2")
        fetchClockInRecords(empnotext()->text(), arrived, failed, this);
    else
        fetchKaoqingDetail(empnotext()->text(), selectdateym()->text(), kind, arrived, failed, this);
}

std::optional<KaoqingDetail>& KaoqingViewController::slotOf(const QString& btype) {
    // Monthly has its own slot; yearly ("1") and clock-in ("2") share querySalary_, which
    // onRadioButton and submit clear between uses.
    return btype.isEmpty() ? salarydetails_ : querySalary_;
}

const std::optional<KaoqingDetail>& KaoqingViewController::slotOnShow() const {
    return btype_.isEmpty() ? salarydetails_ : querySalary_;
}

void KaoqingViewController::replyArrived(const QString& btype, const KaoqingDetail& detail) {
    startCountdown();
    hideBusy();
    slotOf(btype) = detail;
    tableView_->reloadData();
}

void KaoqingViewController::queryFailed(const QString& btype, qint64 code, const QString& message) {
    hideBusy();
    // Only an existing result is emptied; a slot that submit reset stays nullopt.
    if (std::optional<KaoqingDetail>& slot = slotOf(btype))
        slot->details.clear();
    tableView_->reloadData();
    showReplyFailure(this, code, message);
}

int KaoqingViewController::numberOfRows(ui::ExpandableTableView&, int) {
    const std::optional<KaoqingDetail>& slot = slotOnShow();
    return slot ? int(slot->details.size()) : 0;
}

std::optional<double> KaoqingViewController::heightForRow(ui::ExpandableTableView&, const ui::IndexPath&) {
    // Clock-in rows wrap long content, so their height comes from the cell; the other kinds use a
    // fixed 44.
    if (btype_ == "2")
        return ui::TableView::automaticDimension;
    return 44;
}

ui::TableViewCell* KaoqingViewController::cellForRow(ui::ExpandableTableView& table,
                                                     const ui::IndexPath& path) {
    auto* cell =
        qobject_cast<KaoqingableCell2*>(table.dequeueReusableCell(QStringLiteral("KaoqingableCell")));
    if (!cell)
        return new ui::TableViewCell;
    cell->setArrowHidden(true);
    // value() yields a default KListDetails for a row outside the list, so every text below falls
    // back.
    const KListDetails line = slotOnShow() ? slotOnShow()->details.value(path.row) : KListDetails{};
    if (btype_ == "2") {
        // Clock-in shows content, else subtitle, and no right-hand value.
        cell->title()->setText(line.content.value_or(line.subtitle.value_or(QString())));
        cell->suntitle()->setText(QString());
    } else {
        cell->title()->setText(line.subtitle.value_or(QString()));
        cell->suntitle()->setText(line.subdata.value_or(QStringLiteral("0000")));
    }
    return cell;
}

std::optional<QList<ui::TableViewCell*>> KaoqingViewController::expandedCells(ui::ExpandableTableView& table,
                                                                              const ui::IndexPath&) {
    const std::optional<KaoqingDetail>& slot = slotOnShow();
    // A result with no rows closes every open row and expands nothing; otherwise the expansion is
    // an empty list.
    if (slot && slot->details.isEmpty()) {
        table.closeAll();
        return std::nullopt;
    }
    return QList<ui::TableViewCell*>{};
}

void KaoqingViewController::didCloseRow(ui::ExpandableTableView& table, const ui::IndexPath& path) {
    if (ui::TableViewCell* cell = table.cellForParentRow(path))
        cell->setBackgroundColor(QColor(45, 3, 143));
}
