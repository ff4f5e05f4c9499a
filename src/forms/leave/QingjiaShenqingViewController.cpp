/*
 * Runs the leave and outing form screen in two modes. In create mode the user picks an agent,
 * fills up to kMaxLines leave lines through date, time and type pickers, asks the server to count
 * hours, picks reviewers and files the form. Detail mode shows one filed record read-only in the
 * same views. viewDidLoad builds every view before applying the mode, so the mode steps can hide
 * or collapse views that already exist. Any change to a line clears that line's hours and the
 * total, so stale counts are never filed.
 */
#include "forms/leave/QingjiaShenqingViewController.h"

#include "core/ToastHelpers.h"
#include "core/User.h"
#include "forms/common/CountedTextView.h"
#include "forms/common/FieldPieces.h"
#include "forms/common/FormLayout.h"
#include "forms/common/FormLookups.h"
#include "forms/common/FormSubmission.h"
#include "forms/common/KeyboardLift.h"
#include "forms/common/PersonPickers.h"
#include "forms/common/StageOptions.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/ContentScrollView.h"
#include "ui/DatePicker.h"
#include "ui/Dates.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/OptionPicker.h"
#include "ui/RunLoop.h"
#include "ui/Style.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A line's four rows each hold a field or button a finger can hit, with a point's gap above and
// below it; one more point ends the line.
constexpr int kLineRowHeight = formlayout::kControlHeight + 2;
// A line is four rows plus one point, which matches the one-point bottom margin that buildLine
// gives each line's layout.
constexpr int kLineHeight = 4 * kLineRowHeight + 1;

// These are the reason choices that setreason offers; a pick replaces the whole reason text.
const QStringList kReasons{QStringLiteral("加班代休"), QStringLiteral("家事"),     QStringLiteral("娩假"),
                           QStringLiteral("身体不适"), QStringLiteral("私事处理"), QStringLiteral("住院")};
// These are the type choices for a line's type picker. Outing forms hide this picker on the first
// line only.
const QStringList kTypes{QStringLiteral("公休"),   QStringLiteral("娩假"),   QStringLiteral("旷职"),
                         QStringLiteral("婚假"),   QStringLiteral("工伤"),   QStringLiteral("丧假"),
                         QStringLiteral("年休假"), QStringLiteral("轮休"),   QStringLiteral("事假"),
                         QStringLiteral("代休"),   QStringLiteral("公假"),   QStringLiteral("病假"),
                         QStringLiteral("护理假"), QStringLiteral("探亲假"), QStringLiteral("特别假"),
                         QStringLiteral("疫情假"), QStringLiteral("育儿假"), QStringLiteral("补休")};
// Line names that prefix checkLines messages. checkLines reads entry k for every line below
// steppervalued, so there is one entry for each possible line.
const QStringList kLineNames{QStringLiteral("第一行"), QStringLiteral("第二行"), QStringLiteral("第三行"),
                             QStringLiteral("第四行"), QStringLiteral("第五行"), QStringLiteral("第六行")};

// Turns an absent value into empty text for labels and requests.
QString text(const std::optional<QString>& value) {
    return value.value_or(QString());
}

} // namespace

QingjiaShenqingViewController::QingjiaShenqingViewController(QWidget* parent) : ui::ViewController(parent) {}

QingjiaShenqingViewController::~QingjiaShenqingViewController() = default;

// Parses the "yyyy/MM/dd HH:mm" text that the pickers write into a line's time fields. checkLines
// treats an invalid result as a bad line.
QDateTime QingjiaShenqingViewController::dateFromText(const QString& text) {
    return ui::dates::parseDateTime(text, QStringLiteral("yyyy/MM/dd HH:mm"));
}

void QingjiaShenqingViewController::viewDidLoad() {
    // A detail record that has a form number is titled with that number. Otherwise formmain "0"
    // gives the leave-form title and any other value gives the outing title.
    const bool shown = qingjiadetailmodel && qingjiadetailmodel->frmno;
    setTitle(shown ? *qingjiadetailmodel->frmno
                   : (formmain == QStringLiteral("0") ? QStringLiteral("填写请假单")
                                                      : QStringLiteral("填写公出单")));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    // All views must exist before the mode and fill steps below touch them.
    buildViews();
    requestCompanyFormName();
    // Only the first line is visible until the line count changes or a record is filled in.
    layoutLines(1);
    setupViewsForMode();
    const bool outing = formmain != QStringLiteral("0");
    if (formType == FormType::create) {
        steppervaluelabel->hide();
        // Both count rows call jisuanshishu. A leave form collapses the first count row, and an
        // outing form collapses the second.
        if (!outing) {
            frmnamelabel->setText(QStringLiteral("请假单"));
            formlayout::collapse(jisuanshishuview, true);
        } else {
            frmnamelabel->setText(QStringLiteral("公出单"));
            selectqingjiashiyoubutton->hide();
            // Only the first line's type is fixed to the outing text; lines added later keep their
            // type picker.
            lines_[0].selectqingjiatypebutton->hide();
            lines_[0].qingjiatypetextfield->setText(QStringLiteral("公出"));
            qingjiashiyoulabel->setText(QStringLiteral("公出事由"));
            formlayout::collapse(jisuanshishuqjview, true);
        }
        // Only create mode looks up the supervisor. The reply stores the name in zhuguan, which
        // later picks the create path and is checked with the reviewers.
        requestDeptManager();
    } else {
        // A filed record counts as a leave form only when its form field is "frmMain". Any other
        // value, or no value, shows it as an outing.
        const bool leave = qingjiadetailmodel && qingjiadetailmodel->form == QStringLiteral("frmMain");
        frmnamelabel->setText(leave ? QStringLiteral("请假单") : QStringLiteral("公出单"));
        if (!leave)
            qingjiashiyoulabel->setText(QStringLiteral("公出事由"));
        fillFromDetailModel();
    }
}

