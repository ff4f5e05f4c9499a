/*
 * Shows a white panel with a year-month wheel and two buttons over a dimmed full view. viewDidLoad
 * builds the panel and presets the wheel, and resizeEvent places everything. Both buttons end in
 * finish, which calls complateBlock_ and dismisses the controller.
 */
#include "hr/DateViewController.h"

#include "ui/Button.h"
#include "ui/DateWheel.h"
#include "ui/Style.h"

#include <QPainter>

DateViewController::DateViewController(const QString& selectDate,
                                       std::function<void(const QString&)> complateBlock, QWidget* parent)
    : ui::ViewController(parent), selectDate_(selectDate), complateBlock_(std::move(complateBlock)) {}

void DateViewController::viewDidLoad() {
    panel_ = new QWidget(this);
    panel_->setAttribute(Qt::WA_StyledBackground);
    panel_->setStyleSheet(QStringLiteral("background: white; border-radius: 8px;"));
    datePicker_ = new ui::DateWheel(ui::DateWheel::Mode::YearMonth, panel_);
    // A six-digit "yyyyMM" text gets the day "01" appended and is parsed as a full date. A text of
    // another length, or one that is not a real month, falls back to the current time in RunLoop's
    // time zone.
    const QDate preset = QDate::fromString(selectDate_ + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
    if (selectDate_.size() == 6 && preset.isValid())
        datePicker_->setDateTime(QDateTime(preset, QTime(0, 0), ui::RunLoop::timeZone()));
    else
        datePicker_->setDateTime(ui::RunLoop::now().toTimeZone(ui::RunLoop::timeZone()));
    const auto makeButton = [this](const QString& title, std::function<void()> action) {
        auto* button = new ui::Button(panel_);
        button->setTitle(title);
        button->setTitleColor(Qt::white);
        button->setBackgroundColor(ui::Style::buttonBlueColor());
        button->setCornerRadius(5);
        button->addAction(this, title, std::move(action));
        return button;
    };
    cancelButton_ = makeButton(QStringLiteral("取消"), [this] { qxDate(); });
    confirmButton_ = makeButton(QStringLiteral("确定"), [this] { onConfirm(); });
    panel_->show();
    // This is called by hand with null so the panel is placed at once at the current size;
    // resizeEvent skips the base handler for a null event.
    resizeEvent(nullptr);
}

void DateViewController::resizeEvent(QResizeEvent* event) {
    if (event)
        ui::ViewController::resizeEvent(event);
    // Resizes that come before viewDidLoad have nothing to place.
    if (!panel_)
        return;
    const int panelHeight = 300;
    // The panel is 300 high, centred vertically, with 24 at each side. For example, a 400-wide
    // view gives a 352-wide panel and two buttons (352-48)/2 = 152 wide, at x 16 and 184.
    panel_->setGeometry(24, (height() - panelHeight) / 2, width() - 48, panelHeight);
    datePicker_->setGeometry(0, 10, panel_->width(), 220);
    const int buttonWidth = (panel_->width() - 48) / 2;
    cancelButton_->setGeometry(16, 244, buttonWidth, 40);
    confirmButton_->setGeometry(32 + buttonWidth, 244, buttonWidth, 40);
}

void DateViewController::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Black at 30% over the whole controller: int(255*0.3) gives alpha 76.
    painter.fillRect(rect(), QColor(0, 0, 0, int(255 * 0.3)));
}

void DateViewController::qxDate() {
    finish(QString());
}

void DateViewController::onConfirm() {
    finish(datePicker_->dateTime().toString(QStringLiteral("yyyyMM")));
}

void DateViewController::finish(const QString& result) {
    // finished_ lets the callback and dismissal happen at most once, even if both buttons are
    // tapped before the controller closes.
    if (finished_)
        return;
    finished_ = true;
    if (complateBlock_)
        complateBlock_(result);
    dismiss(true);
}
