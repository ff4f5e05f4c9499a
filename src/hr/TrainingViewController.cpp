/*
 * Runs the training query screen on top of QueryViewController: a yearly/monthly radio choice, a
 * date field filled from a year or year-month wheel, and a read-only total. Every request takes a
 * token from sequence_, and a reply is applied only while its token is still the latest, so
 * replies left over after a mode switch or a new submit are dropped. Yearly records go to
 * querySalary_ and monthly ones to salarydetails_. isYearQuery_ picks which one entriesOnShow
 * reads, and tapping a row opens TrainingRecordsDetail with that course.
 */
#include "hr/TrainingViewController.h"

#include "core/SharedScreens.h"
#include "formkit/LabelRow.h"
#include "hr/TrainingRecordsDetail.h"
#include "hr/TrainingRecordsTableViewCell.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/TextField.h"
#include "ui/Toast.h"

namespace {

// These captions are also the radio button titles that onRadioButton compares against.
const QString kTrainingYearly = QStringLiteral("年度查询");
const QString kTrainingMonthly = QStringLiteral("月度查询");

} // namespace

TrainingViewController::TrainingViewController(QWidget* parent)
    : QueryViewController(QStringLiteral("培训记录"), {kTrainingYearly, kTrainingMonthly}, parent) {}

QWidget* TrainingViewController::makeResultView() {
    // The result view is this table, with the controller as both its data source and its delegate.
    tableView_ = new ui::TableView;
    tableView_->setShowsVerticalScrollIndicator(false);
    tableView_->registerCell(QStringLiteral("TrainingRecordsTableViewCell"),
                             [] { return new TrainingRecordsTableViewCell; });
    // An estimated height together with automatic row height lets each row grow with its wrapping
    // labels.
    tableView_->setEstimatedRowHeight(200);
    tableView_->setRowHeight(ui::TableView::automaticDimension);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    return tableView_;
}

void TrainingViewController::viewDidLoad() {
    QueryViewController::viewDidLoad();
    // Starts on the current year, to match the default yearly mode, and remembers it in inityear_
    // for switching back later.
    selectdateym()->setText(currentYearText());
    inityear_ = selectdateym()->text();
    selectdateym()->setPlaceholder(QStringLiteral("请选择年份"));
    yearMonthLabel()->setText(QStringLiteral("日期："));
    alltimetotal_ = new ui::TextField;
    alltimetotal_->setShouldBeginEditing([] { return false; });
    // The total only reads: Tab has nothing to do there.
    alltimetotal_->setFocusPolicy(Qt::NoFocus);
    addFieldRow(QStringLiteral("总课时："), alltimetotal_);
    makeDateField(selectdateym(), [this] {
        // The mode is captured when the sheet opens, and the picked value is judged against it.
        const bool yearly = isYearQuery_;
        // The wheel runs from monthStart(2010) to monthStart(currentYear(), 12).
        presentDateSheet(
            yearly ? ui::DateWheel::Mode::Year : ui::DateWheel::Mode::YearMonth, monthStart(2010),
            monthStart(currentYear(), 12), [this, yearly](const ui::DateComponents& parts) {
                // If the mode changed while the sheet was open, the pick belongs to the other mode
                // and is dropped.
                if (yearly != isYearQuery_)
                    return;
                if (yearly) {
                    // value_or(0) turns a missing component into 0 instead of failing.
                    selectdateym()->setText(QString::number(parts.year.value_or(0)));
                    inityear_ = selectdateym()->text();
                } else {
                    selectdateym()->setText(yearMonthText(parts.year.value_or(0), parts.month.value_or(0)));
                    inityearmonth_ = selectdateym()->text();
                }
            });
    });
    relayout();
    // The opening query runs after relayout and uses the year just put in the field.
    openingQuery();
}

void TrainingViewController::viewWillAppear() {
    // Reloads on every appearance, for example on returning from the detail screen.
    tableView_->reloadData();
}

// Unlike submit, this path skips the first-of-month check and the countdown, and it shows failures
// as a plain toast.
void TrainingViewController::openingQuery() {
    if (empnotext()->text().isEmpty()) {
        ui::Toast::show(this, QStringLiteral("请输入工号"));
        return;
    }
    if (selectdateym()->text().isEmpty()) {
        ui::Toast::show(this, QStringLiteral("请选择年份"));
        return;
    }
    showBusy();
    // A fresh token makes any reply still in flight stale.
    const quint64 token = sequence_.next();
    fetchTrainingRecords(
        empnotext()->text(), selectdateym()->text(),
        [this, token](const TrainingRecordsDataModel& record) {
            // The opening query is always treated as yearly, so its record lands in querySalary_.
            // fromButton is false, so no countdown starts.
            if (sequence_.isLatest(token))
                recordArrived(true, record, false);
        },
        [this, token](qint64, const QString& message) {
            if (!sequence_.isLatest(token))
                return;
            hideBusy();
            // On failure both stored records are cleared and the total is emptied.
            clearResults();
            ui::Toast::show(this, message);
        },
        this);
}

void TrainingViewController::clearResults() {
    // Both modes' records are dropped, so the table never shows the other mode's list after a
    // switch.
    querySalary_.reset();
    salarydetails_.reset();
    alltimetotal_->setText(QString());
    tableView_->reloadData();
}

