#pragma once

#include "scan/SampleModel.h"
#include "ui/ViewController.h"

#include <memory>

namespace formkit {
class ButtonFooter;
class FormMaker;
class LabelRow;
class LabelTitleRow;
class TextFieldRow;
} // namespace formkit
namespace ui {
class Button;
class TableView;
} // namespace ui

// The batch-number screen of one sample stage: the sample is found by its typed batch number
// ("确认") or by its QR code ("扫码"), and the stage's form opens with the records found.
class SampleBatchViewController : public ui::ViewController {
    Q_OBJECT
public:
    ~SampleBatchViewController() override;

    const QString& stageKey() const { return stageKey_; }

    std::shared_ptr<formkit::LabelTitleRow> formNameRow;
    std::shared_ptr<formkit::TextFieldRow> pcnoRow;
    std::shared_ptr<formkit::LabelRow> jiangeRow;
    std::shared_ptr<formkit::ButtonFooter> cundangsongqianRow;

    ui::TableView* tableView() const { return tableView_; }
    ui::Button* scanButton() const { return scanButton_; }

    void rightBarButtonClick();
    void lookUpBatch();

protected:
    SampleBatchViewController(const QString& title, const QString& stageKey, QWidget* parent);
    void viewDidLoad() override;

private:
    void setConfirmEnabled(bool enabled);
    void openForm(const QList<SampleData>& records);

    QString title_;
    QString stageKey_;
    ui::TableView* tableView_ = nullptr;
    formkit::FormMaker* maker_ = nullptr;
    ui::Button* scanButton_ = nullptr;
};
