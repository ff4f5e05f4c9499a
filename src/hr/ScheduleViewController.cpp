/*
 * Shows a month of shifts as a seven-column grid. The buttons step the month; showMonth stores it,
 * works out its length and first weekday, and requests its shifts. Each reply reloads the grid and
 * resizes it to its rows. Section 0 of the collection view holds the weekArray_ headers and
 * section 1 holds the day cells, padded to whole weeks. cellForItem maps a cell's row to a day and
 * a day to schedules_ by position. resizeEvent is also called by hand, with a null event, whenever
 * the content may have changed height.
 */
#include "hr/ScheduleViewController.h"

#include "core/SharedScreens.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "hr/ScheduleCollectionViewCell.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/RunLoop.h"
#include "ui/Style.h"

#include <QDate>

#include <cmath>

namespace {

// The identifier the cell is registered and dequeued under.
const QString kCell = QStringLiteral("ScheduleCollectionViewCell");
// Height reserved at the top for the month buttons and title; the grid starts below it.
constexpr int kTopBar = 56;

} // namespace

ScheduleViewController::ScheduleViewController(QWidget* parent) : ui::ViewController(parent) {}

void ScheduleViewController::viewDidLoad() {
    setTitle(QStringLiteral("排班表"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("ScheduleViewController { background: white; }"));
    // Both buttons share one look, and each action is registered under its button's title.
    const auto makeButton = [this](const QString& title, std::function<void()> action) {
        auto* button = new ui::Button(this);
        button->setTitle(title);
        button->setTitleColor(Qt::white);
        button->setBackgroundColor(ui::Style::buttonBlueColor());
        button->setCornerRadius(5);
        button->addAction(this, title, std::move(action));
        button->show();
        return button;
    };
    lastmonth_ = makeButton(QStringLiteral("上个月"), [this] { lastmonthaction(); });
    nextmonth_ = makeButton(QStringLiteral("下个月"), [this] { nextmonthaction(); });
    currentdate_ = new ui::Label(this);
    currentdate_->setFont(ui::Style::boldSystemFont(17));
    currentdate_->setAlignment(Qt::AlignCenter);
    currentdate_->show();

    collectionView_ = new ui::CollectionView(this);
    collectionView_->setInteritemSpacing(0);
    collectionView_->setLineSpacing(0);
    collectionView_->setSectionInsets(QMarginsF());
    collectionView_->setBackgroundColor(Qt::white);
    collectionView_->setAllowsSelection(false);
    collectionView_->registerCell(kCell, [] { return new ScheduleCollectionViewCell; });
    collectionView_->setDataSource(this);
    collectionView_->setDelegate(this);
    collectionView_->show();

    // The first month shown is the current month in the run loop's time zone.
    const QDate today = ui::RunLoop::now().toTimeZone(ui::RunLoop::timeZone()).date();
    showMonth(today.year(), today.month());
    // Resizes that arrived before the widgets existed were skipped by the guard in resizeEvent, so
    // layout runs once here.
    resizeEvent(nullptr);
}

void ScheduleViewController::resizeEvent(QResizeEvent* event) {
    // A null event means a manual relayout, which skips the base class.
    if (event)
        ui::ViewController::resizeEvent(event);
    // Before viewDidLoad there are no widgets to place.
    if (!collectionView_)
        return;
    const int top = safeAreaRect().y();
    lastmonth_->setGeometry(16, top + 12, 72, 32);
    nextmonth_->setGeometry(width() - 16 - 72, top + 12, 72, 32);
    // The title fills the gap between the buttons: a 16 margin, a 72 button and an 8 gap give 96
    // on each side.
    currentdate_->setGeometry(96, top + 12, width() - 192, 32);
    // The grid is as tall as its weeks (within the room there is), on the screen's white; a week
    // spans its width.
    const int gridWidth = width() - 32;
    // Cells are square. At a width of 390 the grid is 358 wide and each cell is about 51.1.
    const double side = gridWidth / 7.0;
    collectionView_->setItemSize(QSizeF(side, side));
    // Content height is first set to the grid width. The view's height is then the content height
    // the collection view reports for that width, capped by the room under the top bar.
    collectionView_->setContentHeight(gridWidth);
    // The room never goes below zero.
    const int room = qMax(0, safeAreaRect().bottom() + 1 - top - kTopBar);
    collectionView_->setGeometry(
        16, top + kTopBar, gridWidth,
        qMin(room, int(std::ceil(collectionView_->contentHeightForWidth(gridWidth)))));
}

void ScheduleViewController::safeAreaInsetsDidChange() {
    resizeEvent(nullptr);
}

void ScheduleViewController::showMonth(int year, int month) {
    year_ = year;
    month_ = month;
    currentdate_->setText(QStringLiteral("%1年%2月").arg(year_).arg(month_));
    computeMonthFigures();
    // Old shifts are dropped as soon as the month changes, so no redraw pairs them with the new
    // month's days.
    schedules_.clear();
    requestMonth();
}

void ScheduleViewController::computeMonthFigures() {
    const QDate first(year_, month_, 1);
    numberOfTheMonth_ = first.daysInMonth();
    // Qt numbers Monday 1 to Sunday 7, and the modulo turns Sunday into 1 and shifts the rest up.
    // Wednesday, 3, becomes 4, which leaves three blank cells before day 1.
    firstDayOfMonth_ = first.dayOfWeek() % 7 + 1; // 1 Sunday ... 7 Saturday
}

void ScheduleViewController::lastmonthaction() {
    // January steps back to December of the year before; nextmonthaction does the reverse from
    // December.
    showMonth(month_ == 1 ? year_ - 1 : year_, month_ == 1 ? 12 : month_ - 1);
}

void ScheduleViewController::nextmonthaction() {
    showMonth(month_ == 12 ? year_ + 1 : year_, month_ == 12 ? 1 : month_ + 1);
}

void ScheduleViewController::requestMonth() {
    const User& user = User::shared();
    request_.cancel(); // only the month on show takes its reply
    showToastActivity(this);
    // Missing user fields go out as empty strings, and the month is padded to two digits, so 3
    // becomes "03".
    request_ = fetchScheduleList(
        QString::number(year_), user.jobnumber().value_or(QString()),
        QStringLiteral("%1").arg(month_, 2, 10, QLatin1Char('0')), user.mobile().value_or(QString()),
        user.token().value_or(QString()), user.ou1().value_or(QString()), user.dept().value_or(QString()),
        [this](const QList<Schedule>& list) {
            hideToastActivity(this);
            schedules_ = list;
            applyReply();
        },
        [this](qint64 code, const QString& message) {
            // On failure the grid is still rebuilt, showing the days without shifts.
            hideToastActivity(this);
            schedules_.clear();
            showReplyFailure(this, code, message);
            applyReply();
        },
        this);
}

void ScheduleViewController::applyReply() {
    // The reload comes first so the content height is taken from the new items; then the view is
    // resized to match.
    collectionView_->reloadData();
    collectionView_->setContentHeight(collectionView_->contentHeightForWidth(collectionView_->width()));
    collectionView_->invalidateLayout();
    resizeEvent(nullptr);
}

// Day cells are padded to five weeks or six. Leading blanks plus days fit in 35 exactly when
// firstDayOfMonth_ + numberOfTheMonth_ is at most 36. A 31-day month starting Saturday gives 7 +
// 31 = 38, so 42 cells; a 28-day February starting Sunday gives 29, so 35.
int ScheduleViewController::numberOfItems(ui::CollectionView&, int section) {
    if (section == 0)
        return int(weekArray_.size());
    return firstDayOfMonth_ + numberOfTheMonth_ < 37 ? 35 : 42;
}

ui::CollectionViewCell* ScheduleViewController::cellForItem(ui::CollectionView& view,
                                                            const ui::IndexPath& indexPath) {
    auto* cell = static_cast<ScheduleCollectionViewCell*>(view.dequeueCell(kCell, indexPath));
    QString date;
    QString shift;
    if (indexPath.section == 0) {
        date = weekArray_.value(indexPath.row);
        // Header cells have no border, while day cells get a thin light gray one.
        cell->setBorder(0, Qt::transparent);
    } else {
        // Row 0 is day 1 when the month starts on Sunday. With firstDayOfMonth_ 4, rows 0 to 2
        // give days below 1 and stay blank, and row 3 is day 1.
        const int day = indexPath.row - (firstDayOfMonth_ - 1) + 1;
        if (day >= 1 && day <= numberOfTheMonth_) {
            date = QString::number(day);
            // schedules_ is read by position, entry day - 1, so it must hold the days in order
            // from the 1st. Days past its end show no shift.
            if (day <= schedules_.size())
                shift = schedules_.at(day - 1).schedule.value_or(QString());
        }
        cell->setBorder(0.2, ui::Style::lightGray());
    }
    cell->dateLabel()->setText(date);
    cell->scheduleLabel()->setText(shift);
    // A shift of exactly 休 is drawn red, and any other shift in dark gray.
    cell->scheduleLabel()->setTextColor(shift == QStringLiteral("休") ? ui::Style::systemRed()
                                                                      : ui::Style::darkGray());
    return cell;
}
