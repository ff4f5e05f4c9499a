#pragma once

#include "ui/PickerWheel.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {

// What a date picker answers: the parts its wheels show; the others are absent.
struct DateComponents {
    std::optional<int> year, month, day, hour, minute;
    bool operator==(const DateComponents&) const = default;
};

// Date and time wheels side by side (year, month, day, hour, minute as the mode shows them), in
// Chinese order with the units "年", "月", "日", "时", "分" unless switched off. The rows of each
// wheel stay within the earliest and latest dates: the months of the earliest year start at the
// earliest month, and so on. Also the input view of a date text field.
class DateWheel : public QWidget {
    Q_OBJECT
public:
    enum class Mode { YearMonthDay, YearMonth, Year, DateAndTime, HourMinute };

    explicit DateWheel(Mode mode = Mode::YearMonthDay, QWidget* parent = nullptr);

    Mode mode() const { return mode_; }

    // Invalid means no bound (1900 to 2099). Only the parts the mode shows count: a year-month
    // wheel with the earliest date 2021-05-20 still offers May 2021.
    void setMinimumDate(const QDateTime& date);
    void setMaximumDate(const QDateTime& date);
    void setCyclic(bool cyclic);
    void setShowsUnits(bool shows);
    // One unit text per wheel, left to right; an empty text shows bare numbers on that wheel.
    void setUnits(const QStringList& units);
    // The one wheel of the year mode shows these texts instead of years (quarters "1" to "4").
    // The answer's year is the chosen text read as a whole number, absent when it is none.
    void setCustomValues(const QStringList& values);

    // Selects the date (clamped to the bounds), by code: nothing is reported.
    void setDateTime(const QDateTime& dateTime);
    // Selects from a text in the mode's fixed form, with "-" or "/" between the date parts
    // ("2021-05-06", "2021/05/06", "2021-05", "2021", "2021-05-06 07:08", "07:08"), or a custom
    // value. False, and nothing changed, when the text is none of them.
    bool selectText(const QString& text);

    DateComponents components() const;
    // The chosen date as "yyyy-MM-dd", "yyyy-MM", "yyyy", "yyyy-MM-dd HH:mm" or "HH:mm"; the
    // chosen custom value in that mode. Empty while a wheel has no rows.
    QString text() const;
    // The chosen date and time (parts the mode does not show are the first possible ones).
    QDateTime dateTime() const;

    QList<PickerWheel*> wheels() const { return wheels_; }
    // Runs when the user has turned any wheel.
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    void setSelectedFont(const QFont& font);
    void setSelectedTextColor(const QColor& color);
    void setSeparatorColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Field { Year, Month, Day, Hour, Minute };

    int fieldValue(Field field, const QDateTime& date) const;
    std::pair<int, int> range(int column) const;
    void clampFrom(int column);
    void refillFrom(int column);
    void userTurned(int column, int row);
    void layoutWheels();
    QDateTime effectiveMinimum() const;
    QDateTime effectiveMaximum() const;

    Mode mode_;
    QList<Field> fields_;
    QList<PickerWheel*> wheels_;
    QList<int> values_;
    QDateTime minimum_;
    QDateTime maximum_;
    QStringList customValues_;
    bool showsUnits_ = true;
    std::function<void()> onChange_;
};

} // namespace ui
