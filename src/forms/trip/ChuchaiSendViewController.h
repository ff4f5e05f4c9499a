#pragma once

#include "forms/common/LatestLookup.h"
#include "forms/common/WorkflowFormViewController.h"
#include "forms/trip/ChuchaiModel.h"
#include "forms/trip/TripPeriod.h"

namespace formkit {
class TextViewRow;
}

// "出差单" on the form kit: a new business-trip form (create) with reason and place, the start and
// end date-time, the days the server counts, a deputy registered at once and the reviewers; or a
// filed form shown read-only (detail).
class ChuchaiSendViewController : public WorkflowFormViewController, public changyongagentDelegate {
    Q_OBJECT
public:
    enum class FormType { create, detail };

    explicit ChuchaiSendViewController(QWidget* parent = nullptr);
    ~ChuchaiSendViewController() override;

    FormType formType = FormType::create;
    QString formmain = QStringLiteral("1");
    std::optional<ChuchaiData> chuchaidetailmodel;
    // The deputy as the picker handed it: [name, company].
    QStringList selectednumbersagent;
    QString agentmancompany;
    QList<JisuandaysData> jisuandaysdata;
    TripPeriod period;

    std::shared_ptr<formkit::TextViewRow> reasontextviewRow;
    std::shared_ptr<formkit::TextViewRow> addresstextviewRow;
    std::shared_ptr<formkit::LabelRow> startdatetimeRow;
    std::shared_ptr<formkit::LabelRow> enddatetimeRow;
    std::shared_ptr<formkit::LabelRow> daysRow;
    std::shared_ptr<formkit::TextFieldButtonRow> setagentmanRow;
    std::shared_ptr<formkit::ButtonFooter> jisuandaysRow;
    std::shared_ptr<formkit::ButtonFooter> cundangsongqianRow;

    // Actions.
    void jisuandays();
    void openAgentPicker();
    void clearAgent();
    void didPickChangyongagent(const QStringList& nameAndCompany) override;
    void validateAndConfirm();

    // The toast of the first failing check, or empty text when every check passes.
    QString checkFailure() const;

protected:
    std::optional<QString> shownFormNumber() const override;
    QString newFormTitle() const override { return QStringLiteral("填写出差单"); }
    bool isDetail() const override { return formType == FormType::detail; }
    void buildForm() override;

private:
    void fillDetailRows();
    void clearDays();
    ChuchaiCreateValues currentValues() const;
    void submitForm();
    void setButtonsEnabled(bool enabled);

    LatestLookup dayCounts_;
};
