#pragma once

#include "ui/CollectionViewCell.h"
#include "ui/FlowLayout.h"
#include "ui/IndexPath.h"
#include "ui/ScrollView.h"

#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QPointer>
#include <QSizeF>
#include <set>

#include <functional>
#include <optional>

namespace ui {

class CollectionView;

enum class SupplementaryKind { Header, Footer };

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItems(CollectionView& view, int section) = 0;
    // A cell from CollectionView::dequeueCell, set up for the item.
    virtual CollectionViewCell* cellForItem(CollectionView& view, const IndexPath& indexPath) = 0;
    // Asked only for sections whose header (footer) has a size; a view from
    // CollectionView::dequeueSupplementaryView, or null for none.
    virtual QWidget* supplementaryView(CollectionView&, SupplementaryKind, int /*section*/) {
        return nullptr;
    }
};

// Taps and, for a flow layout that varies by item or section, the sizes. An answer of nothing
// takes the grid's own value.
class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;
    virtual void didSelectItem(CollectionView&, const IndexPath&) {}
    virtual void didDeselectItem(CollectionView&, const IndexPath&) {}
    virtual std::optional<QSizeF> sizeForItem(CollectionView&, const IndexPath&) { return {}; }
    virtual std::optional<QMarginsF> insetForSection(CollectionView&, int /*section*/) { return {}; }
    virtual std::optional<double> lineSpacingForSection(CollectionView&, int /*section*/) { return {}; }
    virtual std::optional<double> interitemSpacingForSection(CollectionView&, int /*section*/) { return {}; }
    virtual std::optional<QSizeF> headerSize(CollectionView&, int /*section*/) { return {}; }
    virtual std::optional<QSizeF> footerSize(CollectionView&, int /*section*/) { return {}; }

    // Scrolling, as a table's delegate hears it (see TableViewDelegate).
    virtual void didScroll(CollectionView&) {}
    virtual void willBeginDragging(CollectionView&) {}
    virtual void didEndDragging(CollectionView&, bool /*willDecelerate*/) {}
    virtual void willBeginDecelerating(CollectionView&) {}
    virtual void didEndDecelerating(CollectionView&) {}
    virtual void didEndScrollingAnimation(CollectionView&) {}
};

// A grid of cells in a flow layout (see FlowLayout), scrolling along its direction with no
// scroll indicators: by a drag, the wheel or the content offset (see ScrollView; a vertical grid
// takes a top inset, below which its offset goes negative). A drag or a wheel turn that the grid
// has nothing to scroll for goes on to the list that holds it. Cells come from factories registered
// by identifier and are reused on each reload. The grid reads its data source when it lays out:
// after reloadData() on a later turn, or at once when asked for its cells, frames or content size.
//
// It never takes the keyboard focus, so it can be a text field's input view (a key pad); a tap on
// a cell reports didSelectItem every time, also on the selected item.
class CollectionView : public ScrollView {
    Q_OBJECT
public:
    using Direction = FlowLayout::Direction;
    using CellFactory = std::function<CollectionViewCell*()>;
    using ViewFactory = std::function<QWidget*()>;

    explicit CollectionView(QWidget* parent = nullptr);
    ~CollectionView() override;

    void setDataSource(CollectionViewDataSource* dataSource);
    void setDelegate(CollectionViewDelegate* delegate);

    // Flow layout values used where the delegate gives none.
    void setDirection(Direction direction);
    Direction direction() const { return direction_; }
    void setItemSize(const QSizeF& size);
    QSizeF itemSize() const { return itemSize_; }
    void setSectionInsets(const QMarginsF& insets);
    void setLineSpacing(double spacing);
    void setInteritemSpacing(double spacing);
    // Height of a vertical grid's headers, width of a horizontal one's; zero means none.
    void setHeaderSize(const QSizeF& size);
    void setFooterSize(const QSizeF& size);

