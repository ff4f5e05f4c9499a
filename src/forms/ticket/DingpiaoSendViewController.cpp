/*
 * Runs the ticket-booking form in one of two modes, chosen by formType before buildForm. Detail
 * mode shows Dingpiaodetailmodel read-only. Create mode collects a new request: startNewForm looks
 * up the unit and direct supervisors, and the submit button stays disabled until both names
 * arrive. The date rows open a picker whose result goes to startdate or enddate according to flag.
 * The cost-centre row pushes CostcenterViewController, which answers through didPickCostcenter.
 * Submitting runs checkFailure, passes through confirmUnless and then posts currentValues through
 * submitOnce, which turns the button off and on.
 */
#include "forms/ticket/DingpiaoSendViewController.h"

#include "core/ToastHelpers.h"
#include "core/User.h"
#include "formkit/ButtonFooter.h"
#include "formkit/CheckButtonRow.h"
#include "formkit/CheckGroupView.h"
#include "formkit/FormMaker.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/RadioButtonRow.h"
#include "formkit/RadioGroupView.h"
#include "formkit/SectionMaker.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "forms/common/FormLookups.h"
#include "forms/common/FormRows.h"
#include "forms/common/FormSubmission.h"
#include "forms/common/WorkflowAlerts.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/Dates.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/RunLoop.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QJsonObject>
#include <QPointer>

namespace {

// The character limit of the create-mode itinerary text.
constexpr int kRoutingLimit = 45;
// Joins the options inside one stored field, such as several payment methods in condition.
const QString kOptionSeparator = QStringLiteral("&#");
// Rows hold dates with slashes in this form, and dateFromText parses them with it.
const QString kDateFormat = QStringLiteral("yyyy/MM/dd");

QString text(const std::optional<QString>& value) {
    return value.value_or(QString());
}

// The "value" of the first selected option, or of the first option when none is selected.
QString selectedOrFirst(const formkit::RadioGroupView* group) {
    // The group is scanned in order, so the first selected option wins when several are selected.
    for (const QJsonValue& item : group->radioGroupJSONData)
        if (item.toObject().value(QLatin1String("is_selected")).toBool())
            return item.toObject().value(QLatin1String("value")).toString();
    // Needs at least one option. In create mode the groups read here get two or four.
    return group->radioGroupJSONData.first().toObject().value(QLatin1String("value")).toString();
}

} // namespace

DingpiaoSendViewController::DingpiaoSendViewController(QWidget* parent)
    : WorkflowFormViewController(QStringLiteral("订票核订单"), QStringLiteral("dingpiaohedingdan"), parent) {
    // The form's own rows are created here so that buildForm and the mode setups can configure
    // them before the section is assembled.
    costcenterRow = std::make_shared<formkit::TextFieldButtonRow>();
    tpyeRow = std::make_shared<formkit::RadioButtonRow>();
    reasonRow = std::make_shared<formkit::RadioButtonRow>();
    begindateRow = std::make_shared<formkit::LabelRow>();
    enddateRow = std::make_shared<formkit::LabelRow>();
    routingextviewRow = std::make_shared<formkit::TextViewRow>();
    checkGroupRow = std::make_shared<formkit::CheckButtonRow>();
    descviewRow = std::make_shared<formkit::TextViewRow>();
    cundangsongqianRow = std::make_shared<formkit::ButtonFooter>();
}

DingpiaoSendViewController::~DingpiaoSendViewController() = default;

// Text that does not match kDateFormat gives an invalid QDate, which callers check for.
QDate DingpiaoSendViewController::dateFromText(const QString& value) {
    return ui::dates::parseDate(value, kDateFormat);
}

std::optional<QString> DingpiaoSendViewController::shownFormNumber() const {
    // Only a detail record with a form number gives one; a new form has none.
    if (Dingpiaodetailmodel && Dingpiaodetailmodel->frmno)
        return Dingpiaodetailmodel->frmno;
    return std::nullopt;
}

