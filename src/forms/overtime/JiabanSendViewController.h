#pragma once

#include "approvers/PickerDelegates.h"
#include "forms/common/ReviewerChain.h"
#include "forms/overtime/JiabanModel.h"
#include "ui/ViewController.h"

#include <memory>

namespace formkit {
class ButtonFooter;
class CheckButtonRow;
class FormMaker;
class LabelRow;
class LabelTitleRow;
class TextFieldButtonRow;
class TextViewRow;
} // namespace formkit
namespace ui {
class Label;
class TableView;
} // namespace ui

// The overtime application ("加班申请单", `formmain` "0") and the daily overtime report ("加班日报表",
// any other `formmain`) on the form kit: a new form (create) or a filed one shown read-only
// (detail). The screen computes the overtime minutes; a server answer that the overtime limit is
// reached asks whether to send the same form again beyond it.
class JiabanSendViewController : public ui::ViewController, public changyongDelegate {
    Q_OBJECT
public:
    enum class FormType { create, detail };

    explicit JiabanSendViewController(QWidget* parent = nullptr);
    ~JiabanSendViewController() override;

    FormType formType = FormType::create;
    QString formmain = QStringLiteral("1");
    std::optional<JiabanData> jiabandetailmodel;
    QString zhuguan;
    QString companyname;
    QString startTime = QStringLiteral("17:00");
    QString endTime = QStringLiteral("20:30");
    QString flag = QStringLiteral("0");
    ReviewerChain reviewers;

    std::shared_ptr<formkit::LabelTitleRow> companyNameRow;
    std::shared_ptr<formkit::LabelTitleRow> formNameRow;
    std::shared_ptr<formkit::LabelRow> statelabelRow;
    std::shared_ptr<formkit::TextViewRow> reasontextviewRow;
    std::shared_ptr<formkit::LabelRow> selectdateRow;
    std::shared_ptr<formkit::LabelRow> selecthmRow;
    std::shared_ptr<formkit::LabelRow> chuqinghourRow;
    std::shared_ptr<formkit::CheckButtonRow> checkGroupRow;
    std::shared_ptr<formkit::TextFieldButtonRow> setfuheRow1;
    std::shared_ptr<formkit::LabelRow> blankRow;
    std::shared_ptr<formkit::ButtonFooter> cundangsongqianRow;

    ui::TableView* tableView() const { return tableView_; }

    // Actions.
    void selectOvertimeDate();
    void showStartTimePicker(ui::Label* label);
    void showEndTimePicker(ui::Label* label);
    void openReviewerPicker();
    void clearReviewers();
    void validateOvertimeForm();
    void didPickChangyong(const QStringList& names) override;

    // The toast of the first failing check, or empty text when every check passes.
    QString checkFailure();

protected:
    void viewDidLoad() override;

private:
    void makeRows();
    void fillFromDetailModel();
    void setupCreateMode();
    void setupDetailMode();
    void writeRange(const QString& text);
    void recomputeMinutes();
    void requestDeptManager();
    void requestCompanyFormName();
    JiabanCreateValues currentValues(const QString& frm, const QString& sendFlag) const;
    void submitOvertimeForm();
    void setSubmitEnabled(bool enabled);

    ui::TableView* tableView_ = nullptr;
    formkit::FormMaker* maker_ = nullptr;
};
