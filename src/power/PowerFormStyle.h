#pragma once

#include "formkit/RowLooks.h"

#include <QColor>
#include <QString>

namespace formkit {
class BaseHeaderFooterView;
class LabelTitleRow;
class RowMaker;
} // namespace formkit
namespace ui {
class Button;
class ViewController;
} // namespace ui

// What the two power order forms share in their looks and results.
namespace powerformstyle {

using formkit::rowlooks::addBottomLine;
using formkit::rowlooks::makeFormTable;
using formkit::rowlooks::setButtonImage;
using formkit::rowlooks::styleTitleRow;

void setViewBackground(formkit::BaseHeaderFooterView* view, const QColor& color);
// The result alert: `frmname` + "送签成功", "单号为：" + `frmno`; "确定" closes the screen.
void showSentOn(ui::ViewController* screen, const QString& frmname, const QString& frmno);

} // namespace powerformstyle
