/*
 * Builds the overtime form screen on the form kit and runs it in the mode that formType holds when
 * viewDidLoad runs. Create mode wires up the date picker, the chained start-then-end time pickers,
 * the reviewer row and the footer button; each confirmed end time recomputes the minutes row. The
 * footer runs checkFailure, then submitWithLimit, which posts values read back from the rows and
 * from the startTime and endTime fields. Detail mode fills the rows from jiabandetailmodel and
 * hides the inputs. Callbacks that can fire after this call capture a QPointer guard, so a closed
 * screen ignores late results.
 */
#include "forms/overtime/JiabanSendViewController.h"

#include "core/ShowDatePicker.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "formkit/ButtonFooter.h"
#include "formkit/CheckButtonRow.h"
#include "formkit/CheckGroupView.h"
#include "formkit/FormMaker.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "forms/common/FormLookups.h"
#include "forms/common/FormRows.h"
#include "forms/common/FormSubmission.h"
#include "forms/common/PersonPickers.h"
#include "forms/overtime/OvertimeMinutes.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/Dates.h"
#include "ui/Hairline.h"
#include "ui/ImageBackButton.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/RunLoop.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/TextView.h"

#include <QFontMetricsF>
#include <QPointer>

#include <cmath>

namespace {

// The reason text is capped at this many characters, through setupCountedText in create mode.
constexpr int kReasonLimit = 45;
// Joins start and end in the time row in create mode; detail mode joins the record's times with a
// plain " - ".
const QString kRangeSeparator = QStringLiteral("  -  ");
// Label of the single continuous-shift check button; detail mode shows it pre-selected when
// allwork is "1".
const QString kContinuousShift = QStringLiteral(" 连班");

// An unset optional reads as empty text, so the checks below treat a missing value and a blank one
// alike.
QString text(const std::optional<QString>& value) {
    return value.value_or(QString());
}

} // namespace

JiabanSendViewController::JiabanSendViewController(QWidget* parent) : ui::ViewController(parent) {
    // Rows are created here, before the creator sets formType and formmain, and are only
    // configured in viewDidLoad once those fields are known.
    makeRows();
}

JiabanSendViewController::~JiabanSendViewController() = default;

void JiabanSendViewController::makeRows() {
    companyNameRow = std::make_shared<formkit::LabelTitleRow>();
    formNameRow = std::make_shared<formkit::LabelTitleRow>();
    statelabelRow = std::make_shared<formkit::LabelRow>();
    reasontextviewRow = std::make_shared<formkit::TextViewRow>();
    selectdateRow = std::make_shared<formkit::LabelRow>();
    selecthmRow = std::make_shared<formkit::LabelRow>();
    chuqinghourRow = std::make_shared<formkit::LabelRow>();
    checkGroupRow = std::make_shared<formkit::CheckButtonRow>();
    setfuheRow1 = std::make_shared<formkit::TextFieldButtonRow>();
    blankRow = std::make_shared<formkit::LabelRow>();
    cundangsongqianRow = std::make_shared<formkit::ButtonFooter>();
    cundangsongqianRow->viewHeight = 60;
}

