/*
 * Implements the business-trip form on the trip form base. It adds place and deputy rows to the
 * base's reason, date-time, days, state and reviewer rows. Through overrides of the base's hooks,
 * it fills rows from a record and locks them for detail mode, and in create mode it counts days on
 * the server, registers a picked deputy, validates and files. State is shared through the row
 * pointers, the base's period and the deputy fields. Asynchronous callbacks capture a QPointer to
 * the form.
 */
#include "forms/trip/ChuchaiSendViewController.h"

#include "core/ToastHelpers.h"
#include "core/User.h"
#include "formkit/LabelRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "forms/common/FormRows.h"
#include "forms/common/FormSubmission.h"
#include "forms/common/PersonPickers.h"
#include "forms/leave/QingjiaModel.h"

#include <QPointer>

namespace {

// Character cap for the place text, passed to setupCountedText.
constexpr int kChuchaiPlaceLimit = 30;

// Every optional server or row value goes through this helper, so a missing value reads as empty
// text and counts as unfilled in checkFailure.
QString chuchaiText(const std::optional<QString>& value) {
    return value.value_or(QString());
}

} // namespace

ChuchaiSendViewController::ChuchaiSendViewController(QWidget* parent)
    : TripFormViewController(QStringLiteral("出差单"), parent) {
    // Only the two rows this form adds are created here; the reason, date-time, days, state and
    // reviewer rows used below belong to the base.
    addresstextviewRow = std::make_shared<formkit::TextViewRow>();
    setagentmanRow = std::make_shared<formkit::TextFieldButtonRow>();
}

ChuchaiSendViewController::~ChuchaiSendViewController() = default;

std::optional<QString> ChuchaiSendViewController::shownFormNumber() const {
    // No record and a record without frmno both give no number.
    return chuchaidetailmodel ? chuchaidetailmodel->frmno : std::nullopt;
}

QList<std::shared_ptr<formkit::RowMaker>> ChuchaiSendViewController::tripRows() const {
    // The trip rows handed to the base, in the order given here.
    return {reasontextviewRow, addresstextviewRow, startdatetimeRow, enddatetimeRow, daysRow, setagentmanRow};
}

void ChuchaiSendViewController::setupTripRows() {
    reasontextviewRow->title = QStringLiteral("出差事由");
    addresstextviewRow->title = QStringLiteral("出差地点");
    daysRow->title = QStringLiteral("出差天数");
    // The row buttons can fire after the form is deleted; the guard then turns both callbacks into
    // no-ops.
    QPointer<ChuchaiSendViewController> guard(this);
    formrows::setupPersonRow(
        *setagentmanRow, QStringLiteral("代  理  人"), QStringLiteral("tianjiayonghu.png"),
        [guard] {
            if (guard)
                guard->clearAgent();
        },
        [guard] {
            if (guard)
                guard->openAgentPicker();
        });
}

void ChuchaiSendViewController::showReadOnly() {
    // Turns the place row into read-only text built from the text it already holds, and hides the
    // deputy row's pick button.
    formrows::setupReadOnlyText(*addresstextviewRow, chuchaiText(addresstextviewRow->text));
    setagentmanRow->cell()->rightButton->hide();
}

void ChuchaiSendViewController::setupNewFormRows() {
    // A new form gets a counted place field capped at kChuchaiPlaceLimit (30) characters, with a
    // taller 65-pixel row.
    formrows::setupCountedText(*addresstextviewRow, this, kChuchaiPlaceLimit,
                               QStringLiteral("请输入出差地点"));
    addresstextviewRow->rowHeight = 65;
}

void ChuchaiSendViewController::fillDetailRows() {
    // Without a record, every row is filled from an empty record, so each row shows empty text
    // rather than old values.
    const ChuchaiData record = chuchaidetailmodel.value_or(ChuchaiData{});
    statelabelRow->subTitle = chuchaiText(record.frmstate);
    reasontextviewRow->text = chuchaiText(record.reason);
    addresstextviewRow->text = chuchaiText(record.address);
    // The date and time are joined by one space. When both are missing, the subtitle is a single
    // space rather than empty.
    startdatetimeRow->subTitle =
        chuchaiText(record.startdate) + QLatin1Char(' ') + chuchaiText(record.starttime);
    enddatetimeRow->subTitle = chuchaiText(record.enddate) + QLatin1Char(' ') + chuchaiText(record.endtime);
    daysRow->subTitle = chuchaiText(record.days);
    setagentmanRow->text = chuchaiText(record.agentman);
}

// --- day count and deputy ---

void ChuchaiSendViewController::requestDayCount() {
    QPointer<ChuchaiSendViewController> guard(this);
    // The first lambda sends the request, the second takes the decoded reply and the third shows a
    // failure message as a toast.
    dayCounts().start<JisuandaysData>(
        this,
        [guard](auto success, ApiFailure failure) {
            // Sends the user's job number, department and first OU together with the four period
            // parts; if the form is already gone, nothing is sent.
            const User& user = User::shared();
            if (guard)
                requestSetCCdays(chuchaiText(user.jobnumber()), chuchaiText(user.dept()),
                                 chuchaiText(user.ou1()), guard->period.startdate, guard->period.enddate,
                                 guard->period.startTime, guard->period.endTime, std::move(success),
                                 std::move(failure), guard);
        },
        [guard](const JisuandaysData& reply) {
            // The list is replaced by the latest reply alone. The day count shown in daysRow is
            // what checkFailure and currentValues later read.
            guard->jisuandaysdata = {reply};
            showValue(*guard->daysRow, chuchaiText(reply.days));
        },
        [guard](const QString& message) { showToast(guard, message); });
}