void QingjiaShenqingViewController::buildViews() {
    const formlayout::ScrollingForm form = formlayout::scrollingForm(this);
    scrollview_ = form.scrollArea;
    QWidget* viewbg = form.content;
    companylable = form.company;
    frmnamelabel = form.formName;
    QVBoxLayout* column = form.column;
    keyboard_ = new KeyboardLift(this, scrollview_, viewh);

    frmstatelabel = new ui::Label(QStringLiteral("填单"));
    column->addWidget(formlayout::row(viewbg, QStringLiteral("处理进度"), {frmstatelabel}));

    agentmantextfield = formlayout::pickerField(nullptr);
    agentmantextfield->setPlaceholder(QStringLiteral("请挑选代理人"));
    selectagentmanbutton = formlayout::smallButton(QStringLiteral("挑选"), nullptr);
    deleteagentmanbutton = formlayout::smallButton(QStringLiteral("清除"), nullptr);
    selectagentmanbutton->addTarget(this, &QingjiaShenqingViewController::setagentman);
    deleteagentmanbutton->addTarget(this, &QingjiaShenqingViewController::deleteagent);
    column->addWidget(formlayout::row(viewbg, QStringLiteral("代理人"),
                                      {agentmantextfield, deleteagentmanbutton, selectagentmanbutton}));

    // All kMaxLines lines are built up front and layoutLines only collapses or shows them, so each
    // slot of lines_ has its views from here on.
    for (int i = 0; i < kMaxLines; ++i)
        column->addWidget(buildLine(i));

    // The tags tell changetimelineAction which button was pressed: 1001 removes a line and 1000
    // adds one. Both buttons share that handler.
    deletestepqjbutton = formlayout::smallButton(QStringLiteral("删除行"), nullptr, 1001);
    addstepqjbutton = formlayout::smallButton(QStringLiteral("增加行"), nullptr, 1000);
    steppervaluelabel = new ui::Label(QStringLiteral("1行"));
    for (ui::Button* button : {deletestepqjbutton.data(), addstepqjbutton.data()}) {
        button->setFixedWidth(70);
        button->addTarget(this, &QingjiaShenqingViewController::changetimelineAction);
    }
    lineCountView_ = formlayout::row(viewbg, QString(),
                                     {steppervaluelabel, new QWidget, deletestepqjbutton, addstepqjbutton});
    column->addWidget(lineCountView_);

    xiaojiacheckbutton = new ui::Button;
    xiaojiacheckbutton->setTitle(QStringLiteral(" 销假"));
    xiaojiacheckbutton->setTitleColor(Qt::black);
    xiaojiacheckbutton->setImage(ui::ImageView::imageNamed(QStringLiteral("checkedfilled")),
                                 ui::Button::State::Selected);
    xiaojiacheckbutton->setImage(ui::ImageView::imageNamed(QStringLiteral("uncheckedfilled")));
    xiaojiacheckbutton->setRepeatTapGuardExempt(true);
    xiaojiacheckbutton->addTarget(this, &QingjiaShenqingViewController::checkButton);
    xiaojiacheckbutton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    xiaojiacheckbutton->setMinimumSize(70, 30); // a finger's room, above and below its 22-point mark
    xiaojiaview =
        formlayout::row(viewbg, QStringLiteral(""), {xiaojiacheckbutton, new QWidget}); // under the values
    column->addWidget(xiaojiaview);

    // There are two separate count rows, so viewDidLoad can collapse the one that does not apply
    // to the form kind.
    jisuanshishugcbutton = formlayout::smallButton(QStringLiteral("计算时数"), nullptr);
    jisuanshishugcbutton->setFixedWidth(100);
    jisuanshishugcbutton->addTarget(this, &QingjiaShenqingViewController::jisuanshishu);
    jisuanshishuview = formlayout::row(viewbg, QString(), {new QWidget, jisuanshishugcbutton});
    column->addWidget(jisuanshishuview);

    jisuanshishuqjbutton = formlayout::smallButton(QStringLiteral("计算时数"), nullptr);
    jisuanshishuqjbutton->setFixedWidth(100);
    jisuanshishuqjbutton->addTarget(this, &QingjiaShenqingViewController::jisuanshishu);
    jisuanshishuqjview = formlayout::row(viewbg, QString(), {new QWidget, jisuanshishuqjbutton});
    column->addWidget(jisuanshishuqjview);

    hourstotal = formlayout::field(nullptr);
    hourstotal->setKeyboardType(ui::TextField::KeyboardType::Decimal);
    column->addWidget(formlayout::row(viewbg, QStringLiteral("请假总时数"), {hourstotal}));

    qingjiashiyoulabel = formlayout::caption(QStringLiteral("请假事由"), nullptr);
    qingjiashiyoutextview = new ui::TextView;
    qingjiashiyoutextview->setFont(ui::Style::systemFont(16));
    qingjiashiyoutextview->setFixedHeight(76);
    selectqingjiashiyoubutton = formlayout::smallButton(QStringLiteral("挑选"), nullptr);
    selectqingjiashiyoubutton->addTarget(this, &QingjiaShenqingViewController::setreason);
    auto* applyreasonview = formlayout::row(
        viewbg, QString(), {qingjiashiyoulabel, qingjiashiyoutextview, selectqingjiashiyoubutton}, 90);
    applyreasonview->setObjectName(QStringLiteral("applyreasonview"));
    column->addWidget(applyreasonview);
    keyboard_->watch(qingjiashiyoutextview, QStringLiteral("1"), applyreasonview);

    fuherenyuantextfield = formlayout::pickerField(nullptr);
    fuherenyuantextfield->setPlaceholder(QStringLiteral("请挑选复核人员"));
    selectfuherenyuanbutton = formlayout::smallButton(QStringLiteral("挑选"), nullptr);
    deletefuherenyuanbutton = formlayout::smallButton(QStringLiteral("清除"), nullptr);
    selectfuherenyuanbutton->addTarget(this, &QingjiaShenqingViewController::setfuherenyuan);
    deletefuherenyuanbutton->addTarget(this, &QingjiaShenqingViewController::deletefuherenyuan);
    setmanagerview =
        formlayout::row(viewbg, QStringLiteral("设定主管"),
                        {fuherenyuantextfield, deletefuherenyuanbutton, selectfuherenyuanbutton});
    column->addWidget(setmanagerview);

    cundangsongqianbutton = formlayout::smallButton(QStringLiteral("存档送签"), nullptr);
    cundangsongqianbutton->setFixedSize(200, 40);
    cundangsongqianbutton->setFont(ui::Style::systemFont(17));
    cundangsongqianbutton->addTarget(this, &QingjiaShenqingViewController::cundangsongqian);
    cundangsongqianview =
        formlayout::row(viewbg, QString(), {new QWidget, cundangsongqianbutton, new QWidget}, 60);
    column->addWidget(cundangsongqianview);
    column->addStretch(1);
}

