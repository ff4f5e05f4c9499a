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
#include "forms/common/FormSubmission.h"
#include "forms/common/PersonPickers.h"
#include "forms/overtime/OvertimeMinutes.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/Dates.h"
#include "ui/Hairline.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/RunLoop.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QFontMetricsF>
#include <QPointer>

#include <cmath>

namespace {

constexpr int kReasonLimit = 45;
const QString kRangeSeparator = QStringLiteral("  -  ");
const QString kContinuousShift = QStringLiteral(" 连班");

QString text(const std::optional<QString>& value) {
    return value.value_or(QString());
}

void styleTitleRow(formkit::LabelTitleRow& row, double size) {
    row.configureCell([size](formkit::LabelTitleCell* cell) {
        cell->titleLabel->setFont(ui::Style::boldSystemFont(size));
        cell->titleLabel->setAlignment(Qt::AlignCenter);
        cell->titleLabel->setTextColor(ui::Style::systemBlue());
        cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    });
}

// The image by its name, or the title in blue where the app has no such image.
void setButtonImage(ui::Button* button, const QString& image, const QString& title) {
    const QPixmap pixmap = ui::ImageView::imageNamed(image);
    if (!pixmap.isNull()) {
        button->setImage(pixmap);
        return;
    }
    button->setTitle(title);
    button->setTitleColor(ui::Style::systemBlue());
}

void addBottomLine(formkit::RowMaker& row) {
    ui::Hairline::addBottom(row.cellInstance(), ui::Style::lightGray());
}

} // namespace

JiabanSendViewController::JiabanSendViewController(QWidget* parent) : ui::ViewController(parent) {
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
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->setBackgroundColor(Qt::white);
    maker_ = new formkit::FormMaker(tableView_, this);

    if (jiabandetailmodel && jiabandetailmodel->frmno) {
        setTitle(*jiabandetailmodel->frmno);
    } else {
        setTitle(formmain == QStringLiteral("0") ? QStringLiteral("填写加班单")
                                                 : QStringLiteral("填写加班日报表"));
        requestDeptManager();
    }
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    requestCompanyFormName();

    styleTitleRow(*companyNameRow, 22);
    styleTitleRow(*formNameRow, 20);
    formNameRow->title =
        formmain == QStringLiteral("0") ? QStringLiteral("加班申请单") : QStringLiteral("加班日报表");
    statelabelRow->title = QStringLiteral("处理进度");
    statelabelRow->subTitle = QStringLiteral("填单");
    reasontextviewRow->title = QStringLiteral("加班事由");
    selectdateRow->title = QStringLiteral("加班日期");
    selecthmRow->title = QStringLiteral("起讫时间");
    selecthmRow->subTitle = startTime + kRangeSeparator + endTime;
    chuqinghourRow->title = QStringLiteral("加班分钟");
    chuqinghourRow->subTitle = QStringLiteral("210");
    checkGroupRow->title = QStringLiteral("连        班");
    setfuheRow1->title = QStringLiteral("设定主管");
    setfuheRow1->rowHeight = 40;
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             statelabelRow.get(), chuqinghourRow.get(), checkGroupRow.get(), blankRow.get(),
             companyNameRow.get(), formNameRow.get()})
        row->cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    for (formkit::RowMaker* row : std::initializer_list<formkit::RowMaker*>{
             formNameRow.get(), statelabelRow.get(), reasontextviewRow.get(), selectdateRow.get(),
             selecthmRow.get(), chuqinghourRow.get(), checkGroupRow.get(), setfuheRow1.get()})
        addBottomLine(*row);
    setfuheRow1->configureCell([this](formkit::TextFieldButtonCell* cell) {
        cell->textField->setUserInteractionEnabled(false);
        setButtonImage(cell->leftButton, QStringLiteral("delete.png"), QStringLiteral("清除"));
        setButtonImage(cell->rightButton, QStringLiteral("tianjiayonghu.png"), QStringLiteral("挑选"));
        cell->leftButton->hide();
    });
    setfuheRow1->onLeftButtonClick = [this] { clearReviewers(); };
    setfuheRow1->onRightButtonClick = [this] { openReviewerPicker(); };

    auto section = formkit::SectionMaker::make({companyNameRow, formNameRow, statelabelRow, reasontextviewRow,
                                                selectdateRow, selecthmRow, chuqinghourRow, checkGroupRow,
                                                setfuheRow1, blankRow});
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
    reasontextviewRow->subTitle = QStringLiteral("0/45");
    reasontextviewRow->textLimit = kReasonLimit;
    reasontextviewRow->placeholder = QStringLiteral("请输入加班事由");
    reasontextviewRow->text = QString();
    reasontextviewRow->configureCell([](formkit::TextViewCell* cell) {
        cell->textView->setBorder(0.5, ui::Style::lightGray());
        cell->textView->setCornerRadius(5);
    });
    QPointer<JiabanSendViewController> guard(this);
    reasontextviewRow->onTextChanged = [guard](const QString& typed) {
        if (!guard)
            return;
        const int count = std::min<int>(int(typed.toUcs4().size()), kReasonLimit);
        guard->reasontextviewRow->subTitle = QString::number(count) + QStringLiteral("/45");
        guard->reasontextviewRow->update();
    };
    reasontextviewRow->onLimitAlert = [guard](int limit) {
        if (guard)
            showToast(guard, QStringLiteral("最多可输入") + QString::number(limit) + QStringLiteral("个字"));
    };
    checkGroupRow->configureCell([](formkit::CheckButtonCell* cell) {
        cell->checkGroupView->layoutCheckButtons({kContinuousShift}, {});
    });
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
        if (guard)
            guard->showStartTimePicker(guard->selecthmRow->cell()->subTitleLabel);
    });
    cundangsongqianRow->configure([](formkit::ButtonFooterView* view) {
        view->button->setBackgroundColor(ui::Style::buttonBlueColor());
        view->button->setTitle(QStringLiteral("存档送签"));
    });
    cundangsongqianRow->buttonClick = [guard] {
        if (guard)
            guard->validateOvertimeForm();
    };
}

