/*
 * Drives the dispatch form in both modes. viewDidLoad builds every row once, then prepareLayout
 * uses formType to make the form editable or read-only. In detail mode the form copies
 * paichedetailmodel into the views and re-centres its texts on resize; in create mode it fetches
 * the supervisor and collects input. The date picker writes start or end parts into lyr/s/f or
 * lyr2/s2/f2, chosen by flag. The reviewer picker fills fuherenyuan through reviewers. The submit
 * button runs checkFailure, a confirmation, then submitPaiche, which reads every field again when
 * the request goes out; callbacks hold a QPointer and do nothing once the form is gone.
 */
#include "forms/vehicle/PaicheShenqingViewController.h"

#include "core/ToastHelpers.h"
#include "core/User.h"
#include "forms/common/CountedTextView.h"
#include "forms/common/FormLayout.h"
#include "forms/common/FormLookups.h"
#include "forms/common/FormSubmission.h"
#include "forms/common/KeyboardLift.h"
#include "forms/common/PersonPickers.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/Dates.h"
#include "ui/Hairline.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/RunLoop.h"
#include "ui/Style.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {

// The height of each multi-line text block. Its text view is 14 points shorter (76), and
// centreText measures against 95% of this value.
constexpr int kBlockHeight = 90;
// The trip-kind row and the address row below it: a lone trip kind of a filed form is anchored
// 60 (pick-up) or 80 (drop-off) points above the passengers block, which keeps it in its row.
constexpr int kTripKindRowHeight = 50;
constexpr int kAddressRowHeight = 36;
constexpr int kCheckHeight = 30;     // a finger's room around the 22-point mark
constexpr int kCheckMarkHeight = 22; // a filed form's check, which takes no tap
constexpr double kTextInsetTop = 8;  // a text view's own top inset
constexpr int kPickUpAnchor = 60;
constexpr int kDropOffAnchor = 80;
// applyPickedDate writes text in exactly this shape and dateFromText parses it, so the two must
// change together.
const QString kDateTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm");

// A missing value reads as empty text, so a record without a field shows nothing instead of
// failing.
QString text(const std::optional<QString>& value) {
    return value.value_or(QString());
}

// "0" and the number, cut to its last two characters.
QString twoDigits(int value) {
    // 7 gives "07"; 12 gives "012" cut to "12"; 123 keeps only "23"; a missing part read as 0
    // gives "00".
    return (QStringLiteral("0") + QString::number(value)).right(2);
}

// The disabled state gets the same black title, so a filed form's ticked checks stay readable. The
// selected image is what the three toggle actions flip.
ui::Button* checkBox(const QString& title) {
    auto* button = new ui::Button;
    button->setTitle(title);
    button->setTitleColor(Qt::black);
    button->setTitle(title, ui::Button::State::Disabled);
    button->setTitleColor(Qt::black, ui::Button::State::Disabled);
    button->setImage(ui::ImageView::imageNamed(QStringLiteral("uncheckedfilled")));
    button->setImage(ui::ImageView::imageNamed(QStringLiteral("checkedfilled")), ui::Button::State::Selected);
    button->setRepeatTapGuardExempt(true);
    button->setFixedHeight(kCheckHeight);
    return button;
}

// A detail record's ticked check: the filled mark and the title, disabled.
void showTicked(ui::Button* check, const QString& title) {
    // The mark and title are set on the disabled state, which is the state the button is left in.
    check->setImage(ui::ImageView::imageNamed(QStringLiteral("checkedfilled")), ui::Button::State::Disabled);
    check->setTitle(title, ui::Button::State::Disabled);
    check->setEnabled(false);
}

// An unticked check of a filed form is hidden, not shown empty.
void hideUnticked(ui::Button* check) {
    check->setTitleColor(ui::Style::lightGray(), ui::Button::State::Disabled);
    check->hide();
}

// Null views are skipped, so an outlet that was never built does not stop the divider loop.
void addBottomLine(QWidget* view) {
    if (view)
        ui::Hairline::addBottom(view, ui::Style::lightGray());
}

} // namespace

PaicheShenqingViewController::PaicheShenqingViewController(QWidget* parent) : ui::ViewController(parent) {}

PaicheShenqingViewController::~PaicheShenqingViewController() = default;

