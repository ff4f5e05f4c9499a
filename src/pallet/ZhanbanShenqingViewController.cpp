/*
 * Implements the pallet record form. It shows a stored record read-only in detail mode, or
 * collects and files a new record in create mode. The caller must set formType and
 * zhanbandetailmodel before viewDidLoad runs, because viewDidLoad chooses the mode, the title and
 * the footers from them. Each step of create mode fills one row. The customer code comes from an
 * alert and is looked up to give the customer name, the plate comes back from a picker screen
 * through a notification, and the photo goes through PhotoUploader, whose imageurl becomes the
 * attached image. "存档送签" runs checkFailure, asks for confirmation, and then submitRecord sends the
 * values and calls recordFiled when the create succeeds.
 */
#include "pallet/ZhanbanShenqingViewController.h"

#include "core/AppConstants.h"
#include "core/SharedScreens.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/ImageRow.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextFieldRow.h"
#include "pallet/PickNumberViewController.h"
#include "scan/PhotoUploader.h"
#include "scan/RecordForms.h"
#include "ui/Alert.h"
#include "ui/Dates.h"
#include "ui/ImageBackButton.h"
#include "ui/NavigationController.h"
#include "ui/NotificationCenter.h"
#include "ui/RunLoop.h"
#include "ui/Storyboard.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

#include <QLoggingCategory>

// Used only by the debug line in handlePlateNumber.
Q_LOGGING_CATEGORY(lcPalletForm, "brisvane.pallet")

using recordforms::textOf;

