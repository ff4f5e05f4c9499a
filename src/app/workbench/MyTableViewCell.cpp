/*
 * Draws one workbench group as a table row: a bold title above a four-column grid of square icons.
 * The cell serves as the grid's own data source and delegate over item maps with name, pic and
 * vcstring entries. configure swaps in the items and reloads, resizeEvent sizes the icons from the
 * row width, and a tap passes the item's vcstring to gotoViewControllerCardClosure. heightFor
 * returns the row height that this layout fills.
 */
#include "app/workbench/MyTableViewCell.h"

#include "app/home/CollectionViewCell.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Style.h"

#include <QPainter>

#include <cmath>

namespace {
const QString kIconIdentifier = QStringLiteral("CollectionViewCell");
constexpr int kColumns = 4;
} // namespace

MyTableViewCell::MyTableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(Style::Default, reuseIdentifier, parent), titleLabel_(new ui::Label(contentView())),
      collectionView_(new ui::CollectionView(contentView())) {
    titleLabel_->setFont(ui::Style::boldSystemFont(16));
    collectionView_->setDirection(ui::CollectionView::Direction::Vertical);
    collectionView_->setLineSpacing(0);
    collectionView_->setInteritemSpacing(0);
    collectionView_->setSectionInsets(QMarginsF());
    collectionView_->setBackgroundColor(Qt::white);
    collectionView_->registerCell(kIconIdentifier, [] { return new CollectionViewCell; });
    collectionView_->setDataSource(this);
    collectionView_->setDelegate(this);
}

double MyTableViewCell::heightFor(int itemCount, double width) {
    // Rows round up and each row is one column wide; e.g. 6 items at width 400 give 40 + 2 × 100 +
    // 1 = 241, the final 1 matching the space left for the bottom line in resizeEvent.
    return titleHeight + std::ceil(double(itemCount) / kColumns) * width / kColumns + 1;
}

void MyTableViewCell::configure(const QString& title, const QList<QMap<QString, QString>>& items) {
    titleLabel_->setText(title);
    images_ = items;
    collectionView_->reloadData();
    // The layout is invalidated after the reload so the grid's height and item positions follow
    // the new item count.
    collectionView_->invalidateLayout();
}

ui::CollectionViewCell* MyTableViewCell::cellForItem(ui::CollectionView& view,
                                                     const ui::IndexPath& indexPath) {
    auto* cell = static_cast<CollectionViewCell*>(view.dequeueCell(kIconIdentifier, indexPath));
    // value() gives an empty map for a row outside images_, so such a cell shows an empty name and
    // picture instead of failing.
    const QMap<QString, QString> item = images_.value(indexPath.row);
    cell->setBorder(0.3, ui::Style::lightGray());
    cell->titleLabel()->setText(item.value(QStringLiteral("name")));
    cell->imageicon()->setImageNamed(item.value(QStringLiteral("pic")));
    return cell;
}

void MyTableViewCell::didSelectItem(ui::CollectionView&, const ui::IndexPath& indexPath) {
    // The bounds check keeps an index left from an earlier item list from reading past images_.
    if (gotoViewControllerCardClosure && indexPath.row < images_.size())
        gotoViewControllerCardClosure(images_.at(indexPath.row).value(QStringLiteral("vcstring")));
}

void MyTableViewCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    const double side = double(contentView()->width()) / kColumns;
    collectionView_->setItemSize(QSizeF(side, side));
    titleLabel_->setGeometry(16, 0, contentView()->width() - 32, int(titleHeight));
    // The grid takes the height below the title minus the 1 reserved for the separator, clamped at
    // 0 so a short row never gets a negative height.
    collectionView_->setGeometry(0, int(titleHeight), contentView()->width(),
                                 std::max(0, contentView()->height() - int(titleHeight) - 1));
}

void MyTableViewCell::paintEvent(QPaintEvent* event) {
    ui::TableViewCell::paintEvent(event);
    QPainter painter(this);
    // One physical pixel in logical units keeps the separator a single device pixel on
    // high-density screens; the half-pixel inset centres the stroke on the last pixel row.
    const double pixel = 1.0 / devicePixelRatioF();
    const QRectF inset = QRectF(rect()).adjusted(pixel / 2, pixel / 2, -pixel / 2, -pixel / 2);
    painter.setPen(QPen(QColor(224, 224, 224), pixel));
    painter.drawLine(QPointF(inset.left(), inset.bottom()), QPointF(inset.right(), inset.bottom()));
}