// checkFailure relies on an invalid result for any other shape, such as the detail display "date
// hour : minute".
QDateTime PaicheShenqingViewController::dateFromText(const QString& value) {
    return ui::dates::parseDateTime(value, kDateTimeFormat);
}

void PaicheShenqingViewController::viewDidLoad() {
    // A detail record with an frmno uses that number as the title; a create form, or a record
    // without one, shows the fill-in title.
    setTitle(paichedetailmodel && paichedetailmodel->frmno ? *paichedetailmodel->frmno
                                                           : QStringLiteral("填写公务派车"));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    // The order matters. buildViews makes the outlets the later steps use, and loadFormName's
    // reply writes into company and formname. prepareLayout needs formType and the rows. In detail
    // mode the record is filled in before the texts are centred, so their heights include the
    // text.
    buildViews();
    loadFormName();
    prepareLayout();
    if (formType == FormType::create) {
        loadSupervisor();
    } else {
        fillFromDetailModel();
        centreDetailTexts();
    }
}

// The passengers and matters blocks move up for the keyboard; the reason block, near the top, does not.
QWidget* PaicheShenqingViewController::buildTextBlock(const QString& title, QPointer<ui::TextView>& view,
                                                      const QString& focus, bool keptAboveKeyboard) {
    // The view is stored through the reference, so the caller's outlet is set before the block is
    // laid out.
    view = new ui::TextView;
    view->setFont(ui::Style::systemFont(16));
    // 90 - 14 = 76 points, which leaves a margin inside the 90-point row.
    view->setFixedHeight(kBlockHeight - 14);
    QWidget* block = formlayout::row(viewbg, title, {view}, kBlockHeight);
    // The focus key is what jiaodian later reports for this view. Passing null instead of the
    // block leaves the block in place when the keyboard appears.
    keyboard_->watch(view, focus, keptAboveKeyboard ? block : nullptr);
    return block;
}