QString DingpiaoSendViewController::newFormTitle() const {
    // formmain "0" gives no title. Any other value, including the "1" set by
    // dingpiaolists::openRecord, gives 填写订票核定单.
    return formmain == QStringLiteral("0") ? QString() : QStringLiteral("填写订票核定单");
}

void DingpiaoSendViewController::buildForm() {
    tpyeRow->title = QStringLiteral("购票类型");
    reasonRow->title = QStringLiteral("购票事由");
    begindateRow->title = QStringLiteral("起程日期");
    enddateRow->title = QStringLiteral("回程日期");
    routingextviewRow->title = QStringLiteral("行程说明");
    checkGroupRow->title = QStringLiteral("付款方式");
    descviewRow->title = QStringLiteral("订票情形");
    costcenterRow->title = QStringLiteral("成本中心");
    costcenterRow->rowHeight = 40;
    // Every callback holds a QPointer guard, so a click that arrives after the form is destroyed
    // does nothing.
    QPointer<DingpiaoSendViewController> guard(this);
    costcenterRow->filledByPicker = true;
    // The text field is disabled so the cost centre can only come from the picker behind the
    // right-arrow button.
    costcenterRow->configureCell([](formkit::TextFieldButtonCell* cell) {
        cell->textField->setEnabled(false);
        formrows::setButtonImage(cell->rightButton, QStringLiteral("jiantouright.png"),
                                 QStringLiteral("挑选"));
        cell->leftButton->hide();
    });
    costcenterRow->onRightButtonClick = [guard] {
        if (guard)
            guard->openCostcenterPicker();
    };
    // The payment summary label starts empty, and currentValues later sends its text as condition.
    checkGroupRow->configureCell([](formkit::CheckButtonCell* cell) { cell->subTitleLabel->setText({}); });
    noHighlight({tpyeRow.get(), reasonRow.get(), checkGroupRow.get()});
    addBottomLines({tpyeRow.get(), costcenterRow.get(), reasonRow.get(), begindateRow.get(), enddateRow.get(),
                    routingextviewRow.get(), checkGroupRow.get(), descviewRow.get()});

    auto section =
        formkit::SectionMaker::make({companyNameRow, formNameRow, statelabelRow, tpyeRow, costcenterRow,
                                     reasonRow, begindateRow, enddateRow, routingextviewRow});
    // Detail mode adds the payment and booking-situation rows. Create mode adds the reviewer row
    // and the submit footer instead.
    if (formType == FormType::detail) {
        section->append({checkGroupRow, descviewRow, jiangeRow});
        setupDetailMode();
    } else {
        section->append({setfuheRow1, jiangeRow});
        section->setFooterViewMaker(cundangsongqianRow);
        setupCreateMode();
    }
    maker()->appendSections({section});
}

void DingpiaoSendViewController::setupCreateMode() {
    // Itinerary input is capped at kRoutingLimit (45) characters and shows a placeholder.
    formrows::setupCountedText(*routingextviewRow, this, kRoutingLimit, QStringLiteral("请输入行程说明"));
    tpyeRow->cell()->radioGroupView->layoutRadioButtons({QStringLiteral("机票"), QStringLiteral("火车票")});
    reasonRow->cell()->radioGroupView->layoutRadioButtons(
        {QStringLiteral("出差"), QStringLiteral("返台"), QStringLiteral("眷属"), QStringLiteral("其他")});
    // Payment options start with none selected.
    checkGroupRow->cell()->checkGroupView->layoutCheckButtons(
        {QStringLiteral("公费"), QStringLiteral("订位否")}, {});
    QPointer<DingpiaoSendViewController> guard(this);
    // Both date rows show a disclosure arrow and open the date picker when selected.
    for (formkit::LabelRow* row : {begindateRow.get(), enddateRow.get()})
        row->cellInstance()->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    begindateRow->onSelected([guard](formkit::RowMaker&) {
        if (guard)
            guard->pickDepartureDate();
    });
    enddateRow->onSelected([guard](formkit::RowMaker&) {
        if (guard)
            guard->pickReturnDate();
    });
    formrows::setupFooterButton(*cundangsongqianRow, QStringLiteral("存档送签"), [guard] {
        if (guard)
            guard->checkTicketForm();
    });
    // Usable once both supervisors are known: the reviewer rule needs them.
    cundangsongqianRow->view()->setButtonEnabled(false);
}

