#pragma once

#include "formkit/RowLooks.h"

#include <QString>

#include <functional>
#include <memory>

namespace formkit {
class ButtonFooter;
class LabelTitleRow;
class RowMaker;
class SectionMaker;
class TextFieldButtonRow;
class TextViewRow;
} // namespace formkit
namespace ui {
class Button;
class TableView;
class ViewController;
} // namespace ui

// The looks and set-ups the workflow fill-in forms give their form-kit rows.
namespace formrows {

using formkit::rowlooks::addBottomLine;
using formkit::rowlooks::makeFormTable;
using formkit::rowlooks::setButtonImage;
using formkit::rowlooks::styleTitleRow;

// A person row (reviewers, deputy): a text field nobody types into, "delete.png" on the left
// (hidden until someone is picked) and `addImage` on the right.
void setupPersonRow(formkit::TextFieldButtonRow& row, const QString& title, const QString& addImage,
                    std::function<void()> clear, std::function<void()> add);

// Shows or hides a person row's delete button and writes its text.
void showPersonRowText(formkit::TextFieldButtonRow& row, const QString& text, bool showDelete);

// A text box of at most `limit` characters with its counter "n/limit" as the subtitle, the
// placeholder, a light grey border and the limit toast "最多可输入…个字" over `screen`.
void setupCountedText(formkit::TextViewRow& row, ui::ViewController* screen, int limit,
                      const QString& placeholder);

// A read-only text box as tall as the text's lines at the width beside the title, at least 40.
void setupReadOnlyText(formkit::TextViewRow& row, const QString& text);
// That height in a form `formWidth` wide.
double readOnlyTextHeight(const QString& text, double formWidth);

// A 60-point footer whose blue button has `title` and runs `action`.
void setupFooterButton(formkit::ButtonFooter& footer, const QString& title, std::function<void()> action);

// "计算天数" under the first section and "存档送签" under the second.
void setupCountAndFileFooters(formkit::SectionMaker& first, formkit::SectionMaker& second,
                              const std::shared_ptr<formkit::ButtonFooter>& count,
                              const std::shared_ptr<formkit::ButtonFooter>& file,
                              std::function<void()> countAction, std::function<void()> fileAction);

} // namespace formrows
