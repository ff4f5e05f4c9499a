/*
 * Opens a date picker sheet for a label and writes the picked or restored text back into it. The
 * optional callback gets that text.
 */
#include "core/ShowDatePicker.h"

#include "ui/DatePicker.h"
#include "ui/Label.h"

#include <QPointer>

void showDatePicker(ui::Label* label, const QDateTime& minDate, const QDateTime& maxDate,
                    std::function<void(const QString&)> written) {
    if (!label)
        return;
    auto* picker = new ui::DatePicker(ui::DatePicker::Mode::YearMonthDay, label);
    // Preselect once before the bounds and once after: the bounds may have moved the first pick.
    picker->setSelectedValue(label->text());
    picker->setMaximumDate(maxDate);
    picker->setMinimumDate(minDate);
    picker->setSelectedValue(label->text());

    // Captured before the sheet opens, so cancelling restores this text even if the label was
    // changed while the sheet was up.
    const QString textBefore = label->text();
    QPointer<ui::Label> target(label);
    picker->setOnCancel([target, textBefore, written] {
        if (!target)
            return;
        target->setText(textBefore);
        if (written)
            written(textBefore);
    });
    picker->setOnResult([target, written](const ui::DateComponents&, const QString& text) {
        if (!target)
            return;
        // Every '-' in the picker's text becomes '/'; the callback then gets the label's text as
        // stored.
        target->setText(QString(text).replace('-', '/'));
        if (written)
            written(target->text());
    });
    picker->showSheet();
}
