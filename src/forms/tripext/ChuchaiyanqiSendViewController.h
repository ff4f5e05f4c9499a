#pragma once

#include "forms/common/LatestLookup.h"
#include "forms/common/WorkflowFormViewController.h"
#include "forms/trip/TripPeriod.h"
#include "forms/tripext/ChuchaiyanqiModel.h"
#include "forms/tripext/CostcenterccyqViewController.h"

namespace formkit {
class TextViewRow;
}

// "出差延期单" on the form kit: a new extension (create) of an earlier business trip picked from
// the server's list, with the reason, the start and end date-time, and the extension days and new
// total the server counts; or a filed extension shown read-only (detail).
class ChuchaiyanqiSendViewController : public WorkflowFormViewController, public costcengterDelegate2 {
    Q_OBJECT
public:
    enum class FormType { create, detail };

    explicit ChuchaiyanqiSendViewController(QWidget* parent = nullptr);
    ~ChuchaiyanqiSendViewController() override;

    FormType formType = FormType::create;
    QString formmain = QStringLiteral("1");
    std::optional<ChuchaiyanqiData> chuchaiyanqidetailmodel;
    QList<JisuandaysData2> jisuandaysdata2;
    TripPeriod period;

    std::shared_ptr<formkit::TextFieldButtonRow> costcenterRow;
    std::shared_ptr<formkit::LabelRow> ccrqRow;
    std::shared_ptr<formkit::LabelRow> ccdaysRow;
    std::shared_ptr<formkit::LabelRow> addresstextviewRow;
    std::shared_ptr<formkit::TextViewRow> reasontextviewRow;
    std::shared_ptr<formkit::LabelRow> startdatetimeRow;
    std::shared_ptr<formkit::LabelRow> enddatetimeRow;
    std::shared_ptr<formkit::LabelRow> daysRow;
    std::shared_ptr<formkit::LabelRow> zdaysRow;
    std::shared_ptr<formkit::ButtonFooter> jisuandaysRow;
    std::shared_ptr<formkit::ButtonFooter> cundangsongqianRow;

    // Actions.
    void openEarlierTripPicker();
    void didPickCostcenterccyq(const QString& frmno, const QString& totaldays, const QString& place,
                               const QString& dates) override;
    void jisuandays();
    void validateAndConfirm();

    // The toast of the first failing check, or empty text when every check passes.
    QString checkFailure() const;

protected:
    std::optional<QString> shownFormNumber() const override;
    QString newFormTitle() const override { return QStringLiteral("填写出差延期单"); }
    bool isDetail() const override { return formType == FormType::detail; }
    void buildForm() override;

private:
    void fillDetailRows();
    void setLabelRow(formkit::LabelRow& row, const QString& value);
    void clearDays();
    ChuchaiyanqiCreateValues currentValues() const;
    void submitForm();
    void setButtonsEnabled(bool enabled);

    LatestLookup dayCounts_;
};
