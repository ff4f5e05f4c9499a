#pragma once

#include "forms/common/WorkflowFormViewController.h"
#include "forms/ticket/CostcenterViewController.h"
#include "forms/ticket/DingpiaoModel.h"

#include <memory>

namespace formkit {
class ButtonFooter;
class CheckButtonRow;
class RadioButtonRow;
class TextFieldButtonRow;
class TextViewRow;
} // namespace formkit

// The ticket-booking approval form ("订票核订单"): a new form (create) or a filed one shown
// read-only (detail). The applicant picks the ticket type, the cost centre, the purchase reason,
// the two travel dates, the itinerary and the reviewers; the last reviewer must be the unit
// supervisor, or the direct supervisor for an applicant who is their own unit supervisor.
class DingpiaoSendViewController : public WorkflowFormViewController, public costcengterDelegate {
    Q_OBJECT
public:
    enum class FormType { create, detail };

    explicit DingpiaoSendViewController(QWidget* parent = nullptr);
    ~DingpiaoSendViewController() override;

    FormType formType = FormType::create;
    QString formmain = QStringLiteral("1");
    std::optional<DingpiaoData> Dingpiaodetailmodel;
    QString bmzszg;
    QString startdate;
    QString enddate;
    QString flag = QStringLiteral("01");

    std::shared_ptr<formkit::TextFieldButtonRow> costcenterRow;
    std::shared_ptr<formkit::RadioButtonRow> tpyeRow;
    std::shared_ptr<formkit::RadioButtonRow> reasonRow;
    std::shared_ptr<formkit::LabelRow> begindateRow;
    std::shared_ptr<formkit::LabelRow> enddateRow;
    std::shared_ptr<formkit::TextViewRow> routingextviewRow;
    std::shared_ptr<formkit::CheckButtonRow> checkGroupRow;
    std::shared_ptr<formkit::TextViewRow> descviewRow;
    std::shared_ptr<formkit::ButtonFooter> cundangsongqianRow;

    // Actions.
    void openCostcenterPicker();
    void pickDepartureDate();
    void pickReturnDate();
    void checkTicketForm();
    void didPickCostcenter(const QString& value, const QString& pageflag) override;

    // The toast of the first failing check, or empty text when every check passes.
    QString checkFailure() const;
    // The purchase reason as the form sends it.
    QString mappedReason() const;
    // "yyyy/MM/dd"; invalid when the text is not in that form.
    static QDate dateFromText(const QString& text);
    // The return date's bounds: from the departure day to the first of its month a year later;
    // without a departure date, the departure date's own bounds (this month last year to this
    // month next year).
    static std::pair<QDateTime, QDateTime> returnDateRange(const QString& startdate, const QDate& today);

protected:
    std::optional<QString> shownFormNumber() const override;
    QString newFormTitle() const override;
    bool isDetail() const override { return formType == FormType::detail; }
    void buildForm() override;
    void startNewForm() override;

private:
    void setupCreateMode();
    void setupDetailMode();
    void fillFromRecord();
    void showTravelDatePicker(const QDateTime& minDate, const QDateTime& maxDate);
    void applyPickedDate(const QString& value);
    void fetchUnitSupervisor();
    void fetchDirectSupervisor();
    void enableSubmitOnceSupervisorsKnown();
    DingpiaoCreateValues currentValues(const QString& reason) const;
    void submitTicketForm(const QString& reason);
};
