/*
 * Shared helpers that style form rows, buttons and tables.
 */
#include "formkit/RowLooks.h"

#include "formkit/LabelTitleRow.h"
#include "ui/Button.h"
#include "ui/Hairline.h"
#include "ui/ImageView.h"
#include "ui/Style.h"
#include "ui/TableView.h"

namespace formkit::rowlooks {

void styleTitleRow(LabelTitleRow& row, double size) {
    // The closure captures `size` by value, so it stays valid after this call returns; it replaces
    // the cell's default font, alignment and colour.
    row.configureCell([size](LabelTitleCell* cell) {
        cell->titleLabel->setFont(ui::Style::boldSystemFont(size));
        cell->titleLabel->setAlignment(Qt::AlignCenter);
        cell->titleLabel->setTextColor(ui::Style::systemBlue());
        cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    });
}

void setButtonImage(ui::Button* button, const QString& image, const QString& title) {
    const QPixmap pixmap = ui::ImageView::imageNamed(image);
    // A null pixmap falls back to showing the title in blue.
    if (!pixmap.isNull()) {
        button->setImage(pixmap);
        return;
    }
    button->setTitle(title);
    button->setTitleColor(ui::Style::systemBlue());
}

void addBottomLine(RowMaker& row) {
    // `cellInstance` makes the cell when the row has none yet, so the line can be added before the
    // table asks for it.
    ui::Hairline::addBottom(row.cellInstance(), ui::Style::lightGray());
}

ui::TableView* makeFormTable(QWidget* screen) {
    auto* table = new ui::TableView(ui::TableView::Style::Plain, screen);
    table->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    table->setBackgroundColor(Qt::white);
    return table;
}

} // namespace formkit::rowlooks