void JiabanSendViewController::viewDidLoad() {
    tableView_ = formrows::makeFormTable(this);
    maker_ = new formkit::FormMaker(tableView_, this);

    // A record with a form number titles the screen with that number. Otherwise (create mode, or a
    // detail record without frmno) the title follows formmain and the supervisor is looked up.
    if (jiabandetailmodel && jiabandetailmodel->frmno) {
        setTitle(*jiabandetailmodel->frmno);
    } else {
        setTitle(formmain == QStringLiteral("0") ? QStringLiteral("填写加班单")
                                                 : QStringLiteral("填写加班日报表"));
        // The reply fills zhuguan, which checkFailure later passes to the reviewer chain.
        requestDeptManager();
    }
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    ui::setImageBackButton(this);
    // Requested in both modes; the company row's title is filled in whenever the reply arrives.
    requestCompanyFormName();

    formrows::styleTitleRow(*companyNameRow, 22);
    formrows::styleTitleRow(*formNameRow, 20);
    formNameRow->title =
        formmain == QStringLiteral("0") ? QStringLiteral("加班申请单") : QStringLiteral("加班日报表");
    statelabelRow->title = QStringLiteral("处理进度");
    statelabelRow->subTitle = QStringLiteral("填单");
    reasontextviewRow->title = QStringLiteral("加班事由");
    selectdateRow->title = QStringLiteral("加班日期");
    selecthmRow->title = QStringLiteral("起讫时间");
    // The range starts as the default 17:00 to 20:30, which matches the preset 210 minutes below
    // (1230 - 1020).
    selecthmRow->subTitle = startTime + kRangeSeparator + endTime;
    chuqinghourRow->title = QStringLiteral("加班分钟");
    chuqinghourRow->subTitle = QStringLiteral("210");
    checkGroupRow->title = QStringLiteral("连        班");
    setfuheRow1->title = QStringLiteral("设定主管");
    setfuheRow1->rowHeight = 40;
    // These rows only display values, so tapping them shows no highlight.
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             statelabelRow.get(), chuqinghourRow.get(), checkGroupRow.get(), blankRow.get(),
             companyNameRow.get(), formNameRow.get()})
        row->cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             formNameRow.get(), statelabelRow.get(), reasontextviewRow.get(), selectdateRow.get(),
             selecthmRow.get(), chuqinghourRow.get(), checkGroupRow.get(), setfuheRow1.get()})
        formrows::addBottomLine(*row);
    setfuheRow1->filledByPicker = true;
    setfuheRow1->configureCell([](formkit::TextFieldButtonCell* cell) {
        formrows::setButtonImage(cell->leftButton, QStringLiteral("delete.png"), QStringLiteral("清除"));
        formrows::setButtonImage(cell->rightButton, QStringLiteral("tianjiayonghu.png"),
                                 QStringLiteral("挑选"));
        // The clear button stays hidden until reviewers are picked; didPickChangyong shows it and
        // clearReviewers hides it again.
        cell->leftButton->hide();
    });
    setfuheRow1->onLeftButtonClick = [this] { clearReviewers(); };
    setfuheRow1->onRightButtonClick = [this] { openReviewerPicker(); };

    auto section = formkit::SectionMaker::make({companyNameRow, formNameRow, statelabelRow, reasontextviewRow,
                                                selectdateRow, selecthmRow, chuqinghourRow, checkGroupRow,
                                                setfuheRow1, blankRow});
    // formType must be set before the view loads, and only create mode gets the submit footer.
    if (formType == FormType::detail)
        setupDetailMode();
    else {
        setupCreateMode();
        section->setFooterViewMaker(cundangsongqianRow);
    }
    maker_->appendSections({section});
    tableView_->reloadData();
    fillSafeArea(tableView_);
    tableView_->show();
}

void JiabanSendViewController::setupCreateMode() {
    formrows::setupCountedText(*reasontextviewRow, this, kReasonLimit, QStringLiteral("请输入加班事由"));
    // The row callbacks outlive this call, so each one checks that the screen still exists before
    // it touches it.
    QPointer<JiabanSendViewController> guard(this);
    checkGroupRow->configureCell([](formkit::CheckButtonCell* cell) {
        cell->checkGroupView->layoutCheckButtons({kContinuousShift}, {});
    });
    // The application ("0") starts on today's date. The daily report starts empty, so the user
    // must pick a date or checkFailure stops the form.
    if (formmain == QStringLiteral("0"))
        selectdateRow->subTitle = overtimeminutes::todayText();
    else
        selectdateRow->subTitle = QString();
    selectdateRow->cellInstance()->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    selecthmRow->cellInstance()->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    selectdateRow->onSelected([guard](formkit::RowMaker&) {
        if (guard)
            guard->selectOvertimeDate();
    });
    selecthmRow->onSelected([guard](formkit::RowMaker&) {
        // The start picker gets the time label, but the range it produces is written through
        // writeRange on selecthmRow.
        if (guard)
            guard->showStartTimePicker(guard->selecthmRow->cell()->subTitleLabel);
    });
    formrows::setupFooterButton(*cundangsongqianRow, QStringLiteral("存档送签"), [guard] {
        if (guard)
            guard->validateOvertimeForm();
    });
}

