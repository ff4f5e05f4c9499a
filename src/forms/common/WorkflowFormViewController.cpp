/*
 * Base of a workflow fill-in screen built with the form kit. viewDidLoad creates the table and
 * form maker. It titles the screen with a filed record's number, or else starts a new form. It
 * then requests the company name, styles the shared rows and wires the reviewer row's two buttons.
 * Last, the subclass appends its sections through buildForm before the first reload. The reviewer
 * chain lives in reviewers and is updated by picks arriving through didPickChangyong. That chain
 * and the supervisor name stored by requestDeptManager feed reviewerFailure and createPathFor.
 */
#include "forms/common/WorkflowFormViewController.h"

#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "forms/common/FormLookups.h"
#include "forms/common/FormRows.h"
#include "forms/common/FormSubmission.h"
#include "forms/common/PersonPickers.h"
#include "ui/ImageBackButton.h"
#include "ui/TableView.h"

#include <QPointer>

WorkflowFormViewController::WorkflowFormViewController(const QString& formName, const QString& tableName,
                                                       QWidget* parent)
    : ui::ViewController(parent), tableName_(tableName) {
    // The shared rows are made here, not in viewDidLoad, so they already exist before the view
    // loads, and the form name line is set from the start.
    companyNameRow = std::make_shared<formkit::LabelTitleRow>();
    formNameRow = std::make_shared<formkit::LabelTitleRow>();
    statelabelRow = std::make_shared<formkit::LabelRow>();
    setfuheRow1 = std::make_shared<formkit::TextFieldButtonRow>();
    jiangeRow = std::make_shared<formkit::LabelRow>();
    formNameRow->title = formName;
}

WorkflowFormViewController::~WorkflowFormViewController() = default;

void WorkflowFormViewController::viewDidLoad() {
    tableView_ = formrows::makeFormTable(this);
    maker_ = new formkit::FormMaker(tableView_, this);

    // A filed record's number becomes the title and skips startNewForm, so only a new form runs
    // the supervisor look-up by default.
    if (const std::optional<QString> number = shownFormNumber()) {
        setTitle(*number);
    } else {
        setTitle(newFormTitle());
        startNewForm();
    }
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    ui::setImageBackButton(this);
    requestFormName();

    formrows::styleTitleRow(*companyNameRow, 22);
    formrows::styleTitleRow(*formNameRow, 20);
    statelabelRow->title = QStringLiteral("处理进度");
    statelabelRow->subTitle = QStringLiteral("填单");
    // The row's callbacks hold a QPointer, so a tap that arrives after this screen is destroyed
    // does nothing.
    QPointer<WorkflowFormViewController> guard(this);
    formrows::setupPersonRow(
        *setfuheRow1, QStringLiteral("设定主管"), QStringLiteral("tianjiayonghu.png"),
        [guard] {
            if (guard)
                guard->clearReviewers();
        },
        [guard] {
            if (guard)
                guard->openReviewerPicker();
        });
    noHighlight({companyNameRow.get(), formNameRow.get(), statelabelRow.get(), jiangeRow.get()});
    addBottomLines({formNameRow.get(), statelabelRow.get(), setfuheRow1.get()});

    // buildForm runs after the shared rows are styled and before the first reload, so the
    // subclass's rows appear in the first layout.
    buildForm();
    tableView_->reloadData();
    fillSafeArea(tableView_);
    tableView_->show();
}

void WorkflowFormViewController::startNewForm() {
    requestDeptManager();
}

void WorkflowFormViewController::requestFormName() {
    QPointer<WorkflowFormViewController> guard(this);
    // The reply may arrive after the screen is gone, and the guard drops it then. Otherwise the
    // name is stored in companyname and shown in the title row, which is redrawn.
    formlookups::requestCompanyName(this, tableName_, [guard](const QString& name) {
        if (!guard)
            return;
        guard->companyname = name;
        guard->companyNameRow->title = name;
        guard->companyNameRow->update();
    });
}

void WorkflowFormViewController::requestDeptManager(std::function<void()> found,
                                                    std::function<void()> failed) {
    QPointer<WorkflowFormViewController> guard(this);
    formlookups::requestSupervisor(
        this,
        [guard, found](const QString& name) {
            if (!guard)
                return;
            guard->zhuguan = name;
            // For an applicant who is their own supervisor, the reviewer row is hidden before
            // found runs, so found already sees zhuguan set.
            if (formlookups::isOwnSupervisor(name))
                guard->setfuheRow1->cellInstance()->hide();
            if (found)
                found();
        },
        std::move(failed));
}

void WorkflowFormViewController::openReviewerPicker() {
    personpickers::openReviewerPicker(this, reviewers.selectednumbers, this);
}

void WorkflowFormViewController::clearReviewers() {
    reviewers.clear();
    formrows::showPersonRowText(*setfuheRow1, QString(), false);
}

// An empty pick empties the row but leaves its delete button as it was.
void WorkflowFormViewController::didPickChangyong(const QStringList& names) {
    // pick returns the chain text the row shows. The third argument decides whether the row's left
    // button shows: any non-empty pick shows it, for example names [A, B].
    const QString chain = reviewers.pick(names);
    const bool shown = !setfuheRow1->cell()->leftButton->isHidden();
    formrows::showPersonRowText(*setfuheRow1, chain, !names.isEmpty() || shown);
}

QString WorkflowFormViewController::reviewerFailure() const {
    // A row with no text is checked as empty text.
    return reviewers.checkFailure(setfuheRow1->text.value_or(QString()), zhuguan);
}

QString WorkflowFormViewController::createPathFor(const QString& path,
                                                  const QString& ownSupervisorPath) const {
    return formsubmission::createPath(zhuguan, path, ownSupervisorPath);
}

void WorkflowFormViewController::addBottomLines(const QList<formkit::RowMaker*>& rows) {
    for (formkit::RowMaker* row : rows)
        formrows::addBottomLine(*row);
}

void WorkflowFormViewController::noHighlight(const QList<formkit::RowMaker*>& rows) {
    for (formkit::RowMaker* row : rows)
        row->cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
}

void WorkflowFormViewController::hideReviewerRows() {
    // Only the two cells are hidden; the rows themselves stay in the form.
    setfuheRow1->cellInstance()->hide();
    jiangeRow->cellInstance()->hide();
}

void WorkflowFormViewController::setFootersEnabled(const QList<formkit::ButtonFooter*>& footers,
                                                   bool enabled) {
    // Applies the same state to every footer listed; footers left out of the list keep their
    // state.
    for (formkit::ButtonFooter* footer : footers)
        footer->view()->setButtonEnabled(enabled);
}
