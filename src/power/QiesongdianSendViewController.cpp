/*
 * A form for handling one device of a cut or restore order: it shows the order's head rows, the
 * device, a note with a dial button, an optional padlock row, a photo row and, for the last
 * device, the supervisor and guardian pickers. Several fields are shared across its steps:
 * formmain ("1" or "2"), lockout, strNowTime (when the duty call was started), islocksan and the
 * current lock record. viewDidLoad removes the screen below this one, creates the PadlockExchange,
 * configures the rows and then assembles the sections. scanLock pushes the lock scanner and waits
 * for its notification before showing the open and close buttons, and moveLock checks the lock's
 * state and battery before starting the exchange. The submit button runs checkFailure, and
 * submitOrder sends requestNotesOperateQSD4 and then, for padlock devices, a lock work report.
 */
#include "power/QiesongdianSendViewController.h"

#include "core/DeviceModelName.h"
#include "core/ToastHelpers.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/ImageRow.h"
#include "formkit/LabelButtonMoreRow.h"
#include "formkit/LabelButtonRow.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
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
#include "ui/TextView.h"

#include <QLocale>

namespace {
// The limit also appears as the literal "/45" in the counter texts set in configureRows and
// descriptionChanged, so those must change together with it.
constexpr int kNoteLimit = 45;
const QString kCallFirst = QStringLiteral("请先拨打电话，再进行其它操作");
} // namespace

QiesongdianSendViewController::QiesongdianSendViewController(QWidget* parent) : PowerOrderForm(parent) {
    // The rows are created in the constructor, so they exist before viewDidLoad configures them
    // and places them in sections.
    makeRows();
}

QiesongdianSendViewController::~QiesongdianSendViewController() = default;

void QiesongdianSendViewController::makeRows() {
    pnameRow = std::make_shared<formkit::LabelRow>();
    sbnameRow = std::make_shared<formkit::LabelRow>();
    beizhuRow = std::make_shared<formkit::LabelButtonRow>();
    descriptiontextviewRow = std::make_shared<formkit::TextViewRow>();
    lockgsButtonRow = std::make_shared<formkit::LabelButtonMoreRow>();
    imageRow = std::make_shared<formkit::ImageRow>();
    upimageRow = std::make_shared<formkit::ButtonFooter>();
    upimageRow->viewHeight = 60;
}

void QiesongdianSendViewController::viewDidLoad() {
    // The lock record is cleared on every load, so batteryTooLow and padlockKnownIn see no lock
    // until one is scanned on this form.
    currentLockdata().reset();
    if (ui::NavigationController* stack = navigationController()) {
        const QList<ui::ViewController*> screens = stack->viewControllers();
        const qsizetype index = screens.indexOf(this);
        // The screen directly below this one is removed, so going back skips it. For a stack [A,
        // B, this], B is removed and back leads to A. An index of 0 or -1 (root, or not in the
        // stack) leaves the stack unchanged.
        if (index > 0)
            stack->removeViewController(screens.at(index - 1));
    }
    setUpForm();

    PadlockExchange::Host host;
    host.screen = this;
    // The exchange builds its record reports through lockRecordReport. It reads qsdurlname each
    // time it asks, and clearing islocksan once a report arrives makes padlockKnownIn rely on the
    // reply state alone from then on.
    host.makeReport = [this](const QString& state, int power) { return lockRecordReport(state, power); };
    host.lockServer = [this] { return qsdurlname; };
    host.reported = [this] { islocksan = false; };
    exchange_ = new PadlockExchange(std::move(host), this);

    configureRows();
    auto first = formkit::SectionMaker::make({companyNameRow, formNameRow, systemRow, pdsnameRow, pnameRow,
                                              sbnameRow, beizhuRow, descriptiontextviewRow});
    // Rows the device does not need stay out of the form instead of leaving a blank gap.
    if (lockout == QStringLiteral("2"))
        first->append(lockgsButtonRow);
    first->append(imageRow);
    // Only the last device of the order asks for the next signer and the guardian.
    if (islastsb)
        first->append({setfuheRow1, setDuardianRow});
    first->append(jiangeRow);
    auto upload = formkit::SectionMaker::make();
    // The upload button and the submit button each sit in the footer of their own empty section.
    upload->setFooterViewMaker(upimageRow);
    auto submit = formkit::SectionMaker::make();
    submit->setFooterViewMaker(cundangsongqianRow);
    maker()->appendSections({first, upload, submit});
    showForm();
}