namespace {

const QString kPalletSpecification = QStringLiteral("1200mmL*1000mmW*150mmH");
// The specification value may shrink to three quarters of the rows' font size before it would be
// cut.
constexpr double kValueMinimumScale = 0.75;

// Accepts only the ASCII digits 0 to 9, so a sign, a space or a decimal point fails. The empty
// string passes because the loop never runs.
bool isDigits(const QString& text) {
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// A quantity is filed as a whole number, which holds at most 9223372036854775807; a longer number
// could never be filed.
bool isFileableQuantity(const QString& text) {
    // Empty text skips the conversion, so fits stays true and the field can be cleared. For
    // example, "9223372036854775808" is all digits, but the conversion fails, so it is refused.
    bool fits = true;
    if (!text.isEmpty())
        text.toLongLong(&fits);
    return isDigits(text) && fits;
}

} // namespace

ZhanbanShenqingViewController::ZhanbanShenqingViewController(QWidget* parent) : ui::ViewController(parent) {
    // All rows are created here in the constructor, so every later method can dereference them.
    // setupRows and the mode setups only configure them.
    makeRows();
}

ZhanbanShenqingViewController::~ZhanbanShenqingViewController() = default;

QString ZhanbanShenqingViewController::imageurl() const {
    // Returns empty text until setupRows has created the uploader and until the uploader holds an
    // address.
    return photo_ ? photo_->imageurl : QString();
}

QString ZhanbanShenqingViewController::filepath() const {
    return photo_ ? photo_->filepath : QString();
}

void ZhanbanShenqingViewController::makeRows() {
    companyNameRow = std::make_shared<formkit::LabelTitleRow>();
    formNameRow = std::make_shared<formkit::LabelTitleRow>();
    specificationRow = std::make_shared<formkit::LabelRow>();
    entryDateRow = std::make_shared<formkit::LabelRow>();
    entryPersonRow = std::make_shared<formkit::LabelRow>();
    customerCodeRow = std::make_shared<formkit::LabelRow>();
    customerNameRow = std::make_shared<formkit::LabelRow>();
    plateNumberRow = std::make_shared<formkit::LabelRow>();
    useCountRow = std::make_shared<formkit::TextFieldRow>();
    qualifiedCountRow = std::make_shared<formkit::TextFieldRow>();
    damagedCountRow = std::make_shared<formkit::TextFieldRow>();
    rejectedCountRow = std::make_shared<formkit::TextFieldRow>();
    imageRow = std::make_shared<formkit::ImageRow>();
    jiangeRow = std::make_shared<formkit::LabelRow>();
    upimageRow = std::make_shared<formkit::ButtonFooter>();
    cundangsongqianRow = std::make_shared<formkit::ButtonFooter>();
}

void ZhanbanShenqingViewController::viewDidLoad() {
    tableView_ = recordforms::makeFormTable(this);
    maker_ = new formkit::FormMaker(tableView_, this);

    // A record with a form number shows that number as the title, and any other case gets the
    // create title.
    setTitle(zhanbandetailmodel && zhanbandetailmodel->frmno ? *zhanbandetailmodel->frmno
                                                             : QStringLiteral("填写栈板纪录"));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    ui::setImageBackButton(this);
    requestFormHeader();
    setupRows();

    // The first section holds every field row in both modes.
    auto first = formkit::SectionMaker::make({companyNameRow, formNameRow, specificationRow, entryDateRow,
                                              entryPersonRow, customerCodeRow, customerNameRow,
                                              plateNumberRow, useCountRow, qualifiedCountRow, damagedCountRow,
                                              rejectedCountRow, imageRow});
    auto second = formkit::SectionMaker::make();
    auto third = formkit::SectionMaker::make();
    // Only create mode adds the spacer row and the two footer sections, so a record in detail mode
    // has no upload or submit button.
    if (formType == FormType::detail) {
        setupDetailMode();
    } else {
        setupCreateMode();
        first->append(jiangeRow);
        second->setFooterViewMaker(upimageRow);
        third->setFooterViewMaker(cundangsongqianRow);
    }
    // The sections are appended only after the mode setup, so they are built from rows that are
    // already configured.
    maker_->appendSections({first, second, third});
    tableView_->reloadData();
    fillSafeArea(tableView_);
    tableView_->show();
}

void ZhanbanShenqingViewController::setupRows() {
    recordforms::styleTitleRow(*companyNameRow, 22);
    recordforms::styleTitleRow(*formNameRow, 20);
    specificationRow->title = QStringLiteral("栈板规格");
    specificationRow->subTitle = kPalletSpecification;
    // A narrow window has no room for the whole value at the rows' font: it reads whole a little
    // smaller rather than cut.
    specificationRow->configureCell(
        [](formkit::LabelCell* cell) { cell->subTitleLabel->setMinimumScaleFactor(kValueMinimumScale); });
    entryDateRow->title = QStringLiteral("录入日期");
    // The entry date and person start as today's date and the signed-in user. Detail mode later
    // replaces them with the values from the record.
    entryDateRow->subTitle = ui::dates::format(ui::RunLoop::now().date(), QStringLiteral("yyyy/MM/dd"));
    entryPersonRow->title = QStringLiteral("录入人员");
    entryPersonRow->subTitle = textOf(User::shared().username());
    customerCodeRow->title = QStringLiteral("客户代码");
    customerNameRow->title = QStringLiteral("客户名称");
    plateNumberRow->title = QStringLiteral("车牌号码");
    // The three rows start empty. checkFailure uses an empty subtitle to tell that a value has not
    // been filled.
    for (formkit::LabelRow* row : {customerCodeRow.get(), customerNameRow.get(), plateNumberRow.get()})
        row->subTitle = QString();
    const std::pair<formkit::TextFieldRow*, QString> counts[] = {
        {useCountRow.get(), QStringLiteral("使用数量")},
        {qualifiedCountRow.get(), QStringLiteral("合格数量")},
        {damagedCountRow.get(), QStringLiteral("破损数量")},
        {rejectedCountRow.get(), QStringLiteral("拒收数量")}};
    for (const auto& [row, title] : counts) {
        row->title = title;
        row->titleColor = ui::Style::systemBlue();
        row->configureCell([](formkit::TextFieldCell* cell) {
            cell->titleLabel->setTextColor(ui::Style::systemBlue());
            ui::TextField* field = cell->textField;
            field->setKeyboardType(ui::TextField::KeyboardType::Number);
            // Quantities are whole numbers: a typed or pasted change that leaves anything else is
            // refused. The field already shows the change when it is asked.
            field->setShouldChangeText(
                [field](int, int, const QString&) { return isFileableQuantity(field->text()); });
        });
    }
    imageRow->title = QStringLiteral("拍照图片");
    imageRow->rowHeight = 60;
    jiangeRow->title = QString();
    jiangeRow->subTitle = QString();
    // These fixed rows do not highlight when tapped.
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             specificationRow.get(), entryDateRow.get(), entryPersonRow.get(), jiangeRow.get()})
        recordforms::noHighlight(*row);
    // Every field row gets a bottom line. The company title row and the spacer row are left
    // without one.
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             formNameRow.get(), specificationRow.get(), entryDateRow.get(), entryPersonRow.get(),
             customerCodeRow.get(), customerNameRow.get(), plateNumberRow.get(), useCountRow.get(),
             qualifiedCountRow.get(), damagedCountRow.get(), rejectedCountRow.get(), imageRow.get()})
        recordforms::addBottomLine(*row);

    PhotoUploadOptions options;
    options.offersLibrary = true;
    options.noCameraToast = QStringLiteral("模拟器无法打开照相机,请在真机中使用");
    options.sendsMobile = true;
    options.singleReplyToast = true;
    options.enlargesOnlyWithPhoto = true;
    options.hidesBusyAfterStoring = false;
    options.logsCancel = false;
    // From this point the uploader is bound to imageRow, and imageurl() and filepath() read its
    // results.
    photo_ = new PhotoUploader(this, imageRow.get(), options);

    recordforms::styleFooter(*upimageRow, QStringLiteral("上传照片"));
    recordforms::styleFooter(*cundangsongqianRow, QStringLiteral("存档送签"));
    // The uploader is given the footer's button as well as the click handler.
    photo_->setUploadButton(upimageRow->view()->button);
    // The footer callbacks fire later, so they go through a guard that drops them once the form is
    // gone.
    QPointer<ZhanbanShenqingViewController> guard(this);
    upimageRow->buttonClick = [guard] {
        if (guard)
            guard->photo_->uploadImage();
    };
    cundangsongqianRow->buttonClick = [guard] {
        if (guard)
            guard->checkAndConfirm();
    };
}

