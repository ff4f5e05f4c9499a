/*
 * Implements a grid that lays out data-source cells with FlowLayout inside a content widget, which
 * it moves within the viewport to scroll. Setters and reloadData only mark the data or the layout
 * dirty and post one layoutIfNeeded to the run loop, while queries such as cellForItem run that
 * pass at once. A pass with dirty data first recycles the shown cells and pooled-made
 * supplementary views into per-identifier pools and rereads counts and cells from the data source.
 * It then asks the delegate for sizes, places the cells and views, and positions the content for
 * the current offset. Touch callbacks tell a tap, which selects the pressed item, from a drag,
 * which scrolls or is handed to the list that holds the grid.
 */
#include "ui/CollectionView.h"

#include "ui/RunLoop.h"

#include <QMouseEvent>
#include <QResizeEvent>

#include <cmath>

namespace ui {

// content_ is a child of the viewport and holds every cell and supplementary view; scrolling moves
// this one widget, never its children (see layoutForOffset).
CollectionView::CollectionView(QWidget* parent) : ScrollView(parent), content_(new QWidget(viewport())) {
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    content_->setFocusPolicy(Qt::NoFocus);
    setBackgroundColor(Qt::white);
}

CollectionView::~CollectionView() = default;

void CollectionView::setDataSource(CollectionViewDataSource* dataSource) {
    dataSource_ = dataSource;
    // A new data source changes counts and cells, so this marks the data dirty, not only the
    // layout.
    reloadData();
}

void CollectionView::setDelegate(CollectionViewDelegate* delegate) {
    delegate_ = delegate;
    // Only sizes come from the delegate, so the cells are kept and just moved.
    invalidateLayout();
}

void CollectionView::setDirection(Direction direction) {
    direction_ = direction;
    invalidateLayout();
}

void CollectionView::setItemSize(const QSizeF& size) {
    itemSize_ = size;
    invalidateLayout();
}

void CollectionView::setSectionInsets(const QMarginsF& insets) {
    sectionInsets_ = insets;
    invalidateLayout();
}

void CollectionView::setLineSpacing(double spacing) {
    lineSpacing_ = spacing;
    invalidateLayout();
}

void CollectionView::setInteritemSpacing(double spacing) {
    interitemSpacing_ = spacing;
    invalidateLayout();
}

void CollectionView::setHeaderSize(const QSizeF& size) {
    headerSize_ = size;
    // Header and footer sizes decide in placeViews whether a section asks for a supplementary view
    // at all, so a change refetches rather than only moving views.
    reloadData();
}

void CollectionView::setFooterSize(const QSizeF& size) {
    footerSize_ = size;
    reloadData();
}

void CollectionView::setBackgroundColor(const QColor& color) {
    // Both the viewport and content_ are filled, since the viewport shows around content that is
    // shorter than it.
    for (QWidget* w : {static_cast<QWidget*>(viewport()), content_}) {
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, color);
        w->setPalette(pal);
    }
}

void CollectionView::registerCell(const QString& identifier, CellFactory factory) {
    // QHash::insert replaces any factory already registered under the same identifier.
    cellFactories_.insert(identifier, std::move(factory));
}

void CollectionView::registerSupplementaryView(SupplementaryKind kind, const QString& identifier,
                                               ViewFactory factory) {
    // Headers and footers share one factory table and one pool, so the kind is folded into the key
    // and a header and a footer with the same identifier stay apart.
    viewFactories_.insert(poolKey(kind, identifier), std::move(factory));
}

QString CollectionView::poolKey(SupplementaryKind kind, const QString& identifier) {
    // For example Header with "title" gives "header:title".
    return (kind == SupplementaryKind::Header ? QStringLiteral("header:") : QStringLiteral("footer:")) +
           identifier;
}

// Reuses the most recently pooled cell for the identifier after its prepareForReuse hook, or else
// builds one from the factory and parents it to content_; either way the index path is stamped, so
// the cell reports the item it is now given to.
CollectionViewCell* CollectionView::dequeueCell(const QString& identifier, const IndexPath& indexPath) {
    CollectionViewCell* cell = nullptr;
    auto& pool = cellPool_[identifier];
    if (!pool.isEmpty()) {
        cell = pool.takeLast();
        cell->prepareForReuse();
    } else {
        const auto factory = cellFactories_.value(identifier);
        // An unregistered identifier asserts in debug builds and returns null otherwise; fetchData
        // keeps a null cell as an empty slot.
        Q_ASSERT_X(factory, "CollectionView::dequeueCell", "no cell registered under this identifier");
        if (!factory)
            return nullptr;
        cell = factory();
        cell->setParent(content_);
        // Set once, at creation, and decides which pool recycleAll returns the cell to.
        cell->reuseIdentifier_ = identifier;
    }
    cell->indexPath_ = indexPath;
    return cell;
}