void PaicheShenqingViewController::buildViews() {
    const formlayout::ScrollingForm form = formlayout::scrollingForm(this);
    scorllview = form.scrollArea;
    viewbg = form.content;
    company = form.company;
    formname = form.formName;
    QVBoxLayout* column = form.column;
    // Created before any text block, because buildTextBlock registers each view with it; viewh
    // (90) is handed to it as well.
    keyboard_ = new KeyboardLift(this, scorllview, viewh);

    status = new ui::Label(QStringLiteral("填单"));
    statusview = formlayout::row(viewbg, QStringLiteral("处理进度"), {status});
    column->addWidget(statusview);
    // Keys "1", "2" and "3" go to reason, passengers and matters, the same keys jiaodian returns.
    applyreasionsview = buildTextBlock(QStringLiteral("申请事由"), applyResions, QStringLiteral("1"), false);
    column->addWidget(applyreasionsview);

    // The date fields are filled only through the pick buttons, and their texts are what
    // checkFailure parses.
    startdatetime = formlayout::pickerField(nullptr);
    startdatetimebutton = formlayout::smallButton(QStringLiteral("挑选"), nullptr);
    startdatetimebutton->addTarget(this, &PaicheShenqingViewController::selectstartdatetime);
    startdatetimeview =
        formlayout::row(viewbg, QStringLiteral("开始时间"), {startdatetime, startdatetimebutton});
    column->addWidget(startdatetimeview);
    enddatetime = formlayout::pickerField(nullptr);
    enddatetimebutton = formlayout::smallButton(QStringLiteral("挑选"), nullptr);
    enddatetimebutton->addTarget(this, &PaicheShenqingViewController::selectenddatetime);
    enddatetimeview = formlayout::row(viewbg, QStringLiteral("结束时间"), {enddatetime, enddatetimebutton});
    column->addWidget(enddatetimeview);

    // Pick-up and drop-off are separate toggles, so either or both may be ticked; checkFailure
    // turns them into the jieren text.
    jierencheck = checkBox(QStringLiteral(" 接人"));
    jierencheck->addTarget(this, &PaicheShenqingViewController::checkButton);
    songrencheck = checkBox(QStringLiteral(" 送人"));
    songrencheck->addTarget(this, &PaicheShenqingViewController::checkButtons);
    paichefangshiview = formlayout::row(viewbg, QStringLiteral("派车方式"),
                                        {jierencheck, songrencheck, new QWidget}, kTripKindRowHeight);
    column->addWidget(paichefangshiview);
    jierenaddress = formlayout::field(nullptr);
    jierenaddress->setPlaceholder(QStringLiteral("接人地点"));
    songrenaddress = formlayout::field(nullptr);
    songrenaddress->setPlaceholder(QStringLiteral("送人地点"));
    // Both address fields share one row, and checkFailure requires both whatever trip kind is
    // ticked.
    addressview = formlayout::row(viewbg, QStringLiteral("派车地点"), {jierenaddress, songrenaddress},
                                  kAddressRowHeight);
    column->addWidget(addressview);
    chengcherenyuanview =
        buildTextBlock(QStringLiteral("乘车人员"), chengcherenyuan, QStringLiteral("2"), true);
    column->addWidget(chengcherenyuanview);
    jiaobanshixiangview =
        buildTextBlock(QStringLiteral("交办事项"), jiaobanshixiang, QStringLiteral("3"), true);
    column->addWidget(jiaobanshixiangview);

    // Driver and car number show only on a filed form; prepareLayout collapses both rows in create
    // mode.
    jiashiyuan = formlayout::field(nullptr);
    jiashiyuanview = formlayout::row(viewbg, QStringLiteral("驾驶员"), {jiashiyuan});
    column->addWidget(jiashiyuanview);
    bingchecheck = checkBox(QStringLiteral(" 并车"));
    bingchecheck->addTarget(this, &PaicheShenqingViewController::bingchecheckButton);
    bingchecheck->setMinimumWidth(70);
    chehao = formlayout::field(nullptr);
    chehaoview = formlayout::row(viewbg, QStringLiteral("车号"), {bingchecheck, chehao});
    column->addWidget(chehaoview);

    // The reviewer field is written only by didPickChangyong and deletefuherenyuanAction, and its
    // text is sent as deptflow.
    fuherenyuan = formlayout::pickerField(nullptr);
    fuherenyuan->setPlaceholder(QStringLiteral("请挑选复核人员"));
    deletefuherenyuan = formlayout::smallButton(QStringLiteral("清除"), nullptr);
    deletefuherenyuan->addTarget(this, &PaicheShenqingViewController::deletefuherenyuanAction);
    shedingzhuguan = formlayout::smallButton(QStringLiteral("挑选"), nullptr);
    shedingzhuguan->addTarget(this, &PaicheShenqingViewController::setfuherenyuan);
    shedingzhuguanview =
        formlayout::row(viewbg, QStringLiteral("设定主管"), {fuherenyuan, deletefuherenyuan, shedingzhuguan});
    column->addWidget(shedingzhuguanview);

    cundangsongqian = formlayout::smallButton(QStringLiteral("存档送签"), nullptr);
    cundangsongqian->setFixedSize(200, 40);
    cundangsongqian->setFont(ui::Style::systemFont(17));
    cundangsongqian->addTarget(this, &PaicheShenqingViewController::cundangsongqianAction);
    // Blank widgets sit on both sides of the 200 by 40 button. The row is 60 high, the same height
    // prepareLayout passes when it collapses the row for a filed form.
    cundangsongqianview = formlayout::row(viewbg, QString(), {new QWidget, cundangsongqian, new QWidget}, 60);
    column->addWidget(cundangsongqianview);
    column->addStretch(1);
}