QWidget* QingjiaShenqingViewController::buildLine(int index) {
    LeaveLine& line = lines_[size_t(index)];
    const int k = index + 1;
    line.view = new QWidget;
    auto* layout = new QVBoxLayout(line.view);
    layout->setContentsMargins(0, 0, 0, 1);
    layout->setSpacing(0);
    line.starttimetextfield = formlayout::pickerField(nullptr, 10 + k);
    line.endtimetextfield = formlayout::pickerField(nullptr, 20 + k);
    line.qingjiatypetextfield = formlayout::pickerField(nullptr, 30 + k);
    line.hourstextfield = formlayout::field(nullptr, 40 + k);
    line.hourstextfield->setKeyboardType(ui::TextField::KeyboardType::Decimal);
    line.starttimebutton = formlayout::smallButton(QStringLiteral("挑选"), nullptr, 50 + k);
    line.endtimebutton = formlayout::smallButton(QStringLiteral("挑选"), nullptr, 60 + k);
    line.selectqingjiatypebutton = formlayout::smallButton(QStringLiteral("挑选"), nullptr, 70 + k);
    for (ui::Button* button :
         {line.starttimebutton.data(), line.endtimebutton.data(), line.selectqingjiatypebutton.data()})
        button->addTarget(this, &QingjiaShenqingViewController::selectdate);
    const QString number = QString::number(k);
    layout->addWidget(formlayout::row(line.view, QStringLiteral("起始时间") + number,
                                      {line.starttimetextfield, line.starttimebutton}, kLineRowHeight));
    layout->addWidget(formlayout::row(line.view, QStringLiteral("结束时间") + number,
                                      {line.endtimetextfield, line.endtimebutton}, kLineRowHeight));
    layout->addWidget(formlayout::row(line.view, QStringLiteral("请假类型") + number,
                                      {line.qingjiatypetextfield, line.selectqingjiatypebutton},
                                      kLineRowHeight));
    layout->addWidget(formlayout::row(line.view, QStringLiteral("请假时数") + number, {line.hourstextfield},
                                      kLineRowHeight));
    // The fixed height is the same kLineHeight that layoutLines collapses the line with and
    // restores it to.
    line.view->setFixedHeight(kLineHeight);
    return line.view;
}

