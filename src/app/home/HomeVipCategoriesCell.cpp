/*
 * Hosts a horizontal collection view that fills the row, and acts as its data source and delegate
 * with a fixed tileCount tiles. Each tile shows the record at its index in categoryBtnList_, or
 * nothing past the end of that list. A tap passes the tile's index, address and label to the
 * delegate. resizeEvent sizes every tile to a quarter of the row's width.
 */
#include "app/home/HomeVipCategoriesCell.h"

#include "app/home/VipCategoryCell.h"
#include "ui/Style.h"

namespace {
const QString kTileIdentifier = QStringLiteral("VipCategoryCell");
}

HomeVipCategoriesCell::HomeVipCategoriesCell(const QString& reuseIdentifier, QWidget* parent)
    : ui::TableViewCell(Style::Default, reuseIdentifier, parent),
      collectionView_(new ui::CollectionView(contentView())) {
    collectionView_->setObjectName(QStringLiteral("homeCategoryGrid"));
    collectionView_->setDirection(ui::CollectionView::Direction::Horizontal);
    collectionView_->setSectionInsets(QMarginsF());
    collectionView_->setLineSpacing(0);
    collectionView_->setInteritemSpacing(0);
    collectionView_->setBackgroundColor(Qt::white);
    collectionView_->registerCell(kTileIdentifier, [] { return new VipCategoryCell; });
    collectionView_->setDataSource(this);
    collectionView_->setDelegate(this);
}

void HomeVipCategoriesCell::setCategoryBtnList(const std::optional<QList<Categorycy>>& list) {
    categoryBtnList_ = list;
    collectionView_->reloadData();
}

// Gives none when the list is unset or shorter than the index. For example, a six-entry list
// leaves tiles 6 and 7 empty.
std::optional<Categorycy> HomeVipCategoriesCell::tile(int index) const {
    if (!categoryBtnList_ || index < 0 || index >= categoryBtnList_->size())
        return std::nullopt;
    return categoryBtnList_->at(index);
}

ui::CollectionViewCell* HomeVipCategoriesCell::cellForItem(ui::CollectionView& view,
                                                           const ui::IndexPath& indexPath) {
    auto* cell = static_cast<VipCategoryCell*>(view.dequeueCell(kTileIdentifier, indexPath));
    cell->setBackgroundColor(Qt::white);
    cell->setBorder(0.3, ui::Style::lightGray());
    cell->setCategoryBtnModel(tile(indexPath.row));
    return cell;
}

void HomeVipCategoriesCell::didSelectItem(ui::CollectionView&, const ui::IndexPath& indexPath) {
    const std::optional<Categorycy> record = tile(indexPath.row);
    // A tap on an empty tile, or with no delegate set, does nothing. A record without a url or
    // label passes empty text.
    if (!record || !delegate_)
        return;
    delegate_->openCategory(indexPath.row, record->url.value_or(QString()),
                            record->labeltext.value_or(QString()));
}

void HomeVipCategoriesCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    // Example: a 400-wide row gives 100-point square tiles. With zero insets and spacing, the
    // 200-high row the table gives this cell holds exactly two tiles per column.
    const double side = contentView()->width() * 0.25;
    collectionView_->setItemSize(QSizeF(side, side));
    collectionView_->setGeometry(contentView()->rect());
}