// What both modes share, then what each mode shows, hides and collapses.
void PaicheShenqingViewController::prepareLayout() {
    // Hairlines go on the rows both modes show. Driver and car number get theirs only in detail
    // mode, where those rows are visible.
    for (QWidget* view :
         QList<QWidget*>{formname.data(), statusview.data(), applyreasionsview.data(),
                         startdatetimeview.data(), enddatetimeview.data(), paichefangshiview.data(),
                         addressview.data(), chengcherenyuanview.data(), jiaobanshixiangview.data()})
        addBottomLine(view);
    // The clear button starts hidden and appears only after a non-empty reviewer pick.
    deletefuherenyuan->hide();
    const QList<ui::TextView*> texts{applyResions, chengcherenyuan, jiaobanshixiang};
    if (formType == FormType::create) {
        formlayout::collapse(jiashiyuanview, true);
        formlayout::collapse(chehaoview, true);
        bingchecheck->hide();
        const QStringList placeholders{QStringLiteral("请输入申请事由"), QStringLiteral("请输入乘车人员"),
                                       QStringLiteral("请输入交办事项")};
        // Index i pairs texts, placeholders and the countedTexts_ slots, so all three must keep
        // the order reason, passengers, matters. Each counter gets the 45-character limit
        // maxNumber.
        for (int i = 0; i < 3; ++i) {
            countedTexts_[size_t(i)] =
                std::make_unique<CountedTextView>(texts.at(i), this, maxNumber, placeholders.at(i));
            // The return handler holds a QPointer to the keyboard helper, so a return after the
            // helper is gone does nothing.
            countedTexts_[size_t(i)]->setOnReturn([keyboard = QPointer<KeyboardLift>(keyboard_)] {
                if (keyboard)
                    keyboard->clearFocus();
            });
        }
        // Create mode ends here; everything below makes the form read-only.
        return;
    }
    addBottomLine(jiashiyuanview);
    addBottomLine(chehaoview);
    for (ui::TextView* view : texts)
        view->setEditable(false);
    // The fields are disabled and given the plain white look; fillFromDetailModel clears their
    // placeholders later.
    for (ui::TextField* edit : {jiashiyuan.data(), chehao.data(), startdatetime.data(), enddatetime.data(),
                                jierenaddress.data(), songrenaddress.data()}) {
        edit->setEnabled(false);
        formlayout::setWhitePlain(edit);
    }
    bingchecheck->setEnabled(false);
    startdatetimebutton->hide();
    enddatetimebutton->hide();
    jierencheck->setEnabled(false);
    songrencheck->setEnabled(false);
    // The reviewer row is collapsed, and the submit row is collapsed with its 60-point height.
    formlayout::collapse(shedingzhuguanview, true);
    shedingzhuguan->hide();
    formlayout::collapse(cundangsongqianview, true, 60);
}

void PaicheShenqingViewController::fillFromDetailModel() {
    // A detail form without a record is filled from an empty one, so every view gets empty text.
    const PaicheData record = paichedetailmodel.value_or(PaicheData{});
    for (ui::TextField* edit : {startdatetime.data(), enddatetime.data(), jierenaddress.data(),
                                songrenaddress.data(), jiashiyuan.data(), chehao.data()})
        edit->setPlaceholder(QString());
    status->setText(text(record.frmstate));
    applyResions->setText(text(record.reasons));
    // A time shows only when its minute is present. Date D, hour 09 and minute 30 give "D 09 :
    // 30".
    const auto shownTime = [](const std::optional<QString>& date, const std::optional<QString>& hour,
                              const std::optional<QString>& minute) {
        return text(minute).isEmpty()
                   ? QString()
                   : text(date) + QLatin1Char(' ') + text(hour) + QStringLiteral(" : ") + text(minute);
    };
    startdatetime->setText(shownTime(record.lyr, record.s, record.f));
    enddatetime->setText(shownTime(record.lyr2, record.s2, record.f2));
    const QString jieren = text(record.jieren);
    if (jieren.contains(QStringLiteral("接人")))
        showTicked(jierencheck, QStringLiteral(" 接人"));
    else
        hideUnticked(jierencheck);
    if (jieren.contains(QStringLiteral("送人")))
        showTicked(songrencheck, QStringLiteral(" 送人"));
    else
        hideUnticked(songrencheck);
    // A lone trip kind is taken out of the row layout and placed by hand; with both or neither
    // ticked, the layout keeps placing them.
    if (jieren.contains(QStringLiteral("接人")) && !jieren.contains(QStringLiteral("送人")))
        anchorAbovePassengers(jierencheck, kPickUpAnchor);
    else if (jieren.contains(QStringLiteral("送人")) && !jieren.contains(QStringLiteral("接人")))
        anchorAbovePassengers(songrencheck, kDropOffAnchor);
    // Any "1" anywhere in type ticks the merge check, so "1" and "21" both do.
    if (text(record.type).contains(QLatin1Char('1')))
        showTicked(bingchecheck, QStringLiteral(" 并车"));
    else
        hideUnticked(bingchecheck); // the car number takes its place
    jierenaddress->setText(text(record.where1));
    songrenaddress->setText(text(record.where2));
    // The two passenger parts are joined with no separator, and so are the two matters parts
    // below.
    chengcherenyuan->setText(text(record.name2) + text(record.name3));
    jiaobanshixiang->setText(text(record.others) + text(record.others2));
    jiashiyuan->setText(text(record.name));
    bingchecheck->setSelected(bingchecheckvae);
    chehao->setText(text(record.numbel));
}

