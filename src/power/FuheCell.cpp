/*
 * Creates the picker cell's label and bottom hairline once at construction, then places the label
 * again on every resize.
 */
#include "power/FuheCell.h"

#include "ui/Hairline.h"
#include "ui/Label.h"
#include "ui/Style.h"

FuheCell::FuheCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(Style::Default, reuseIdentifier, parent) {
    setupViews();
}

void FuheCell::setupViews() {
    type = new ui::Label(QString(), this);
    type->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), 18));
    type->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view1 = ui::Hairline::addBottom(this, ui::Style::systemGray());
}

void FuheCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    constexpr int side = 16;
    constexpr int line = 22;
    // The label is a 22-pixel-high row, centred vertically with 16 pixels on each side. Its width
    // is clamped to 0, so a cell narrower than 32 pixels gets no negative geometry.
    type->setGeometry(side, (height() - line) / 2, std::max(0, width() - 2 * side), line);
    // Raising the hairline on each layout keeps it drawn above the label.
    view1->raise();
}