void ZhanbanShenqingViewController::setupDetailMode() {
    // The filed quantities read as values, black like the other rows, not as grey hints.
    for (formkit::TextFieldRow* row :
         {useCountRow.get(), qualifiedCountRow.get(), damagedCountRow.get(), rejectedCountRow.get()})
        row->textColor = QColor(Qt::black);
    // The record's values are filled in first, and the uploader is then told whether the record
    // carries a photo address.
    fillRowsFromRecord();
    photo_->recordHasPhoto = zhanbandetailmodel && !textOf(zhanbandetailmodel->attachedimage).isEmpty();
    // Hiding the image row's button and disabling the four quantity fields leaves nothing in
    // detail mode that can be edited.
    imageRow->cell()->rightButton->hide();
    for (formkit::TextFieldRow* row :
         {useCountRow.get(), qualifiedCountRow.get(), damagedCountRow.get(), rejectedCountRow.get()})
        row->cell()->textField->setEnabled(false);
}

void ZhanbanShenqingViewController::setupCreateMode() {
    useCountRow->placeholder = QStringLiteral("请输入使用数量");
    qualifiedCountRow->placeholder = QStringLiteral("请输入合格数量");
    damagedCountRow->placeholder = QStringLiteral("请输入破损数量");
    rejectedCountRow->placeholder = QStringLiteral("请输入拒收数量");
    // Only the code and plate rows show a disclosure arrow, although the name row also responds to
    // a tap.
    customerCodeRow->cellInstance()->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    plateNumberRow->cellInstance()->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    QPointer<ZhanbanShenqingViewController> guard(this);
    customerCodeRow->onSelected([guard](formkit::RowMaker&) {
        if (guard)
            guard->inputCustomerCode();
    });
    customerNameRow->onSelected([guard](formkit::RowMaker&) {
        if (guard)
            guard->selectCustomerName();
    });
    plateNumberRow->onSelected([guard](formkit::RowMaker&) {
        if (guard)
            guard->openPlateNumberPicker();
    });
}

void ZhanbanShenqingViewController::fillRowsFromRecord() {
    // Without a record, the rows keep the defaults set in setupRows.
    if (!zhanbandetailmodel)
        return;
    const ZhanbanData& record = *zhanbandetailmodel;
    specificationRow->subTitle = kPalletSpecification;
    // A narrow window has no room for the whole value at the rows' font: it reads whole a little
    // smaller rather than cut.
    specificationRow->configureCell(
        [](formkit::LabelCell* cell) { cell->subTitleLabel->setMinimumScaleFactor(kValueMinimumScale); });
    // These values replace today's date and the signed-in user set in setupRows.
    entryDateRow->subTitle = textOf(record.inspectdate);
    entryPersonRow->subTitle = textOf(record.inspector);
    customerCodeRow->subTitle = textOf(record.customercode);
    customerNameRow->subTitle = textOf(record.customername);
    plateNumberRow->subTitle = textOf(record.vehiclenumber);
    const std::pair<formkit::TextFieldRow*, std::optional<QString>> counts[] = {
        {useCountRow.get(), record.customerusageqty},
        {qualifiedCountRow.get(), record.qualifiedqty},
        {damagedCountRow.get(), record.damagedqty},
        {rejectedCountRow.get(), record.rejectedqty}};
    for (const auto& [row, value] : counts) {
        row->text = textOf(value);
        // Clearing the placeholder makes a quantity missing from the record show as blank instead
        // of as an input hint.
        row->placeholder.reset();
        row->update();
    }
}