void DingpiaoSendViewController::setupDetailMode() {
    // Fill first: the read-only setups below read the texts that fillFromRecord has just stored in
    // the rows.
    fillFromRecord();
    formrows::setupReadOnlyText(*routingextviewRow, text(routingextviewRow->text));
    noHighlight({begindateRow.get(), enddateRow.get()});
    // The check group is hidden only when condition is present but empty; a missing condition
    // still shows it.
    if (Dingpiaodetailmodel && Dingpiaodetailmodel->condition && Dingpiaodetailmodel->condition->isEmpty())
        checkGroupRow->cell()->checkGroupView->hide();
    formrows::setupReadOnlyText(*descviewRow, text(descviewRow->text));
    // With the picker button hidden, the cost centre cannot be changed in detail mode.
    costcenterRow->cell()->rightButton->hide();
}

void DingpiaoSendViewController::fillFromRecord() {
    // A missing record fills every row with empty text.
    const DingpiaoData record = Dingpiaodetailmodel.value_or(DingpiaoData{});
    statelabelRow->subTitle = text(record.frmstate);
    routingextviewRow->text = text(record.routing);
    costcenterRow->text = text(record.costcenter);
    // Stored options split on "&#", so text "A&#B" becomes the two read-only options A and B.
    tpyeRow->cell()->radioGroupView->layoutRadioButtonsReadOnly(text(record.tpye).split(kOptionSeparator));
    reasonRow->cell()->radioGroupView->layoutRadioButtonsReadOnly(
        text(record.reason).split(kOptionSeparator));
    begindateRow->subTitle = text(record.begin);
    enddateRow->subTitle = text(record.end);
    checkGroupRow->cell()->checkGroupView->layoutSelectedCheckButtons(
        text(record.condition).split(kOptionSeparator));
    descviewRow->text = text(record.desc);
}

// --- pickers ---

void DingpiaoSendViewController::openCostcenterPicker() {
    // Without a navigation stack the picker is not opened.
    ui::NavigationController* stack = navigationController();
    if (!stack)
        return;
    auto* picker = new CostcenterViewController;
    picker->setHidesBottomBarWhenPushed(true);
    picker->costcengterDelegate = this;
    // Page flag "2" comes back through didPickCostcenter, which ignores it.
    picker->pageflag = QStringLiteral("2");
    stack->push(picker, true);
}

void DingpiaoSendViewController::didPickCostcenter(const QString& value, const QString&) {
    costcenterRow->text = value;
    // The row is updated so the new text shows at once.
    costcenterRow->update();
}

std::pair<QDateTime, QDateTime> DingpiaoSendViewController::returnDateRange(const QString& departureText,
                                                                            const QDate& today) {
    // Departure text that parses gives a range from the start of that day up to the same month a
    // year later. Any other text, including the empty text from pickDepartureDate, gives a range
    // from today's month a year back to a year ahead.
    const QDate departure = dateFromText(departureText);
    if (!departure.isValid())
        return {ui::dates::make(today.year() - 1, today.month()),
                ui::dates::make(today.year() + 1, today.month())};
    return {ui::dates::startOfDay(departure), ui::dates::make(departure.year() + 1, departure.month())};
}

void DingpiaoSendViewController::pickDepartureDate() {
    // flag "01" makes the departure row the picker's target.
    flag = QStringLiteral("01");
    const auto [earliest, latest] = returnDateRange(QString(), ui::RunLoop::now().date());
    showTravelDatePicker(earliest, latest);
}

