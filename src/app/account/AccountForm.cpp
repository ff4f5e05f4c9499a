#include "app/account/AccountForm.h"

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TextField.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace accountform {

namespace {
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
    button->setTitleColor(Qt::white, ui::Button::State::Disabled);
    button->setFont(ui::Style::systemFont(15));
    button->setBackgroundColor(ui::Style::buttonBlueColor());
    button->setCornerRadius(5);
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

QWidget* rowWith(QWidget* main, QWidget* side) {
    auto* row = new QWidget(main->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    main->setParent(row);
    side->setParent(row);
    layout->addWidget(main, 1);
    layout->addWidget(side);
    return row;
}

QBoxLayout* column(QWidget* screen, const QList<QWidget*>& rows) {
    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(kSideMargin, 40, kSideMargin, 30);
    layout->setSpacing(16);
    for (QWidget* row : rows)
        layout->addWidget(row);
    layout->addStretch(1);
    return layout;
}

} // namespace accountform
