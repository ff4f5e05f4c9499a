/*
 * A batch-number screen for one sample stage. The user types a batch number and taps 确认, or taps
 * 扫码 to push a QR scanner that gets this screen's stage key. lookUpBatch sends the stage key and
 * the number, and locks the button behind a busy indicator until the reply comes. On success the
 * found list is recorded and the stage form built from it is pushed; on failure the button is
 * unlocked and the reply's error is shown. The callbacks hold a QPointer, so a screen closed while
 * the request runs ignores the reply.
 */
#include "scan/SampleBatchViewController.h"

#include "core/SharedScreens.h"
#include "core/ToastHelpers.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextFieldRow.h"
#include "scan/RecordForms.h"
#include "scan/SampleStages.h"
#include "scan/ScanSampelViewController.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/ImageBackButton.h"
#include "ui/MainButton.h"
#include "ui/NavigationController.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

#include <QPointer>

SampleBatchViewController::SampleBatchViewController(const QString& title, const QString& stageKey,
                                                     QWidget* parent)
    : ui::ViewController(parent), title_(title), stageKey_(stageKey) {
    // The rows are created in the constructor rather than in viewDidLoad, so these public members
    // exist as soon as the screen is constructed.
    formNameRow = std::make_shared<formkit::LabelTitleRow>();
    pcnoRow = std::make_shared<formkit::TextFieldRow>();
    jiangeRow = std::make_shared<formkit::LabelRow>();
    cundangsongqianRow = std::make_shared<formkit::ButtonFooter>();
}

SampleBatchViewController::~SampleBatchViewController() = default;

void SampleBatchViewController::viewDidLoad() {
    setTitle(title_);
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    ui::setImageBackButton(this);
    tableView_ = recordforms::makeFormTable(this);
    maker_ = new formkit::FormMaker(tableView_, this);

    scanButton_ = new ui::Button;
    scanButton_->setTitle(QStringLiteral("扫码"));
    scanButton_->setTitleColor(ui::Style::systemBlue());
    scanButton_->resize(50, 30);
    scanButton_->addTarget(this, &SampleBatchViewController::rightBarButtonClick);
    navigationItem()->setRightItem(ui::BarButtonItem::custom(scanButton_));

    recordforms::noHighlight(*formNameRow);
    pcnoRow->title = QStringLiteral("批次编号");
    pcnoRow->titleColor = ui::Style::rgb(0, 0, 255);
    pcnoRow->placeholder = QStringLiteral("请输入批次编号");
    pcnoRow->configureCell([](formkit::TextFieldCell* cell) {
        cell->titleLabel->setTextColor(ui::Style::rgb(0, 0, 255));
        cell->textField->setBorder(0.5, ui::Style::white(2.0 / 3.0, 0.5));
        cell->textField->setCornerRadius(5);
    });
    jiangeRow->title = QString();
    jiangeRow->subTitle = QString();
    recordforms::noHighlight(*jiangeRow);
    recordforms::styleFooter(*cundangsongqianRow, QStringLiteral("确认"));
    QPointer<SampleBatchViewController> guard(this);
    // Through the guard, a click that arrives after the screen is destroyed does nothing.
    cundangsongqianRow->buttonClick = [guard] {
        if (guard)
            guard->lookUpBatch();
    };
    ui::MainButton::pressOnReturn(cundangsongqianRow->view()->button, {pcnoRow->cell()->textField});
    auto section = formkit::SectionMaker::make({formNameRow, pcnoRow, jiangeRow});
    section->setFooterViewMaker(cundangsongqianRow);
    maker_->appendSections({section});
    tableView_->reloadData();
    fillSafeArea(tableView_);
    tableView_->show();
}

void SampleBatchViewController::rightBarButtonClick() {
    ui::NavigationController* stack = navigationController();
    // Without a navigation stack no scanner is created, and the tap does nothing.
    if (!stack)
        return;
    auto* scanner = new ScanSampelViewController;
    scanner->keys = stageKey_;
    stack->push(scanner, true);
}

void SampleBatchViewController::setConfirmEnabled(bool enabled) {
    cundangsongqianRow->view()->setButtonEnabled(enabled);
}

// The batch number is sent as typed, blanks included.
void SampleBatchViewController::lookUpBatch() {
    const QString pcno = pcnoRow->cell()->textField->text();
    // Only an empty string is refused; a number made only of spaces passes and is sent as it
    // stands.
    if (pcno.isEmpty()) {
        showToast(this, QStringLiteral("批次编号不可为空"));
        return;
    }
    // The button is locked before the request so a second tap cannot send a second look-up; both
    // reply paths unlock it.
    setConfirmEnabled(false);
    showToastActivity(this);
    QPointer<SampleBatchViewController> guard(this);
    requestCheckQYJLForDutyManpcno(
        stageKey_, pcno,
        [guard](const QList<SampleData>& records) {
            if (!guard)
                return;
            // The found list is handed to samplestage::recordLookUp before the busy indicator
            // hides and the form opens with the same records.
            samplestage::recordLookUp(records, guard);
            hideToastActivity(guard);
            guard->setConfirmEnabled(true);
            // An empty list still reaches openForm; makeForm decides whether a form comes of it.
            guard->openForm(records);
        },
        [guard](qint64 code, const QString& message) {
            if (!guard)
                return;
            hideToastActivity(guard);
            guard->setConfirmEnabled(true);
            showReplyFailure(guard, code, message);
        },
        this);
}

void SampleBatchViewController::openForm(const QList<SampleData>& records) {
    ui::NavigationController* stack = navigationController();
    ui::ViewController* form = samplestage::makeForm(stageKey_, records);
    // A form made while there is no stack to push it on would have no owner, so it is deleted
    // here. Deleting a null form does nothing.
    if (!stack || !form) {
        delete form;
        return;
    }
    stack->push(form, true);
}