// Follows dequeueCell's pattern, but a pooled view gets no reuse hook before it is handed out
// again.
QWidget* CollectionView::dequeueSupplementaryView(SupplementaryKind kind, const QString& identifier, int) {
    const QString key = poolKey(kind, identifier);
    auto& pool = viewPool_[key];
    if (!pool.isEmpty())
        return pool.takeLast();
    const auto factory = viewFactories_.value(key);
    if (!factory)
        return nullptr;
    QWidget* view = factory();
    view->setParent(content_);
    // Views the data source makes itself are absent from this map and are never pooled by
    // recycleAll.
    viewIdentifiers_.insert(view, key);
    return view;
}

// Both flags: the data pass rebuilds the cells, and the layout pass must then place them.
void CollectionView::reloadData() {
    dataDirty_ = true;
    layoutDirty_ = true;
    scheduleLayout();
}

void CollectionView::invalidateLayout() {
    layoutDirty_ = true;
    scheduleLayout();
}

// Any number of changes within one turn post a single layout pass.
void CollectionView::scheduleLayout() {
    if (layoutScheduled_)
        return;
    layoutScheduled_ = true;
    RunLoop::post([this] { layoutIfNeeded(); }, this);
}

void CollectionView::layoutIfNeeded() {
    // Cleared first, so after a query has laid out synchronously, a later change can post again;
    // the pass already posted then finds nothing dirty and returns.
    layoutScheduled_ = false;
    // inLayout_ stops reentry: a data source or delegate callback that queries the grid mid-pass
    // gets the state as it stands instead of starting a nested pass.
    if (inLayout_ || (!dataDirty_ && !layoutDirty_))
        return;
    inLayout_ = true;
    // The old size is kept so contentSizeChanged fires only on a real change, and only after every
    // flag is cleared.
    const QSizeF before = layout_.contentSize;
    if (dataDirty_)
        fetchData();
    // Layout follows fetchData because computeLayout reads itemCounts_, which fetchData rebuilds.
    layout_ = computeLayout(layoutBounds());
    placeViews();
    dataDirty_ = false;
    layoutDirty_ = false;
    inLayout_ = false;
    if (layout_.contentSize != before)
        emit contentSizeChanged(layout_.contentSize);
}

// Hides and deselects each shown cell and returns it to its identifier's pool; cells destroyed
// elsewhere read as null through QPointer and are skipped.
void CollectionView::recycleAll() {
    for (auto& section : cells_) {
        for (auto& cell : section) {
            if (!cell)
                continue;
            cell->hide();
            // A pooled cell goes back unselected; fetchData sets the right state when it is shown
            // again.
            setCellSelected(cell, false);
            cellPool_[cell->reuseIdentifier_].append(cell);
        }
    }
    cells_.clear();
    for (auto* list : {&headers_, &footers_}) {
        for (auto& view : *list) {
            if (view && viewIdentifiers_.contains(view)) {
                view->hide();
                viewPool_[viewIdentifiers_.value(view)].append(view);
            }
        }
        list->clear();
    }
}

// Negative counts from the data source clamp to zero, and without a data source there are no
// sections.
void CollectionView::fetchData() {
    recycleAll();
    itemCounts_.clear();
    const int sections = dataSource_ ? std::max(0, dataSource_->numberOfSections(*this)) : 0;
    for (int s = 0; s < sections; ++s)
        itemCounts_.append(std::max(0, dataSource_->numberOfItems(*this, s)));
    // Selections of items that no longer exist go.
    std::erase_if(selected_, [this](const IndexPath& p) {
        // With itemCounts_ {3, 1}, (1,0) stays while (0,5) and (2,0) are dropped.
        return p.section >= itemCounts_.size() || p.row >= itemCounts_[p.section];
    });

    for (int s = 0; s < sections; ++s) {
        QList<QPointer<CollectionViewCell>> row;
        for (int i = 0; i < itemCounts_[s]; ++i) {
            CollectionViewCell* cell = dataSource_->cellForItem(*this, IndexPath{s, i});
            if (cell) {
                // A cell not made by dequeueCell is moved into content_ so that its frame is in
                // content coordinates.
                if (cell->parentWidget() != content_)
                    cell->setParent(content_);
                // The selected flag follows selected_, so a selection survives a reload onto
                // whichever cell now shows that item.
                setCellSelected(cell, selected_.count(IndexPath{s, i}) > 0);
            }
            // A null cell is still appended so cells_[s][i] stays aligned with item i.
            row.append(cell);
        }
        cells_.append(row);
    }
}

