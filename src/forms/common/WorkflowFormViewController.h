#pragma once

#include "approvers/PickerDelegates.h"
#include "forms/common/ReviewerChain.h"
#include "ui/ViewController.h"

#include <QList>

#include <memory>

namespace formkit {
class ButtonFooter;
class FormMaker;
class LabelRow;
class LabelTitleRow;
class RowMaker;
class TextFieldButtonRow;
} // namespace formkit
namespace ui {
class TableView;
}

// The table screen of a workflow fill-in form built with the form kit: the company and form name
// lines, the processing state "填单", the reviewer row "设定主管" with its chain, a spacer row, the
// company-name look-up (both modes) and the unit-supervisor look-up (a new form only), and footer
// buttons that lock while a submission runs. Each workflow adds its own rows, checks and request.
class WorkflowFormViewController : public ui::ViewController, public changyongDelegate {
    Q_OBJECT
public:
    ~WorkflowFormViewController() override;

    QString zhuguan;
    QString companyname;
    ReviewerChain reviewers;

    std::shared_ptr<formkit::LabelTitleRow> companyNameRow;
    std::shared_ptr<formkit::LabelTitleRow> formNameRow;
    std::shared_ptr<formkit::LabelRow> statelabelRow;
    std::shared_ptr<formkit::TextFieldButtonRow> setfuheRow1;
    std::shared_ptr<formkit::LabelRow> jiangeRow;

    ui::TableView* tableView() const { return tableView_; }
    formkit::FormMaker* maker() const { return maker_; }

    void openReviewerPicker();
    void clearReviewers();
    void didPickChangyong(const QStringList& names) override;

    // The toast of the reviewer checks for the reviewer row, or empty text.
    QString reviewerFailure() const;
    // The create path: the supervisor's own one when the applicant is the supervisor.
    QString createPathFor(const QString& path, const QString& ownSupervisorPath) const;

protected:
    // `formName` is the form name line; the company-name look-up sends `tableName`.
    WorkflowFormViewController(const QString& formName, const QString& tableName, QWidget* parent);

    // Builds the screen: the title (the form number of a filed record, else `newTitle` and the
    // opening look-ups of `startNewForm`), the table, the shared rows, then `buildForm`.
    void viewDidLoad() override;

    // Whether a record with a form number is shown; its number then titles the screen.
    virtual std::optional<QString> shownFormNumber() const = 0;
    virtual QString newFormTitle() const = 0;
    virtual bool isDetail() const = 0;
    // The screen's sections, appended to the form.
    virtual void buildForm() = 0;
    // A new form's look-ups; by default the supervisor.
    virtual void startNewForm();

    // The supervisor look-up; `found` runs after `zhuguan` is set (the reviewer row is hidden for
    // an applicant who is their own supervisor). `failed` runs on a failed request.
    void requestDeptManager(std::function<void()> found = {}, std::function<void()> failed = {});

    // Light-grey bottom lines, no highlight on a tap.
    static void addBottomLines(const QList<formkit::RowMaker*>& rows);
    static void noHighlight(const QList<formkit::RowMaker*>& rows);
    // The detail look: the reviewer and spacer rows keep their room, empty.
    void hideReviewerRows();

    // Every footer button of the form locked (grey) or usable (blue).
    void setFootersEnabled(const QList<formkit::ButtonFooter*>& footers, bool enabled);

private:
    void requestFormName();

    QString tableName_;
    ui::TableView* tableView_ = nullptr;
    formkit::FormMaker* maker_ = nullptr;
};
