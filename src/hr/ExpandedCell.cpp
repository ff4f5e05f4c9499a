/*
 * Styles the line cell under an opened group: gray background, both labels in 15-point system
 * font, value-style layout.
 */
#include "hr/ExpandedCell.h"

#include "ui/Style.h"

#include <QLabel>

ExpandedCell::ExpandedCell(QWidget* parent)
    : ui::TableViewCell(Style::Value1, QStringLiteral("ExpandedCell"), parent) {
    setBackgroundColor(ui::Style::backgroundGrayColor());
    textLabel()->setFont(ui::Style::systemFont(15));
    detailTextLabel()->setFont(ui::Style::systemFont(15));
}