void QiesongdianSendViewController::configureRows() {
    configureHeadRows(system, pdsname);
    pnameRow->title = QStringLiteral("盘        号");
    pnameRow->subTitle = pname;
    sbnameRow->title = QStringLiteral("设        备");
    sbnameRow->subTitle = sbno + QStringLiteral("        ") + sbname;
    beizhuRow->title = QStringLiteral("备        注");
    beizhuRow->subTitle = beizhu;
    beizhuRow->configureCell([this](formkit::LabelButtonCell* cell) {
        powerformstyle::setButtonImage(cell->rightButton, QStringLiteral("tel.png"), QStringLiteral("拨号"));
        // The dial button appears only when formmain is "2", the same case in which callFirstGate
        // demands a call.
        cell->rightButton->setVisible(formmain == QStringLiteral("2"));
    });
    beizhuRow->onRightButtonClick = [this] { callDutyPhone(); };

    descriptiontextviewRow->title = QStringLiteral("处理说明");
    descriptiontextviewRow->text = QString();
    descriptiontextviewRow->placeholder = QStringLiteral("请输入处理说明");
    descriptiontextviewRow->textLimit = kNoteLimit;
    // This is the starting counter. descriptionChanged rewrites it on every edit.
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
            // The open and close buttons start hidden. Only a scanner notification with the value
            // "false" shows them.
            button->hide();
        }
        powerformstyle::setButtonImage(cell->rightButton, QStringLiteral("saomablue.png"),
                                       QStringLiteral("扫码"));
        // The whole padlock cell is hidden unless lockout is "2" when the cell is configured.
        cell->setVisible(lockout == QStringLiteral("2"));
    });
    lockgsButtonRow->onMidnoeButtonClick = [this] { openLock(); };
    lockgsButtonRow->onMidtwoButtonClick = [this] { closeLock(); };
    lockgsButtonRow->onRightButtonClick = [this] { scanLock(); };

    imageRow->title = QStringLiteral("拍摄设备");
    imageRow->rowHeight = 60;
    // photo_ holds imageurl, which checkFailure and submitOrder both read after an upload.
    photo_ = new PhotoUploader(this, imageRow.get());
    imageRow->setOnRightButtonClick([this] { photoButtonTapped(); });
    imageRow->cell()->coverImageView->hide();

    configurePersonRow(*setfuheRow1, QStringLiteral("设定主管"), false);
    configurePersonRow(*setDuardianRow, QStringLiteral("监  护  人"), true);
    for (const auto& row : {setfuheRow1, setDuardianRow})
        row->cellInstance()->setVisible(islastsb);
    jiangeRow->subTitle = QString();

    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             pnameRow.get(), sbnameRow.get(), beizhuRow.get(), descriptiontextviewRow.get(),
             lockgsButtonRow.get(), imageRow.get()})
        powerformstyle::addBottomLine(*row);
    for (formkit::RowMaker* row :
         std::initializer_list<formkit::RowMaker*>{pnameRow.get(), sbnameRow.get(), beizhuRow.get(),
                                                   lockgsButtonRow.get(), imageRow.get(), jiangeRow.get()})
        row->cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);

    styleFooter(*upimageRow, QStringLiteral("上传照片"));
    upimageRow->buttonClick = [this] { photo_->uploadImage(); };
    styleFooter(*cundangsongqianRow, QStringLiteral("存档送签"));
    cundangsongqianRow->buttonClick = [this] { checkAndConfirm(); };
}

// --- call, padlock and pickers ---

bool QiesongdianSendViewController::callFirstGate() {
    // When formmain is "2", photos and lock scans are refused until a call time has been stored.
    if (formmain == QStringLiteral("2") && strNowTime.isEmpty()) {
        showToast(this, kCallFirst);
        return false;
    }
    return true;
}

void QiesongdianSendViewController::callDutyPhone() {
    // The time is kept once the call starts, whatever becomes of it.
    const QString startedAt = QLocale::c().toString(ui::RunLoop::now(), QStringLiteral("yyyy/MM/dd HH:mm"));
    if (callNumberIn(beizhu))
        strNowTime = startedAt;
}

int QiesongdianSendViewController::replyLockState() const {
    // 100 matches neither 0 nor 1. Without an exchange, padlockKnownIn therefore falls back to the
    // scanned lock record.
    return exchange_ ? exchange_->reply_lock_state : 100;
}

// An absent level counts as 0, as does one that is not a whole number.
bool QiesongdianSendViewController::batteryTooLow() const {
    const auto& lock = currentLockdata();
    const int level = (lock && lock->electricity) ? lock->electricity->toInt() : 0;
    // Only formmain "1" checks the battery. A level of "29" or an unset level blocks the lock,
    // while "30" lets it through.
    return level <= 29 && formmain == QStringLiteral("1");
}

// By the latest report; before any report, by the lock record of a lock scan.
bool QiesongdianSendViewController::padlockKnownIn(int state) const {
    const auto& lock = currentLockdata();
    // For example, after a scan with no report yet, a record state of "1" counts as open. After
    // the first report, islocksan is false and only reply_lock_state counts.
    return replyLockState() == state || (islocksan && lock && lock->state == QString::number(state));
}

void QiesongdianSendViewController::moveLock(bool open) {
    // A request that would leave the lock where it already is gets refused with a toast, and no
    // exchange starts.
    if (padlockKnownIn(open ? 1 : 0)) {
        showToast(this, open ? QStringLiteral("蓝牙锁是打开的状态，请勿再次开锁")
                             : QStringLiteral("蓝牙锁是关闭的状态，请勿再次关锁"));
        return;
    }
    if (batteryTooLow()) {
        showToast(this, QStringLiteral("锁的电量低于30%，请跟换锁"));
        return;
    }
    exchange_->start(open);
}

