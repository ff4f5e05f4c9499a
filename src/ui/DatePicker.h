#pragma once

#include "ui/DateWheel.h"
#include "ui/PickerSheet.h"

#include <functional>

namespace ui {

// A picker sheet of date wheels. "确认" reports the chosen date as its parts and as text in the
// mode's fixed form ("yyyy-MM-dd", "yyyy-MM", "yyyy", "yyyy-MM-dd HH:mm" or "HH:mm"); "取消"
// reports nothing but the cancel callback.
class DatePicker : public PickerSheet {
    Q_OBJECT
public:
    using Mode = DateWheel::Mode;
    using Result = std::function<void(const DateComponents& parts, const QString& text)>;

    DatePicker(Mode mode, QWidget* screen);

    DateWheel* dateWheel() const { return wheel_; }
    void setMinimumDate(const QDateTime& date) { wheel_->setMinimumDate(date); }
    void setMaximumDate(const QDateTime& date) { wheel_->setMaximumDate(date); }
    void setCyclic(bool cyclic) { wheel_->setCyclic(cyclic); }
    void setShowsUnits(bool shows) { wheel_->setShowsUnits(shows); }
    void setUnits(const QStringList& units) { wheel_->setUnits(units); }
    void setCustomValues(const QStringList& values) { wheel_->setCustomValues(values); }
    // Preselects a date in the mode's form, with "-" or "/"; a text that does not read leaves the
    // default: now, within the bounds. Set the bounds first.
    bool setSelectedValue(const QString& text) { return wheel_->selectText(text); }
    void setOnResult(Result onResult) { onResult_ = std::move(onResult); }

    QList<PickerWheel*> wheels() const override { return wheel_->wheels(); }

protected:
    void confirmed() override;

private:
    DateWheel* wheel_;
    Result onResult_;
};

} // namespace ui
