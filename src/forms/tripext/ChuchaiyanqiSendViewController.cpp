/*
 * Drives the trip-extension form in two modes on top of TripFormViewController. In create mode the
 * "前次单号" row opens the earlier-trip picker. The pick fills that row with the earlier form number,
 * plus the trip's days, place and dates. The server then counts the extension days and the new
 * total from the period and those earlier days. checkFailure gates submitForm, which sends
 * currentValues, a snapshot of the user profile, the rows and the period; in detail mode
 * fillDetailRows copies a filed record into the rows and showReadOnly hides the picker button.
 */
#include "forms/tripext/ChuchaiyanqiSendViewController.h"

#include "core/ToastHelpers.h"
#include "core/User.h"
#include "formkit/LabelRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "forms/common/FormRows.h"
#include "forms/common/FormSubmission.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"

#include <QPointer>

namespace {

// Maps an absent value to an empty string, so every isEmpty check below treats missing and empty
// text alike.
QString chuchaiyanqiText(const std::optional<QString>& value) {
    return value.value_or(QString());
}

} // namespace

ChuchaiyanqiSendViewController::ChuchaiyanqiSendViewController(QWidget* parent)
    : TripFormViewController(QStringLiteral("出差延期单"), parent) {
    // Only the rows specific to this form are made here; the reason, date-time, days, state and
    // reviewer rows used below are inherited members.
    costcenterRow = std::make_shared<formkit::TextFieldButtonRow>();
    ccrqRow = std::make_shared<formkit::LabelRow>();
    ccdaysRow = std::make_shared<formkit::LabelRow>();
    addresstextviewRow = std::make_shared<formkit::LabelRow>();
    zdaysRow = std::make_shared<formkit::LabelRow>();
}

ChuchaiyanqiSendViewController::~ChuchaiyanqiSendViewController() = default;

std::optional<QString> ChuchaiyanqiSendViewController::shownFormNumber() const {
    // No number without a detail record, as for a new form.
    return chuchaiyanqidetailmodel ? chuchaiyanqidetailmodel->frmno : std::nullopt;
}

QList<std::shared_ptr<formkit::RowMaker>> ChuchaiyanqiSendViewController::tripRows() const {
    return {costcenterRow,  ccrqRow, ccdaysRow, addresstextviewRow, reasontextviewRow, startdatetimeRow,
            enddatetimeRow, daysRow, zdaysRow};
}

QList<formkit::LabelRow*> ChuchaiyanqiSendViewController::valueRows() const {
    return {ccrqRow.get(), ccdaysRow.get(), addresstextviewRow.get(), daysRow.get(), zdaysRow.get()};
}

void ChuchaiyanqiSendViewController::setupTripRows() {
    ccrqRow->title = QStringLiteral("出差日期");
    ccdaysRow->title = QStringLiteral("出差天数");
    addresstextviewRow->title = QStringLiteral("出差地点");
    reasontextviewRow->title = QStringLiteral("延期事由");
    daysRow->title = QStringLiteral("延期天数");
    zdaysRow->title = QStringLiteral("总  天  数");
    // The guard makes the row's button do nothing once this controller is destroyed, since the
    // callback can outlive it.
    QPointer<ChuchaiyanqiSendViewController> guard(this);
    formrows::setupPersonRow(*costcenterRow, QStringLiteral("前次单号"), QStringLiteral("jiantouright.png"),
                             {}, [guard] {
                                 if (guard)
                                     guard->openEarlierTripPicker();
                             });
}

void ChuchaiyanqiSendViewController::showReadOnly() {
    // Hiding this button keeps a filed extension from being pointed at another earlier trip.
    costcenterRow->cell()->rightButton->hide();
}

void ChuchaiyanqiSendViewController::fillDetailRows() {
    // Without a detail record a default record is used, so the rows are still rewritten from its
    // fields; start and end join date and time with one space, so a record with neither shows a
    // lone space.
    const ChuchaiyanqiData record = chuchaiyanqidetailmodel.value_or(ChuchaiyanqiData{});
    statelabelRow->subTitle = chuchaiyanqiText(record.frmstate);
    reasontextviewRow->text = chuchaiyanqiText(record.delaydesc);
    addresstextviewRow->subTitle = chuchaiyanqiText(record.place);
    startdatetimeRow->subTitle =
        chuchaiyanqiText(record.startdate) + QLatin1Char(' ') + chuchaiyanqiText(record.startTime);
    enddatetimeRow->subTitle =
        chuchaiyanqiText(record.enddate) + QLatin1Char(' ') + chuchaiyanqiText(record.endTime);
    daysRow->subTitle = chuchaiyanqiText(record.days);
    costcenterRow->text = chuchaiyanqiText(record.qcnumber);
    zdaysRow->subTitle = chuchaiyanqiText(record.totaldays);
    ccdaysRow->subTitle = chuchaiyanqiText(record.chucts);
    ccrqRow->subTitle = chuchaiyanqiText(record.chucrq);
}

// --- earlier trip and day count ---

void ChuchaiyanqiSendViewController::openEarlierTripPicker() {
    // Without a navigation stack nothing opens; the picker reports back through
    // didPickCostcenterccyq because this controller is set as its delegate.
    ui::NavigationController* stack = navigationController();
    if (!stack)
        return;
    auto* picker = new CostcenterccyqViewController;
    picker->setHidesBottomBarWhenPushed(true);
    picker->costcengterDelegate2 = this;
    picker->pageflag = QStringLiteral("2");
    stack->push(picker, true);
}

