/*
 * Base of the sample-stage forms. viewDidLoad empties the image cache, sets a 60-second load
 * timeout, builds the table, requests the header that fills the company line, and lets the
 * subclass add its rows through buildForm. Subclasses supply the records, rows, checks and save
 * values. The base runs the 确认 path in order: the record check, the stage checks, a confirmation,
 * then requestNotesOperate with values stamped at that moment. Text rows share a 45-character
 * counter, and seal rows can be filled from a pushed scanner.
 */
#include "scan/SampleFormViewController.h"

#include "core/SharedScreens.h"
#include "core/ToastHelpers.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextViewRowMaker.h"
#include "formkit/TextViewScanRow.h"
#include "scan/RecordForms.h"
#include "scan/SealScanViewController.h"
#include "ui/ImageBackButton.h"
#include "ui/ImageLoader.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/TextLimit.h"
#include "ui/TextView.h"

#include <QPointer>

using recordforms::textOf;

SampleFormViewController::SampleFormViewController(const QString& formName, QWidget* parent)
    : ui::ViewController(parent) {
    companyNameRow = std::make_shared<formkit::LabelTitleRow>();
    formNameRow = std::make_shared<formkit::LabelTitleRow>();
    formNameRow->title = formName;
    cundangsongqianRow = std::make_shared<formkit::ButtonFooter>();
}

SampleFormViewController::~SampleFormViewController() = default;

// Returns nothing when the record list is absent or empty; otherwise it returns a copy of the
// first record.
std::optional<SampleData> SampleFormViewController::firstRecord() const {
    const auto& records = detailRecords();
    if (!records || records->isEmpty())
        return std::nullopt;
    return records->first();
}

QString SampleFormViewController::firstFrmnob() const {
    const auto record = firstRecord();
    return record ? textOf(record->frmnob) : QString();
}

void SampleFormViewController::viewDidLoad() {
    ui::ImageLoader& loader = ui::ImageLoader::shared();
    // Memory and disk caches are both emptied each time a form loads, so images are fetched again
    // instead of being shown from an earlier form.
    loader.clearMemory();
    loader.clearDisk();
    loader.setTimeout(60);
    setTitle(QStringLiteral("填写取样记录"));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    ui::setImageBackButton(this);
    tableView_ = recordforms::makeFormTable(this);
    maker_ = new formkit::FormMaker(tableView_, this);

    // The request is sent before the rows are styled and built. Its reply comes later and updates
    // companyNameRow in place.
    requestFormHeader();
    recordforms::styleTitleRow(*companyNameRow, 22);
    recordforms::styleTitleRow(*formNameRow, 20);
    recordforms::addBottomLine(*formNameRow);
    recordforms::styleFooter(*cundangsongqianRow, QStringLiteral("确认"));
    QPointer<SampleFormViewController> guard(this);
    cundangsongqianRow->buttonClick = [guard] {
        if (guard)
            guard->checkAndConfirmSave();
    };
    // buildForm runs after the header rows and the footer are set up, so the subclass can place
    // them in its sections.
    buildForm();
    tableView_->reloadData();
    fillSafeArea(tableView_);
    tableView_->show();
}

// The form's own name stays: the reply's form name is not shown.
void SampleFormViewController::requestFormHeader() {
    QPointer<SampleFormViewController> guard(this);
    recordforms::requestFormHeader(this, tableName, [guard](const CompanyFormNameModel& model) {
        if (!guard)
            return;
        guard->companyname = textOf(model.companyname);
        guard->companyNameRow->title = guard->companyname;
        guard->companyNameRow->update();
    });
}

void SampleFormViewController::setupCountedTextRow(formkit::TextViewRowMaker& row,
                                                   const QString& placeholder) {
    // The counter starts at 0/45 because the text is reset to empty just below.
    row.subTitle = QStringLiteral("0/45");
    row.textLimit = textLimit;
    row.placeholder = placeholder;
    row.text = QString();
    QPointer<SampleFormViewController> guard(this);
    // The row is captured by raw pointer, so it must outlive these callbacks. Rows kept as shared
    // members of the form do.
    formkit::TextViewRowMaker* counted = &row;
    row.onTextChanged = [guard, counted](const QString&) {
        if (!guard)
            return;
        showCount(*counted);
        counted->update();
    };
    row.onLimitAlert = [guard](int limit) {
        if (guard)
            showToast(guard, QStringLiteral("最多可输入") + QString::number(limit) + QStringLiteral("个字"));
    };
}