void JiabanSendViewController::setupDetailMode() {
    fillFromDetailModel();
    // The reason is shown read-only, using the text that fillFromDetailModel has just stored.
    formrows::setupReadOnlyText(*reasontextviewRow, text(reasontextviewRow->text));
    for (formkit::LabelRow* row : {selectdateRow.get(), selecthmRow.get()}) {
        row->cellInstance()->setAccessory(ui::TableViewCell::Accessory::None);
        row->cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    }
    // A filed form has no reviewer setting and no spacer row.
    setfuheRow1->cellInstance()->hide();
    blankRow->cellInstance()->hide();
}

void JiabanSendViewController::fillFromDetailModel() {
    // A missing record fills every row with empty text instead of failing.
    const JiabanData record = jiabandetailmodel.value_or(JiabanData{});
    // Only the form "frmOverTimeApply" gets the application title; any other form, including a
    // missing one, gets the daily report title.
    formNameRow->title = record.form == QStringLiteral("frmOverTimeApply") ? QStringLiteral("加班申请单")
                                                                           : QStringLiteral("加班日报表");
    statelabelRow->subTitle = text(record.frmstate);
    reasontextviewRow->text = text(record.reason);
    selectdateRow->subTitle = text(record.overtimedate);
    selecthmRow->subTitle = text(record.starttime) + QStringLiteral(" - ") + text(record.endtime);
    chuqinghourRow->subTitle = text(record.totaltime);
    // The continuous-shift box appears only when allwork is "1", and then pre-selected; for any
    // other value the row is hidden.
    if (record.allwork == QStringLiteral("1")) {
        checkGroupRow->configureCell([](formkit::CheckButtonCell* cell) {
            cell->checkGroupView->layoutSelectedCheckButtons({kContinuousShift});
        });
    } else {
        checkGroupRow->cellInstance()->hide();
    }
}

// --- pickers ---

void JiabanSendViewController::selectOvertimeDate() {
    // The application can pick from now up to what ui::dates::make returns for this year and the
    // next month. The daily report can pick from what make returns for yesterday's day number up
    // to now.
    const QDateTime now = ui::RunLoop::now();
    const QDate today = now.date();
    QDateTime earliest = now;
    QDateTime latest = now;
    if (formmain == QStringLiteral("0"))
        latest = ui::dates::make(today.year(), today.month() + 1);
    else
        earliest = ui::dates::make(today.year(), today.month(), today.day() - 1);
    QPointer<JiabanSendViewController> guard(this);
    showDatePicker(selectdateRow->cell()->subTitleLabel, earliest, latest, [guard](const QString& date) {
        if (guard)
            guard->selectdateRow->subTitle = date;
    });
}

void JiabanSendViewController::showStartTimePicker(ui::Label* label) {
    auto* picker = new ui::DatePicker(ui::DatePicker::Mode::HourMinute, this);
    picker->setTitle(QStringLiteral("请挑选加班开始时间"));
    // Opens on the last chosen start time, or on 17:00 when none is stored.
    picker->setSelectedValue(startTime.isEmpty() ? QStringLiteral("17:00") : startTime);
    QPointer<JiabanSendViewController> guard(this);
    QPointer<ui::Label> target(label);
    // The label text before picking; a cancelled start picker writes it back unchanged.
    const QString before = label ? label->text() : QString();
    picker->setOnCancel([guard, before] {
        if (guard)
            guard->writeRange(before);
    });
    picker->setOnResult([guard, target](const ui::DateComponents&, const QString& time) {
        if (!guard)
            return;
        // A confirmed start is stored with any '-' turned into '/', and the end picker opens at
        // once. The range row is therefore only rewritten when an end is confirmed or cancelled.
        guard->startTime = QString(time).replace(QLatin1Char('-'), QLatin1Char('/'));
        guard->showEndTimePicker(target);
    });
    picker->showSheet();
}

