#include "power/QiesongdianSendViewController.h"

#include "core/DeviceModelName.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/ImageRow.h"
#include "formkit/LabelButtonMoreRow.h"
#include "formkit/LabelButtonRow.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "forms/common/FormLookups.h"
#include "forms/common/FormSubmission.h"
#include "forms/common/WorkflowAlerts.h"
#include "power/PadlockExchange.h"
#include "power/PowerFormStyle.h"
#include "power/ScanlockViewController.h"
#include "scan/PhotoUploader.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/NotificationCenter.h"
#include "ui/RunLoop.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/UrlOpener.h"

#include <QLocale>

namespace {
constexpr int kNoteLimit = 45;
const QString kCallFirst = QStringLiteral("请先拨打电话，再进行其它操作");
} // namespace

QiesongdianSendViewController::QiesongdianSendViewController(QWidget* parent) : ui::ViewController(parent) {
    makeRows();
}

QiesongdianSendViewController::~QiesongdianSendViewController() = default;

void QiesongdianSendViewController::makeRows() {
    companyNameRow = std::make_shared<formkit::LabelTitleRow>();
    formNameRow = std::make_shared<formkit::LabelTitleRow>();
    systemRow = std::make_shared<formkit::LabelRow>();
    pdsnameRow = std::make_shared<formkit::LabelRow>();
    pnameRow = std::make_shared<formkit::LabelRow>();
    sbnameRow = std::make_shared<formkit::LabelRow>();
    beizhuRow = std::make_shared<formkit::LabelButtonRow>();
    descriptiontextviewRow = std::make_shared<formkit::TextViewRow>();
    lockgsButtonRow = std::make_shared<formkit::LabelButtonMoreRow>();
    imageRow = std::make_shared<formkit::ImageRow>();
    setfuheRow1 = std::make_shared<formkit::TextFieldButtonRow>();
    setDuardianRow = std::make_shared<formkit::TextFieldButtonRow>();
    jiangeRow = std::make_shared<formkit::LabelRow>();
    upimageRow = std::make_shared<formkit::ButtonFooter>();
    cundangsongqianRow = std::make_shared<formkit::ButtonFooter>();
    upimageRow->viewHeight = 60;
    cundangsongqianRow->viewHeight = 60;
}

QString QiesongdianSendViewController::frmno() const {
    return qiesongdiandetailmodel ? qiesongdiandetailmodel->frmno.value_or(QString()) : QString();
}

void QiesongdianSendViewController::viewDidLoad() {
    currentLockdata().reset();
    if (ui::NavigationController* stack = navigationController()) {
        const QList<ui::ViewController*> screens = stack->viewControllers();
        const qsizetype index = screens.indexOf(this);
        if (index > 0)
            stack->removeViewController(screens.at(index - 1));
    }
    setTitle(frmno());
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->setBackgroundColor(Qt::white);
    maker_ = new formkit::FormMaker(tableView_, this);

    QPointer<QiesongdianSendViewController> guard(this);
    formlookups::requestCompanyName(this, QStringLiteral("qiesongdian"), [guard](const QString& name) {
        if (!guard)
            return;
        guard->companyname = name;
        guard->companyNameRow->title = name;
        guard->companyNameRow->update();
    });

    PadlockExchange::Host host;
    host.screen = this;
    host.makeReport = [this](const QString& state, int power) { return lockRecordReport(state, power); };
    host.lockServer = [this] { return qsdurlname; };
    host.reported = [this] { islocksan = false; };
    exchange_ = new PadlockExchange(std::move(host), this);

    configureRows();
    auto first = formkit::SectionMaker::make({companyNameRow, formNameRow, systemRow, pdsnameRow, pnameRow,
                                              sbnameRow, beizhuRow, descriptiontextviewRow, lockgsButtonRow,
                                              imageRow, setfuheRow1, setDuardianRow, jiangeRow});
    auto upload = formkit::SectionMaker::make();
    upload->setFooterViewMaker(upimageRow);
    auto submit = formkit::SectionMaker::make();
    submit->setFooterViewMaker(cundangsongqianRow);
    maker_->appendSections({first, upload, submit});
    tableView_->reloadData();
    fillSafeArea(tableView_);
    tableView_->show();
}

