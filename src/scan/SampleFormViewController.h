#pragma once

#include "scan/SampleModel.h"
#include "ui/ViewController.h"

#include <memory>
#include <optional>

namespace formkit {
class ButtonFooter;
class FormMaker;
class LabelTitleRow;
class TextViewRowMaker;
class TextViewScanRow;
} // namespace formkit
namespace ui {
class TableView;
class TextView;
} // namespace ui
class SealScanViewController;

// What the three sample forms share: the company line from the header look-up, the form of the
// stage on a table, and the save of the stage behind "确认": a form without a sample record saves
// nothing, the stage's own checks, "确定保存吗？", the locked button, the result alert that closes
// the form.
class SampleFormViewController : public ui::ViewController {
    Q_OBJECT
public:
    static constexpr int textLimit = 45;
    inline static const QString tableName = QStringLiteral("yrldhqyd");

    ~SampleFormViewController() override;

    QString companyname;
    std::shared_ptr<formkit::LabelTitleRow> companyNameRow;
    std::shared_ptr<formkit::LabelTitleRow> formNameRow;
    std::shared_ptr<formkit::ButtonFooter> cundangsongqianRow;

    ui::TableView* tableView() const { return tableView_; }
    // The first record handed over, if any.
    std::optional<SampleData> firstRecord() const;
    // Its `frmnob`, empty without one.
    QString firstFrmnob() const;

    void checkAndConfirmSave();

protected:
    explicit SampleFormViewController(const QString& formName, QWidget* parent = nullptr);

    // The records the opener handed over.
    virtual const std::optional<QList<SampleData>>& detailRecords() const = 0;
    // Rows and sections of the stage, made into `maker()`.
    virtual void buildForm() = 0;
    // The toast of the stage's first failing check; empty when all pass.
    virtual QString stageCheckFailure() = 0;
    // The values of the save, with the moment of saving.
    virtual SampleOperateValues stageValues(const QString& savedAt) const = 0;

    formkit::FormMaker* maker() const { return maker_; }
    // A text row with the "n/45" counter, the 45-character limit and its toast.
    void setupCountedTextRow(formkit::TextViewRowMaker& row, const QString& placeholder);
    // A counted seal-number row whose scan button runs `openScanner`.
    void setupSealRow(formkit::TextViewScanRow& row, const QString& placeholder,
                      std::function<void()> openScanner);
    // The counter of a counted row for the text it holds: "n/45", at most "45/45".
    static void showCount(formkit::TextViewRowMaker& row);
    // Pushes `scanner`; the text it reads replaces the text of `row`, whole.
    void openSealScanner(SealScanViewController* scanner, formkit::TextViewScanRow& row);
    // The framed text view of the text rows.
    static void frameTextView(ui::TextView* view);

    void viewDidLoad() override;

private:
    void requestFormHeader();
    void save();
    void setSaveEnabled(bool enabled);

    ui::TableView* tableView_ = nullptr;
    formkit::FormMaker* maker_ = nullptr;
};