void QiesongdianSendViewController::openLock() {
    moveLock(true);
}

void QiesongdianSendViewController::closeLock() {
    moveLock(false);
}

void QiesongdianSendViewController::scanLock() {
    if (!callFirstGate())
        return;
    ui::NavigationController* stack = navigationController();
    // Scanning marks the device as padlocked, so checkFailure now requires a lock id and a closed
    // lock.
    lockout = QStringLiteral("2");
    // Forgetting the old peripheral and lock record keeps a previously scanned lock's state from
    // counting for the new scan.
    exchange_->forgetPeripheral();
    currentLockdata().reset();
    islocksan = true;

    delete lockScanTicket_;
    // Each scan gets a fresh ticket object, which serves as both the observer's context and the
    // scanner's notificationSender. The previous ticket is deleted first, and the earlier
    // observation is removed by name.
    lockScanTicket_ = new QObject(this);
    ui::NotificationCenter::remove(this, ScanlockViewController::notificationName);
    QPointer<QiesongdianSendViewController> guard(this);
    ui::NotificationCenter::observe(
        this, ScanlockViewController::notificationName,
        [guard](const ui::NotificationCenter::Notification& note) {
            // The guard drops notifications that arrive after this form is gone, and notifications
            // without the value key are ignored.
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
    // The open and close buttons stay hidden until the scanner reports back.
    setLockButtonsShown(false);
}

void QiesongdianSendViewController::notificationAction(const QString& value) {
    // Only the exact text "false" shows the buttons. Any other value hides them.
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

void QiesongdianSendViewController::descriptionChanged(const QString& text) {
    // The count is in code points, so a character outside the Basic Multilingual Plane counts as
    // one. For example, 12 characters show "12/45", and 46 characters show "45/45".
    const qsizetype count = text.toUcs4().size();
    descriptiontextviewRow->subTitle =
        count < kNoteLimit + 1 ? QString::number(count) + QStringLiteral("/45") : QStringLiteral("45/45");
    descriptiontextviewRow->update();
    descriptiontextviewRow->cell()->textView->setFocus();
}

// --- checks and submission ---

QString QiesongdianSendViewController::checkFailure() const {
    // The checks run in order, and the first failing message is returned. The padlock checks apply
    // only when lockout is "2".
    if (lockout == QStringLiteral("2")) {
        if (currentLockId().isEmpty())
            return QStringLiteral("请先扫码蓝牙锁，再进行存档送签");
        // A lock still known to be open blocks submission until it is closed.
        if (padlockKnownIn(1))
            return QStringLiteral("请先关闭蓝牙锁，再进行存档送签");
    }
    if (photo_->imageurl.isEmpty())
        return QStringLiteral("请点击 上传照片");
    if (descriptiontextviewRow->text.value_or(QString()).isEmpty())
        return QStringLiteral("处理说明不可为空");
    if (formmain == QStringLiteral("2") && strNowTime.isEmpty())
        return QStringLiteral("请先拨打电话，再进行存档送签");
    // After all the checks above pass, the result is whatever personCheck returns for the
    // last-device case.
    return personCheck(islastsb);
}

void QiesongdianSendViewController::checkAndConfirm() {
    confirmUnless(checkFailure());
}

void QiesongdianSendViewController::setFooterButtonsEnabled(bool enabled) {
    upimageRow->view()->setButtonEnabled(enabled);
    cundangsongqianRow->view()->setButtonEnabled(enabled);
}

void QiesongdianSendViewController::submitOrder() {
    // Both footer buttons stay disabled while the request runs, so a second tap cannot submit
    // twice. They are re-enabled only on failure.
    setFooterButtonsEnabled(false);
    showToastActivity(this);
    OperateQSD4Values values;
    values.key = formmain;
    values.frmNo = frmno();
    values.mage = photo_->imageurl;
    values.description = descriptiontextviewRow->text.value_or(QString());
    values.number = number;
    // On a device that is not the last, the person rows are not in the form, so these values are
    // usually empty.
    values.nextSigner = setfuheRow1->text.value_or(QString());
    values.phoneTime = strNowTime;
    values.jianhuMan = setDuardianRow->text.value_or(QString());
    values.lockId = currentLockId();
    // The guard lets the reply callbacks do nothing when the form has been closed before the reply
    // arrives.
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
    // The work report goes out only for padlocked devices and only after the order has succeeded.
    // If it fails, the only effect is a toast.
    if (lockout == QStringLiteral("2"))
        sendWorkReport();
    powerformstyle::showSentOn(this, reply.frmname.value_or(QString()), reply.frmno.value_or(QString()));
}

void QiesongdianSendViewController::submitFailed(qint64 code, const QString& message) {
    setFooterButtonsEnabled(true);
    showSubmitFailure(code, message);
}

void QiesongdianSendViewController::sendWorkReport() {
    LockWorkReport report;
    report.type = formmain;
    // The state is the latest reply state, or 100 when there is no exchange.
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
    // The exchange calls this through host.makeReport, passing the state text and the battery
    // power, which is sent as decimal text.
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
