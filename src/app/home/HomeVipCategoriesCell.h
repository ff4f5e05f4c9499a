#pragma once

#include "app/home/Categorycy.h"
#include "ui/CollectionView.h"
#include "ui/TableViewCell.h"

#include <QList>

#include <optional>

// Receives a tapped home tile: its position in the list, its address (empty when none) and its name.
class HomeVipCategoriesCellDelegate {
public:
    virtual ~HomeVipCategoriesCellDelegate() = default;
    virtual void openCategory(int index, const QString& url, const QString& title) = 0;
};

// The home row of eight tiles: four columns of two, filled column by column, each tile a square a
// quarter of the row's width.
class HomeVipCategoriesCell : public ui::TableViewCell,
                              public ui::CollectionViewDataSource,
                              public ui::CollectionViewDelegate {
    Q_OBJECT
public:
    static constexpr int tileCount = 8;

    explicit HomeVipCategoriesCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    HomeVipCategoriesCellDelegate* delegate() const { return delegate_; }
    void setDelegate(HomeVipCategoriesCellDelegate* delegate) { delegate_ = delegate; }
    const std::optional<QList<Categorycy>>& categoryBtnList() const { return categoryBtnList_; }
    // The grid reads the list when it next lays out its tiles.
    void setCategoryBtnList(const std::optional<QList<Categorycy>>& list);
    ui::CollectionView* collectionView() const { return collectionView_; }

    int numberOfItems(ui::CollectionView&, int) override { return tileCount; }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override;
    void didSelectItem(ui::CollectionView&, const ui::IndexPath& indexPath) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<Categorycy> tile(int index) const;

    HomeVipCategoriesCellDelegate* delegate_ = nullptr;
    std::optional<QList<Categorycy>> categoryBtnList_;
    ui::CollectionView* collectionView_;
};
