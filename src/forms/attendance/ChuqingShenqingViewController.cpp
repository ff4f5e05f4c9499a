/*
 * The attendance application form. buildForm lays out one section of rows. In detail mode it fills
 * them from chuqingdetailmodel and makes them read-only; in create mode it wires the date picker,
 * the shift picker and the send footer. A new form first loads the applicant's shifts, then calls
 * requestDeptManager, and the shift codes fill the picker's second column. Picking a part of the
 * day and a shift starts an hours look-up, whose reply writes the shift, times and hours rows and
 * the fields sent with the form. Sending runs the checks in row order and then submits with the
 * attendance-limit question.
 */
#include "forms/attendance/ChuqingShenqingViewController.h"

#include "core/ShowDatePicker.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/SectionMaker.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "forms/common/FormRows.h"
#include "forms/common/FormSubmission.h"
#include "forms/common/WorkflowAlerts.h"
#include "ui/Dates.h"
#include "ui/OptionPicker.h"
#include "ui/RunLoop.h"

#include <QPointer>

namespace {

// The character limit for the reason, passed to the counted text setup.
constexpr int kChuqingReasonLimit = 45;

// A missing value reads as empty text, so every check and request treats an absent field the same
// as an empty one.
QString chuqingText(const std::optional<QString>& value) {
    return value.value_or(QString());
}

} // namespace

// The rows exist from construction, so buildForm only sets their titles and behaviour.
ChuqingShenqingViewController::ChuqingShenqingViewController(QWidget* parent)
    : WorkflowFormViewController(QStringLiteral("排休公休出勤申请单"), QStringLiteral("jiabanshenqing"),
                                 parent) {
    reasontextviewRow = std::make_shared<formkit::TextViewRow>();
    chuqingdateRow = std::make_shared<formkit::LabelRow>();
    chuqingshiduanRow = std::make_shared<formkit::LabelRow>();
    chuqingtimeRow = std::make_shared<formkit::LabelRow>();
    chuqinghourRow = std::make_shared<formkit::LabelRow>();
    cundangsongqianRow = std::make_shared<formkit::ButtonFooter>();
}

ChuqingShenqingViewController::~ChuqingShenqingViewController() = default;

QStringList ChuqingShenqingViewController::periodLabels() {
    return {QStringLiteral("全  天"), QStringLiteral("上半天"), QStringLiteral("下半天")};
}