void QingjiaShenqingViewController::setupViewsForMode() {
    // All five action buttons get rounded corners in every mode.
    for (ui::Button* button : actionButtons())
        button->setCornerRadius(5);
    // The clear buttons start hidden and appear only after a pick.
    deleteagentmanbutton->hide();
    deletefuherenyuanbutton->hide();
    if (formType == FormType::create) {
        // Only create mode wraps the reason box in a counter limited to maxNumber characters.
        // reasonPicked writes through this wrapper when it exists.
        reasonText_ = std::make_unique<CountedTextView>(qingjiashiyoutextview, this, maxNumber,
                                                        QStringLiteral("请输入或挑选事由"));
        // The keyboard helper is held by QPointer, so a return pressed after the helper is gone
        // does nothing.
        reasonText_->setOnReturn([keyboard = QPointer<KeyboardLift>(keyboard_)] {
            if (keyboard)
                keyboard->clearFocus();
        });
        placeHolderLabel = qingjiashiyoutextview->placeholderLabel();
        maxLengthNum = qingjiashiyoutextview->counterLabel();
        return;
    }
    // Form types other than create and detail get only the shared setup above.
    if (formType != FormType::detail)
        return;
    qingjiashiyoutextview->setEditable(false);
    hourstotal->setEnabled(false);
    for (ui::Button* button :
         {deleteagentmanbutton.data(), selectagentmanbutton.data(), selectqingjiashiyoubutton.data(),
          selectfuherenyuanbutton.data(), addstepqjbutton.data(), deletestepqjbutton.data()})
        button->hide();
    xiaojiacheckbutton->setEnabled(false);
    formlayout::collapse(lineCountView_, true); // a filed form's lines are fixed
    formlayout::collapse(setmanagerview, true);
    // The 60 matches the height that the submit row was built with.
    formlayout::collapse(cundangsongqianview, true, 60);
    formlayout::collapse(jisuanshishuview, true);
    formlayout::collapse(jisuanshishuqjview, true);
    // Every line is locked, visible or not, since all of them were built.
    for (LeaveLine& line : lines_) {
        line.hourstextfield->setEnabled(false);
        for (ui::Button* button :
             {line.starttimebutton.data(), line.endtimebutton.data(), line.selectqingjiatypebutton.data()})
            button->hide();
        for (ui::TextField* edit : {line.starttimetextfield.data(), line.endtimetextfield.data(),
                                    line.qingjiatypetextfield.data(), line.hourstextfield.data()})
            formlayout::setWhitePlain(edit);
    }
    formlayout::setWhitePlain(hourstotal);
    formlayout::setWhitePlain(agentmantextfield);
    steppervaluelabel->hide();
}

// The record's per-line fields give one piece per line; a field with fewer pieces shows empty
// text for the lines it lacks, and at most six lines are shown.
void QingjiaShenqingViewController::fillFromDetailModel() {
    // An absent record fills every field with empty text.
    const QingjiaData record = qingjiadetailmodel.value_or(QingjiaData{});
    frmstatelabel->setText(text(record.frmstate));
    agentmantextfield->setText(text(record.agentman));
    hourstotal->setText(text(record.totalresthours));
    const QStringList fdates = fieldpieces::pieces(record.fdate);
    const QStringList ftimes = fieldpieces::pieces(record.ftime);
    const QStringList tdates = fieldpieces::pieces(record.tdate);
    const QStringList ttimes = fieldpieces::pieces(record.ttime);
    const QStringList types = fieldpieces::pieces(record.type);
    const QStringList hours = fieldpieces::pieces(record.hours);
    // Only the start-date pieces set the line count, capped at kMaxLines. For example, an fdate of
    // "a,b,c" with a type of "x,y" fills three lines, and the third line's type stays empty.
    const int count = int(std::min<qsizetype>(fdates.size(), kMaxLines));
    for (int k = 0; k < count; ++k) {
        LeaveLine& line = lines_[size_t(k)];
        line.starttimetextfield->setText(fieldpieces::at(fdates, k) + QLatin1Char(' ') +
                                         fieldpieces::at(ftimes, k));
        line.endtimetextfield->setText(fieldpieces::at(tdates, k) + QLatin1Char(' ') +
                                       fieldpieces::at(ttimes, k));
        line.qingjiatypetextfield->setText(fieldpieces::at(types, k));
        line.hourstextfield->setText(fieldpieces::at(hours, k));
    }
    // When cancel-absence is "1", the box is shown ticked and disabled. Otherwise the whole row is
    // hidden and collapsed.
    if (record.cancelabsence == QStringLiteral("1")) {
        xiaojiacheckbutton->setImage(ui::ImageView::imageNamed(QStringLiteral("checkedfilled")),
                                     ui::Button::State::Disabled);
        xiaojiacheckbutton->setTitle(QStringLiteral(" 销假"), ui::Button::State::Disabled);
        xiaojiacheckbutton->setSelected(true);
        xiaojiacheckbutton->setEnabled(false);
    } else {
        xiaojiacheckbutton->setTitleColor(ui::Style::lightGray(), ui::Button::State::Disabled);
        xiaojiacheckbutton->hide();
        formlayout::collapse(xiaojiaview, true);
    }
    qingjiashiyoutextview->setText(text(record.daysdescription));
    // At least one line stays visible, even when the record has no dates.
    layoutLines(std::max(count, 1));
}