void ChuchaiyanqiSendViewController::didPickCostcenterccyq(const QString& frmno, const QString& totaldays,
                                                           const QString& place, const QString& dates) {
    // The text row needs update() to show its new text, while the label rows go through showValue.
    // clearDays comes last because requestDayCount sends the chosen trip's day total, so a count
    // made against the previous pick no longer matches.
    costcenterRow->text = frmno;
    costcenterRow->update();
    showValue(*ccdaysRow, totaldays);
    showValue(*addresstextviewRow, place);
    showValue(*ccrqRow, dates);
    clearDays();
}

QString ChuchaiyanqiSendViewController::dayCountFailure() const {
    // ccdaysRow stays empty until a trip is picked, so this check comes before the period's own
    // checks.
    if (chuchaiyanqiText(ccdaysRow->subTitle).isEmpty())
        return QStringLiteral("请选择前次单号");
    return period.countFailure();
}

void ChuchaiyanqiSendViewController::requestDayCount() {
    // The first callback sends the count request with the user's job number, department and ou1,
    // the period and the earlier trip's days, but only while this controller still exists; the
    // second stores the reply and shows its days and total; the third shows the failure as a
    // toast.
    QPointer<ChuchaiyanqiSendViewController> guard(this);
    dayCounts().start<JisuandaysData2>(
        this,
        [guard](auto success, ApiFailure failure) {
            const User& user = User::shared();
            if (guard)
                requestSetCCYQdays(chuchaiyanqiText(user.jobnumber()), chuchaiyanqiText(user.dept()),
                                   chuchaiyanqiText(user.ou1()), guard->period.startdate,
                                   guard->period.enddate, guard->period.startTime, guard->period.endTime,
                                   chuchaiyanqiText(guard->ccdaysRow->subTitle), std::move(success),
                                   std::move(failure), guard);
        },
        [guard](const JisuandaysData2& reply) {
            guard->jisuandaysdata2 = {reply};
            showValue(*guard->daysRow, chuchaiyanqiText(reply.days));
            showValue(*guard->zdaysRow, chuchaiyanqiText(reply.totaldays));
        },
        [guard](const QString& message) { showToast(guard, message); });
}

// --- validation and submission ---

QString ChuchaiyanqiSendViewController::checkFailure() const {
    // Returns the message of the first failing check in this order: reason, start, end, counted
    // days, period order, then the reviewer choice.
    if (chuchaiyanqiText(reasontextviewRow->text).isEmpty())
        return QStringLiteral("延期事由不可为空");
    if (chuchaiyanqiText(startdatetimeRow->subTitle).isEmpty())
        return QStringLiteral("开始日期时间不可为空");
    if (chuchaiyanqiText(enddatetimeRow->subTitle).isEmpty())
        return QStringLiteral("结束日期时间不可为空");
    if (chuchaiyanqiText(daysRow->subTitle).isEmpty())
        return QStringLiteral("出差延期天数为空，请点击计算天数");
    if (!period.isOrdered())
        return QStringLiteral("开始时间大于结束时间，请重新挑选起讫时间");
    return reviewerFailure();
}

ChuchaiyanqiCreateValues ChuchaiyanqiSendViewController::currentValues() const {
    const User& user = User::shared();
    ChuchaiyanqiCreateValues values;
    // Dates and times come from period rather than from the displayed date-time rows, while days
    // and total come from the rows the count reply filled.
    values.username = chuchaiyanqiText(user.username());
    values.costCenter = chuchaiyanqiText(user.dept());
    values.empno = chuchaiyanqiText(user.jobnumber());
    values.ou1 = chuchaiyanqiText(user.ou1());
    values.ou2 = chuchaiyanqiText(user.ou2());
    values.Position = chuchaiyanqiText(user.position());
    values.PositionGrade = chuchaiyanqiText(user.positiongrade());
    values.QCNumber = chuchaiyanqiText(costcenterRow->text);
    values.Place = chuchaiyanqiText(addresstextviewRow->subTitle);
    values.summary = chuchaiyanqiText(reasontextviewRow->text);
    values.startdate = period.startdate;
    values.startTime = period.startTime;
    values.enddate = period.enddate;
    values.endTime = period.endTime;
    values.days = chuchaiyanqiText(daysRow->subTitle);
    values.TotalDays = chuchaiyanqiText(zdaysRow->subTitle);
    values.deptflow = chuchaiyanqiText(setfuheRow1->text);
    return values;
}

void ChuchaiyanqiSendViewController::submitForm() {
    // The values are read only when submitOnce runs the send callback, and nothing is sent if the
    // controller is gone by then.
    const QString path = createPathFor(kChuchaiyanqiCreatePath, kChuchaiyanqiOwnSupervisorCreatePath);
    QPointer<ChuchaiyanqiSendViewController> guard(this);
    formsubmission::submitOnce<ChuchaiyanqiReturnDataModel>(
        this,
        [guard, path](auto success, ApiFailure failure) {
            if (guard)
                requestNotescreateCCYQ(guard->currentValues(), path, std::move(success), std::move(failure),
                                       guard);
        },
        footerLock());
}