void JiabanSendViewController::setupDetailMode() {
    fillFromDetailModel();
    const double height = detailReasonHeight();
    reasontextviewRow->rowHeight = height;
    reasontextviewRow->cell()->textView->setEditable(false);
    for (formkit::LabelRow* row : {selectdateRow.get(), selecthmRow.get()}) {
        row->cellInstance()->setAccessory(ui::TableViewCell::Accessory::None);
        row->cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    }
    setfuheRow1->cellInstance()->hide();
    blankRow->cellInstance()->hide();
}

void JiabanSendViewController::fillFromDetailModel() {
    const JiabanData record = jiabandetailmodel.value_or(JiabanData{});
    formNameRow->title = record.form == QStringLiteral("frmOverTimeApply") ? QStringLiteral("加班申请单")
                                                                           : QStringLiteral("加班日报表");
    statelabelRow->subTitle = text(record.frmstate);
    reasontextviewRow->text = text(record.reason);
    selectdateRow->subTitle = text(record.overtimedate);
    selecthmRow->subTitle = text(record.starttime) + QStringLiteral(" - ") + text(record.endtime);
    chuqinghourRow->subTitle = text(record.totaltime);
    if (record.allwork == QStringLiteral("1")) {
        checkGroupRow->configureCell([](formkit::CheckButtonCell* cell) {
            cell->checkGroupView->layoutSelectedCheckButtons({kContinuousShift});
        });
    } else {
        checkGroupRow->cellInstance()->hide();
    }
}

// The reason's lines at the width left beside the title, at least one 40-point row.
double JiabanSendViewController::detailReasonHeight() const {
    const QFontMetricsF font16(ui::Style::systemFont(16));
    const QFontMetricsF font17(ui::Style::systemFont(17));
    const double lineHeight = std::ceil(font16.height());
    const double width =
        font16.horizontalAdvance(text(jiabandetailmodel ? jiabandetailmodel->reason : std::nullopt));
    const double room = ui::Style::screenWidth() - 50 - font17.horizontalAdvance(QStringLiteral("计算宽度"));
    const double lines = std::ceil(width / room);
    return std::max(40.0, lineHeight * lines + 20);
}

// --- pickers ---