void QingjiaShenqingViewController::layoutLines(int count) {
    for (int k = 1; k < kMaxLines; ++k)
        formlayout::collapse(lines_[size_t(k)].view, k >= count, kLineHeight);
    steppervaluelabel->setText(QString::number(count) + QStringLiteral("行"));
}

// Tag 1001 removes the last line; any other sender, including none, adds one. The checks keep
// steppervalued between 1 and kMaxLines, and pressing at a limit only lays the lines out again.
void QingjiaShenqingViewController::changetimelineAction(ui::Button* sender) {
    if (sender && sender->tag() == 1001) {
        if (steppervalued >= 2) {
            LeaveLine& last = lines_[size_t(steppervalued - 1)];
            for (ui::TextField* edit : {last.starttimetextfield.data(), last.endtimetextfield.data(),
                                        last.qingjiatypetextfield.data(), last.hourstextfield.data()})
                edit->setText({});
            --steppervalued;
            // A change in the line count makes the old total wrong.
            clearTotalHours();
        }
    } else if (steppervalued <= kMaxLines - 1) {
        ++steppervalued;
        clearTotalHours();
    }
    layoutLines(steppervalued);
}

// --- pickers ---

void QingjiaShenqingViewController::selectdate(ui::Button* sender) {
    const int tag = sender ? sender->tag() : 0;
    const int k = tag % 10;
    if (k < 1 || k > kMaxLines)
        return;
    if (tag / 10 == 5 || tag / 10 == 6) {
        // flag holds the 0-based line followed by 1 for start or 2 for end. For example, tag 63
        // gives "22".
        flag = QString::number(k - 1) + (tag / 10 == 5 ? QStringLiteral("1") : QStringLiteral("2"));
        auto* picker = new ui::DatePicker(ui::DatePicker::Mode::YearMonthDay, this);
        const QDate today = ui::RunLoop::now().date();
        // The picker allows dates from today through the last day of next year.
        picker->setMinimumDate(ui::dates::make(today.year(), today.month(), today.day()));
        picker->setMaximumDate(ui::dates::make(today.year() + 1, 12, 31));
        picker->setCyclic(true);
        picker->setConfirmTitle(QStringLiteral("确定"));
        picker->setOnResult([this](const ui::DateComponents& parts, const QString&) {
            // Missing parts become 0 in the QDate that is built here.
            datePicked(QDate(parts.year.value_or(0), parts.month.value_or(0), parts.day.value_or(0)));
        });
        picker->showSheet();
    } else if (tag / 10 == 7) {
        // typeflag is "0" followed by the 1-based line, for example "03". typePicked reads it back
        // with toInt as 3.
        typeflag = QStringLiteral("0") + QString::number(k);
        auto* picker = new ui::OptionPicker(this);
        picker->setTitle(QStringLiteral("选择请假类型"));
        picker->setOptions(kTypes);
        // The picker opens with the line's current type already selected.
        picker->selectValues({lines_[size_t(k - 1)].qingjiatypetextfield->text()});
        picker->setAutoSelect(true);
        picker->setOnResult([this](const QList<ui::PickedOption>& picked) {
            if (!picked.isEmpty() && picked.first().value)
                typePicked(*picked.first().value);
        });
        picker->showSheet();
    }
}

void QingjiaShenqingViewController::datePicked(const QDate& date) {
    // Formats the date as yyyy/MM/dd to match dateFromText; month 3 becomes "03".
    const QString dateText = QString::number(date.year()) + QLatin1Char('/') +
                             QString::number(date.month()).rightJustified(2, QLatin1Char('0')).right(2) +
                             QLatin1Char('/') +
                             QString::number(date.day()).rightJustified(2, QLatin1Char('0')).right(2);
    // Only flag's first character is read, which works because line indexes stay single digits.
    const int index = flag.left(1).toInt();
    if (index >= 0 && index < kMaxLines) {
        // The date is only stored in the line at this point; the field shows it once a time is
        // picked.
        if (flag.endsWith(QLatin1Char('1')))
            lines_[size_t(index)].fdate = dateText;
        else
            lines_[size_t(index)].tdate = dateText;
    }
    // The time picker opens right after the date. Its first two picked values are joined as hour
    // ":" minute, and a missing value gives empty text.
    auto* picker = new ui::OptionPicker(this);
    picker->setTitle(QStringLiteral("选择时分"));
    picker->setLinkedItems(loadStageOptions());
    picker->setOnResult([this](const QList<ui::PickedOption>& picked) {
        timePicked(picked.value(0).value.value_or(QString()) + QLatin1Char(':') +
                   picked.value(1).value.value_or(QString()));
    });
    // Cancelling the time clears that line's start or end field and its hours.
    picker->setOnCancel([this] { timeCancelled(); });
    picker->showSheet();
}