void JiabanSendViewController::showEndTimePicker(ui::Label*) {
    auto* picker = new ui::DatePicker(ui::DatePicker::Mode::HourMinute, this);
    picker->setTitle(QStringLiteral("请挑选加班结束时间"));
    picker->setSelectedValue(endTime.isEmpty() ? QStringLiteral("20:30") : endTime);
    QPointer<JiabanSendViewController> guard(this);
    // Snapshot of the range row before this picker opened; it decides what a cancel writes.
    const QString before = selecthmRow->subTitle.value_or(QString());
    picker->setOnCancel([guard, before] {
        if (!guard)
            return;
        // With no earlier range, a cancel leaves the row empty. Otherwise the new start is kept
        // with the old end. Example: the range is 17:00 to 20:30, the start is changed to 18:00
        // and the end is cancelled; the row then reads 18:00 - 20:30 and the minutes read 150.
        if (before.isEmpty()) {
            guard->writeRange(before);
            return;
        }
        guard->writeRange(guard->startTime + kRangeSeparator + guard->endTime);
        guard->recomputeMinutes();
    });
    picker->setOnResult([guard](const ui::DateComponents&, const QString& time) {
        if (!guard)
            return;
        guard->endTime = QString(time).replace(QLatin1Char('-'), QLatin1Char('/'));
        guard->writeRange(guard->startTime + kRangeSeparator + guard->endTime);
        guard->recomputeMinutes();
    });
    picker->showSheet();
}

void JiabanSendViewController::writeRange(const QString& range) {
    selecthmRow->subTitle = range;
    selecthmRow->update();
}

// A time that does not read as "HH:mm" leaves the minutes as they were.
void JiabanSendViewController::recomputeMinutes() {
    if (startTime.isEmpty() || endTime.isEmpty())
        return;
    // The minutes row is what checkFailure and currentValues read, so it has to follow each change
    // to the range.
    const auto minutes = overtimeminutes::overtimeMinutes(startTime, endTime);
    if (!minutes)
        return;
    chuqinghourRow->subTitle = QString::number(*minutes);
    chuqinghourRow->update();
}

// --- reviewers and look-ups ---

void JiabanSendViewController::openReviewerPicker() {
    // The picker receives the numbers already chosen and reports back through didPickChangyong,
    // because this screen is its delegate.
    personpickers::openReviewerPicker(this, reviewers.selectednumbers, this);
}

void JiabanSendViewController::didPickChangyong(const QStringList& names) {
    // reviewers.pick turns the names into the row text. An empty pick leaves the clear button as
    // it was.
    setfuheRow1->text = reviewers.pick(names);
    if (!names.isEmpty())
        setfuheRow1->cell()->leftButton->show();
    setfuheRow1->update();
}

void JiabanSendViewController::clearReviewers() {
    setfuheRow1->text = QString();
    reviewers.clear();
    setfuheRow1->cell()->leftButton->hide();
    setfuheRow1->update();
}

void JiabanSendViewController::requestDeptManager() {
    QPointer<JiabanSendViewController> guard(this);
    formlookups::requestSupervisor(this, [guard](const QString& name) {
        if (!guard)
            return;
        // Kept for checkFailure. When isOwnSupervisor accepts the name, the reviewer row is
        // hidden.
        guard->zhuguan = name;
        if (formlookups::isOwnSupervisor(name))
            guard->setfuheRow1->cellInstance()->hide();
    });
}

void JiabanSendViewController::requestCompanyFormName() {
    QPointer<JiabanSendViewController> guard(this);
    formlookups::requestCompanyName(this, QStringLiteral("jiabanshenqing"), [guard](const QString& name) {
        if (!guard)
            return;
        guard->companyname = name;
        guard->companyNameRow->title = name;
        guard->companyNameRow->update();
    });
}

// --- validation and submission ---