// Takes the check out of its row's layout: its top stays `offset` points above the passengers
// block, at the row's first place.
void PaicheShenqingViewController::anchorAbovePassengers(ui::Button* check, int offset) {
    // The check leaves the layout first; otherwise the layout could move it back on its next pass.
    paichefangshiview->layout()->removeWidget(check);
    // For pick-up this is 50 + 36 - 60 = 26; for drop-off it is 50 + 36 - 80 = 6, counted from the
    // top of the trip-kind row.
    const int top = kTripKindRowHeight + kAddressRowHeight - offset;
    // The left edge is the layout's left margin plus the caption width plus one spacing step.
    const int left = paichefangshiview->layout()->contentsMargins().left() + formlayout::kCaptionWidth +
                     paichefangshiview->layout()->spacing();
    check->setFixedHeight(kCheckMarkHeight);
    check->setGeometry(left, top, check->sizeHint().width() + 8, kCheckMarkHeight); // room for rounding
}

// A filed form's text sits in the middle of its block, measured again whenever its width changes.
void PaicheShenqingViewController::centreDetailTexts() {
    for (ui::TextView* view : {applyResions.data(), jiaobanshixiang.data(), chengcherenyuan.data()}) {
        // Only detail mode installs this filter, so eventFilter re-centres these three views and
        // no others.
        view->installEventFilter(this);
        centreText(view);
    }
}

void PaicheShenqingViewController::centreText(ui::TextView* view) {
    // The top inset goes back to 8 before contentHeight is read, so every measure starts from the
    // base inset.
    QMarginsF insets = view->textInsets();
    insets.setTop(kTextInsetTop);
    view->setTextInsets(insets);
    // For example, text 40 points tall leaves 85.5 - 40 = 45.5, so the top inset becomes 8 + 22.75
    // = 30.75; text taller than 85.5 keeps the 8-point inset.
    const double spare = kBlockHeight * 0.95 - view->contentHeight();
    insets.setTop(kTextInsetTop + std::max(0.0, spare * 0.5)); // a long text starts at the top
    view->setTextInsets(insets);
}

bool PaicheShenqingViewController::eventFilter(QObject* watched, QEvent* event) {
    // Only resize events trigger re-centring, and every event still goes on to the base filter.
    if (event->type() == QEvent::Resize)
        if (auto* view = qobject_cast<ui::TextView*>(watched))
            centreText(view);
    return ui::ViewController::eventFilter(watched, event);
}

// --- look-ups ---

void PaicheShenqingViewController::loadFormName() {
    // The look-up reply can arrive after the form has closed; the guard drops it in that case.
    QPointer<PaicheShenqingViewController> guard(this);
    formlookups::requestCompanyAndFormName(this, QStringLiteral("gongwupaiche"),
                                           [guard](const QString& companyName, const QString& formName) {
                                               if (!guard)
                                                   return;
                                               guard->companyname = companyName;
                                               guard->frmname = formName;
                                               guard->company->setText(companyName);
                                               guard->formname->setText(formName);
                                           });
}

void PaicheShenqingViewController::loadSupervisor() {
    QPointer<PaicheShenqingViewController> guard(this);
    // The supervisor row and its pick button are passed to the look-up. The name found goes to
    // zhuguan, which checkFailure and createPath read later, and the second callback takes focus
    // off the inputs.
    formlookups::requestSupervisorForRows(
        this, shedingzhuguanview, shedingzhuguan,
        [guard](const QString& name) {
            if (guard)
                guard->zhuguan = name;
        },
        [guard] {
            if (guard)
                guard->resignAllInputs();
        });
}

// --- choices ---

void PaicheShenqingViewController::checkButton() {
    // The three toggles only flip the selected state; checkFailure is the first code to read them.
    jierencheck->setSelected(!jierencheck->isSelected());
}

void PaicheShenqingViewController::checkButtons() {
    songrencheck->setSelected(!songrencheck->isSelected());
}

void PaicheShenqingViewController::bingchecheckButton() {
    bingchecheck->setSelected(!bingchecheck->isSelected());
}

void PaicheShenqingViewController::selectstartdatetime() {
    // flag tells applyPickedDate which row the next pick fills, "1" for start and "2" for end, and
    // keeps that value until the other button is tapped.
    flag = QStringLiteral("1");
    showDateTimePicker();
}

void PaicheShenqingViewController::selectenddatetime() {
    flag = QStringLiteral("2");
    showDateTimePicker();
}

