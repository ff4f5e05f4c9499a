/*
 * Declares the monthly shift calendar screen, which acts as its own collection view's data source
 * and delegate, with a label for the shown date and two buttons that step the month back and
 * forward. The calendar always has two sections, and each section's items and cells come from
 * numberOfItems and cellForItem. The year, month, first weekday and day count sit in members with
 * defaults, and the fetched shifts land in schedules_. request_ keeps the handle of the shift
 * request.
 */
#pragma once

#include "hr/ScheduleModel.h"
#include "ui/CollectionView.h"
#include "ui/Http.h"
#include "ui/ViewController.h"

#include <QStringList>

namespace ui {
class Button;
class Label;
} // namespace ui

// "排班表": one month of the employee's shifts as a calendar, stepped month by month.
class ScheduleViewController : public ui::ViewController,
                               public ui::CollectionViewDataSource,
                               public ui::CollectionViewDelegate {
    Q_OBJECT
public:
    explicit ScheduleViewController(QWidget* parent = nullptr);

    ui::CollectionView* collectionView() const { return collectionView_; }
    ui::Label* currentdate() const { return currentdate_; }
    ui::Button* lastmonth() const { return lastmonth_; }
    ui::Button* nextmonth() const { return nextmonth_; }
    int year() const { return year_; }
    int month() const { return month_; }
    int firstDayOfMonth() const { return firstDayOfMonth_; }
    int numberOfTheMonth() const { return numberOfTheMonth_; }
    const QList<Schedule>& schedules() const { return schedules_; }

    // Shows `year`/`month` and asks for its shifts (also what the two buttons do).
    void showMonth(int year, int month);
    void lastmonthaction();
    void nextmonthaction();

    // Always two sections, whatever month is shown; what each one holds is decided in
    // numberOfItems and cellForItem.
    int numberOfSections(ui::CollectionView&) override { return 2; }
    int numberOfItems(ui::CollectionView& view, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    void safeAreaInsetsDidChange() override;

private:
    void computeMonthFigures();
    void requestMonth();
    void applyReply();

    ui::CollectionView* collectionView_ = nullptr;
    ui::Label* currentdate_ = nullptr;
    ui::Button* lastmonth_ = nullptr;
    ui::Button* nextmonth_ = nullptr;
    QList<Schedule> schedules_;
    // These four defaults stand until showMonth sets a real month.
    int year_ = 2000;
    int month_ = 1;
    int firstDayOfMonth_ = 1;
    int numberOfTheMonth_ = 30;
    // Seven weekday captions, starting with Sunday ("日").
    const QStringList weekArray_{"日", "一", "二", "三", "四", "五", "六"};
    // Handle of the shift request; the reply is meant for schedules_.
    ui::HttpHandle request_;
};
