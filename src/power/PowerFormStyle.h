#pragma once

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

// The company and form-name lines: bold, centred, blue, no highlight.
void styleTitleRow(formkit::LabelTitleRow& row, double size);
// The image by its name, or the title in blue where the app has no such image.
void setButtonImage(ui::Button* button, const QString& image, const QString& title);
// A light grey line along the bottom of the row's cell.
void addBottomLine(formkit::RowMaker& row);
void setViewBackground(formkit::BaseHeaderFooterView* view, const QColor& color);
// The result alert: `frmname` + "送签成功", "单号为：" + `frmno`; "确定" closes the screen.
void showSentOn(ui::ViewController* screen, const QString& frmname, const QString& frmno);

} // namespace powerformstyle
