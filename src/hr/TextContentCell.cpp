/*
 * Builds the read-only note cell: a text view that cannot be edited or scrolled, in a vertical
 * layout with 16-point side margins, over a gray background with no fill of its own.
 */
#include "hr/TextContentCell.h"

#include "ui/Style.h"
#include "ui/TextView.h"

#include <QVBoxLayout>

TextContentCell::TextContentCell(QWidget* parent)
    : ui::TableViewCell(Style::Default, QStringLiteral("TextContentCell"), parent) {
    setBackgroundColor(ui::Style::backgroundGrayColor());
    auto* layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(16, 0, 16, 0);
    suntitle_ = new ui::TextView(contentView());
    suntitle_->setEditable(false);
    suntitle_->setScrollEnabled(false);
    suntitle_->setFont(ui::Style::systemFont(14));
    suntitle_->setBackgroundColor(Qt::transparent);
    layout->addWidget(suntitle_);
}
