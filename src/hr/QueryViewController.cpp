/*
 * Builds and runs the panel shared by the HR query screens and leaves the query itself to
 * subclasses. viewDidLoad stacks the employee-number row, the date row, the type buttons and the
 * query button in a vertical layout, then asks the subclass for its result view. relayout places
 * the panel at the top of the safe area and the result under it. Subclasses call startCountdown,
 * and desCode ticks the query button back to enabled.
 */
#include "hr/QueryViewController.h"

#include "core/User.h"
#include "hr/DismissKeyboardTap.h"
#include "ui/BusyIndicator.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/ImageView.h"
#include "ui/Keyboard.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TextField.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

QueryViewController::QueryViewController(const QString& title, const QStringList& typeTitles, QWidget* parent)
    : ui::ViewController(parent), screenTitle_(title), typeTitles_(typeTitles) {}

QueryViewController::~QueryViewController() {
    ui::RunLoop::cancel(time_);
}

int QueryViewController::currentYear() {
    // All date helpers read the run loop's clock in ui::RunLoop's time zone.
    return ui::RunLoop::now().toTimeZone(ui::RunLoop::timeZone()).date().year();
}

QString QueryViewController::currentYearText() {
    return QString::number(currentYear());
}

QString QueryViewController::yearMonthText(int year, int month) {
    // The month is zero-padded to two digits after the year: month 3 adds "03", month 11 adds
    // "11", and a missing month passed as 0 adds "00".
    return QString::number(year) + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

QString QueryViewController::previousMonthText() {
    const QDate today = ui::RunLoop::now().toTimeZone(ui::RunLoop::timeZone()).date();
    // January steps back to December of the previous year; every other month just subtracts one.
    if (today.month() == 1)
        return yearMonthText(today.year() - 1, 12);
    return yearMonthText(today.year(), today.month() - 1);
}

QDateTime QueryViewController::monthStart(int year, int month) {
    // Midnight on day 1 in the run loop's time zone; the attendance picker uses monthStart(2010)
    // and monthStart(currentYear(), 12) as its bounds.
    return QDateTime(QDate(year, month, 1), QTime(0, 0), ui::RunLoop::timeZone());
}

bool QueryViewController::isFirstDayOfMonth() const {
    return ui::RunLoop::now().toTimeZone(ui::RunLoop::timeZone()).date().day() == 1;
}

void QueryViewController::viewDidLoad() {
    setTitle(screenTitle_);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QueryViewController { background: white; }"));
    panel_ = new QWidget(this);
    panelLayout_ = new QVBoxLayout(panel_);
    panelLayout_->setContentsMargins(16, 8, 16, 8);
    panelLayout_->setSpacing(6);

    // The employee number starts as User::shared()'s job number, empty when there is none.
    empnotext_ = new ui::TextField;
    empnotext_->setText(User::shared().jobnumber().value_or(QString()));
    addFieldRow(QStringLiteral("工号："), empnotext_);
    selectdateym_ = new ui::TextField;
    // Both fields are added before salaryQuery_ exists, so addFieldRow appends them at the top in
    // this order.
    yearMonthView_ = addFieldRow(QStringLiteral("年月："), selectdateym_, &yearMonthLabel_);
    selectdateym_->setPlaceholder(QStringLiteral("请选择年月"));

    typesView_ = new QWidget(panel_);
    for (const QString& title : typeTitles_) {
        auto* button = new ui::Button(typesView_);
        button->setTitle(title);
        button->setTitleColor(Qt::black);
        // The circle at its own 18-point size, the title beside it: the whole button takes the tap.
        button->setImage(ui::ImageView::imageNamed(QStringLiteral("unchecked")));
        button->setImage(ui::ImageView::imageNamed(QStringLiteral("checked")), ui::Button::State::Selected);
        button->setImageInsets(QMarginsF(0, 0, 4, 0));
        button->setTitleInsets(QMarginsF(4, 0, 0, 0));
        button->setContentInsets(QMarginsF(2, 0, 2, 0));
        button->setFont(ui::Style::systemFont(14));
        button->setRepeatTapGuardExempt(true);
        button->setFixedHeight(int(panelRowHeight) - 8);
        button->addAction(this, QStringLiteral("onRadioButton"), [this, button] { onRadioButton(button); });
        typeButtons_.append(button);
    }
    panelLayout_->addWidget(typesView_);
    // The first type starts selected, but RText_ stays unset until a button is tapped.
    if (!typeButtons_.isEmpty())
        typeButtons_.first()->setSelected(true);

    salaryQuery_ = new ui::Button(panel_);
    salaryQuery_->setTitle(QStringLiteral("查询"));
    salaryQuery_->setTitleColor(Qt::white);
    salaryQuery_->setTitleColor(Qt::white, ui::Button::State::Disabled);
    salaryQuery_->setBackgroundColor(ui::Style::systemBlue());
    salaryQuery_->setCornerRadius(5);
    salaryQuery_->setFixedHeight(40);
    salaryQuery_->addAction(this, QStringLiteral("submit"), [this] { submit(); });
    panelLayout_->addWidget(salaryQuery_);

    new DismissKeyboardTap(this, [this] { dismissKeyboard(); });

    // makeResultView runs once, here; the result view is parented to the screen rather than the
    // panel, so relayout can size it separately.
    resultView_ = makeResultView();
    resultView_->setParent(this);
    panel_->show();
    resultView_->show();
    relayout();
}

QWidget* QueryViewController::addFieldRow(const QString& caption, ui::TextField* field,
                                          ui::Label** captionLabel) {
    auto* row = new QWidget(panel_);
    row->setFixedHeight(int(panelRowHeight));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new ui::Label(caption, row);
    label->setFont(ui::Style::systemFont16());
    label->setFixedWidth(80);
    field->setParent(row);
    field->setFont(ui::Style::systemFont16());
    field->setBorder(1, ui::Style::lightGray());
    field->setCornerRadius(4);
    field->setTextMargins(6, 0, 6, 0);
    field->setFixedHeight(36);
    layout->addWidget(label);
    layout->addWidget(field, 1);
    // Later rows go above the last two items, the types view and the query button: with four items
    // present the new row goes in at index 2, right after the date row.
    const int index = panelLayout_->count() - (salaryQuery_ ? 2 : 0);
    panelLayout_->insertWidget(qMax(0, index), row);
    if (captionLabel)
        *captionLabel = label;
    return row;
}

void QueryViewController::resizeEvent(QResizeEvent* event) {
    ui::ViewController::resizeEvent(event);
    relayout();
}

void QueryViewController::relayout() {
    if (!panel_)
        return;
    const QMargins margins = panelLayout_->contentsMargins();
    // The buttons are placed first because they fix typesView_'s height, and activate makes the
    // panel's size hint include it.
    arrangeTypeButtons(safeAreaRect().width() - margins.left() - margins.right());
    panelLayout_->activate();
    const QRect free = safeAreaRect();
    const int panelHeight = panel_->sizeHint().height();
    panel_->setGeometry(free.x(), free.y(), free.width(), panelHeight);
    resultView_->setGeometry(free.x(), free.y() + panelHeight, free.width(),
                             qMax(0, free.height() - panelHeight));
}

// The kind options stand left to right, and go on in a second row where the width runs out.
void QueryViewController::arrangeTypeButtons(int width) {
    if (!typesView_)
        return;
    constexpr int spacing = 4;
    const int rowHeight = int(panelRowHeight) - 8;
    int x = 0;
    int y = 0;
    for (ui::Button* button : typeButtons_) {
        const int buttonWidth = button->sizeHint().width();
        // With width 300 and three 120-wide buttons, they land at x 0 and 124; then 248 + 120
        // exceeds 300, so the third starts a row at y 40 and the view is 76 tall. The x > 0 test
        // avoids an empty first row.
        if (x > 0 && x + buttonWidth > width) {
            x = 0;
            y += rowHeight + spacing;
        }
        button->setGeometry(x, y, buttonWidth, rowHeight);
        x += buttonWidth + spacing;
    }
    typesView_->setFixedHeight(typeButtons_.isEmpty() ? 0 : y + rowHeight);
}

void QueryViewController::safeAreaInsetsDidChange() {
    relayout();
}

void QueryViewController::touchesBegan(QWidget* hit, const QPoint& pos, int tapCount) {
    ui::ViewController::touchesBegan(hit, pos, tapCount);
    resignFields();
}

void QueryViewController::dismissKeyboard() {
    ui::Keyboard::endEditing(this, true);
}

void QueryViewController::makeDateField(ui::TextField* field, std::function<void()> open) {
    field->setFilledByPicker(true);
    // Returning false keeps the field from ever taking focus, so no keyboard appears; other fields
    // are resigned before the sheet opens.
    field->setShouldBeginEditing([this, open] {
        resignFields();
        open();
        return false;
    });
}

void QueryViewController::presentDateSheet(ui::DateWheel::Mode mode, const QDateTime& earliest,
                                           const QDateTime& latest,
                                           std::function<void(const ui::DateComponents&)> picked,
                                           const QStringList& customValues, const QString& preselected) {
    auto* sheet = new ui::DatePicker(mode, this);
    sheet->setConfirmTitle(QStringLiteral("确定"));
    sheet->setUnits({QString(), QString()});
    if (!customValues.isEmpty())
        sheet->setCustomValues(customValues);
    sheet->setMinimumDate(earliest);
    sheet->setMaximumDate(latest);
    if (!preselected.isEmpty())
        sheet->setSelectedValue(preselected);
    // The sheet may outlive the screen; the guarded pointer keeps picked from running after the
    // controller is gone.
    QPointer<QueryViewController> self(this);
    sheet->setOnResult([self, picked](const ui::DateComponents& parts, const QString&) {
        if (self)
            picked(parts);
    });
    sheet->showSheet();
}

void QueryViewController::resignFields() {
    empnotext_->resignFirstResponder(true);
    selectdateym_->resignFirstResponder(true);
}

ui::Button* QueryViewController::typeButton(const QString& title) const {
    for (ui::Button* button : typeButtons_)
        if (button->title() == title)
            return button;
    return nullptr;
}

void QueryViewController::selectTypeButton(const QString& title) {
    for (ui::Button* button : typeButtons_)
        button->setSelected(button->title() == title);
}

void QueryViewController::onRadioButton(ui::Button* button) {
    resignFields();
    RText_ = button ? std::optional<QString>(button->title()) : std::nullopt;
    if (button)
        selectTypeButton(button->title());
}

void QueryViewController::showBusy() {
    ui::BusyIndicator::show(this, rect().center());
}

void QueryViewController::hideBusy() {
    ui::BusyIndicator::hide(this);
}

void QueryViewController::startCountdown() {
    // The countdown restarts from 3 on each call; the old timer is cancelled before a new one
    // starts, so only one ever decrements count_.
    count_ = 3;
    salaryQuery_->setTitle(QStringLiteral("3s"), ui::Button::State::Disabled);
    salaryQuery_->setEnabled(false);
    salaryQuery_->setBackgroundColor(ui::Style::systemGray());
    ui::RunLoop::cancel(time_);
    time_ = ui::RunLoop::every(
        1, [this] { desCode(); }, this);
}

void QueryViewController::desCode() {
    --count_;
    // From 3 the ticks show "2s" and "1s"; the third tick reaches 0, re-enables the button,
    // restores its title and blue background and stops the timer.
    if (count_ > 0) {
        salaryQuery_->setTitle(QStringLiteral("%1s").arg(count_), ui::Button::State::Disabled);
        return;
    }
    salaryQuery_->setEnabled(true);
    salaryQuery_->setTitle(QStringLiteral("查询"));
    ui::RunLoop::cancel(time_);
    time_ = 0;
    salaryQuery_->setBackgroundColor(ui::Style::systemBlue());
}
