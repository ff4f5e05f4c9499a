#pragma once

#include "forms/attendance/ChuqingModel.h"
#include "forms/common/LatestLookup.h"
#include "forms/common/WorkflowFormViewController.h"

namespace formkit {
class TextViewRow;
}

// "排休公休出勤申请单": attendance on a scheduled rest day or a public holiday, on the form kit. A
// new form (create) picks the date, then a part of the day and a shift, for which the server gives
// the times and hours; a filed form (detail) shows read-only. A server answer that the attendance
// limit is reached asks whether to send the same form again beyond it.
class ChuqingShenqingViewController : public WorkflowFormViewController {
    Q_OBJECT
public:
    enum class FormType { create, detail };

    explicit ChuqingShenqingViewController(QWidget* parent = nullptr);
    ~ChuqingShenqingViewController() override;

    FormType formType = FormType::create;
    std::optional<ChuqingData> chuqingdetailmodel;
    QStringList banbievalues;
    std::optional<QList<ChuqingbanbieData>> chuqingbanbiedata;
    std::optional<ChuqingtimeData> chuqingtimedata;
    // What the last hours reply gave; sent with the form.
    QString startTime, endTime, selrang, d, dc;
    QString selrangs = QStringLiteral("全  天");
    QString flag = QStringLiteral("0");

    std::shared_ptr<formkit::TextViewRow> reasontextviewRow;
    std::shared_ptr<formkit::LabelRow> chuqingdateRow;
    std::shared_ptr<formkit::LabelRow> chuqingshiduanRow;
    std::shared_ptr<formkit::LabelRow> chuqingtimeRow;
    std::shared_ptr<formkit::LabelRow> chuqinghourRow;
    std::shared_ptr<formkit::ButtonFooter> cundangsongqianRow;

    // The parts of the day the shift picker offers, and their codes ("2", "0", "1").
    static QStringList periodLabels();
    static QString periodCode(const QString& label);
    static QString periodLabel(const QString& code);

    // Actions.
    void selectChuqingDate();
    void openShiftPicker();
    // A part of the day and a shift picked: the hours look-up, whose reply commits the pick.
    void didPickShift(const QString& label, const QString& shift);
    void validateForm();

    // The toast of the first failing check, or empty text when every check passes.
    QString checkFailure() const;

protected:
    std::optional<QString> shownFormNumber() const override;
    QString newFormTitle() const override { return QStringLiteral("填写出勤单"); }
    bool isDetail() const override { return formType == FormType::detail; }
    void buildForm() override;
    void startNewForm() override;

private:
    void fillDetailRows();
    void requestShifts();
    void didGetHours(const ChuqingtimeData& reply, const QString& label);
    void setLabelRow(formkit::LabelRow& row, const QString& value);
    ChuqingCreateValues currentValues(const QString& sendFlag) const;
    void submitForm();
    void setSubmitEnabled(bool enabled);

    LatestLookup hourLookups_;
};
