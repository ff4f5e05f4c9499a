#pragma once

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace formkit {
class LabelRow;
}
namespace ui {
class ViewController;
}

// The start and end of a trip (or of its extension): each a day from the date picker, then an
// hour and minute from the options of "stages.json", shown as "yyyy/MM/dd HH:mm" in its row. A
// picked day is held until its time is chosen; without a time the end stays as it was. Every
// change runs `changed` (the day counts no longer hold).
class TripPeriod {
public:
    TripPeriod(ui::ViewController* screen, std::shared_ptr<formkit::LabelRow> startRow,
               std::shared_ptr<formkit::LabelRow> endRow, std::function<void()> changed);

    // The chosen days ("yyyy/MM/dd") and times ("HH:mm"); empty while not chosen.
    QString startdate, enddate, startTime, endTime;
    // Which end the pickers edit: "01" the start, "02" the end.
    QString flag = QStringLiteral("01");

    const std::shared_ptr<formkit::LabelRow>& startRow() const { return startRow_; }
    const std::shared_ptr<formkit::LabelRow>& endRow() const { return endRow_; }

    // A new form's rows: a tap on either picks that end.
    void wireRows();
    void selectStartDate();
    void selectEndDate();
    // A day picked for the end `flag` names: the time picker opens; the day is kept with a time.
    void didPickDate(const QString& day);
    void didPickTime(const QString& hour, const QString& minute);

    // The row texts read as date-times; invalid when a text is not in "yyyy/MM/dd HH:mm".
    QDateTime start() const;
    QDateTime end() const;
    // The end lies strictly after the start (an unreadable text never does).
    bool isOrdered() const;
    // The checks before a day count: "开始日期时间不可为空", "结束日期时间不可为空", then the order.
    QString countFailure() const;

    static QDateTime dateFromDayTimeString(const QString& text);
    static QDate dateFromDayString(const QString& text);

private:
    void openDatePicker(const QDateTime& earliest, const QDateTime& latest, const QString& preselected);
    void openTimePicker();

    QPointer<ui::ViewController> screen_;
    std::shared_ptr<formkit::LabelRow> startRow_;
    std::shared_ptr<formkit::LabelRow> endRow_;
    std::function<void()> changed_;
    QString heldDay_;
};