void QingjiaShenqingViewController::timePicked(const QString& time) {
    const int index = flag.left(1).toInt();
    if (index < 0 || index >= kMaxLines)
        return;
    LeaveLine& line = lines_[size_t(index)];
    if (flag.endsWith(QLatin1Char('1'))) {
        line.ftime = time;
        // The field gets the stored date, a space and the time, which is the shape dateFromText
        // parses.
        line.starttimetextfield->setText(line.fdate + QLatin1Char(' ') + time);
    } else {
        line.ttime = time;
        line.endtimetextfield->setText(line.tdate + QLatin1Char(' ') + time);
    }
    clearHoursOf(index);
}

void QingjiaShenqingViewController::timeCancelled() {
    const int index = flag.left(1).toInt();
    if (index < 0 || index >= kMaxLines)
        return;
    LeaveLine& line = lines_[size_t(index)];
    (flag.endsWith(QLatin1Char('1')) ? line.starttimetextfield : line.endtimetextfield)->setText({});
    clearHoursOf(index);
}

void QingjiaShenqingViewController::typePicked(const QString& value) {
    const int k = typeflag.toInt();
    if (k < 1 || k > kMaxLines)
        return;
    // The hours are cleared only when the type actually changes.
    if (lines_[size_t(k - 1)].qingjiatypetextfield->text() != value)
        clearHoursOf(k - 1);
    lines_[size_t(k - 1)].qingjiatypetextfield->setText(value);
}

// Hours computed for the old values of a line no longer hold.
void QingjiaShenqingViewController::clearHoursOf(int index) {
    lines_[size_t(index)].hourstextfield->setText({});
    clearTotalHours();
}

// A count still under way was asked for the old lines: its answer must not write them back.
void QingjiaShenqingViewController::clearTotalHours() {
    hourCounts_.forget();
    hourstotal->setText({});
}

void QingjiaShenqingViewController::setreason() {
    auto* picker = new ui::OptionPicker(this);
    picker->setTitle(QStringLiteral("选择请假事由"));
    picker->setOptions(kReasons);
    picker->setAutoSelect(true);
    picker->setOnResult([this](const QList<ui::PickedOption>& picked) {
        if (!picked.isEmpty() && picked.first().value)
            reasonPicked(*picked.first().value);
    });
    picker->showSheet();
}

void QingjiaShenqingViewController::reasonPicked(const QString& reason) {
    if (reasonText_)
        reasonText_->setText(reason);
    else
        qingjiashiyoutextview->setText(reason);
}

// Picker callback: pageflag "2" sets the reason and "1" sets the first line's type. Any other
// value is ignored.
void QingjiaShenqingViewController::didPickType(const QString& value, const QString& pageflag) {
    if (pageflag == QStringLiteral("2"))
        reasonPicked(value);
    else if (pageflag == QStringLiteral("1"))
        lines_[0].qingjiatypetextfield->setText(value);
}

// --- agent and reviewers ---

void QingjiaShenqingViewController::setagentman() {
    personpickers::openAgentPicker(this, selectednumbersagent, this);
}

// agent holds the name first and the company second, and a missing entry reads as empty.
void QingjiaShenqingViewController::didPickChangyongagent(const QStringList& agent) {
    selectednumbersagent = agent;
    agentmantextfield->setText(agent.value(0));
    agentmancompany = agent.value(1);
    deleteagentmanbutton->show();
    const User& user = User::shared();
    QPointer<QingjiaShenqingViewController> guard(this);
    // The pick is registered with the server at once. A success does nothing, and a failure shows
    // a toast only while the screen still exists.
    requestDlrjiandang(
        text(user.username()), agentmantextfield->text(), text(user.jobnumber()), text(user.dept()),
        text(user.ou1()), [](const QingjiaData&) {},
        [guard](qint64, const QString& message) {
            if (guard)
                showToast(guard, message);
        },
        this);
}

void QingjiaShenqingViewController::deleteagent() {
    agentmantextfield->setText({});
    selectednumbersagent.clear();
    deleteagentmanbutton->hide();
}

void QingjiaShenqingViewController::setfuherenyuan() {
    personpickers::openReviewerPicker(this, reviewers.selectednumbers, this);
}

void QingjiaShenqingViewController::didPickChangyong(const QStringList& names) {
    fuherenyuantextfield->setText(reviewers.pick(names));
    // An empty pick leaves the clear button as it was.
    if (!names.isEmpty())
        deletefuherenyuanbutton->show();
}