// Builds one FlowLayout section per counted section, taking each value from the delegate and
// falling back to the grid's own value wherever the delegate answers nothing.
FlowLayout::Result CollectionView::computeLayout(const QSizeF& bounds) {
    QList<FlowLayout::Section> sections;
    const bool vertical = direction_ == Direction::Vertical;
    for (int s = 0; s < itemCounts_.size(); ++s) {
        FlowLayout::Section section;
        for (int i = 0; i < itemCounts_[s]; ++i) {
            const auto size = delegate_ ? delegate_->sizeForItem(*this, IndexPath{s, i}) : std::nullopt;
            section.itemSizes.append(size.value_or(itemSize_));
        }
        if (delegate_) {
            section.insets = delegate_->insetForSection(*this, s).value_or(sectionInsets_);
            section.lineSpacing = delegate_->lineSpacingForSection(*this, s).value_or(lineSpacing_);
            section.interitemSpacing =
                delegate_->interitemSpacingForSection(*this, s).value_or(interitemSpacing_);
        } else {
            section.insets = sectionInsets_;
            section.lineSpacing = lineSpacing_;
            section.interitemSpacing = interitemSpacing_;
        }
        const QSizeF header =
            (delegate_ ? delegate_->headerSize(*this, s) : std::nullopt).value_or(headerSize_);
        const QSizeF footer =
            (delegate_ ? delegate_->footerSize(*this, s) : std::nullopt).value_or(footerSize_);
        // Only the extent along the scroll axis counts and negatives clamp to zero; a vertical
        // grid with a 320×40 header gets headerExtent 40.
        section.headerExtent = std::max(0.0, vertical ? header.height() : header.width());
        section.footerExtent = std::max(0.0, vertical ? footer.height() : footer.width());
        sections.append(section);
    }
    return FlowLayout::place(sections, direction_, bounds);
}

void CollectionView::placeViews() {
    // Supplementary views are asked for when the data is fetched, once the sizes are known.
    if (headers_.size() != itemCounts_.size()) {
        headers_.clear();
        footers_.clear();
        for (int s = 0; s < itemCounts_.size(); ++s) {
            // A section whose laid-out header frame is null is not asked for a view.
            const bool hasHeader = !layout_.headers[s].isNull();
            const bool hasFooter = !layout_.footers[s].isNull();
            headers_.append(hasHeader && dataSource_
                                ? dataSource_->supplementaryView(*this, SupplementaryKind::Header, s)
                                : nullptr);
            footers_.append(hasFooter && dataSource_
                                ? dataSource_->supplementaryView(*this, SupplementaryKind::Footer, s)
                                : nullptr);
        }
    }
    for (int s = 0; s < cells_.size(); ++s) {
        for (int i = 0; i < cells_[s].size(); ++i) {
            // Cells destroyed since the fetch read as null and are skipped.
            if (auto* cell = cells_[s][i].data()) {
                cell->setGeometry(layout_.items[s][i].toRect());
                cell->show();
            }
        }
        for (auto [views, frames] :
             {std::pair{&headers_, &layout_.headers}, std::pair{&footers_, &layout_.footers}}) {
            if (QWidget* view = (*views)[s].data()) {
                if (view->parentWidget() != content_)
                    view->setParent(content_);
                view->setGeometry((*frames)[s].toRect());
                // A kept view whose frame has become null is hidden rather than shown at zero
                // size.
                view->setVisible(!(*frames)[s].isNull());
            }
        }
    }
    // The content is positioned last, once layout_.contentSize is final.
    layoutForOffset();
}

// Scrolls by placing content_ at minus the offset, so with offset (0, 120) the content's top sits
// 120 pixels above the viewport's; the height is at least minimumContentHeight_, as in
// contentSize().
void CollectionView::layoutForOffset() {
    QSizeF size = layout_.contentSize;
    size.setHeight(std::max(size.height(), minimumContentHeight_));
    content_->setGeometry(QRectF(QPointF(-offsetX_, -offsetY_), size).toRect());
}