void SampleFormViewController::showCount(formkit::TextViewRowMaker& row) {
    // The count is clipped to textLimit, so a longer text still shows 45/45. For example, 50
    // characters gives min(50, 45) = 45. An absent text counts as empty and shows 0/45.
    const int count = std::min(ui::TextLimit::count(row.text.value_or(QString())), textLimit);
    row.subTitle = QString::number(count) + QStringLiteral("/45");
}

void SampleFormViewController::frameTextView(ui::TextView* view) {
    view->setBorder(0.5, ui::Style::lightGray());
    view->setCornerRadius(5);
}

void SampleFormViewController::setupSealRow(formkit::TextViewScanRow& row, const QString& placeholder,
                                            std::function<void()> openScanner) {
    setupCountedTextRow(row, placeholder);
    row.configureCell([](formkit::TextViewScanCell* cell) {
        frameTextView(cell->textView);
        // When saomablue.png loads, the button shows that image; otherwise it falls back to a blue
        // 扫码 title.
        const QPixmap scanImage = ui::ImageView::imageNamed(QStringLiteral("saomablue.png"));
        if (!scanImage.isNull()) {
            cell->rightButton->setImage(scanImage);
            return;
        }
        cell->rightButton->setTitle(QStringLiteral("扫码"));
        cell->rightButton->setTitleColor(ui::Style::systemBlue());
    });
    row.onRightButtonClick = std::move(openScanner);
}

// A scanned seal number is taken whole (cutting it would change the number).
void SampleFormViewController::openSealScanner(SealScanViewController* scanner,
                                               formkit::TextViewScanRow& row) {
    ui::NavigationController* stack = navigationController();
    // Without a navigation stack, the scanner passed in is deleted here because nothing else would
    // own it.
    if (!stack) {
        delete scanner;
        return;
    }
    QPointer<SampleFormViewController> guard(this);
    formkit::TextViewScanRow* target = &row;
    scanner->scanResultCallback = [guard, target](const QString& text) {
        qCDebug(lcSampling) << "result" << text;
        if (!guard)
            return;
        // The scanned text replaces the row's text whole and is not cut to textLimit; showCount
        // still clips the counter at 45/45.
        target->text = text;
        showCount(*target);
        target->update();
    };
    stack->push(scanner, true);
}

void SampleFormViewController::checkAndConfirmSave() {
    // A form whose first record has no frmnob, or that has no record at all, counts as having no
    // sample record and cannot be saved.
    if (firstFrmnob().isEmpty()) {
        showToast(this, QStringLiteral("无样品记录，不能保存"));
        return;
    }
    // The stage checks run only after the record check. Only the first failing check's toast is
    // shown, and nothing is sent.
    const QString failure = stageCheckFailure();
    if (!failure.isEmpty()) {
        showToast(this, failure);
        return;
    }
    QPointer<SampleFormViewController> guard(this);
    recordforms::confirm(this, QStringLiteral("确定保存吗？"), [guard] {
        if (guard)
            guard->save();
    });
}

void SampleFormViewController::setSaveEnabled(bool enabled) {
    cundangsongqianRow->view()->setButtonEnabled(enabled);
}

void SampleFormViewController::save() {
    // The button stays locked until the reply. On success the alert closes the form, so only the
    // failure path unlocks the button again.
    setSaveEnabled(false);
    showToastActivity(this);
    QPointer<SampleFormViewController> guard(this);
    requestNotesOperate(
        stageValues(recordforms::stampNow()),
        [guard](const SampleReturnDataModel& reply) {
            if (!guard)
                return;
            hideToastActivity(guard);
            // The alert's title and text are the reply's frmname and msg, each empty when the
            // reply omits it.
            recordforms::showResultThenClose(guard, textOf(reply.frmname), textOf(reply.msg));
        },
        [guard](qint64 code, const QString& message) {
            if (!guard)
                return;
            hideToastActivity(guard);
            guard->setSaveEnabled(true);
            showReplyFailure(guard, code, message);
        },
        this);
}