void ChuchaiSendViewController::openAgentPicker() {
    // Passes the current [name, company] selection and this form as the delegate, which receives
    // the pick in didPickChangyongagent.
    personpickers::openAgentPicker(this, selectednumbersagent, this);
}

void ChuchaiSendViewController::clearAgent() {
    // Empties the stored selection and shows no name in the deputy row.
    selectednumbersagent.clear();
    formrows::showPersonRowText(*setagentmanRow, QString(), false);
}

// The deputy is registered with the server at once; a failed registration keeps the pick.
void ChuchaiSendViewController::didPickChangyongagent(const QStringList& nameAndCompany) {
    selectednumbersagent = nameAndCompany;
    // QStringList::value returns empty text for a missing index, so a list shorter than two
    // entries gives an empty name or company instead of failing.
    const QString name = nameAndCompany.value(0);
    agentmancompany = nameAndCompany.value(1);
    formrows::showPersonRowText(*setagentmanRow, name, true);
    const User& user = User::shared();
    QPointer<ChuchaiSendViewController> guard(this);
    // The success reply is discarded; only a failure produces output, a toast with the server's
    // message.
    requestDlrjiandang(
        chuchaiText(user.username()), name, chuchaiText(user.jobnumber()), chuchaiText(user.dept()),
        chuchaiText(user.ou1()), [](const QingjiaData&) {},
        [guard](qint64, const QString& message) {
            if (guard)
                showToast(guard, message);
        },
        this);
}

// --- validation and submission ---

QString ChuchaiSendViewController::checkFailure() const {
    // The checks run top to bottom and the first failure is returned, so the toast names the first
    // unfilled item. The base's reviewer checks come last.
    if (chuchaiText(reasontextviewRow->text).isEmpty())
        return QStringLiteral("出差事由不可为空");
    if (chuchaiText(addresstextviewRow->text).isEmpty())
        return QStringLiteral("出差地点不可为空");
    if (chuchaiText(startdatetimeRow->subTitle).isEmpty())
        return QStringLiteral("开始日期时间不可为空");
    if (chuchaiText(enddatetimeRow->subTitle).isEmpty())
        return QStringLiteral("结束日期时间不可为空");
    // In a new form the days come from the server's count, so the message tells the user to
    // request it.
    if (chuchaiText(daysRow->subTitle).isEmpty())
        return QStringLiteral("出差天数为空，请点击计算天数");
    // Order is checked on the base's period parts, not on the row subtitles, and only after both
    // date-times are present.
    if (!period.isOrdered())
        return QStringLiteral("开始时间大于结束时间，请重新挑选起讫时间");
    if (chuchaiText(setagentmanRow->text).isEmpty())
        return QStringLiteral("职务代理人不可为空");
    return reviewerFailure();
}

ChuchaiCreateValues ChuchaiSendViewController::currentValues() const {
    // The applicant's identity comes from the shared User; the trip values come from period and
    // the rows. deptflow takes setfuheRow1's text.
    const User& user = User::shared();
    ChuchaiCreateValues values;
    values.position = chuchaiText(user.position());
    values.PositionGrade = chuchaiText(user.positiongrade());
    values.username = chuchaiText(user.username());
    values.costCenter = chuchaiText(user.dept());
    values.agentName = chuchaiText(setagentmanRow->text);
    values.AgentManCompany = agentmancompany;
    values.empno = chuchaiText(user.jobnumber());
    values.ou1 = chuchaiText(user.ou1());
    values.ou2 = chuchaiText(user.ou2());
    // Dates and times are taken from period rather than from the combined "date time" subtitles
    // shown in the rows.
    values.startdate = period.startdate;
    values.enddate = period.enddate;
    values.startTime = period.startTime;
    values.endTime = period.endTime;
    values.days = chuchaiText(daysRow->subTitle);
    values.place = chuchaiText(addresstextviewRow->text);
    values.deptflow = chuchaiText(setfuheRow1->text);
    values.summary = chuchaiText(reasontextviewRow->text);
    return values;
}

void ChuchaiSendViewController::submitForm() {
    // One of the two create paths is fixed before sending, through the base's createPathFor.
    const QString path = createPathFor(kChuchaiCreatePath, kChuchaiOwnSupervisorCreatePath);
    QPointer<ChuchaiSendViewController> guard(this);
    // The values are read when the send lambda runs, not when submitForm is called, and nothing is
    // sent if the form is gone by then.
    formsubmission::submitOnce<ChuchaiReturnDataModel>(
        this,
        [guard, path](auto success, ApiFailure failure) {
            if (guard)
                requestCreateCCD(guard->currentValues(), path, std::move(success), std::move(failure), guard);
        },
        footerLock());
}