void QingjiaShenqingViewController::deletefuherenyuan() {
    fuherenyuantextfield->setText({});
    reviewers.clear();
    deletefuherenyuanbutton->hide();
}

void QingjiaShenqingViewController::requestCompanyFormName() {
    QPointer<QingjiaShenqingViewController> guard(this);
    formlookups::requestCompanyName(this, QStringLiteral("qingjiadan"), [guard](const QString& name) {
        if (!guard)
            return;
        // The name is kept in companyname as well as shown.
        guard->companyname = name;
        guard->companylable->setText(name);
    });
}

void QingjiaShenqingViewController::requestDeptManager() {
    QPointer<QingjiaShenqingViewController> guard(this);
    formlookups::requestSupervisorForRows(
        this, setmanagerview, selectfuherenyuanbutton,
        [guard](const QString& name) {
            if (guard)
                guard->zhuguan = name;
        },
        [guard] {
            if (guard)
                guard->resignFields();
        });
}

// --- hour calculation ---

void QingjiaShenqingViewController::checkButton() {
    // The selection state is read as cancelAbsence "1" or "0" when counting and when filing.
    xiaojiacheckbutton->setSelected(!xiaojiacheckbutton->isSelected());
}

QString QingjiaShenqingViewController::checkLines(bool withHours) {
    startTimeymd.clear();
    endTimeymd.clear();
    startTime.clear();
    endTime.clear();
    type.clear();
    hourscollection.clear();
    for (int k = 0; k < steppervalued; ++k) {
        const LeaveLine& line = lines_[size_t(k)];
        const QString& lineName = kLineNames.at(k);
        if (line.starttimetextfield->text().isEmpty())
            return lineName + QStringLiteral("请假起始时间不能为空");
        if (line.endtimetextfield->text().isEmpty())
            return lineName + QStringLiteral("请假结束时间不能为空");
        const QDateTime start = dateFromText(line.starttimetextfield->text());
        const QDateTime end = dateFromText(line.endtimetextfield->text());
        if (!start.isValid() || !end.isValid() || start >= end)
            return lineName + QStringLiteral("开始时间必须小于结束时间");
        // Only outing forms (formmain "1") require the first line's start and end dates to match;
        // later lines are not held to this.
        if (k == 0 && formmain == QStringLiteral("1") && line.fdate != line.tdate)
            return QStringLiteral("日期不可以跨天");
        if (line.qingjiatypetextfield->text().isEmpty())
            return lineName + QStringLiteral("请假类型不能为空");
        // Counting skips this check, but filing needs hours on every line.
        if (withHours && line.hourstextfield->text().isEmpty())
            return lineName + QStringLiteral("请假时数不能为空，请点击计算时数");
        const QString separator = k == 0 ? QString() : QStringLiteral(",");
        startTimeymd += separator + line.fdate;
        endTimeymd += separator + line.tdate;
        startTime += separator + line.ftime;
        endTime += separator + line.ttime;
        type += separator + line.qingjiatypetextfield->text();
        hourscollection += separator + line.hourstextfield->text();
    }
    return {};
}

void QingjiaShenqingViewController::jisuanshishu() {
    const QString failure = checkLines(false);
    if (!failure.isEmpty()) {
        showToast(this, failure);
        return;
    }
    // Stored on the screen so the request lambda can read it along with the joined lists.
    cancelAbsence = xiaojiacheckbutton->isSelected() ? QStringLiteral("1") : QStringLiteral("0");
    QPointer<QingjiaShenqingViewController> guard(this);
    hourCounts_.start<JisuanshishuData>(
        this,
        [guard](auto success, ApiFailure failure) {
            const User& user = User::shared();
            // The request is sent only while the screen exists, and the screen is its context.
            if (guard)
                requestCalculateHrScheduleHours(text(user.jobnumber()), text(user.dept()), text(user.ou1()),
                                                guard->cancelAbsence, guard->startTimeymd, guard->endTimeymd,
                                                guard->startTime, guard->endTime, guard->type,
                                                std::move(success), std::move(failure), guard);
        },
        [guard](const JisuanshishuData& reply) {
            guard->resignFields();
            guard->jisuanshishudata = {reply};
            // Every visible line's hours are cleared first, so a line the reply has no detail for
            // stays empty. For example, three lines with two details leave the third empty, and
            // details beyond kMaxLines are ignored.
            for (int k = 0; k < guard->steppervalued; ++k)
                guard->lines_[size_t(k)].hourstextfield->setText({});
            guard->hourstotal->setText(text(reply.totalhours));
            for (int i = 0; i < std::min<qsizetype>(reply.details.size(), kMaxLines); ++i)
                guard->lines_[size_t(i)].hourstextfield->setText(text(reply.details.at(i).hours));
            // A non-empty offdayssingle list shows offdaysmsg; otherwise msg is shown. An empty
            // message shows no toast.
            const bool offDays = reply.offdayssingle && !reply.offdayssingle->isEmpty();
            const QString message = offDays ? text(reply.offdaysmsg) : text(reply.msg);
            if (!message.isEmpty())
                showToast(guard, message);
        },
        [guard](const QString& message) {
            guard->resignFields();
            showToast(guard, message);
        });
}