void DingpiaoSendViewController::pickReturnDate() {
    // flag "02" makes the return row the picker's target.
    flag = QStringLiteral("02");
    // Once a departure is set, the return range starts on that day, so an earlier return cannot be
    // picked.
    const auto [earliest, latest] = returnDateRange(startdate, ui::RunLoop::now().date());
    showTravelDatePicker(earliest, latest);
}

void DingpiaoSendViewController::showTravelDatePicker(const QDateTime& minDate, const QDateTime& maxDate) {
    auto* picker = new ui::DatePicker(ui::DatePicker::Mode::YearMonthDay, this);
    picker->setMaximumDate(maxDate);
    picker->setMinimumDate(minDate);
    // The picker opens on the target row's current date; an unknown flag opens it with no value.
    const QString current =
        flag == QStringLiteral("01") ? startdate : (flag == QStringLiteral("02") ? enddate : QString());
    picker->setSelectedValue(current);
    QPointer<DingpiaoSendViewController> guard(this);
    picker->setOnResult([guard](const ui::DateComponents&, const QString& value) {
        if (guard)
            guard->applyPickedDate(value);
    });
    picker->showSheet();
}

// Kept in the row too, so a refresh of the row shows the picked date again.
void DingpiaoSendViewController::applyPickedDate(const QString& value) {
    // Hyphens become slashes to match kDateFormat, which dateFromText and checkFailure rely on.
    const QString date = QString(value).replace(QLatin1Char('-'), QLatin1Char('/'));
    // The value goes to whichever row flag names, that is, the row whose picker opened last; any
    // other flag drops it.
    if (flag == QStringLiteral("01")) {
        startdate = date;
        begindateRow->subTitle = date;
        begindateRow->update();
    } else if (flag == QStringLiteral("02")) {
        enddate = date;
        enddateRow->subTitle = date;
        enddateRow->update();
    }
}

// --- look-ups ---

void DingpiaoSendViewController::startNewForm() {
    // Both look-ups run at once. Whichever answers last enables submit, because each one checks
    // for the other's name.
    fetchUnitSupervisor();
    fetchDirectSupervisor();
}

void DingpiaoSendViewController::fetchUnitSupervisor() {
    QPointer<DingpiaoSendViewController> guard(this);
    formlookups::requestSupervisor(this, [guard](const QString& name) {
        if (!guard)
            return;
        guard->zhuguan = name;
        // Submit stays disabled until the direct supervisor is also known.
        guard->enableSubmitOnceSupervisorsKnown();
    });
}

void DingpiaoSendViewController::fetchDirectSupervisor() {
    // Only this look-up shows the activity toast, and both of its outcomes hide it.
    showToastActivity(this);
    const User& user = User::shared();
    QPointer<DingpiaoSendViewController> guard(this);
    requestGetdeptapprove(
        text(user.ou1()), text(user.ou2()), text(user.dept()), text(user.jobnumber()),
        [guard](const std::optional<QString>& value) {
            if (!guard)
                return;
            hideToastActivity(guard);
            const QString name = formlookups::supervisorName(text(value));
            // Without a usable name the form shows a notice and closes, so submit is never
            // enabled.
            if (name.isEmpty()) {
                workflowalerts::showNoticeThenClose(
                    guard, QStringLiteral("未获取到您的直属主管信息,请重新登录或咨询资讯处!"));
                return;
            }
            guard->bmzszg = name;
            guard->enableSubmitOnceSupervisorsKnown();
        },
        [guard](qint64, const QString& message) {
            if (!guard)
                return;
            hideToastActivity(guard);
            // A failed request also closes the form, showing the server's message.
            workflowalerts::showNoticeThenClose(guard, message);
        },
        this);
}

void DingpiaoSendViewController::enableSubmitOnceSupervisorsKnown() {
    // Detail mode never enables the button, and both names must be non-empty.
    if (formType == FormType::create && !zhuguan.isEmpty() && !bmzszg.isEmpty())
        cundangsongqianRow->view()->setButtonEnabled(true);
}

