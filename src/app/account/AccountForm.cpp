/*
 * Builds the shared look of the account screens: rounded text fields, captions, a fixed-size SMS
 * code button and wide buttons, all styled the same way and sized to one row height. Callers make
 * each widget with the screen as parent and then hand the field and its button to rowWith. The
 * SideBySideRow it returns puts the pair side by side and, on every resize, stacks the button
 * under the field when the field's placeholder would not fit. Last, column stacks the rows in a
 * vertical layout on the screen and packs them at its top.
 */
#include "app/account/AccountForm.h"

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TextField.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QVBoxLayout>

namespace accountform {

namespace {
// Fields, captions and both kinds of button share this height, so a field and the code button
// beside it line up.
constexpr int kRowHeight = 46;
constexpr int kSmsButtonWidth = 120;
// Narrow enough side margins that a field beside the code button keeps room for a ten-character
// placeholder on a 375-point screen.
constexpr int kSideMargin = 20;
} // namespace

ui::TextField* field(QWidget* screen, const QString& name, const QString& placeholder) {
    auto* field = new ui::TextField(screen);
    field->setObjectName(name);
    field->setPlaceholder(placeholder);
    field->setFont(ui::Style::systemFont(16));
    field->setBorder(0.5, ui::Style::lightGray());
    field->setCornerRadius(5);
    field->setTextMargins(10, 0, 10, 0);
    field->setFixedHeight(kRowHeight);
    return field;
}

ui::Label* caption(QWidget* screen, const QString& name, const QString& text) {
    auto* label = new ui::Label(text, screen);
    label->setObjectName(name);
    label->setFont(ui::Style::systemFont(16));
    label->setFixedHeight(kRowHeight);
    return label;
}

ui::Button* smsButton(QWidget* screen) {
    auto* button = new ui::Button(screen);
    button->setObjectName(QStringLiteral("smsButton"));
    button->setTitle(QStringLiteral("获取验证码"));
    button->setTitleColor(Qt::white);
    // With the Disabled colour set as well, the title stays white while the count-down keeps the
    // button disabled.
    button->setTitleColor(Qt::white, ui::Button::State::Disabled);
    button->setFont(ui::Style::systemFont(15));
    button->setBackgroundColor(ui::Style::buttonBlueColor());
    button->setCornerRadius(5);
    // This fixed width is what stacked() subtracts as side_->width() when it works out the room
    // left for the field.
    button->setFixedSize(kSmsButtonWidth, kRowHeight);
    return button;
}

ui::Button* wideButton(QWidget* screen, const QString& name, const QString& title, bool secondary) {
    auto* button = new ui::Button(screen);
    button->setObjectName(name);
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    button->setFont(ui::Style::boldSystemFont(17));
    button->setBackgroundColor(secondary ? ui::Style::systemGray() : ui::Style::systemBlue());
    button->setCornerRadius(5);
    button->setFixedHeight(kRowHeight);
    return button;
}

ui::Button* backToLoginButton(QWidget* screen) {
    return wideButton(screen, QStringLiteral("backButton"), QStringLiteral("返回登录"), true);
}

namespace {

// `main` stretched with `side` at its right; where the row is too narrow for the placeholder of a
// `main` field beside `side`, `side` goes below it.
class SideBySideRow : public QWidget {
public:
    // The row takes its parent from `main` before reparenting it, so `main` must still have its
    // screen as parent when the row is made.
    SideBySideRow(QWidget* main, QWidget* side) : QWidget(main->parentWidget()), main_(main), side_(side) {
        layout_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(kRowSpacing);
        main->setParent(this);
        side->setParent(this);
        // Stretch 1 gives `main` all the spare width, while `side` keeps its fixed size; when
        // stacked, Qt::AlignLeft puts it at the left under the field.
        layout_->addWidget(main, 1);
        layout_->addWidget(side, 0, Qt::AlignLeft);
    }

protected:
    // The column gives the row the height of its new direction on its next pass.
    void resizeEvent(QResizeEvent* event) override {
        layout_->setDirection(stacked(width()) ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        QWidget::resizeEvent(event);
    }

private:
    // Worked example: a placeholder 160 pixels wide with 10 + 10 margins needs 184; a row 335 wide
    // (375 less two 20 margins) leaves 335 - 10 - 120 = 205 beside the button, so the row stays
    // side by side.
    bool stacked(int width) const {
        // Only a TextField has a placeholder to keep in view; a row with any other `main` never
        // stacks.
        auto* field = qobject_cast<const ui::TextField*>(main_);
        if (!field)
            return false;
        const QMargins margins = field->textMargins();
        const int needed = QFontMetrics(field->font()).horizontalAdvance(field->placeholder()) +
                           margins.left() + margins.right() + 4;
        return needed > width - kRowSpacing - side_->width();
    }

    static constexpr int kRowSpacing = 10;
    QWidget* main_;
    QWidget* side_;
    QBoxLayout* layout_;
};

} // namespace

QWidget* rowWith(QWidget* main, QWidget* side) {
    return new SideBySideRow(main, side);
}

QBoxLayout* column(QWidget* screen, const QList<QWidget*>& rows) {
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(kSideMargin, 40, kSideMargin, 30);
    layout->setSpacing(16);
    for (QWidget* row : rows)
        layout->addWidget(row);
    // The trailing stretch takes the leftover height, so the rows stay packed at the top and do
    // not spread down the screen.
    layout->addStretch(1);
    return layout;
}

} // namespace accountform
