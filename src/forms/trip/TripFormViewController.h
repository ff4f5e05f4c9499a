#pragma once

#include "forms/common/LatestLookup.h"
#include "forms/common/WorkflowFormViewController.h"
#include "forms/trip/TripPeriod.h"

namespace formkit {
class RowMaker;
class TextViewRow;
} // namespace formkit

// What the business-trip and trip-extension forms share: a reason, the start and end date-time, a
// day count the server makes ("计算天数") and the reviewers, in one section followed by the count
// and file buttons on a new form; or a filed form shown read-only (detail). Each form adds its own
// rows, checks, day-count request and create request.
class TripFormViewController : public WorkflowFormViewController {
    Q_OBJECT
public:
    enum class FormType { create, detail };

    ~TripFormViewController() override;

    FormType formType = FormType::create;
    QString formmain = QStringLiteral("1");
    TripPeriod period;

    std::shared_ptr<formkit::TextViewRow> reasontextviewRow;
    std::shared_ptr<formkit::LabelRow> startdatetimeRow;
    std::shared_ptr<formkit::LabelRow> enddatetimeRow;
    std::shared_ptr<formkit::LabelRow> daysRow;
    std::shared_ptr<formkit::ButtonFooter> jisuandaysRow;
    std::shared_ptr<formkit::ButtonFooter> cundangsongqianRow;

    // Actions.
    void jisuandays();
    void validateAndConfirm();

    // The toast of the first failing check, or empty text when every check passes.
    virtual QString checkFailure() const = 0;

protected:
    TripFormViewController(const QString& formName, QWidget* parent);

    bool isDetail() const override { return formType == FormType::detail; }
    void buildForm() override;

    // The form's own rows between the state and the reviewers, in order, and those of them that
    // only show a value (no highlight on a tap, empty until filled).
    virtual QList<std::shared_ptr<formkit::RowMaker>> tripRows() const = 0;
    virtual QList<formkit::LabelRow*> valueRows() const = 0;
    // Titles and set-up of the form's own rows (the reason and day rows included).
    virtual void setupTripRows() = 0;
    virtual QString reasonPlaceholder() const = 0;
    // A filed form: its record into the rows, then the form's own read-only looks.
    virtual void fillDetailRows() = 0;
    virtual void showReadOnly() {}
    // A new form: the form's own input rows, after the reason.
    virtual void setupNewFormRows() {}

    // The toast that stops a day count, or empty text; then the count's request.
    virtual QString dayCountFailure() const { return period.countFailure(); }
    virtual void requestDayCount() = 0;
    // The rows the day count fills; cleared whenever the dates (or what they count from) change.
    virtual QList<formkit::LabelRow*> countRows() const { return {daysRow.get()}; }
    void clearDays();
    LatestLookup& dayCounts() { return dayCounts_; }

    virtual void submitForm() = 0;
    // Locks (false) or unlocks the count and file buttons, while the screen lives.
    std::function<void(bool enabled)> footerLock();

    static void showValue(formkit::LabelRow& row, const QString& value);

private:
    LatestLookup dayCounts_;
};