// The viewport's size, also before a hidden grid has laid out its viewport.
QSizeF CollectionView::layoutBounds() const {
    return QSizeF(contentsRect().size());
}

// Each query lays out first, so it sees a pending reload even before the posted pass runs.
int CollectionView::numberOfSections() {
    layoutIfNeeded();
    return int(itemCounts_.size());
}

int CollectionView::numberOfItems(int section) {
    layoutIfNeeded();
    // QList::value gives 0 for a section out of range.
    return itemCounts_.value(section);
}

CollectionViewCell* CollectionView::cellForItem(const IndexPath& indexPath) {
    layoutIfNeeded();
    if (indexPath.section < 0 || indexPath.section >= cells_.size())
        return nullptr;
    // value() gives null for a row out of range, and data() gives null for a destroyed cell.
    return cells_[indexPath.section].value(indexPath.row).data();
}

QList<CollectionViewCell*> CollectionView::visibleCells() {
    layoutIfNeeded();
    QList<CollectionViewCell*> list;
    for (const auto& section : cells_) {
        for (const auto& cell : section) {
            if (cell)
                list.append(cell);
        }
    }
    return list;
}

// Searches cells_ as it stands, section by section; a null argument never matches, not even an
// empty slot.
std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell* cell) {
    for (int s = 0; s < cells_.size(); ++s) {
        const int i = int(cells_[s].indexOf(const_cast<CollectionViewCell*>(cell)));
        if (cell && i >= 0)
            return IndexPath{s, i};
    }
    return std::nullopt;
}

QRectF CollectionView::frameOfItem(const IndexPath& indexPath) {
    layoutIfNeeded();
    if (indexPath.section < 0 || indexPath.section >= layout_.items.size())
        return {};
    // A row out of range gives an empty QRectF.
    return layout_.items[indexPath.section].value(indexPath.row);
}

QWidget* CollectionView::supplementaryView(SupplementaryKind kind, int section) {
    layoutIfNeeded();
    const auto& list = kind == SupplementaryKind::Header ? headers_ : footers_;
    return list.value(section).data();
}

QSizeF CollectionView::contentSize() {
    layoutIfNeeded();
    QSizeF size = layout_.contentSize;
    size.setHeight(std::max(size.height(), minimumContentHeight_));
    return size;
}

// Only content_ moves; the flow layout is not recomputed, since the minimum touches only the
// height.
void CollectionView::setContentHeight(double height) {
    minimumContentHeight_ = height;
    layoutForOffset();
}

std::optional<IndexPath> CollectionView::indexPathForItemAt(const QPoint& viewportPoint) {
    layoutIfNeeded();
    // Adding the content offset turns a viewport point into content coordinates; the first frame
    // containing it wins.
    const QPointF point = QPointF(viewportPoint) + contentOffset();
    for (int s = 0; s < layout_.items.size(); ++s)
        for (int i = 0; i < layout_.items[s].size(); ++i)
            if (layout_.items[s][i].contains(point))
                return IndexPath{s, i};
    return std::nullopt;
}

double CollectionView::contentHeightForWidth(double width) {
    layoutIfNeeded();
    // A separate layout at the given width that is never stored, so layout_ and the shown cells
    // stay as they are; layoutIfNeeded runs first so itemCounts_ is current.
    return computeLayout(QSizeF(width, layoutBounds().height())).contentSize.height();
}

void CollectionView::setCellSelected(CollectionViewCell* cell, bool selected) {
    if (!cell || cell->selected_ == selected)
        return;
    cell->selected_ = selected;
    cell->selectionChanged();
}

void CollectionView::selectItem(const IndexPath& indexPath) {
    // Clears every other selection first, leaving just this item selected; no delegate is told.
    for (const IndexPath& old : selectedItems())
        deselectItem(old);
    selected_.insert(indexPath);
    // A null cell, for an item not shown, only skips the look; selected_ still records the path.
    setCellSelected(cellForItem(indexPath), true);
}

void CollectionView::deselectItem(const IndexPath& indexPath) {
    selected_.erase(indexPath);
    setCellSelected(cellForItem(indexPath), false);
}

QList<IndexPath> CollectionView::selectedItems() const {
    // std::set keeps the paths ordered, so the list comes out sorted by IndexPath's ordering.
    return QList<IndexPath>(selected_.begin(), selected_.end());
}

