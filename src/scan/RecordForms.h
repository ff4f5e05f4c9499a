#pragma once

#include "formkit/RowLooks.h"

// What the pallet and sample record forms share: the company-name look-up that opens them, the
// look of their title lines, separator lines and footer buttons, and their result alerts.

#include "core/AccountModel.h"

#include <QString>

#include <functional>
#include <memory>

namespace formkit {
class ButtonFooter;
class LabelTitleRow;
class RowMaker;
} // namespace formkit
namespace ui {
class ViewController;
}
class QWidget;

namespace recordforms {

using formkit::rowlooks::addBottomLine;
using formkit::rowlooks::makeFormTable;
using formkit::rowlooks::styleTitleRow;

// "/common/getfromName" with the user's jobnumber, dept and ou1 and the form's table name, without
// a busy indicator. A failure, or a reply without a company name, shows a "提示" alert whose "确定"
// closes the screen; otherwise `found` gets the reply.
void requestFormHeader(ui::ViewController* screen, const QString& tableName,
                       std::function<void(const CompanyFormNameModel&)> found);

void noHighlight(formkit::RowMaker& row);
// A 60-point footer on the grey background with a blue button titled `title`.
void styleFooter(formkit::ButtonFooter& footer, const QString& title);

// "title" with `message` and one "确定", which closes the screen.
void showResultThenClose(ui::ViewController* screen, const QString& title, const QString& message);
// "确定…吗？"-style question with "取消" (nothing) and "确定" (runs `confirmed`).
void confirm(ui::ViewController* screen, const QString& question, std::function<void()> confirmed);

// The current time as "yyyy/MM/dd HH:mm:ss" (the stage stamp of the sample forms).
QString stampNow();
// The text of an optional field, empty when absent.
inline QString textOf(const std::optional<QString>& value) {
    return value.value_or(QString());
}

} // namespace recordforms
