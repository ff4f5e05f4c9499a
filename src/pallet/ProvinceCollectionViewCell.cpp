/*
 * Makes one key of the plate pad: a white, rounded, grey-framed cell with a centred label. The
 * label lets mouse events pass to the cell below it and is resized to fill the cell on every
 * resize.
 */
#include "pallet/ProvinceCollectionViewCell.h"

#include "ui/Label.h"
#include "ui/Style.h"

ProvinceCollectionViewCell::ProvinceCollectionViewCell(QWidget* parent) : ui::CollectionViewCell(parent) {
    label = new ui::Label(QString(), this);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ui::Style::systemFont(16));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setBackgroundColor(Qt::white);
    setCornerRadius(8);
    setBorder(1.5, ui::Style::lightGray());
}

void ProvinceCollectionViewCell::resizeEvent(QResizeEvent* event) {
    ui::CollectionViewCell::resizeEvent(event);
    label->setGeometry(rect());
}
