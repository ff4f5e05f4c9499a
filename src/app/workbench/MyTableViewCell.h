#pragma once

#include "ui/CollectionView.h"
#include "ui/TableViewCell.h"

#include <QList>
#include <QMap>

#include <functional>

namespace ui {
class Label;
}

// One workbench group: its title above a grid of icons, four square icons to a row across the
// width it gets, as high as its rows need.
class MyTableViewCell : public ui::TableViewCell,
                        public ui::CollectionViewDataSource,
                        public ui::CollectionViewDelegate {
    Q_OBJECT
public:
    static constexpr double titleHeight = 40;

    explicit MyTableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    ui::Label* titleLabel() const { return titleLabel_; }
    ui::CollectionView* collectionView() const { return collectionView_; }
    const QList<QMap<QString, QString>>& images() const { return images_; }

    // Called with the tapped item's code.
    std::function<void(const QString&)> gotoViewControllerCardClosure;

    void configure(const QString& title, const QList<QMap<QString, QString>>& items);
    // The row height a group of `itemCount` icons needs at `width`.
    static double heightFor(int itemCount, double width);

    int numberOfItems(ui::CollectionView&, int) override { return int(images_.size()); }
    ui::CollectionViewCell* cellForItem(ui::CollectionView& view, const ui::IndexPath& indexPath) override;
    void didSelectItem(ui::CollectionView&, const ui::IndexPath& indexPath) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ui::Label* titleLabel_;
    ui::CollectionView* collectionView_;
    QList<QMap<QString, QString>> images_;
};
