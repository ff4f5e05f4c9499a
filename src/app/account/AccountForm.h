#pragma once

#include <QList>
#include <QString>

class QBoxLayout;
class QWidget;

namespace ui {
class Button;
class Label;
class TextField;
} // namespace ui

// The look shared by the account screens (unlock, password, phone binding): a column of rounded
// fields, an SMS code button beside a field, and wide buttons below.
namespace accountform {

ui::TextField* field(QWidget* screen, const QString& name, const QString& placeholder);
ui::Label* caption(QWidget* screen, const QString& name, const QString& text);
// "获取验证码", blue; while the count-down runs it keeps its colours and shows the seconds left.
ui::Button* smsButton(QWidget* screen);
// A wide button with white text and rounded corners, blue unless `secondary` (then grey).
ui::Button* wideButton(QWidget* screen, const QString& name, const QString& title, bool secondary = false);
// The grey "返回登录" button.
ui::Button* backToLoginButton(QWidget* screen);
// A row: `main` stretched, `side` (the SMS button) at its right, or below a field whose placeholder
// would not fit beside it.
QWidget* rowWith(QWidget* main, QWidget* side);
// Puts the rows in a column at the top of the screen.
QBoxLayout* column(QWidget* screen, const QList<QWidget*>& rows);

} // namespace accountform
