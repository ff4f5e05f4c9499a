/*
 * Builds the rule row from a 16-point title, a grey 13-point date and a grey one-pixel divider,
 * all children of the cell itself; setModel fills the two labels and resizeEvent places all three.
 */
#include "info/GuizhangCell.h"

#include "ui/Label.h"
#include "ui/Style.h"

GuizhangCell::GuizhangCell(QWidget* parent)
    : ui::TableViewCell(Style::Default, QStringLiteral("GuizhangCell"), parent) {
    title_ = new ui::Label(this);
    title_->setFont(ui::Style::systemFont16());
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    composedateforapp_ = new ui::Label(this);
    composedateforapp_->setFont(ui::Style::systemFont13());
    composedateforapp_->setTextColor(ui::Style::systemGray());
    composedateforapp_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view1_ = new QWidget(this);
    view1_->setAttribute(Qt::WA_StyledBackground);
    view1_->setStyleSheet(QStringLiteral("background: gray;"));
}

void GuizhangCell::setModel(const std::optional<GzZhidu>& model) {
    model_ = model;
    if (!model)
        return;
    if (model->subject) {
        title_->setText(*model->subject);
        // A titled rule without a date shows an empty date.
        composedateforapp_->setText(model->composedateforapp.value_or(QString()));
    } else {
        title_->setText(QString());
        composedateforapp_->setText(QString());
    }
}

void GuizhangCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    // Centres the 22-pixel labels: a 60-pixel row gives 19.
    const int middle = height() / 2 - 11;
    // The title leaves 120 pixels on the right for the date; a 375-pixel row gives it 239, and
    // qMax keeps it from going negative.
    title_->setGeometry(16, middle, qMax(0, width() - 16 - 120), 22);
    composedateforapp_->setGeometry(width() - 20 - 80, middle, 80, 22);
    view1_->setGeometry(0, height() - 1, width(), 1);
}