void QiesongdianSendViewController::configureRows() {
    powerformstyle::styleTitleRow(*companyNameRow, 22);
    powerformstyle::styleTitleRow(*formNameRow, 20);
    formNameRow->title =
        formmain == QStringLiteral("2") ? QStringLiteral("送电单") : QStringLiteral("切电单");
    systemRow->title = QStringLiteral("系统名称");
    systemRow->subTitle = system;
    pdsnameRow->title = QStringLiteral("配  电  室");
    pdsnameRow->subTitle = pdsname;
    pnameRow->title = QStringLiteral("盘        号");
    pnameRow->subTitle = pname;
    sbnameRow->title = QStringLiteral("设        备");
    sbnameRow->subTitle = sbno + QStringLiteral("        ") + sbname;
    beizhuRow->title = QStringLiteral("备        注");
    beizhuRow->subTitle = beizhu;
    beizhuRow->configureCell([this](formkit::LabelButtonCell* cell) {
        powerformstyle::setButtonImage(cell->rightButton, QStringLiteral("tel.png"), QStringLiteral("拨号"));
        cell->rightButton->setVisible(formmain == QStringLiteral("2"));
    });
    beizhuRow->onRightButtonClick = [this] { callDutyPhone(); };

    descriptiontextviewRow->title = QStringLiteral("处理说明");
    descriptiontextviewRow->text = QString();
    descriptiontextviewRow->placeholder = QStringLiteral("请输入处理说明");
    descriptiontextviewRow->textLimit = kNoteLimit;
    descriptiontextviewRow->subTitle = QStringLiteral("0/45");
    descriptiontextviewRow->configureCell([](formkit::TextViewCell* cell) {
        cell->textView->setBorder(0.5, ui::Style::lightGray());
        cell->textView->setCornerRadius(5);
    });
    descriptiontextviewRow->onTextChanged = [this](const QString& text) { descriptionChanged(text); };
    descriptiontextviewRow->onLimitAlert = [this](int limit) {
        showToast(this, QStringLiteral("最多可输入") + QString::number(limit) + QStringLiteral("个字"));
    };

    lockgsButtonRow->title = QStringLiteral("扫码挂锁");
    lockgsButtonRow->subTitle = QString();
    lockgsButtonRow->configureCell([this](formkit::LabelButtonMoreCell* cell) {
        cell->midnoeButton->setTitle(QStringLiteral("开锁"));
        cell->midtwoButton->setTitle(QStringLiteral("关锁"));
        for (ui::Button* button : {cell->midnoeButton.data(), cell->midtwoButton.data()}) {
            button->setBackgroundColor(ui::Style::buttonBlueColor());
            button->setTitleColor(Qt::white);
            button->hide();
        }
        powerformstyle::setButtonImage(cell->rightButton, QStringLiteral("saomablue.png"),
                                       QStringLiteral("扫码"));
        cell->setVisible(lockout == QStringLiteral("2"));
    });
    lockgsButtonRow->onMidnoeButtonClick = [this] { openLock(); };
    lockgsButtonRow->onMidtwoButtonClick = [this] { closeLock(); };
    lockgsButtonRow->onRightButtonClick = [this] { scanLock(); };

    imageRow->title = QStringLiteral("拍摄设备");
    imageRow->rowHeight = 60;
    photo_ = new PhotoUploader(this, imageRow.get());
    imageRow->setOnRightButtonClick([this] { photoButtonTapped(); });
    imageRow->cell()->coverImageView->hide();

    for (const auto& row : {setfuheRow1, setDuardianRow}) {
        row->rowHeight = 40;
        row->text = QString();
        row->configureCell([this](formkit::TextFieldButtonCell* cell) {
            cell->textField->setUserInteractionEnabled(false);
            powerformstyle::setButtonImage(cell->leftButton, QStringLiteral("delete.png"),
                                           QStringLiteral("清除"));
            powerformstyle::setButtonImage(cell->rightButton, QStringLiteral("tianjiayonghu.png"),
                                           QStringLiteral("挑选"));
            cell->leftButton->hide();
            cell->setVisible(islastsb);
        });
    }
    setfuheRow1->title = QStringLiteral("设定主管");
    setfuheRow1->onRightButtonClick = [this] { pickReviewer(); };
    setDuardianRow->title = QStringLiteral("监  护  人");
    setDuardianRow->onRightButtonClick = [this] { pickGuardian(); };
    jiangeRow->subTitle = QString();

    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             formNameRow.get(), systemRow.get(), pdsnameRow.get(), pnameRow.get(), sbnameRow.get(),
             beizhuRow.get(), descriptiontextviewRow.get(), lockgsButtonRow.get(), imageRow.get(),
             setfuheRow1.get(), setDuardianRow.get()})
        powerformstyle::addBottomLine(*row);
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             companyNameRow.get(), formNameRow.get(), systemRow.get(), pdsnameRow.get(), pnameRow.get(),
             sbnameRow.get(), beizhuRow.get(), lockgsButtonRow.get(), imageRow.get(), jiangeRow.get()})
        row->cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);

    styleFooter(*upimageRow, QStringLiteral("上传照片"));
    upimageRow->buttonClick = [this] { photo_->uploadImage(); };
    styleFooter(*cundangsongqianRow, QStringLiteral("存档送签"));
    cundangsongqianRow->buttonClick = [this] { checkAndConfirm(); };
}