// From the start of this year to the end of the next.
void PaicheShenqingViewController::showDateTimePicker() {
    auto* picker = new ui::DatePicker(ui::DatePicker::Mode::DateAndTime, this);
    const int year = ui::RunLoop::now().date().year();
    picker->setMinimumDate(ui::dates::make(year, 1));
    // The range runs from make(year, 1) to one minute before make(year + 2, 1).
    picker->setMaximumDate(ui::dates::make(year + 2, 1).addSecs(-60));
    picker->setUnits(
        {QString(), QString(), QStringLiteral("日"), QStringLiteral("时"), QStringLiteral("分")});
    picker->setConfirmTitle(QStringLiteral("确定"));
    QPointer<PaicheShenqingViewController> guard(this);
    // A result that arrives after the form is gone is dropped.
    picker->setOnResult([guard](const ui::DateComponents& parts, const QString&) {
        if (guard)
            guard->applyPickedDate(parts);
    });
    picker->showSheet();
}

void PaicheShenqingViewController::applyPickedDate(const ui::DateComponents& parts) {
    // Missing parts read as 0. The year is not padded, while month, day, hour and minute become
    // two digits, giving the kDateTimeFormat shape that dateFromText parses.
    const QString date = QString::number(parts.year.value_or(0)) + QLatin1Char('/') +
                         twoDigits(parts.month.value_or(0)) + QLatin1Char('/') +
                         twoDigits(parts.day.value_or(0));
    const QString hour = twoDigits(parts.hour.value_or(0));
    const QString minute = twoDigits(parts.minute.value_or(0));
    const QString shown = date + QLatin1Char(' ') + hour + QLatin1Char(':') + minute;
    // The shown text goes into the field and the separate parts into the members that
    // currentValues sends; a flag other than "1" or "2" drops the pick.
    if (flag == QStringLiteral("1")) {
        startdatetime->setText(shown);
        lyr = date;
        s = hour;
        f = minute;
    } else if (flag == QStringLiteral("2")) {
        enddatetime->setText(shown);
        lyr2 = date;
        s2 = hour;
        f2 = minute;
    }
}

void PaicheShenqingViewController::setfuherenyuan() {
    // The current selection numbers go to the picker with this controller as its delegate, so the
    // pick comes back through didPickChangyong.
    personpickers::openReviewerPicker(this, reviewers.selectednumbers, this);
}

// An empty pick empties the field and leaves the delete button as it was.
void PaicheShenqingViewController::didPickChangyong(const QStringList& names) {
    // The field shows whatever reviewers.pick returns for the picked names.
    fuherenyuan->setText(reviewers.pick(names));
    if (!names.isEmpty())
        deletefuherenyuan->show();
}

void PaicheShenqingViewController::deletefuherenyuanAction() {
    fuherenyuan->setText({});
    // The field, the chain and the clear button are reset together so they stay in step.
    reviewers.clear();
    deletefuherenyuan->hide();
}

// --- keyboard ---

QString PaicheShenqingViewController::jiaodian() const {
    // These keyboard accessors forward to the helper, which exists only from buildViews on, so
    // they must not be called before viewDidLoad.
    return keyboard_->jiaodian();
}

int PaicheShenqingViewController::keyboardShift() const {
    return keyboard_->shift();
}

void PaicheShenqingViewController::dismissKeyboard() {
    keyboard_->dismissKeyboard();
}

// Releases the three text blocks and the two date fields.
void PaicheShenqingViewController::resignAllInputs() {
    for (ui::TextView* view : {applyResions.data(), jiaobanshixiang.data(), chengcherenyuan.data()})
        view->resignFirstResponder(true);
    for (ui::TextField* edit : {startdatetime.data(), enddatetime.data()})
        edit->resignFirstResponder(true);
}

// --- validation and submission ---

