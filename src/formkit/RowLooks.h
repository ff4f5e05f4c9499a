#pragma once

#include <QString>

namespace formkit {
class LabelTitleRow;
class RowMaker;
} // namespace formkit
namespace ui {
class Button;
class TableView;
} // namespace ui
class QWidget;

// Looks the fill-in forms of every module give their rows.
namespace formkit::rowlooks {

// The company and form name lines: bold, centred, blue, not highlighted on a tap.
void styleTitleRow(LabelTitleRow& row, double size);

// The image by its name, or the title in blue where the app has no such image.
void setButtonImage(ui::Button* button, const QString& image, const QString& title);

// A light grey line along the row's bottom edge.
void addBottomLine(RowMaker& row);

// The form's plain white table, without separators, on `screen` (screens are white already).
ui::TableView* makeFormTable(QWidget* screen);

} // namespace formkit::rowlooks