void QiesongdianSendViewController::styleFooter(formkit::ButtonFooter& footer, const QString& title) {
    footer.configure([title](formkit::ButtonFooterView* view) {
        powerformstyle::setViewBackground(view, ui::Style::backgroundGrayColor());
        view->button->setBackgroundColor(ui::Style::buttonBlueColor());
        view->button->setTitle(title);
    });
}

// --- call, padlock and pickers ---

bool QiesongdianSendViewController::callFirstGate() {
    if (formmain == QStringLiteral("2") && strNowTime.isEmpty()) {
        showToast(this, kCallFirst);
        return false;
    }
    return true;
}

void QiesongdianSendViewController::callDutyPhone() {
    const QStringList parts = beizhu.split(QLatin1Char('-'));
    if (parts.size() != 3) {
        showToast(this, QStringLiteral("未检测到电话号码,无法拨号"));
        return;
    }
    const QUrl address(QStringLiteral("tel://") + parts.at(2));
    if (!address.isValid() || !ui::UrlOpener::canOpen(address))
        return;
    strNowTime = QLocale::c().toString(ui::RunLoop::now(), QStringLiteral("yyyy/MM/dd HH:mm"));
    ui::UrlOpener::open(address);
}

int QiesongdianSendViewController::replyLockState() const {
    return exchange_ ? exchange_->reply_lock_state : 100;
}

// An absent level counts as 0, as does one that is not a whole number.
bool QiesongdianSendViewController::batteryTooLow() const {
    const auto& lock = currentLockdata();
    const int level = (lock && lock->electricity) ? lock->electricity->toInt() : 0;
    return level <= 29 && formmain == QStringLiteral("1");
}

void QiesongdianSendViewController::openLock() {
    const auto& lock = currentLockdata();
    if (replyLockState() == 1 || (islocksan && lock && lock->state == QStringLiteral("1"))) {
        showToast(this, QStringLiteral("蓝牙锁是打开的状态，请勿再次开锁"));
        return;
    }
    if (batteryTooLow()) {
        showToast(this, QStringLiteral("锁的电量低于30%，请跟换锁"));
        return;
    }
    exchange_->start(true);
}

void QiesongdianSendViewController::closeLock() {
    const auto& lock = currentLockdata();
    if (replyLockState() == 0 || (islocksan && lock && lock->state == QStringLiteral("0"))) {
        showToast(this, QStringLiteral("蓝牙锁是关闭的状态，请勿再次关锁"));
        return;
    }
    if (batteryTooLow()) {
        showToast(this, QStringLiteral("锁的电量低于30%，请跟换锁"));
        return;
    }
    exchange_->start(false);
}

