/*
 * Runs the two-step pick of a trip's start or end. A tap records in flag which end is being edited
 * and opens a day picker bounded from today, or from the start day for the end. The picked day is
 * held while an hour-and-minute picker opens, and a two-value time result writes the day, the time
 * and the row text, then calls the change callback. start, end, isOrdered and countFailure read
 * back the row texts, not the stored day and time fields.
 */
#include "forms/trip/TripPeriod.h"

#include "formkit/LabelRow.h"
#include "forms/common/StageOptions.h"
#include "ui/DatePicker.h"
#include "ui/Dates.h"
#include "ui/OptionPicker.h"
#include "ui/RunLoop.h"
#include "ui/ViewController.h"

namespace {

// Format of startdate and enddate; picked days are brought into it by turning any '-' into '/'.
const QString kDayFormat = QStringLiteral("yyyy/MM/dd");
const QString kDayTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm");

// The last day of the month two after `month` of `year`, by calendar arithmetic.
QDateTime latestFrom(int year, int month) {
    // For November of year Y this passes month 14 and day 0, which by the rule above is January 31
    // of Y + 1.
    return ui::dates::make(year, month + 3, 0);
}

} // namespace

TripPeriod::TripPeriod(ui::ViewController* screen, std::shared_ptr<formkit::LabelRow> startRow,
                       std::shared_ptr<formkit::LabelRow> endRow, std::function<void()> changed)
    : screen_(screen), startRow_(std::move(startRow)), endRow_(std::move(endRow)),
      changed_(std::move(changed)) {}

QDateTime TripPeriod::dateFromDayTimeString(const QString& text) {
    return ui::dates::parseDateTime(text, kDayTimeFormat);
}

QDate TripPeriod::dateFromDayString(const QString& text) {
    return ui::dates::parseDate(text, kDayFormat);
}

void TripPeriod::wireRows() {
    TripPeriod* period = this;
    for (formkit::LabelRow* row : {startRow_.get(), endRow_.get()})
        row->cellInstance()->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    startRow_->onSelected([period](formkit::RowMaker&) { period->selectStartDate(); });
    endRow_->onSelected([period](formkit::RowMaker&) { period->selectEndDate(); });
}

void TripPeriod::selectStartDate() {
    flag = QStringLiteral("01");
    const QDateTime now = ui::RunLoop::now();
    // The start may be any day from now up to the last day of the month two after the current one.
    openDatePicker(now, latestFrom(now.date().year(), now.date().month()), startdate);
}

void TripPeriod::selectEndDate() {
    flag = QStringLiteral("02");
    // An empty or unreadable start day falls back to today's bounds, so the end can be picked
    // before the start.
    const QDate start = dateFromDayString(startdate);
    if (!start.isValid()) {
        const QDateTime now = ui::RunLoop::now();
        openDatePicker(now, latestFrom(now.date().year(), now.date().month()), enddate);
        return;
    }
    // With a start, the end runs from that day's midnight to the last day of the month two after
    // the start's month; a start in March allows end days up to May's last day.
    openDatePicker(ui::dates::startOfDay(start), latestFrom(start.year(), start.month()), enddate);
}

void TripPeriod::openDatePicker(const QDateTime& earliest, const QDateTime& latest,
                                const QString& preselected) {
    // screen_ is a QPointer, so once the screen is destroyed no picker opens.
    if (!screen_)
        return;
    auto* picker = new ui::DatePicker(ui::DatePicker::Mode::YearMonthDay, screen_);
    picker->setMinimumDate(earliest);
    picker->setMaximumDate(latest);
    picker->setSelectedValue(preselected);
    TripPeriod* period = this;
    QPointer<ui::ViewController> guard(screen_);
    // A result that comes after the screen is gone is dropped; this still calls through the raw
    // period pointer, which the guard does not check.
    picker->setOnResult([period, guard](const ui::DateComponents&, const QString& text) {
        if (guard)
            period->didPickDate(QString(text).replace(QLatin1Char('-'), QLatin1Char('/')));
    });
    picker->showSheet();
}

void TripPeriod::didPickDate(const QString& day) {
    // A flag other than "01" or "02" drops the pick.
    if (flag != QStringLiteral("01") && flag != QStringLiteral("02"))
        return;
    // The day stays only in heldDay_ until a time arrives; if no valid time follows, startdate,
    // enddate and the row keep their old values.
    heldDay_ = day;
    openTimePicker();
}

void TripPeriod::openTimePicker() {
    if (!screen_)
        return;
    auto* picker = new ui::OptionPicker(screen_);
    picker->setTitle(QStringLiteral("选择时分"));
    picker->setLinkedItems(loadStageOptions());
    TripPeriod* period = this;
    QPointer<ui::ViewController> guard(screen_);
    picker->setOnResult([period, guard](const QList<ui::PickedOption>& picked) {
        // Only a two-column result with both values present is taken; anything else leaves the
        // held day unused.
        if (guard && picked.size() == 2 && picked.at(0).value && picked.at(1).value)
            period->didPickTime(*picked.at(0).value, *picked.at(1).value);
    });
    picker->showSheet();
}

void TripPeriod::didPickTime(const QString& hour, const QString& minute) {
    // Hour "09" and minute "30" give "09:30".
    const QString time = hour + QLatin1Char(':') + minute;
    const bool start = flag == QStringLiteral("01");
    if (!start && flag != QStringLiteral("02"))
        return;
    (start ? startdate : enddate) = heldDay_;
    (start ? startTime : endTime) = time;
    formkit::LabelRow& row = start ? *startRow_ : *endRow_;
    row.subTitle = heldDay_ + QLatin1Char(' ') + time;
    row.update();
    // Runs after every completed pick, even when the same day and time are picked again.
    if (changed_)
        changed_();
}

QDateTime TripPeriod::start() const {
    return dateFromDayTimeString(startRow_->subTitle.value_or(QString()));
}

QDateTime TripPeriod::end() const {
    return dateFromDayTimeString(endRow_->subTitle.value_or(QString()));
}

bool TripPeriod::isOrdered() const {
    const QDateTime from = start();
    const QDateTime to = end();
    // Equal start and end fail, because the order has to be strict.
    return from.isValid() && to.isValid() && from < to;
}

QString TripPeriod::countFailure() const {
    // The emptiness checks come first, so a missing value gets its own toast instead of the order
    // toast.
    if (startRow_->subTitle.value_or(QString()).isEmpty())
        return QStringLiteral("开始日期时间不可为空");
    if (endRow_->subTitle.value_or(QString()).isEmpty())
        return QStringLiteral("结束日期时间不可为空");
    if (!isOrdered())
        return QStringLiteral("开始时间大于结束时间，请重新挑选起讫时间");
    return {};
}
