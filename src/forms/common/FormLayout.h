#pragma once

#include <QList>
#include <QString>

class QVBoxLayout;
class QWidget;
namespace ui {
class Button;
class ContentScrollView;
class Label;
class TextField;
class ViewController;
} // namespace ui

// The pieces of the workflow forms laid out as one scrolling column of rows (the leave and vehicle
// dispatch forms): a blue caption on the left of each row, bordered fields and small blue buttons.
namespace formlayout {

constexpr int kRowHeight = 44;
constexpr int kCaptionWidth = 90;
constexpr int kControlHeight = 30; // fields and small buttons: a finger's room

// A blue caption `kCaptionWidth` wide.
ui::Label* caption(const QString& title, QWidget* parent);
// A bordered one-line field `kControlHeight` high.
ui::TextField* field(QWidget* parent, int tag = 0);
// The same field for a value only its picker writes: no touch, no keyboard focus, no typing.
ui::TextField* pickerField(QWidget* parent, int tag = 0);
// A blue button 52 wide and `kControlHeight` high, with white title.
ui::Button* smallButton(const QString& title, QWidget* parent, int tag = 0);
// A row of `height`: its caption (none for a null title), then the widgets left to right.
QWidget* row(QWidget* parent, const QString& title, const QList<QWidget*>& widgets, int height = kRowHeight);
// Collapses a row to no height (hidden) or gives it back its height.
void collapse(QWidget* view, bool collapsed, int height = kRowHeight);
// The read-only look of a field: no border, white, black text.
void setWhitePlain(ui::TextField* edit);

// A white screen whose rows scroll in one column over its safe area, without scroll bars (a
// finger or the wheel scrolls it). The column starts with the company and the form name lines.
struct ScrollingForm {
    ui::ContentScrollView* scrollArea = nullptr;
    QWidget* content = nullptr; // the rows' parent
    QVBoxLayout* column = nullptr;
    ui::Label* company = nullptr;
    ui::Label* formName = nullptr;
};
ScrollingForm scrollingForm(ui::ViewController* screen);

} // namespace formlayout