void QiesongdianSendViewController::scanLock() {
    if (!callFirstGate())
        return;
    ui::NavigationController* stack = navigationController();
    lockout = QStringLiteral("2");
    exchange_->forgetPeripheral();
    currentLockdata().reset();
    islocksan = true;

    delete lockScanTicket_;
    lockScanTicket_ = new QObject(this);
    ui::NotificationCenter::remove(this, ScanlockViewController::notificationName);
    QPointer<QiesongdianSendViewController> guard(this);
    ui::NotificationCenter::observe(
        this, ScanlockViewController::notificationName,
        [guard](const ui::NotificationCenter::Notification& note) {
            if (guard && note.info.contains(ScanlockViewController::valueKey))
                guard->notificationAction(note.info.value(ScanlockViewController::valueKey));
        },
        lockScanTicket_);

    if (stack) {
        auto* scanner = new ScanlockViewController;
        scanner->scanresult = scanresult;
        scanner->formmain = formmain;
        scanner->url = qsdurlname;
        scanner->notificationSender = lockScanTicket_;
        stack->push(scanner, true);
    }
    setLockButtonsShown(false);
}

void QiesongdianSendViewController::notificationAction(const QString& value) {
    setLockButtonsShown(value == QStringLiteral("false"));
}

void QiesongdianSendViewController::setLockButtonsShown(bool shown) {
    formkit::LabelButtonMoreCell* cell = lockgsButtonRow->cell();
    cell->midnoeButton->setVisible(shown);
    cell->midtwoButton->setVisible(shown);
}

void QiesongdianSendViewController::photoButtonTapped() {
    if (callFirstGate())
        photo_->showPhotoActionSheet();
}

void QiesongdianSendViewController::pickReviewer() {
    if (callFirstGate())
        openPicker(false);
}

void QiesongdianSendViewController::pickGuardian() {
    if (callFirstGate())
        openPicker(true);
}

void QiesongdianSendViewController::openPicker(bool guardian) {
    ui::NavigationController* stack = navigationController();
    if (!stack)
        return;
    auto* picker = new FuheViewController;
    picker->setHidesBottomBarWhenPushed(true);
    const QiesongdianData order = qiesongdiandetailmodel.value_or(QiesongdianData{});
    picker->fuhes = FuheViewController::candidates(guardian ? order.dyjhrdeptflow : order.zbzgdeptflow);
    picker->pageflag = QString();
    picker->setFuheDelegate(this);
    picker->setDuardian = guardian;
    stack->push(picker, true);
}

void QiesongdianSendViewController::didPickFuhe(const QString& entry, const QString& flag) {
    if (flag != QStringLiteral("1")) {
        setfuheRow1->text = entry;
        setfuheRow1->update();
    }
    setDuardianRow->text = entry;
    setDuardianRow->update();
}

void QiesongdianSendViewController::descriptionChanged(const QString& text) {
    const qsizetype count = text.toUcs4().size();
    descriptiontextviewRow->subTitle =
        count < kNoteLimit + 1 ? QString::number(count) + QStringLiteral("/45") : QStringLiteral("45/45");
    descriptiontextviewRow->update();
    descriptiontextviewRow->cell()->textView->setFocus();
}

// --- checks and submission ---

QString QiesongdianSendViewController::checkFailure() const {
    const auto& lock = currentLockdata();
    if (lockout == QStringLiteral("2")) {
        if (currentLockId().isEmpty())
            return QStringLiteral("请先扫码蓝牙锁，再进行存档送签");
        if (replyLockState() == 1 || (islocksan && lock && lock->state == QStringLiteral("1")))
            return QStringLiteral("请先关闭蓝牙锁，再进行存档送签");
    }
    if (photo_->imageurl.isEmpty())
        return QStringLiteral("请点击 上传照片");
    if (descriptiontextviewRow->text.value_or(QString()).isEmpty())
        return QStringLiteral("处理说明不可为空");
    if (formmain == QStringLiteral("2") && strNowTime.isEmpty())
        return QStringLiteral("请先拨打电话，再进行存档送签");
    const QString reviewer = setfuheRow1->text.value_or(QString());
    const QString guardian = setDuardianRow->text.value_or(QString());
    if (islastsb && reviewer.isEmpty())
        return QStringLiteral("请挑选复核人员");
    if (islastsb && guardian.isEmpty())
        return QStringLiteral("请挑选监护人");
    if (!guardian.isEmpty() && guardian == User::shared().username().value_or(QString()))
        return QStringLiteral("监护人不能为自己");
    return {};
}