void JiabanSendViewController::selectOvertimeDate() {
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
    picker->setSelectedValue(startTime.isEmpty() ? QStringLiteral("17:00") : startTime);
    QPointer<JiabanSendViewController> guard(this);
    QPointer<ui::Label> target(label);
    const QString before = label ? label->text() : QString();
    picker->setOnCancel([guard, before] {
        if (guard)
            guard->writeRange(before);
    });
    picker->setOnResult([guard, target](const ui::DateComponents&, const QString& time) {
        if (!guard)
            return;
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
    const QString before = selecthmRow->subTitle.value_or(QString());
    picker->setOnCancel([guard, before] {
        if (!guard)
            return;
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
    const auto minutes = overtimeminutes::overtimeMinutes(startTime, endTime);
    if (!minutes)
        return;
    chuqinghourRow->subTitle = QString::number(*minutes);
    chuqinghourRow->update();
}

// --- reviewers and look-ups ---

void JiabanSendViewController::openReviewerPicker() {
    personpickers::openReviewerPicker(this, reviewers.selectednumbers, this);
}

void JiabanSendViewController::didPickChangyong(const QStringList& names) {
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
    if (text(reasontextviewRow->text).isEmpty())
        return QStringLiteral("加班事由不可为空");
    const QString date = text(selectdateRow->subTitle);
    if (date.isEmpty())
        return QStringLiteral("加班日期不可为空");
    if (text(selecthmRow->subTitle).isEmpty())
        return QStringLiteral("起讫时间不可为空");
    if (text(chuqinghourRow->subTitle).isEmpty())
        return QStringLiteral("加班分钟为空，请重新挑选起讫时间");
    if (!ui::dates::parseDate(date, QStringLiteral("yyyy/MM/dd")).isValid())
        return QStringLiteral("加班日期不可为空");
    const QTime clock = ui::RunLoop::now().time();
    const int now = clock.hour() * 60 + clock.minute();
    const bool today = date == overtimeminutes::todayText();
    const auto start = overtimeminutes::minutesOfDay(startTime);
    const auto end = overtimeminutes::minutesOfDay(endTime);
    if (!start || !end)
        return QStringLiteral("起讫时间不可为空");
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
    return reviewers.checkFailure(text(setfuheRow1->text), zhuguan);
}

void JiabanSendViewController::validateOvertimeForm() {
    const QString failure = checkFailure();
    if (!failure.isEmpty()) {
        showToast(this, failure);
        return;
    }
    QPointer<JiabanSendViewController> guard(this);
    formsubmission::confirm(this, [guard] {
        if (guard)
            guard->submitOvertimeForm();
    });
}

JiabanCreateValues JiabanSendViewController::currentValues(const QString& frm,
                                                           const QString& sendFlag) const {
    JiabanCreateValues values;
    values.applicant = Applicant::fromSignedInUser();
    values.overTimeDate = text(selectdateRow->subTitle);
    values.reason = text(reasontextviewRow->text);
    values.startTime = startTime;
    values.endTime = endTime;
    values.totalTime = text(chuqinghourRow->subTitle);
    values.allWork =
        checkGroupRow->cell()->checkGroupView->refreshCheckGroupvalue().value(0, QStringLiteral("0"));
    values.deptflow = text(setfuheRow1->text);
    values.frm = frm;
    values.flag = sendFlag;
    return values;
}

void JiabanSendViewController::setSubmitEnabled(bool enabled) {
    ui::Button* button = cundangsongqianRow->view()->button;
    button->setEnabled(enabled);
    button->setBackgroundColor(enabled ? ui::Style::buttonBlueColor() : ui::Style::lightGray());
}

void JiabanSendViewController::submitOvertimeForm() {
    if (text(setfuheRow1->text).isEmpty()) {
        setfuheRow1->text = text(User::shared().username());
        setfuheRow1->update();
    }
    setSubmitEnabled(false);
    showToastActivity(this);
    const QString frm = formmain == QStringLiteral("0") ? QStringLiteral("1") : QStringLiteral("2");
    QPointer<JiabanSendViewController> guard(this);
    requestNotescreateJBSQD(
        currentValues(frm, flag), kJiabanCreatePath,
        [guard, frm](const JiabanReturnDataModel& reply) {
            if (guard)
                guard->handleOvertimeCreateReply(reply, frm);
        },
        [guard](qint64 code, const QString& message) {
            if (guard)
                guard->handleOvertimeCreateFailure(code, message);
        },
        this);
}

void JiabanSendViewController::handleOvertimeCreateReply(const JiabanReturnDataModel& reply,
                                                         const QString& frm) {
    hideToastActivity(this);
    if (reply.sign != QStringLiteral("0")) {
        formsubmission::showCreated(this, text(reply.frmname), text(reply.frmno));
        return;
    }
    showToastActivity(this);
    auto* alert = new ui::Alert(QStringLiteral("加班已达上限，是否继续送签？"));
    QPointer<JiabanSendViewController> guard(this);
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel, [guard] {
        if (guard)
            guard->setSubmitEnabled(true);
    });
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [guard, frm] {
        if (guard)
            guard->resubmitOverLimit(frm);
    });
    alert->present(this);
}

void JiabanSendViewController::handleOvertimeCreateFailure(qint64 code, const QString& message) {
    hideToastActivity(this);
    setSubmitEnabled(true);
    formsubmission::showCreateFailure(this, code, message);
}

// The same form once more with "flag" "1". A second over-limit answer is a failure: the form was
// not filed.
void JiabanSendViewController::resubmitOverLimit(const QString& frm) {
    hideToastActivity(this);
    QPointer<JiabanSendViewController> guard(this);
    auto failed = [guard](const QString& message) {
        if (!guard)
            return;
        hideToastActivity(guard);
        guard->setSubmitEnabled(true);
        showToast(guard, message);
    };
    requestNotescreateJBSQD(
        currentValues(frm, QStringLiteral("1")), kJiabanCreatePath,
        [guard, failed](const JiabanReturnDataModel& reply) {
            if (!guard)
                return;
            if (reply.sign == QStringLiteral("0")) {
                failed(text(reply.msg));
                return;
            }
            hideToastActivity(guard);
            formsubmission::showCreated(guard, text(reply.frmname), text(reply.frmno));
        },
        [failed](qint64, const QString& message) { failed(message); }, this);
}