QString PaicheShenqingViewController::checkFailure(QString* jieren) const {
    // The checks run in this order and the first failure wins, so with an empty reason the user
    // sees only that message.
    if (applyResions->text().isEmpty())
        return QStringLiteral("申请事由不能为空");
    if (startdatetime->text().isEmpty() || enddatetime->text().isEmpty())
        return QStringLiteral("派车时间不能为空");
    const QDateTime start = dateFromText(startdatetime->text());
    const QDateTime end = dateFromText(enddatetime->text());
    // An unparseable time gives the same message as an end at or before the start; equal times
    // fail as well.
    if (!start.isValid() || !end.isValid() || end <= start)
        return QStringLiteral("开始时间必须小于结束时间");
    const bool pickUp = jierencheck->isSelected();
    const bool dropOff = songrencheck->isSelected();
    if (!pickUp && !dropOff)
        return QStringLiteral("派车方式不能为空");
    if (jierenaddress->text().isEmpty() || songrenaddress->text().isEmpty())
        return QStringLiteral("派车地点不能为空");
    // jieren is written only once every check up to the addresses has passed, so it stays empty
    // after an earlier failure.
    if (jieren)
        *jieren = pickUp && dropOff ? QStringLiteral("接人,送人")
                                    : (pickUp ? QStringLiteral("接人") : QStringLiteral("送人"));
    if (chengcherenyuan->text().isEmpty())
        return QStringLiteral("乘车人员不能为空");
    // The last check, on the reviewer text and zhuguan, is left to the reviewer chain.
    return reviewers.checkFailure(fuherenyuan->text(), zhuguan);
}

void PaicheShenqingViewController::cundangsongqianAction() {
    QString jieren;
    // The failure text and the trip kinds are taken at tap time, and jieren is captured by value
    // for the later submission.
    const QString failure = checkFailure(&jieren);
    QPointer<PaicheShenqingViewController> guard(this);
    // submitPaiche runs only from confirmUnless's callback, and only while the form is still open.
    formsubmission::confirmUnless(this, failure, [guard, jieren] {
        if (guard)
            guard->submitPaiche(jieren);
    });
}

void PaicheShenqingViewController::setSubmitEnabled(bool enabled) {
    // The colour follows the enabled state: blue when the button can be tapped, light gray when it
    // cannot.
    cundangsongqian->setEnabled(enabled);
    cundangsongqian->setBackgroundColor(enabled ? ui::Style::buttonBlueColor() : ui::Style::lightGray());
}

PaicheCreateValues PaicheShenqingViewController::currentValues(const QString& jieren) const {
    const User& user = User::shared();
    PaicheCreateValues values;
    // checkdept joins ou1 and ou2 with a slash, so "A" and "B" give "A/B".
    values.checkdept = text(user.ou1()) + QLatin1Char('/') + text(user.ou2());
    values.username = text(user.username());
    values.costCenter = text(user.dept());
    values.empno = text(user.jobnumber());
    values.ou1 = text(user.ou1());
    values.ou2 = text(user.ou2());
    values.reasons = applyResions->text();
    values.jieren = jieren;
    // The time parts come from the members applyPickedDate set, not from the shown field text.
    values.lyr = lyr;
    values.s = s;
    values.f = f;
    values.lyr2 = lyr2;
    values.s2 = s2;
    values.f2 = f2;
    values.where = jierenaddress->text();
    values.where2 = songrenaddress->text();
    values.name2 = chengcherenyuan->text();
    values.deptflow = fuherenyuan->text();
    // The user's stored password goes into the request values.
    values.password = text(user.password());
    values.others = jiaobanshixiang->text();
    return values;
}

// The dispatch's result alert always names the form "派车单".
void PaicheShenqingViewController::submitPaiche(const QString& jieren) {
    // createPath chooses between the general create path and the own-supervisor path, based on
    // zhuguan.
    const QString path =
        formsubmission::createPath(zhuguan, kPaicheCreatePath, kPaicheOwnSupervisorCreatePath);
    QPointer<PaicheShenqingViewController> guard(this);
    formsubmission::SubmissionTexts texts;
    texts.formName = QStringLiteral("派车单");
    // Input focus is released before a failure is shown.
    texts.beforeFailure = [guard] {
        if (guard)
            guard->resignAllInputs();
    };
    // submitOnce gets a request function, an enable switch for the button and the texts. The
    // form's values are read only when the request function runs.
    formsubmission::submitOnce<PaicheReturnDataModel>(
        this,
        [guard, path, jieren](auto success, ApiFailure failure) {
            // If the form is gone, no request is sent; guard is also the context passed to the
            // request.
            if (guard)
                requestNotescreateGWPC(guard->currentValues(jieren), path, std::move(success),
                                       std::move(failure), guard);
        },
        [guard](bool enabled) {
            if (guard)
                guard->setSubmitEnabled(enabled);
        },
        texts);
}