// KeyboardLift owns the keyboard state, and these three methods forward to it.
QString QingjiaShenqingViewController::jiaodian() const {
    return keyboard_->jiaodian();
}

int QingjiaShenqingViewController::keyboardShift() const {
    return keyboard_->shift();
}

void QingjiaShenqingViewController::dismissKeyboard() {
    keyboard_->dismissKeyboard();
}

// Takes focus away from the reason box and the first line's two time fields.
void QingjiaShenqingViewController::resignFields() {
    qingjiashiyoutextview->resignFirstResponder(true);
    lines_[0].starttimetextfield->resignFirstResponder(true);
    lines_[0].endtimetextfield->resignFirstResponder(true);
}

// --- submission ---

void QingjiaShenqingViewController::cundangsongqian() {
    // The checks run in order and stop at the first failure: agent, the lines with hours, total,
    // reason, then reviewers against zhuguan.
    QString failure;
    if (agentmantextfield->text().isEmpty())
        failure = QStringLiteral("代理人不能为空");
    if (failure.isEmpty())
        failure = checkLines(true);
    if (failure.isEmpty() && hourstotal->text().isEmpty())
        failure = QStringLiteral("请假总时数不能为空，请点击计算时数");
    if (failure.isEmpty() && qingjiashiyoutextview->text().isEmpty())
        failure = QStringLiteral("请假事由不能为空");
    if (failure.isEmpty())
        failure = reviewers.checkFailure(fuherenyuantextfield->text(), zhuguan);
    // cancelAbsence is refreshed only when every check passes.
    if (failure.isEmpty())
        cancelAbsence = xiaojiacheckbutton->isSelected() ? QStringLiteral("1") : QStringLiteral("0");
    QPointer<QingjiaShenqingViewController> guard(this);
    // confirmUnless is given the failure text, and the form is filed only through its callback
    // while the screen exists.
    formsubmission::confirmUnless(this, failure, [guard] {
        if (guard)
            guard->submitLeaveForm();
    });
}

QList<ui::Button*> QingjiaShenqingViewController::actionButtons() const {
    // These are the buttons that lockButtons greys out while filing and that setupViewsForMode
    // rounds.
    return {cundangsongqianbutton, jisuanshishugcbutton, addstepqjbutton, deletestepqjbutton,
            jisuanshishuqjbutton};
}

void QingjiaShenqingViewController::lockButtons(bool locked) {
    for (ui::Button* button : actionButtons()) {
        button->setEnabled(!locked);
        button->setBackgroundColor(locked ? ui::Style::lightGray() : ui::Style::buttonBlueColor());
    }
}

// Reads the comma lists that checkLines last built; cundangsongqian runs checkLines before filing.
QingjiaCreateValues QingjiaShenqingViewController::currentValues() const {
    const User& user = User::shared();
    QingjiaCreateValues values;
    values.applicant = Applicant::fromSignedInUser();
    values.agentMan = agentmantextfield->text();
    values.daysDescription = qingjiashiyoutextview->text();
    values.CancelAbsence = cancelAbsence;
    values.TotalRestHours = hourstotal->text();
    values.type = type;
    values.fDate = startTimeymd;
    values.fTime = startTime;
    values.tDate = endTimeymd;
    values.tTime = endTime;
    values.hours = hourscollection;
    // A user without a position grade sends "0".
    values.PositionGrade = user.positiongrade().value_or(QStringLiteral("0"));
    values.deptflow = fuherenyuantextfield->text();
    // frm is "1" for a leave form (formmain "0") and "2" for any other kind.
    values.frm = formmain == QStringLiteral("0") ? QStringLiteral("1") : QStringLiteral("2");
    values.AgentManCompany = agentmancompany;
    return values;
}

void QingjiaShenqingViewController::submitLeaveForm() {
    // zhuguan decides between the usual create path and the own-supervisor path.
    const QString path =
        formsubmission::createPath(zhuguan, kQingjiaCreatePath, kQingjiaOwnSupervisorCreatePath);
    QPointer<QingjiaShenqingViewController> guard(this);
    formsubmission::SubmissionTexts texts;
    texts.beforeFailure = [guard] {
        if (guard)
            guard->resignFields();
    };
    // The first lambda sends the create request with values read at send time. The second disables
    // and greys the action buttons, or restores them, as the enabled flag says.
    formsubmission::submitOnce<QingjiaReturnDataModel>(
        this,
        [guard, path](auto success, ApiFailure failure) {
            if (guard)
                requestNotescreateQJ(guard->currentValues(), path, std::move(success), std::move(failure),
                                     guard);
        },
        [guard](bool enabled) {
            if (guard)
                guard->lockButtons(!enabled);
        },
        texts);
}