void TrainingViewController::onRadioButton(ui::Button* button) {
    QueryViewController::onRadioButton(button);
    selectdateym()->setText(QString());
    // Invalidating the sequence turns replies in flight into stale ones, so they cannot fill the
    // table for the mode just left. The busy indicator is hidden for the same reason.
    sequence_.invalidate();
    hideBusy();
    clearResults();
    // A null button matches neither branch, so the field stays empty and the mode stays as it was.
    const QString title = button ? button->title() : QString();
    if (title == kTrainingMonthly) {
        // An empty btype_ stands for monthly. submit derives isYearQuery_ from it.
        btype_.clear();
        isYearQuery_ = false;
        // The first switch to monthly seeds the current month in the run loop's time zone. Later
        // switches restore the last pick.
        if (inityearmonth_.isEmpty()) {
            const QDate today = ui::RunLoop::now().toTimeZone(ui::RunLoop::timeZone()).date();
            inityearmonth_ = yearMonthText(today.year(), today.month());
        }
        selectdateym()->setText(inityearmonth_);
    } else if (title == kTrainingYearly) {
        btype_ = QStringLiteral("1");
        isYearQuery_ = true;
        // Restores the last picked year, or the current year if there is none.
        selectdateym()->setText(inityear_.isEmpty() ? currentYearText() : inityear_);
    }
}

void TrainingViewController::submit() {
    resignFields();
    if (empnotext()->text().isEmpty()) {
        ui::Toast::show(this, QStringLiteral("请输入工号"));
        return;
    }
    if (selectdateym()->text().isEmpty()) {
        ui::Toast::show(this, QStringLiteral("请选择年/月"));
        return;
    }
    // Queries are refused on the first day of the month, before anything is cleared or sent.
    if (isFirstDayOfMonth()) {
        ui::Toast::show(this, QStringLiteral("1号结账期间，不可查询"));
        return;
    }
    isYearQuery_ = !btype_.isEmpty();
    showBusy();
    // Old rows are cleared before the request, so they do not linger while the reply is pending.
    clearResults();
    // The mode is captured at send time, so the reply fills the slot of the mode it was asked for.
    const bool yearly = isYearQuery_;
    const quint64 token = sequence_.next();
    fetchTrainingRecords(
        empnotext()->text(), selectdateym()->text(),
        [this, yearly, token](const TrainingRecordsDataModel& record) {
            if (sequence_.isLatest(token))
                recordArrived(yearly, record, true);
        },
        [this, token](qint64 code, const QString& message) {
            if (!sequence_.isLatest(token))
                return;
            hideBusy();
            clearResults();
            showReplyFailure(this, code, message);
        },
        this);
}

void TrainingViewController::recordArrived(bool yearly, const TrainingRecordsDataModel& record,
                                           bool fromButton) {
    // The countdown starts only for submits from the button.
    if (fromButton)
        startCountdown();
    hideBusy();
    (yearly ? querySalary_ : salarydetails_) = record;
    // An absent total shows as an empty field.
    alltimetotal_->setText(record.alltimetotal.value_or(QString()));
    tableView_->reloadData();
}

// Returns a copy of the current mode's courses. It is empty when the record or its details are
// absent.
QList<Detailone> TrainingViewController::entriesOnShow() const {
    const std::optional<TrainingRecordsDataModel>& shown = isYearQuery_ ? querySalary_ : salarydetails_;
    return shown && shown->details ? *shown->details : QList<Detailone>{};
}

int TrainingViewController::numberOfRows(ui::TableView&, int) {
    return int(entriesOnShow().size());
}

ui::TableViewCell* TrainingViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    auto* cell = qobject_cast<TrainingRecordsTableViewCell*>(
        table.dequeueReusableCell(QStringLiteral("TrainingRecordsTableViewCell")));
    // A cell of another type yields a blank plain cell rather than a null.
    if (!cell)
        return new ui::TableViewCell;
    // A row past the end gives a default Detailone, so the labels show their captions alone.
    cell->setTrainingRecordsSub(entriesOnShow().value(path.row));
    return cell;
}

void TrainingViewController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    const QList<Detailone> entries = entriesOnShow();
    // Guards against a stale row index after the lists have changed.
    if (path.row < entries.size())
        openDetail(entries.at(path.row));
}

void TrainingViewController::openDetail(const Detailone& entry) {
    auto* detail = new TrainingRecordsDetail;
    // A missing subproject list becomes an empty one.
    detail->subprojects = entry.subproject.value_or(QList<Subprojectone>{});
    // Must stay in the same order as values below, because the two lists are paired by index.
    const QList<std::shared_ptr<formkit::LabelRow>> rows{
        detail->begdateRow,   detail->begtimeRow, detail->enddateRow,    detail->endtimeRow,
        detail->classmodeRow, detail->ifpassRow,  detail->trainclassRow, detail->traintypeRow,
        detail->volRow,       detail->lecturerRow};
    if (!detail->subprojects.isEmpty()) {
        // Only the first subproject fills the form. The rest are kept in subprojects.
        const Subprojectone& first = detail->subprojects.first();
        detail->companyNameRow->title = first.company;
        detail->formNameRow->title = entry.trainname;
        const QList<std::optional<QString>> values{
            first.begdate, first.begtime,    first.enddate,   first.endtime, first.classmode,
            first.ifpass,  first.trainclass, first.traintype, first.vol,     first.lecturer};
        for (int i = 0; i < rows.size(); ++i)
            rows[i]->subTitle = values[i];
    } else {
        // Without subprojects the company is left blank, the course name comes from the entry, and
        // every detail row is emptied.
        detail->companyNameRow->title = QString();
        detail->formNameRow->title = entry.trainname.value_or(QString());
        for (const auto& row : rows)
            row->subTitle = QString();
    }
    // With no navigation stack the detail is deleted here, since nothing else would take it.
    if (ui::NavigationController* stack = navigationController())
        stack->push(detail, true);
    else
        delete detail;
}