    void setBackgroundColor(const QColor& color);
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }

    void registerCell(const QString& identifier, CellFactory factory);
    void registerSupplementaryView(SupplementaryKind kind, const QString& identifier, ViewFactory factory);
    CollectionViewCell* dequeueCell(const QString& identifier, const IndexPath& indexPath);
    QWidget* dequeueSupplementaryView(SupplementaryKind kind, const QString& identifier, int section);

    // Asks the data source again (on a later turn, or when next needed).
    void reloadData();
    // Asks the delegate for sizes again and moves the cells; keeps the cells.
    void invalidateLayout();
    void layoutIfNeeded();

    int numberOfSections();
    int numberOfItems(int section);
    // The cell shown for an item, or null.
    CollectionViewCell* cellForItem(const IndexPath& indexPath);
    QList<CollectionViewCell*> visibleCells();
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell* cell);
    QRectF frameOfItem(const IndexPath& indexPath);
    QWidget* supplementaryView(SupplementaryKind kind, int section);

    // The size of all the laid-out content. Setting the content height makes the scrollable area
    // at least that high (the grid's own frame is the caller's).
    QSizeF contentSize() override;
    void setContentHeight(double height) override;
    // The item under a point of the viewport.
    std::optional<IndexPath> indexPathForItemAt(const QPoint& viewportPoint);
    // The content height a vertical grid needs at `width` (for rows that size to the grid).
    double contentHeightForWidth(double width);

    // Selection. By code nothing is reported; a tap (also tapItem) reports.
    void selectItem(const IndexPath& indexPath);
    void deselectItem(const IndexPath& indexPath);
    QList<IndexPath> selectedItems() const;
    void tapItem(const IndexPath& indexPath);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    Qt::Orientation scrollAxis() const override;

signals:
    void contentSizeChanged(QSizeF size);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void layoutForOffset() override;
    void tellDelegate(ScrollEvent event, bool willDecelerate) override;

private:
    struct SupplementaryEntry {
        QPointer<QWidget> view;
        QString identifier;
    };

    void scheduleLayout();
    void recycleAll();
    void fetchData();
    FlowLayout::Result computeLayout(const QSizeF& bounds);
    void placeViews();
    void setCellSelected(CollectionViewCell* cell, bool selected);
    void pressed(const QPoint& pos) override;
    void moved(const QPoint& pos) override;
    void released(const QPoint& pos) override;
    QSizeF layoutBounds() const;
    static QString poolKey(SupplementaryKind kind, const QString& identifier);

    CollectionViewDataSource* dataSource_ = nullptr;
    CollectionViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Vertical;
    QSizeF itemSize_{50, 50};
    QMarginsF sectionInsets_;
    double lineSpacing_ = 10;
    double interitemSpacing_ = 10;
    QSizeF headerSize_{0, 0};
    QSizeF footerSize_{0, 0};
    bool allowsSelection_ = true;

    QWidget* content_;
    QHash<QString, CellFactory> cellFactories_;
    QHash<QString, ViewFactory> viewFactories_;
    QHash<QString, QList<CollectionViewCell*>> cellPool_;
    QHash<QString, QList<QWidget*>> viewPool_;
    QHash<QWidget*, QString> viewIdentifiers_;
    QList<int> itemCounts_;
    QList<QList<QPointer<CollectionViewCell>>> cells_;
    QList<QPointer<QWidget>> headers_;
    QList<QPointer<QWidget>> footers_;
    std::set<IndexPath> selected_;
    FlowLayout::Result layout_;
    double minimumContentHeight_ = 0;
    bool dataDirty_ = true;
    bool layoutDirty_ = true;
    bool layoutScheduled_ = false;
    bool inLayout_ = false;

    // Touch state
    bool pressing_ = false;
    bool tapCancelled_ = false;
    QPoint pressPos_;
    double pressOffset_ = 0;
    std::optional<IndexPath> pressedItem_;
};

} // namespace ui