void CollectionView::tapItem(const IndexPath& indexPath) {
    // The counts lay out first, so the bounds check sees current data; a tap out of range or with
    // selection off does nothing.
    if (!allowsSelection_ || indexPath.section < 0 || indexPath.section >= numberOfSections() ||
        indexPath.row < 0 || indexPath.row >= numberOfItems(indexPath.section))
        return;
    // A delegate callback may destroy the grid; the guard stops the loop from touching it
    // afterwards.
    QPointer<CollectionView> guard(this);
    // Iterates the copy selectedItems() returns, since deselectItem erases from selected_; the
    // tapped item is skipped so it is never deselected and reselected.
    for (const IndexPath& old : selectedItems()) {
        if (old == indexPath)
            continue;
        deselectItem(old);
        if (delegate_)
            delegate_->didDeselectItem(*this, old);
        if (!guard)
            return;
    }
    // Re-inserting a selected path changes nothing and setCellSelected returns early, but
    // didSelectItem is still called.
    selected_.insert(indexPath);
    setCellSelected(cellForItem(indexPath), true);
    if (delegate_)
        delegate_->didSelectItem(*this, indexPath);
}

bool CollectionView::hasHeightForWidth() const {
    return direction_ == Direction::Vertical;
}

int CollectionView::heightForWidth(int width) const {
    // const_cast is needed because the height may run a layout pass; the result rounds up, so
    // 180.2 gives 181.
    return int(std::ceil(const_cast<CollectionView*>(this)->contentHeightForWidth(width)));
}

QSize CollectionView::sizeHint() const {
    const QSizeF size = const_cast<CollectionView*>(this)->contentSize();
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

void CollectionView::resizeEvent(QResizeEvent* event) {
    ScrollView::resizeEvent(event);
    // A resize changes the bounds the layout wraps in, so the layout is redone within this event
    // rather than on a later turn.
    layoutDirty_ = true;
    layoutIfNeeded();
}

void CollectionView::showEvent(QShowEvent* event) {
    ScrollView::showEvent(event);
    // Lays out any change still pending before the grid is first painted.
    layoutIfNeeded();
}

Qt::Orientation CollectionView::scrollAxis() const {
    return direction_ == Direction::Vertical ? Qt::Vertical : Qt::Horizontal;
}

void CollectionView::tellDelegate(ScrollEvent event, bool willDecelerate) {
    forward(delegate_, *this, event, willDecelerate);
}

// ---- touch ----

void CollectionView::pressed(const QPoint& pos) {
    // A press stops any offset animation and records the start point, the offset and the item
    // under the finger; released() taps that item even if the content moved since.
    stopOffsetAnimation();
    pressing_ = true;
    dragging_ = false;
    tapCancelled_ = false;
    pressPos_ = pos;
    pressOffset_ = axisOffset();
    pressedItem_ = indexPathForItemAt(pos);
}

void CollectionView::moved(const QPoint& pos) {
    if (!pressing_)
        return;
    const QPoint delta = pos - pressPos_;
    if (!dragging_ && !tapCancelled_) {
        // Movement within kTouchSlop on both axes keeps the gesture a possible tap.
        if (std::abs(delta.x()) <= kTouchSlop && std::abs(delta.y()) <= kTouchSlop)
            return;
        // Past the slop the tap is cancelled for good, whether the grid scrolls or passes the drag
        // on.
        tapCancelled_ = true;
        // A grid with nothing to scroll this way leaves the drag to the list that holds it.
        if (!scrollsAlong(delta)) {
            // dragging_ stays false, so later moves skip dragFrom and the release does not tap.
            handFingerToOuter(pressPos_, pos);
            return;
        }
        beginDragging();
    }
    if (dragging_)
        dragFrom(pressOffset_, scrollAxis() == Qt::Vertical ? delta.y() : delta.x());
}

void CollectionView::released(const QPoint& pos) {
    if (!pressing_)
        return;
    pressing_ = false;
    if (dragging_) {
        // A drag ends through liftFromDrag and never taps.
        liftFromDrag();
        return;
    }
    // The tap is on the item it was pressed on, though the items may have moved under the finger since.
    if (pressedItem_ && !tapCancelled_ && withinTouchSlop(pos - pressPos_))
        tapItem(*pressedItem_);
}

} // namespace ui