void QiesongdianSendViewController::checkAndConfirm() {
    const QString failure = checkFailure();
    if (!failure.isEmpty()) {
        showToast(this, failure);
        return;
    }
    QPointer<QiesongdianSendViewController> guard(this);
    formsubmission::confirm(this, [guard] {
        if (guard)
            guard->submitOrder();
    });
}

void QiesongdianSendViewController::setFooterButtonsEnabled(bool enabled) {
    for (const auto& footer : {upimageRow, cundangsongqianRow}) {
        ui::Button* button = footer->view()->button;
        button->setEnabled(enabled);
        button->setBackgroundColor(enabled ? ui::Style::buttonBlueColor() : ui::Style::lightGray());
    }
}

void QiesongdianSendViewController::submitOrder() {
    setFooterButtonsEnabled(false);
    showToastActivity(this);
    OperateQSD4Values values;
    values.key = formmain;
    values.frmNo = frmno();
    values.mage = photo_->imageurl;
    values.description = descriptiontextviewRow->text.value_or(QString());
    values.number = number;
    values.nextSigner = setfuheRow1->text.value_or(QString());
    values.phoneTime = strNowTime;
    values.jianhuMan = setDuardianRow->text.value_or(QString());
    values.lockId = currentLockId();
    QPointer<QiesongdianSendViewController> guard(this);
    requestNotesOperateQSD4(
        values,
        [guard](const QiesongdianReturnDataModel& reply) {
            if (guard)
                guard->submitSucceeded(reply);
        },
        [guard](qint64 code, const QString& message) {
            if (guard)
                guard->submitFailed(code, message);
        },
        this);
}

void QiesongdianSendViewController::submitSucceeded(const QiesongdianReturnDataModel& reply) {
    hideToastActivity(this);
    if (lockout == QStringLiteral("2"))
        sendWorkReport();
    powerformstyle::showSentOn(this, reply.frmname.value_or(QString()), reply.frmno.value_or(QString()));
}

void QiesongdianSendViewController::submitFailed(qint64 code, const QString& message) {
    hideToastActivity(this);
    setFooterButtonsEnabled(true);
    if (code == kSignedInElsewhereCode)
        workflowalerts::showSignedInElsewhere(this, workflowalerts::actionSignedInElsewhere());
    else
        showToast(this, message);
}

void QiesongdianSendViewController::sendWorkReport() {
    LockWorkReport report;
    report.type = formmain;
    report.state = QString::number(replyLockState());
    report.lockId = currentLockId();
    report.systemName = system;
    report.equipmentName = sbname;
    report.equipmentNo = sbno;
    report.workOrder = frmno();
    report.phoneModel = deviceModelName();
    report.remarks = beizhu;
    report.operatorName = dutyman;
    report.keyNumber = scanresult;
    QPointer<QiesongdianSendViewController> guard(this);
    requestLockWorkReport(
        qsdurlname, report, [](std::optional<qint64>, const std::optional<QString>&) {},
        [guard](qint64, const QString& message) {
            if (guard)
                showToast(guard, message);
        },
        this);
}

LockRecordReport QiesongdianSendViewController::lockRecordReport(const QString& state, int power) const {
    LockRecordReport report;
    report.type = formmain;
    report.state = state;
    report.lockId = currentLockId();
    report.electricity = QString::number(power);
    report.createUser = dutyman;
    report.equipmentName = sbname;
    report.equipmentNo = sbno;
    report.workOrder = frmno();
    return report;
}
