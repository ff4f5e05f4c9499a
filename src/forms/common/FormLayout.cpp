/*
 * Builds the widgets of the row-laid workflow forms: captions, bordered fields, small buttons and
 * horizontal rows, plus a scroll area holding a white vertical column. scrollingForm creates that
 * column with the company and form-name title lines already in place. Callers then add rows to its
 * column under its content widget. collapse hides a row by setting its fixed height to zero, and
 * gives the height back to show it again.
 */
#include "forms/common/FormLayout.h"

#include "ui/Button.h"
#include "ui/ContentScrollView.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TextField.h"
#include "ui/ViewController.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace formlayout {

ui::Label* caption(const QString& title, QWidget* parent) {
    auto* label = new ui::Label(title, parent);
    label->setFont(ui::Style::systemFont(16));
    label->setTextColor(ui::Style::systemBlue());
    label->setFixedWidth(kCaptionWidth);
    return label;
}

ui::TextField* field(QWidget* parent, int tag) {
    auto* edit = new ui::TextField(parent);
    edit->setFont(ui::Style::systemFont(15));
    edit->setBorder(0.5, ui::Style::lightGray());
    edit->setCornerRadius(4);
    edit->setTag(tag);
    edit->setFixedHeight(kControlHeight);
    return edit;
}

ui::TextField* pickerField(QWidget* parent, int tag) {
    ui::TextField* edit = field(parent, tag);
    // A picker field takes no touches, so only the code that fills it changes its text.
    edit->setUserInteractionEnabled(false);
    edit->setFilledByPicker(true);
    return edit;
}

ui::Button* smallButton(const QString& title, QWidget* parent, int tag) {
    auto* button = new ui::Button(parent);
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(ui::Style::buttonBlueColor());
    button->setCornerRadius(5);
    button->setFont(ui::Style::systemFont(14));
    button->setFixedSize(52, kControlHeight);
    button->setTag(tag);
    return button;
}

QWidget* row(QWidget* parent, const QString& title, const QList<QWidget*>& widgets, int height) {
    auto* view = new QWidget(parent);
    auto* layout = new QHBoxLayout(view);
    // A low row (the leave lines' rows) narrows its margins so its fields and buttons keep their
    // whole height, borders included.
    const int vertical = std::clamp((height - kControlHeight) / 2, 0, 4);
    // For example, the default height 44 gives (44-30)/2 = 7, clamped to 4; a height of 34 gives
    // 2; any height up to 31 gives 0.
    layout->setContentsMargins(12, vertical, 12, vertical);
    layout->setSpacing(6);
    // Only a null title skips the caption; an empty but non-null title still adds an empty caption
    // column.
    if (!title.isNull())
        layout->addWidget(caption(title, view));
    for (QWidget* widget : widgets) {
        // Each widget is reparented into this row, wherever it was created.
        widget->setParent(view);
        layout->addWidget(widget);
    }
    view->setFixedHeight(height);
    return view;
}

void collapse(QWidget* view, bool collapsed, int height) {
    if (!view)
        return;
    // The fixed height and the visibility both change, so the column gives a collapsed row no
    // space.
    view->setFixedHeight(collapsed ? 0 : height);
    view->setVisible(!collapsed);
}

void setWhitePlain(ui::TextField* edit) {
    edit->setBorder(0, Qt::transparent);
    edit->setBackgroundColor(Qt::white);
    edit->setTextColor(Qt::black); // a disabled field keeps its text readable
}

namespace {

void paintWhite(QWidget* view) {
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
}

ui::Label* titleLine(QWidget* parent, int fontSize, int height) {
    auto* label = new ui::Label(parent);
    label->setFont(ui::Style::boldSystemFont(fontSize));
    label->setTextColor(ui::Style::systemBlue());
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(height);
    return label;
}

} // namespace

ScrollingForm scrollingForm(ui::ViewController* screen) {
    ScrollingForm form;
    form.scrollArea = new ui::ContentScrollView(screen);
    // content has no parent until setWidget hands it to the scroll area.
    form.content = new QWidget;
    form.content->setObjectName(QStringLiteral("viewbg"));
    paintWhite(form.content);
    form.column = new QVBoxLayout(form.content);
    form.column->setContentsMargins(0, 8, 0, 24);
    form.column->setSpacing(0);
    // The two title lines start empty; callers write the company and form names into them.
    form.company = titleLine(form.content, 22, 36);
    form.column->addWidget(form.company);
    form.formName = titleLine(form.content, 20, 32);
    form.column->addWidget(form.formName);
    form.scrollArea->setWidget(form.content);
    screen->fillSafeArea(form.scrollArea);
    form.scrollArea->show();
    return form;
}

} // namespace formlayout