// Maps a label to its code by index: "上半天" is index 1, giving "0". An unknown label gives index
// -1, and value(-1) returns empty text.
QString ChuqingShenqingViewController::periodCode(const QString& label) {
    static const QStringList codes{QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1")};
    return codes.value(periodLabels().indexOf(label));
}

// The reverse map: code "1" is index 2, giving "下半天". Empty or unknown codes give empty text,
// which makes fillDetailRows leave the shift row blank.
QString ChuqingShenqingViewController::periodLabel(const QString& code) {
    static const QStringList codes{QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1")};
    return code.isEmpty() ? QString() : periodLabels().value(codes.indexOf(code));
}

std::optional<QString> ChuqingShenqingViewController::shownFormNumber() const {
    // Only a detail form has a number to show; a new form has none.
    return chuqingdetailmodel ? chuqingdetailmodel->frmno : std::nullopt;
}

void ChuqingShenqingViewController::buildForm() {
    reasontextviewRow->title = QStringLiteral("出勤事由");
    chuqingdateRow->title = QStringLiteral("出勤日期");
    chuqingshiduanRow->title = QStringLiteral("时段班别");
    chuqingtimeRow->title = QStringLiteral("起讫时间");
    chuqinghourRow->title = QStringLiteral("出勤时数");
    // The subtitles start empty so that checkFailure sees untouched rows as unfilled.
    for (formkit::LabelRow* row :
         {chuqingdateRow.get(), chuqingshiduanRow.get(), chuqingtimeRow.get(), chuqinghourRow.get()})
        row->subTitle = QString();
    // The times and hours rows are written only from the hours reply and are never tapped.
    noHighlight({chuqingtimeRow.get(), chuqinghourRow.get()});
    addBottomLines({reasontextviewRow.get(), chuqingdateRow.get(), chuqingshiduanRow.get(),
                    chuqingtimeRow.get(), chuqinghourRow.get()});

    // setfuheRow1 comes last; its text is sent as deptflow in currentValues.
    auto section = formkit::SectionMaker::make({companyNameRow, formNameRow, statelabelRow, reasontextviewRow,
                                                chuqingdateRow, chuqingshiduanRow, chuqingtimeRow,
                                                chuqinghourRow, setfuheRow1});
    if (formType == FormType::detail) {
        // fillDetailRows runs first so that the read-only reason below gets the record's text.
        fillDetailRows();
        formrows::setupReadOnlyText(*reasontextviewRow, chuqingText(reasontextviewRow->text));
        noHighlight({chuqingdateRow.get(), chuqingshiduanRow.get()});
        // The reviewer row is hidden on a filed form, and the date and shift rows get no tap
        // handlers.
        setfuheRow1->cellInstance()->hide();
    } else {
        formrows::setupCountedText(*reasontextviewRow, this, kChuqingReasonLimit,
                                   QStringLiteral("请输入出勤事由"));
        // Every handler holds a QPointer, so a tap or reply arriving after the form is destroyed
        // does nothing.
        QPointer<ChuqingShenqingViewController> guard(this);
        for (formkit::LabelRow* row : {chuqingdateRow.get(), chuqingshiduanRow.get()})
            row->cellInstance()->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
        chuqingdateRow->onSelected([guard](formkit::RowMaker&) {
            if (guard)
                guard->selectChuqingDate();
        });
        chuqingshiduanRow->onSelected([guard](formkit::RowMaker&) {
            if (guard)
                guard->openShiftPicker();
        });
        formrows::setupFooterButton(*cundangsongqianRow, QStringLiteral("存档送签"), [guard] {
            if (guard)
                guard->validateForm();
        });
        section->append(jiangeRow);
        // The send footer and the spacing row exist only on a new form.
        section->setFooterViewMaker(cundangsongqianRow);
    }
    maker()->appendSections({section});
}

void ChuqingShenqingViewController::fillDetailRows() {
    // Without a record, the rows fill from an empty record and all show blank.
    const ChuqingData record = chuqingdetailmodel.value_or(ChuqingData{});
    statelabelRow->subTitle = chuqingText(record.frmstate);
    reasontextviewRow->text = chuqingText(record.reason);
    chuqingdateRow->subTitle = chuqingText(record.overtimedate);
    const QString period = periodLabel(chuqingText(record.selrang));
    // Example: selrang "0", d "A1", dc "day" gives "上半天  A1 (day)"; an unknown selrang leaves the
    // row blank, even when d is set.
    chuqingshiduanRow->subTitle = period.isEmpty()
                                      ? QString()
                                      : period + QStringLiteral("  ") + chuqingText(record.d) +
                                            QStringLiteral(" (") + chuqingText(record.dc) + QLatin1Char(')');
    chuqingtimeRow->subTitle =
        chuqingText(record.starttime) + QStringLiteral(" - ") + chuqingText(record.endtime);
    chuqinghourRow->subTitle = chuqingText(record.hours);
}

// --- date, shift and hours ---

void ChuqingShenqingViewController::startNewForm() {
    requestShifts();
}

void ChuqingShenqingViewController::requestShifts() {
    // Only the failure path below hides this activity.
    showToastActivity(this);
    const User& user = User::shared();
    QPointer<ChuqingShenqingViewController> guard(this);
    auto failed = [guard](qint64, const QString& message) {
        if (!guard)
            return;
        hideToastActivity(guard);
        workflowalerts::showNotice(guard, message);
    };
    requestScheduleDefineDWSA01(
        chuqingText(user.dept()), chuqingText(user.ou1()), chuqingText(user.jobnumber()),
        [guard](const QList<ChuqingbanbieData>& shifts) {
            if (!guard)
                return;
            guard->chuqingbanbiedata = shifts;
            // The codes list is rebuilt, so a second load does not duplicate entries; a shift
            // without d adds an empty entry.
            guard->banbievalues.clear();
            for (const ChuqingbanbieData& shift : shifts)
                guard->banbievalues.append(chuqingText(shift.d));
            // The manager look-up starts only after the shifts arrive; a failure stops the chain
            // at the notice.
            guard->requestDeptManager();
        },
        failed, this);
}

void ChuqingShenqingViewController::selectChuqingDate() {
    const QDateTime now = ui::RunLoop::now();
    // Dates run from now up to the last day of the following year.
    const QDateTime latest = ui::dates::make(now.date().year() + 1, 12, 31);
    QPointer<ChuqingShenqingViewController> guard(this);
    showDatePicker(chuqingdateRow->cell()->subTitleLabel, now, latest, [guard](const QString& date) {
        // Only the subtitle is written here; checkFailure and currentValues read it from the row.
        if (guard)
            guard->chuqingdateRow->subTitle = date;
    });
}

void ChuqingShenqingViewController::openShiftPicker() {
    auto* picker = new ui::OptionPicker(this);
    picker->setTitle(QStringLiteral("选择时段班别"));
    // The second column stays empty until requestShifts succeeds.
    picker->setColumns({periodLabels(), banbievalues});
    // Preselection uses the last committed pick in selrangs and d, and only once the shift row
    // shows one.
    if (!chuqingText(chuqingshiduanRow->subTitle).isEmpty())
        picker->selectValues({selrangs, d});
    QPointer<ChuqingShenqingViewController> guard(this);
    picker->setOnResult([guard](const QList<ui::PickedOption>& picked) {
        // Both columns must carry a value; otherwise the pick is dropped.
        if (guard && picked.size() == 2 && picked.at(0).value && picked.at(1).value)
            guard->didPickShift(*picked.at(0).value, *picked.at(1).value);
    });
    picker->showSheet();
}

// Only the reply to the latest pick applies; a failed look-up keeps the earlier pick.
void ChuqingShenqingViewController::didPickShift(const QString& label, const QString& shift) {
    QPointer<ChuqingShenqingViewController> guard(this);
    // The sender turns the label into its code, e.g. "下半天" into "1", as hourRang, and sends the
    // shift code as DWSText, with the form as context. If the form is gone, nothing is sent.
    hourLookups_.start<ChuqingtimeData>(
        this,
        [guard, label, shift](auto success, ApiFailure failure) {
            const User& user = User::shared();
            if (guard)
                requestScheduleDefineDWSAHours(chuqingText(user.dept()), chuqingText(user.ou1()),
                                               chuqingText(user.jobnumber()), periodCode(label), shift,
                                               std::move(success), std::move(failure), guard);
        },
        [guard, label](const ChuqingtimeData& reply) { guard->didGetHours(reply, label); },
        [guard](const QString& message) { workflowalerts::showNotice(guard, message); });
}

// A reply without start time leaves the form as it was, so that another shift can be picked.
void ChuqingShenqingViewController::didGetHours(const ChuqingtimeData& reply, const QString& label) {
    // The activity is hidden before any outcome, including the empty-time notice.
    hideToastActivity(this);
    // The raw reply is kept even when the check below rejects it.
    chuqingtimedata = reply;
    qCDebug(lcApiData) << "chuqingtimedata =" << chuqingText(reply.d) << chuqingText(reply.starttime)
                       << chuqingText(reply.endtime) << chuqingText(reply.hours)
                       << chuqingText(reply.hourrang);
    // Only a start time that is present but empty is rejected. A missing one goes on and leaves
    // startTime empty, which checkFailure then reports.
    if (reply.starttime && reply.starttime->isEmpty()) {
        workflowalerts::showNotice(this, QStringLiteral("未获取到时数信息,请重新登录或咨询资讯处!"));
        return;
    }
    // selrangs keeps the label for preselection, while selrang takes the server's hourrang, which
    // is the value sent with the form.
    selrangs = label;
    d = chuqingText(reply.d);
    dc = chuqingText(reply.dc);
    startTime = chuqingText(reply.starttime);
    endTime = chuqingText(reply.endtime);
    selrang = chuqingText(reply.hourrang);
    setLabelRow(*chuqingshiduanRow,
                selrangs + QStringLiteral("  ") + d + QStringLiteral(" (") + dc + QLatin1Char(')'));
    setLabelRow(*chuqingtimeRow, startTime + QStringLiteral(" - ") + endTime);
    setLabelRow(*chuqinghourRow, chuqingText(reply.hours));
}

void ChuqingShenqingViewController::setLabelRow(formkit::LabelRow& row, const QString& value) {
    row.subTitle = value;
    // update() is needed because these rows change after the form is built.
    row.update();
}

// --- validation and submission ---

QString ChuqingShenqingViewController::checkFailure() const {
    // The checks run in row order and the first failure wins; the reviewer check runs only when
    // all of them pass.
    if (chuqingText(reasontextviewRow->text).isEmpty())
        return QStringLiteral("出勤事由不可为空");
    if (chuqingText(chuqingdateRow->subTitle).isEmpty())
        return QStringLiteral("出勤日期不可为空");
    if (chuqingText(chuqingshiduanRow->subTitle).isEmpty())
        return QStringLiteral("时段班别不可为空");
    // The times come from the fields set by the hours reply, not from the row text.
    if (startTime.isEmpty() || endTime.isEmpty())
        return QStringLiteral("起讫时间为空，请重新挑选时段班别");
    if (chuqingText(chuqinghourRow->subTitle).isEmpty())
        return QStringLiteral("出勤时数为空，请重新挑选时段班别");
    return reviewerFailure();
}

void ChuqingShenqingViewController::validateForm() {
    QPointer<ChuqingShenqingViewController> guard(this);
    formsubmission::confirmUnless(this, checkFailure(), [guard] {
        if (guard)
            guard->submitForm();
    });
}

// The send flag comes from submitWithLimit, so a resend past the limit carries its own flag while
// the form values stay the same.
ChuqingCreateValues ChuqingShenqingViewController::currentValues(const QString& sendFlag) const {
    const User& user = User::shared();
    ChuqingCreateValues values;
    values.username = chuqingText(user.username());
    values.costCenter = chuqingText(user.dept());
    values.empno = chuqingText(user.jobnumber());
    values.ou1 = chuqingText(user.ou1());
    values.ou2 = chuqingText(user.ou2());
    values.overTimeDate = chuqingText(chuqingdateRow->subTitle);
    values.reason = chuqingText(reasontextviewRow->text);
    values.selrang = selrang;
    values.D = d;
    values.DC = dc;
    values.startTime = startTime;
    values.endTime = endTime;
    values.hours = chuqingText(chuqinghourRow->subTitle);
    values.deptflow = chuqingText(setfuheRow1->text);
    values.flag = sendFlag;
    return values;
}

void ChuqingShenqingViewController::setSubmitEnabled(bool enabled) {
    // Only the send footer is toggled, through the callback given to submitWithLimit during a
    // submission.
    setFootersEnabled({cundangsongqianRow.get()}, enabled);
}

void ChuqingShenqingViewController::submitForm() {
    // Picks between the normal create path and the own-supervisor create path.
    const QString path = createPathFor(kChuqingCreatePath, kChuqingOwnSupervisorCreatePath);
    QPointer<ChuqingShenqingViewController> guard(this);
    // flag starts at "0". The sender rebuilds the values on each call, so a resend after the limit
    // question uses the flag it is given.
    formsubmission::submitWithLimit(
        this, QStringLiteral("出勤已达上限，是否继续送签？"), flag,
        [guard, path](const QString& sendFlag, auto success, ApiFailure failure) {
            if (guard)
                requestCreateCQD(guard->currentValues(sendFlag), path, std::move(success), std::move(failure),
                                 guard);
        },
        [guard](bool enabled) {
            if (guard)
                guard->setSubmitEnabled(enabled);
        });
}