QString JiabanSendViewController::checkFailure() {
    // The checks run in order, and only the first failure's message is returned.
    if (text(reasontextviewRow->text).isEmpty())
        return QStringLiteral("加班事由不可为空");
    const QString date = text(selectdateRow->subTitle);
    if (date.isEmpty())
        return QStringLiteral("加班日期不可为空");
    if (text(selecthmRow->subTitle).isEmpty())
        return QStringLiteral("起讫时间不可为空");
    // Empty minutes mean that no time range has been computed.
    if (text(chuqinghourRow->subTitle).isEmpty())
        return QStringLiteral("加班分钟为空，请重新挑选起讫时间");
    if (!ui::dates::parseDate(date, QStringLiteral("yyyy/MM/dd")).isValid())
        return QStringLiteral("加班日期不可为空");
    // The current time as minutes since midnight, on the same scale as start and end; 18:45 gives
    // 1125.
    const QTime clock = ui::RunLoop::now().time();
    const int now = clock.hour() * 60 + clock.minute();
    const bool today = date == overtimeminutes::todayText();
    const auto start = overtimeminutes::minutesOfDay(startTime);
    const auto end = overtimeminutes::minutesOfDay(endTime);
    if (!start || !end)
        return QStringLiteral("起讫时间不可为空");
    // Application dated today: the start must come after now (start 17:00 = 1020 with now 1050
    // fails). Daily report dated today: the start must be before the end, and the end before now.
    // Report for another date: only a range that runs past midnight (start >= end) with the end at
    // or after now is rejected.
    if (formmain == QStringLiteral("0")) {
        if (now >= *start && today)
            return QStringLiteral("加班开始时间小于当前时间，请重新挑选起讫时间");
    } else if (today) {
        if (*start >= *end)
            return QStringLiteral("加班开始时间大于结束时间，请重新挑选起讫时间");
        if (*end >= now)
            return QStringLiteral("加班结束时间大于当前时间，请重新挑选起讫时间");
    } else if (*start >= *end && *end >= now) {
        return QStringLiteral("跨天加班结束时间大于当前时间，请重新挑选起讫时间");
    }
    // The reviewer chain makes the last check, using the supervisor name from requestDeptManager.
    return reviewers.checkFailure(text(setfuheRow1->text), zhuguan);
}

void JiabanSendViewController::validateOvertimeForm() {
    QPointer<JiabanSendViewController> guard(this);
    formsubmission::confirmUnless(this, checkFailure(), [guard] {
        if (guard)
            guard->submitOvertimeForm();
    });
}

JiabanCreateValues JiabanSendViewController::currentValues(const QString& frm,
                                                           const QString& sendFlag) const {
    JiabanCreateValues values;
    // The applicant fields come from the signed-in user at the moment of sending.
    values.applicant = Applicant::fromSignedInUser();
    values.overTimeDate = text(selectdateRow->subTitle);
    values.reason = text(reasontextviewRow->text);
    values.startTime = startTime;
    values.endTime = endTime;
    values.totalTime = text(chuqinghourRow->subTitle);
    // The first checked value of the group, or "0" when nothing is checked.
    values.allWork =
        checkGroupRow->cell()->checkGroupView->refreshCheckGroupvalue().value(0, QStringLiteral("0"));
    values.deptflow = text(setfuheRow1->text);
    values.frm = frm;
    values.flag = sendFlag;
    return values;
}

void JiabanSendViewController::setSubmitEnabled(bool enabled) {
    cundangsongqianRow->view()->setButtonEnabled(enabled);
}

void JiabanSendViewController::submitOvertimeForm() {
    // With no reviewer chosen, the user's own name is sent as deptflow.
    if (text(setfuheRow1->text).isEmpty()) {
        setfuheRow1->text = text(User::shared().username());
        setfuheRow1->update();
    }
    // The frm value of the create request: "1" for the application, "2" for the daily report.
    const QString frm = formmain == QStringLiteral("0") ? QStringLiteral("1") : QStringLiteral("2");
    QPointer<JiabanSendViewController> guard(this);
    // The request closure rebuilds the values from the rows on every call, with the sendFlag it is
    // given. A send beyond the limit therefore carries the same form.
    formsubmission::submitWithLimit(
        this, QStringLiteral("加班已达上限，是否继续送签？"), flag,
        [guard, frm](const QString& sendFlag, auto success, ApiFailure failure) {
            // A closed screen sends nothing; the guard also serves as the request's context
            // object.
            if (guard)
                requestNotescreateJBSQD(guard->currentValues(frm, sendFlag), kJiabanCreatePath,
                                        std::move(success), std::move(failure), guard);
        },
        [guard](bool enabled) {
            if (guard)
                guard->setSubmitEnabled(enabled);
        });
}