void ZhanbanShenqingViewController::viewWillAppear() {
    // Only detail mode with a record loads a stored picture. In create mode, the image comes from
    // the uploader.
    if (formType != FormType::detail || !zhanbandetailmodel)
        return;
    const QString address = textOf(zhanbandetailmodel->attachedimage);
    // An empty address leaves the image row as it was.
    if (address.isEmpty())
        return;
    imageRow->imageUrl = address;
    imageRow->update();
}

void ZhanbanShenqingViewController::requestFormHeader() {
    QPointer<ZhanbanShenqingViewController> guard(this);
    // When the reply arrives, the company and form names are kept on the form and shown as the
    // titles of the first two rows.
    recordforms::requestFormHeader(this, tableName, [guard](const CompanyFormNameModel& model) {
        if (!guard)
            return;
        guard->companyname = textOf(model.companyname);
        guard->frmname = textOf(model.frmname);
        guard->companyNameRow->title = guard->companyname;
        guard->formNameRow->title = guard->frmname;
        guard->companyNameRow->update();
        guard->formNameRow->update();
    });
}

// --- customer ---

void ZhanbanShenqingViewController::inputCustomerCode() {
    auto* alert = new ui::Alert(QStringLiteral("输入客户代码"));
    // The alert is prefilled with the code already shown.
    ui::TextField* field =
        alert->addTextField(QStringLiteral("请输入客户代码"), textOf(customerCodeRow->subTitle));
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    QPointer<ui::Alert> dialog(alert);
    QPointer<ZhanbanShenqingViewController> guard(this);
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [guard, dialog] {
        if (!guard || !dialog || dialog->textFields().isEmpty())
            return;
        const QString code = dialog->textFields().first()->text();
        // An empty entry is ignored, so the code and name already shown stay unchanged.
        if (!code.isEmpty())
            guard->lookUpCustomer(code);
    });
    // The code shown is offered selected, so the code typed replaces it.
    QPointer<ui::TextField> codeField(field);
    alert->present(this, [codeField] {
        if (codeField)
            codeField->selectAll();
    });
}

// Only the reply to the latest look-up is applied.
void ZhanbanShenqingViewController::lookUpCustomer(const QString& code) {
    // The code is shown before the reply arrives. After a failed look-up, the code stays and the
    // name is cleared, so checkFailure then blocks filing with its missing-name message.
    customerCodeRow->subTitle = code;
    customerCodeRow->update();
    showToastActivity(this);
    // Cancelling the previous look-up lets a later code win even if the earlier reply is slower.
    customerRequest_.cancel();
    QPointer<ZhanbanShenqingViewController> guard(this);
    customerRequest_ = requestGetCustomerData(
        code,
        [guard](const QString& name) {
            if (!guard)
                return;
            hideToastActivity(guard);
            guard->customerNameRow->subTitle = name;
            guard->customerCodeRow->update();
            guard->customerNameRow->update();
        },
        [guard](qint64, const QString& message) {
            if (!guard)
                return;
            hideToastActivity(guard);
            guard->customerNameRow->subTitle = QString();
            guard->customerNameRow->update();
            showToast(guard, message);
        },
        this);
}

void ZhanbanShenqingViewController::selectCustomerName() {
    showToast(this, QStringLiteral("选择客户名称"));
}

// --- plate ---

void ZhanbanShenqingViewController::openPlateNumberPicker() {
    auto* picker =
        mainStoryboard().instantiateAs<PickNumberViewController>(QStringLiteral("PickNumberViewController"));
    ui::NavigationController* stack = navigationController();
    if (!picker || !stack) {
        // Deleting the picker covers a picker that was built while no navigation stack exists. If
        // the picker is null, the delete does nothing.
        delete picker;
        return;
    }
    picker->initialPlateNumber = textOf(plateNumberRow->subTitle);
    picker->setHidesBottomBarWhenPushed(true);
    // Only the picker opened here hands a plate to this form.
    ui::NotificationCenter::remove(this, PickNumberViewController::notificationName);
    QPointer<ZhanbanShenqingViewController> guard(this);
    ui::NotificationCenter::observe(
        this, PickNumberViewController::notificationName,
        [guard](const ui::NotificationCenter::Notification& note) {
            if (!guard)
                return;
            // A null text carries no plate. Either way, the observer removes itself after the
            // first notification.
            if (!note.text.isNull())
                guard->handlePlateNumber(note.text);
            ui::NotificationCenter::remove(guard, PickNumberViewController::notificationName);
        },
        picker);
    stack->push(picker, true);
}