// --- checks and submission ---

QString DingpiaoSendViewController::checkFailure() const {
    // Checks run in order and return the first message; empty text means the form passes.
    if (text(costcenterRow->text).isEmpty())
        return QStringLiteral("成本中心不可为空");
    const QString begin = text(begindateRow->subTitle);
    if (begin.isEmpty())
        return QStringLiteral("起程日期不可为空");
    const QString end = text(enddateRow->subTitle);
    if (end.isEmpty())
        return QStringLiteral("回程日期不可为空");
    if (text(routingextviewRow->text).isEmpty())
        return QStringLiteral("行程说明不可为空");
    const QDate from = dateFromText(begin);
    const QDate to = dateFromText(end);
    // Dates that do not parse get the same ordering message. Equal dates pass.
    if (!from.isValid() || !to.isValid() || from > to)
        return QStringLiteral("起程日期大于回程日期，请重新挑选日期");
    // The reviewer rule comes last and takes the reviewer text and both supervisor names.
    return reviewers.checkFailure(text(setfuheRow1->text), zhuguan, bmzszg);
}

QString DingpiaoSendViewController::mappedReason() const {
    // Two of the picks are expanded to the server's fuller wording; other picks are sent as shown.
    const QString picked = selectedOrFirst(reasonRow->cell()->radioGroupView);
    if (picked == QStringLiteral("返台"))
        return QStringLiteral("返台探亲");
    if (picked == QStringLiteral("眷属"))
        return QStringLiteral("眷属探亲使用");
    return picked;
}

void DingpiaoSendViewController::checkTicketForm() {
    // The reason is read at tap time and captured for the confirmed submission.
    const QString reason = mappedReason();
    QPointer<DingpiaoSendViewController> guard(this);
    formsubmission::confirmUnless(this, checkFailure(), [guard, reason] {
        if (guard)
            guard->submitTicketForm(reason);
    });
}

DingpiaoCreateValues DingpiaoSendViewController::currentValues(const QString& reason) const {
    const User& user = User::shared();
    DingpiaoCreateValues values;
    values.username = text(user.username());
    // costcenter takes the user's department and cbzx the picked cost centre. applytitle and
    // position both take the user's position.
    values.costcenter = text(user.dept());
    values.cbzx = text(costcenterRow->text);
    values.empno = text(user.jobnumber());
    values.ou1 = text(user.ou1());
    values.ou2 = text(user.ou2());
    values.applytitle = text(user.position());
    values.reason = reason;
    values.position = text(user.position());
    values.type = selectedOrFirst(tpyeRow->cell()->radioGroupView);
    values.begin = text(begindateRow->subTitle);
    values.end = text(enddateRow->subTitle);
    // condition is the check group's summary label text, not the option list.
    values.condition = checkGroupRow->cell()->subTitleLabel->text();
    values.routing = text(routingextviewRow->text);
    values.deptflow = text(setfuheRow1->text);
    return values;
}

void DingpiaoSendViewController::submitTicketForm(const QString& reason) {
    // createPathFor picks either the normal create path or the own-supervisor one.
    const QString path = createPathFor(kDingpiaoCreatePath, kDingpiaoOwnSupervisorCreatePath);
    formsubmission::SubmissionTexts texts;
    texts.signedInElsewhere = workflowalerts::listSignedInElsewhere();
    QPointer<DingpiaoSendViewController> guard(this);
    formsubmission::submitOnce<DingpiaoReturnDataModel>(
        this,
        [guard, path, reason](auto success, ApiFailure failure) {
            // The form's values are read when the request is sent, so they match the form at that
            // moment.
            if (guard)
                requestNotescreateDP(guard->currentValues(reason), path, std::move(success),
                                     std::move(failure), guard);
        },
        [guard](bool enabled) {
            // submitOnce calls this to turn the submit button off and back on around the request.
            if (guard)
                guard->cundangsongqianRow->view()->setButtonEnabled(enabled);
        },
        texts);
}