void ZhanbanShenqingViewController::handlePlateNumber(const QString& plate) {
    qCDebug(lcPalletForm) << "收到车牌号: " << plate;
    QPointer<ZhanbanShenqingViewController> guard(this);
    // The row update is queued on the run loop with this form as context, and the guard drops it
    // if the form is gone by then.
    ui::RunLoop::post(
        [guard, plate] {
            if (!guard)
                return;
            guard->plateNumberRow->subTitle = plate;
            guard->plateNumberRow->update();
        },
        this);
}

// --- checks and submission ---

bool ZhanbanShenqingViewController::isAboveZero(const QString& digits) {
    // Treats any character other than '0' as making the number positive. For example, "000" and ""
    // give false, while "010" gives true.
    for (const QChar c : digits)
        if (c != QLatin1Char('0'))
            return true;
    return false;
}

QString ZhanbanShenqingViewController::checkFailure() const {
    // Checks run in order: customer name, plate, the four quantities, then the photo. Only the
    // first failure is reported.
    if (textOf(customerNameRow->subTitle).isEmpty())
        return QStringLiteral("客户名称不可为空");
    if (textOf(plateNumberRow->subTitle).isEmpty())
        return QStringLiteral("车牌号码不可为空");
    if (textOf(useCountRow->text).isEmpty())
        return QStringLiteral("使用数量不可为空");
    if (textOf(qualifiedCountRow->text).isEmpty())
        return QStringLiteral("合格数量不可为空");
    if (textOf(damagedCountRow->text).isEmpty())
        return QStringLiteral("破损数量不可为空");
    if (textOf(rejectedCountRow->text).isEmpty())
        return QStringLiteral("拒收数量不可为空");
    // For example, a damaged count of "3" with no uploaded image address is refused, while "0" or
    // "00" passes without a photo.
    if (isAboveZero(textOf(damagedCountRow->text)) && imageurl().isEmpty())
        return QStringLiteral("破损数量大于0，请先拍照并上传照片");
    // An empty string means every check passed, which checkAndConfirm tests with isEmpty.
    return {};
}

void ZhanbanShenqingViewController::checkAndConfirm() {
    const QString failure = checkFailure();
    if (!failure.isEmpty()) {
        showToast(this, failure);
        return;
    }
    QPointer<ZhanbanShenqingViewController> guard(this);
    // The record is sent only after the user confirms in this dialog.
    recordforms::confirm(this, QStringLiteral("确定存档送签吗？"), [guard] {
        if (guard)
            guard->submitRecord();
    });
}

ZhanbanCreateValues ZhanbanShenqingViewController::currentValues() const {
    const User& user = User::shared();
    // imagecount and rowcount keep their default of "1".
    ZhanbanCreateValues values;
    values.username = textOf(user.username());
    values.empno = textOf(user.jobnumber());
    values.costCenter = textOf(user.dept());
    values.ou1 = textOf(user.ou1());
    values.ou2 = textOf(user.ou2());
    values.attachedImageStr = imageurl();
    values.customercode = textOf(customerCodeRow->subTitle);
    values.customername = textOf(customerNameRow->subTitle);
    values.vehiclenumber = textOf(plateNumberRow->subTitle);
    values.customerusageqty = textOf(useCountRow->text);
    values.qualifiedqty = textOf(qualifiedCountRow->text);
    values.damagedqty = textOf(damagedCountRow->text);
    values.rejectedqty = textOf(rejectedCountRow->text);
    return values;
}

void ZhanbanShenqingViewController::setFootersEnabled(bool enabled) {
    upimageRow->view()->setButtonEnabled(enabled);
    cundangsongqianRow->view()->setButtonEnabled(enabled);
}

void ZhanbanShenqingViewController::submitRecord() {
    // Both footers stay disabled while the request is pending, so neither a second submit nor an
    // upload can start. Only a failure enables them again.
    setFootersEnabled(false);
    showToastActivity(this);
    QPointer<ZhanbanShenqingViewController> guard(this);
    requestNotescreatePallet(
        currentValues(),
        [guard](const ZhanbanReturnDataModel& reply) {
            if (!guard)
                return;
            hideToastActivity(guard);
            // recordFiled runs before the result is shown, so the list screen starts loading the
            // new record straight away.
            if (guard->recordFiled)
                guard->recordFiled();
            // The result title is the form name returned in the reply plus a success suffix, and
            // the message carries the new form number.
            recordforms::showResultThenClose(guard, textOf(reply.frmname) + QStringLiteral("开立成功"),
                                             QStringLiteral("单号为：") + textOf(reply.frmno));
        },
        [guard](qint64 code, const QString& message) {
            if (!guard)
                return;
            hideToastActivity(guard);
            guard->setFootersEnabled(true);
            showReplyFailure(guard, code, message);
        },
        this);
}
