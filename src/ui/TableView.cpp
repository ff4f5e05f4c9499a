/*
 * Lays a scrolling list of rows, section headers and footers into the viewport of a ScrollView,
 * using the answers of a data source and a delegate. Heights are gathered into a TableGeometry
 * only when geometryValid_ is false. layoutContent then places just the rows and section views
 * that meet the visible band, widened by kPreloadMargin. Cells the table made go back to
 * per-identifier pools. Views the caller keeps are parked out of view, and asideTops_ remembers
 * their content top. Batch updates carry shown cells, views and the selection through inserts and
 * deletes and check the new counts, doing a full reload when they disagree. Touch handlers turn a
 * press into a highlight and tap selection, a drag or pull to refresh, or a swipe that shows a
 * delete button.
 */
#include "ui/TableView.h"

#include "ui/RefreshControl.h"
#include "ui/RunLoop.h"
#include "ui/SectionIndexBar.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {
namespace {

const QColor kPlainBackground(255, 255, 255);
const QColor kGroupedBackground(240, 241, 244);
const QColor kDeleteRed(255, 59, 48);
// The release must land at least this many pixels left of the press, since pos.x - press.x <= -30
// is required, for the swipe to show the delete button.
constexpr int kSwipeDistance = 30;
// The button is as wide as its title's advance plus 30 and never narrower than this. Example: a
// title 30 wide gives 60, which is raised to 74.
constexpr int kDeleteButtonMinWidth = 74;
// These dynamic property names mark header and footer views that the table made, and the pool
// identifier they return to. recycleView and noteHanded read them back, because those views are
// plain QWidgets with no fields of their own.
const char* const kTableOwned = "ui_tableOwned";
const char* const kReuseIdentifier = "ui_reuseIdentifier";

// This is true only after an explicit hide(), not for a widget that was simply never shown. adopt
// relies on the difference to leave the caller's hidden views hidden.
bool explicitlyHidden(const QWidget* w) {
    return w->testAttribute(Qt::WA_WState_Hidden) && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Keeps a widget that the table is not showing out of the visible area without touching its
// hidden state, which belongs to the caller.
void parkOutOfView(QWidget* w) {
    // Only the position changes: the widget's bottom ends 100000 pixels above the viewport, and it
    // keeps its visible state.
    w->move(0, -w->height() - 100000);
}

// This recurses into child widgets but not into child windows. It stops at a widget whose updates
// are already on or that is forced off.
void enableUpdates(QWidget* w) {
    if (w->updatesEnabled() || w->testAttribute(Qt::WA_ForceUpdatesDisabled))
        return;
    w->setAttribute(Qt::WA_UpdatesDisabled, false);
    for (QObject* child : w->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            enableUpdates(widget);
}

// Whether the view, or a widget in it, can take Tab: by its focus policy, or as a control whatever
// its policy now (a row may make a field editable); shown or not, enabled or not. A list in it is no
// stop itself.
bool canHoldTabStop(const QWidget* view) {
    const auto takesTab = [](const QWidget* w) {
        if (qobject_cast<const ScrollView*>(w))
            return false;
        return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus || qobject_cast<const QAbstractButton*>(w) ||
               qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
               qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
               qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSlider*>(w);
    };
    if (takesTab(view))
        return true;
    // findChildren searches the whole subtree, so a row counts when a control nested at any depth
    // qualifies.
    const QList<QWidget*> inside = view->findChildren<QWidget*>();
    return std::any_of(inside.cbegin(), inside.cend(), takesTab);
}

// Qt switches updates off on the viewport for as long as it delivers a deferred resize to it (as
// it does right before a grab or render), and that resize lays out and adds rows. A widget added
// then would inherit updates off for good and never paint, so it takes the viewport's lasting
// state instead.
void addToViewport(QWidget* w, QWidget* viewport) {
    // In Qt, changing the parent hides the widget, so each caller decides afterwards whether to
    // show it.
    w->setParent(viewport);
    // The viewport's own flag may be switched off only for a moment, so its lasting state is taken
    // from its parent's updates and from the force-disabled attribute.
    const bool viewportUpdates =
        !viewport->testAttribute(Qt::WA_ForceUpdatesDisabled) && viewport->parentWidget()->updatesEnabled();
    if (viewportUpdates)
        enableUpdates(w);
}

} // namespace

TableView::TableView(Style style, QWidget* parent)
    : ScrollView(parent), style_(style),
      background_(style == Style::Grouped ? kGroupedBackground : kPlainBackground) {
    // background_ already holds the style's color, and this applies it to the viewport palette.
    setBackgroundColor(background_);

    deleteButton_ = new QPushButton(viewport());
    deleteButton_->setObjectName(QStringLiteral("deleteConfirmationButton"));
    deleteButton_->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; }").arg(kDeleteRed.name()));
    deleteButton_->hide();
    connect(deleteButton_, &QPushButton::clicked, this, [this] {
        if (!swipedRow_)
            return;
        // The path is copied first because hideDeleteConfirmation clears swipedRow_.
        const IndexPath row = *swipedRow_;
        hideDeleteConfirmation();
        if (dataSource_)
            dataSource_->commitDelete(*this, row);
    });

    indexBar_ = new SectionIndexBar(this);
    indexBar_->hide();
    // The tapped index is turned into a section by the data source. A section outside the current
    // range is ignored.
    indexBar_->setOnSelect([this](int index) {
        if (!dataSource_)
            return;
        const QStringList titles = indexBar_->titles();
        const int section = dataSource_->sectionForSectionIndexTitle(*this, titles.value(index), index);
        if (section >= 0 && section < numberOfSections())
            scrollToSection(section);
    });
}

TableView::~TableView() {
    // Cells and views go back to whoever held them instead of dying with the viewport; a view
    // whose former parent is gone dies with the viewport.
    for (const Adopted& adopted : adopted_) {
        QWidget* view = adopted.view;
        // Entries are skipped when the view is deleted, when it already has another parent because
        // the caller took it back, or when its former parent is gone.
        if (!view || view->parentWidget() != viewport() || (adopted.hadParent && !adopted.formerParent))
            continue;
        view->hide();
        view->setParent(adopted.formerParent);
    }
}

// ---- settings ----

void TableView::setRowHeight(double height) {
    // Each of these setters only marks the geometry stale and posts one layout, so several
    // settings in a row lead to a single rebuild.
    rowHeight_ = height;
    geometryValid_ = false;
    scheduleLayout();
}

void TableView::setEstimatedRowHeight(double height) {
    estimatedRowHeight_ = height;
    geometryValid_ = false;
    scheduleLayout();
}

void TableView::setSectionHeaderHeight(double height) {
    sectionHeaderHeight_ = height;
    geometryValid_ = false;
    scheduleLayout();
}

void TableView::setSectionFooterHeight(double height) {
    sectionFooterHeight_ = height;
    geometryValid_ = false;
    scheduleLayout();
}

// Only cells on screen are restyled here. Cells requested later get the style from styleCell when
// placeCells places them.
void TableView::setSeparatorStyle(SeparatorStyle style) {
    separatorStyle_ = style;
    for (auto& [path, cell] : shownCells_)
        if (cell)
            styleCell(cell, path);
}

// This reapplies the current style, so the shown cells pick up the new inset.
void TableView::setSeparatorInset(const QMarginsF& inset) {
    separatorInset_ = inset;
    setSeparatorStyle(separatorStyle_);
}

void TableView::setSeparatorColor(const QColor& color) {
    separatorColor_ = color;
    setSeparatorStyle(separatorStyle_);
}

// Without autoFillBackground the viewport would not paint its Window color.
void TableView::setBackgroundColor(const QColor& color) {
    background_ = color;
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, color);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
}

// The previous header view is deleted later unless the same view is set again. Its height is read
// here and again at each geometry rebuild.
void TableView::setTableHeaderView(QWidget* view) {
    if (tableHeader_ && tableHeader_ != view)
        tableHeader_->deleteLater();
    tableHeader_ = view;
    if (view) {
        // A view put aside before may have been deleted and left its address to this view, so any
        // stale entry is removed.
        asideTops_.remove(view);
        addToViewport(view, viewport());
        view->show();
    }
    geometry_.setTableHeaderHeight(view ? view->height() : 0);
    scheduleLayout();
}

void TableView::setTableFooterView(QWidget* view) {
    if (tableFooter_ && tableFooter_ != view)
        tableFooter_->deleteLater();
    tableFooter_ = view;
    if (view) {
        asideTops_.remove(view);
        addToViewport(view, viewport());
        view->show();
    }
    geometry_.setTableFooterHeight(view ? view->height() : 0);
    scheduleLayout();
}

void TableView::setRefreshControl(RefreshControl* control) {
    // Setting the same control again must not delete it. A different previous control is deleted
    // at once.
    if (refreshControl_ == control)
        return;
    delete refreshControl_;
    refreshControl_ = control;
    if (control) {
        addToViewport(control, viewport());
        control->show();
    }
    scheduleLayout();
}

void TableView::setSectionIndexHidden(bool hidden) {
    indexHidden_ = hidden;
    reloadSectionIndex();
}

// ---- cells ----

void TableView::registerCell(const QString& identifier, CellFactory factory) {
    // Registering an identifier again replaces its factory.
    cellFactories_[identifier] = std::move(factory);
}

// Pooled cells come first. Ones deleted while in the pool are skipped, and a reused cell gets
// prepareForReuse. Without a pooled cell, the registered factory makes one, or a default cell is
// made with a warning. A new cell is marked as owned by the table, checked for tab stops, parented
// to the viewport and put aside. It has a content top that way until placeCells gives it a row.
TableViewCell* TableView::dequeueReusableCell(const QString& identifier) {
    auto& pool = cellPool_[identifier];
    while (!pool.empty()) {
        QPointer<TableViewCell> cell = pool.back();
        pool.pop_back();
        if (cell) {
            cell->prepareForReuse();
            cell->show();
            return cell;
        }
    }
    auto factory = cellFactories_.value(identifier);
    TableViewCell* cell = factory ? factory() : nullptr;
    if (!cell) {
        qWarning("TableView: no cell registered for \"%s\"", qPrintable(identifier));
        cell = new TableViewCell(TableViewCell::Style::Default, identifier);
    }
    cell->reuseIdentifier_ = identifier;
    cell->ownedByTable_ = true;
    noteKind(cellKinds_, identifier, cell);
    addToViewport(cell, viewport());
    putAside(cell);
    cell->show();
    return cell;
}

void TableView::registerHeaderFooterView(const QString& identifier, ViewFactory factory) {
    viewFactories_[identifier] = std::move(factory);
}

// This works like dequeueReusableCell, but a missing factory silently gives a plain QWidget.
// Ownership and identifier are stored as properties.
QWidget* TableView::dequeueReusableHeaderFooterView(const QString& identifier) {
    auto& pool = viewPool_[identifier];
    while (!pool.empty()) {
        QPointer<QWidget> view = pool.back();
        pool.pop_back();
        if (view) {
            view->show();
            return view;
        }
    }
    auto factory = viewFactories_.value(identifier);
    QWidget* view = factory ? factory() : new QWidget;
    view->setProperty(kTableOwned, true);
    view->setProperty(kReuseIdentifier, identifier);
    noteKind(viewKinds_, identifier, view);
    addToViewport(view, viewport());
    putAside(view);
    view->show();
    return view;
}

// A pinned cell the table owns is put aside instead of pooled when its row leaves the band.
// Unpinning one that no row shows sends it to the pool now.
void TableView::setCellPinned(TableViewCell* cell, bool pinned) {
    if (!cell || cell->pinned_ == pinned)
        return;
    cell->pinned_ = pinned;
    if (!pinned && cell->ownedByTable_ && !indexPathForCell(cell))
        recycle(cell);
}

// ---- geometry ----

bool TableView::isUnmeasured(const IndexPath& path) const {
    // Paths beyond the recorded arrays count as measured.
    return path.section < int(unmeasured_.size()) && path.row < int(unmeasured_[path.section].size()) &&
           unmeasured_[path.section][path.row];
}

// A negative height, from the delegate or from rowHeight_, means the row sizes itself. The row is
// marked unmeasured and, until a cell measures it, uses the height it had before or an estimate.
// Example: rowHeight_ -1, no delegate and estimatedRowHeight_ 0 give 44. unmeasured_[section] must
// already be sized, which rebuildGeometry does first.
double TableView::heightOfRow(const IndexPath& path, std::optional<double> measuredBefore) {
    double height = rowHeight_;
    if (delegate_)
        height = delegate_->heightForRow(*this, path).value_or(rowHeight_);
    if (height >= 0)
        return height;
    unmeasured_[path.section][path.row] = 1;
    if (measuredBefore)
        return *measuredBefore;
    double estimate = estimatedRowHeight_ > 0 ? estimatedRowHeight_ : 44;
    if (delegate_)
        estimate = delegate_->estimatedHeightForRow(*this, path).value_or(estimate);
    return std::max(0.0, estimate);
}

// Only heights a cell actually measured, or fixed ones, are returned. A row still on its estimate
// gives none.
std::optional<double> TableView::measuredHeight(const IndexPath& path) const {
    if (!geometry_.contains(path) || isUnmeasured(path))
        return std::nullopt;
    return geometry_.rowHeight(path);
}

// The old heights are collected before unmeasured_ and geometry_ are replaced, because
// measuredHeight reads both. They are matched by index path, so a row now at another path starts
// from that path's old height.
void TableView::rebuildGeometry() {
    // After a reload a row keeps the height it was measured at as its estimate until it shows
    // again, so that the rows above the view keep their places and the list stays where it was.
    const bool keepHeights = std::exchange(reloadKeepsHeights_, false);
    // Negative counts from the data source are treated as zero.
    const int sectionCount = dataSource_ ? std::max(0, dataSource_->numberOfSections(*this)) : 0;
    std::vector<TableGeometry::Section> sections(sectionCount);
    std::vector<std::vector<std::optional<double>>> measured(sectionCount);
    for (int s = 0; s < sectionCount; ++s) {
        const int rows = std::max(0, dataSource_->numberOfRows(*this, s));
        measured[s].resize(rows);
        for (int r = 0; keepHeights && r < rows; ++r)
            measured[s][r] = measuredHeight({s, r});
    }
    unmeasured_.assign(sectionCount, {});
    for (int s = 0; s < sectionCount; ++s) {
        auto& section = sections[s];
        section.header = sectionHeaderHeight_;
        section.footer = sectionFooterHeight_;
        if (delegate_) {
            section.header = delegate_->heightForHeader(*this, s).value_or(sectionHeaderHeight_);
            section.footer = delegate_->heightForFooter(*this, s).value_or(sectionFooterHeight_);
        }
        section.header = std::max(0.0, section.header);
        section.footer = std::max(0.0, section.footer);
        const int rows = int(measured[s].size());
        section.rows.resize(rows);
        unmeasured_[s].assign(rows, 0);
        for (int r = 0; r < rows; ++r)
            section.rows[r] = heightOfRow({s, r}, measured[s][r]);
    }
    geometry_.reset(std::move(sections));
    // The table header and footer heights are read from their views again on each rebuild.
    geometry_.setTableHeaderHeight(tableHeader_ ? tableHeader_->height() : 0);
    geometry_.setTableFooterHeight(tableFooter_ ? tableFooter_->height() : 0);
    geometryValid_ = true;
}

void TableView::ensureGeometry() {
    if (!geometryValid_)
        rebuildGeometry();
}

int TableView::numberOfSections() {
    ensureGeometry();
    return geometry_.sectionCount();
}

int TableView::numberOfRows(int section) {
    ensureGeometry();
    return geometry_.rowCount(section);
}

QSizeF TableView::contentSize() {
    ensureGeometry();
    // minimumContentHeight_, set by setContentHeight, can make the content taller than its rows.
    return {double(viewportSize().width()), std::max(geometry_.contentHeight(), minimumContentHeight_)};
}

void TableView::setContentHeight(double height) {
    minimumContentHeight_ = height;
    layoutContent();
}

// While refreshing, the control's height is added so it stays shown above the first row.
double TableView::topInset() const {
    const bool refreshing = refreshControl_ && refreshControl_->isRefreshing();
    return adjustedContentInset().top() + (refreshing ? RefreshControl::kHeight : 0);
}

// Top and bottom are rounded separately so that rows next to each other share an edge. Example: a
// top of 10.4 and a height of 20.4 at offset 0 give 10 to 31, a height of 21.
QRect TableView::viewportRect(double contentTop, double height) const {
    const int top = int(std::lround(contentTop - offsetY_));
    const int bottom = int(std::lround(contentTop + height - offsetY_));
    return QRect(0, top, viewportSize().width(), bottom - top);
}

QRectF TableView::rectForRow(const IndexPath& path) {
    ensureGeometry();
    if (!geometry_.contains(path))
        return {};
    return QRectF(0, geometry_.rowTop(path), viewportSize().width(), geometry_.rowHeight(path));
}

QRectF TableView::rectForSection(int section) {
    ensureGeometry();
    if (section < 0 || section >= geometry_.sectionCount())
        return {};
    const double top = geometry_.sectionTop(section);
    return QRectF(0, top, viewportSize().width(), geometry_.sectionBottom(section) - top);
}

// ---- layout ----

void TableView::scheduleLayout() {
    // Only one posted layout is pending at a time. layoutContent clears the flag, so a layout run
    // directly in the meantime turns the posted one into a no-op.
    if (layoutScheduled_)
        return;
    layoutScheduled_ = true;
    RunLoop::post(
        [this] {
            if (layoutScheduled_)
                layoutContent();
        },
        this);
}

void TableView::layoutIfNeeded() {
    layoutContent();
}

void TableView::layoutContent() {
    // A layout asked for from within a layout, for example by a delegate callback, is run later
    // instead.
    if (inLayout_) {
        scheduleLayout();
        return;
    }
    inLayout_ = true;
    layoutScheduled_ = false;
    ensureGeometry();
    // When the offset had to be clamped, the scroll is reported once placement is done.
    const bool clamped = clampToContent();
    // The band reaches kPreloadMargin beyond each viewport edge, so rows near the edges are ready
    // before they scroll in.
    const double top = offsetY_ - kPreloadMargin;
    const double bottom = offsetY_ + viewportSize().height() + kPreloadMargin;
    // Self-sizing rows change the geometry when measured; a few passes settle it.
    for (int pass = 0; pass < 4 && placeCells(top, bottom); ++pass) {
    }
    placeSupplementaryViews(top, bottom);
    // putAside adds this offset to a widget's viewport y to recover its content position.
    placedOffset_ = offsetY_;
    layoutOverlays();
    inLayout_ = false;
    if (clamped)
        reportScroll();
}

// Views handed in from outside are moved into the viewport. A view the caller hid explicitly stays
// hidden. The former parent is recorded so that the destructor can give the view back.
void TableView::adopt(QWidget* view) {
    if (view->parentWidget() == viewport())
        return;
    // A view put aside once and deleted may have left its address to this one.
    asideTops_.remove(view);
    const bool hidden = explicitlyHidden(view);
    QWidget* formerParent = view->parentWidget();
    addToViewport(view, viewport());
    if (!hidden)
        view->show();
    // Entries for deleted views are pruned once the list passes 64, so the list does not grow with
    // every view handed in.
    if (adopted_.size() > 64)
        std::erase_if(adopted_, [](const Adopted& a) { return a.view.isNull(); });
    adopted_.push_back({view, formerParent, formerParent != nullptr});
}

TableViewCell* TableView::requestCell(const IndexPath& path) {
    // With no data source, or no cell from it, the row is simply left empty this pass.
    TableViewCell* cell = dataSource_ ? dataSource_->cellForRow(*this, path) : nullptr;
    if (!cell) {
        qWarning("TableView: no cell for row %d of section %d", path.row, path.section);
        return nullptr;
    }
    noteHanded(cell);
    adopt(cell);
    return cell;
}

// Only the width follows the viewport here. The height comes from placeCells.
void TableView::styleCell(TableViewCell* cell, const IndexPath& path) {
    const int width = viewportSize().width();
    cell->setSeparator(separatorStyle_ == SeparatorStyle::SingleLine, int(separatorInset_.left()),
                       int(separatorInset_.right()), separatorColor_);
    cell->setSelected(selected_ == path);
    cell->setHighlighted(highlighted_ == path);
    if (cell->width() != width)
        cell->resize(width, cell->height());
}

// This works in three steps. Shown cells that left the band, or were deleted, are ended. Missing
// rows are requested from the data source. Then every shown cell is positioned. Self-sizing rows
// are measured with heightForWidth. The result is true when a measurement changed a height,
// because the rows below then move and layoutContent runs another pass. Example: a 44 estimate
// measured at 60 moves every later row down by 16.
bool TableView::placeCells(double top, double bottom) {
    const auto wanted = geometry_.rowsIn(top, bottom);
    const std::set<IndexPath> wantedSet(wanted.begin(), wanted.end());
    for (auto it = shownCells_.begin(); it != shownCells_.end();) {
        if (!wantedSet.count(it->first) || !it->second) {
            if (it->second)
                endDisplaying(it->first, it->second);
            it = shownCells_.erase(it);
        } else {
            ++it;
        }
    }
    bool heightsChanged = false;
    for (const IndexPath& path : wanted) {
        TableViewCell* cell = nullptr;
        const bool shown = shownCells_.count(path) > 0;
        if (shown) {
            // A row on screen whose height was dropped (an empty batch update) is measured again.
            cell = shownCells_[path];
        } else {
            cell = requestCell(path);
            if (!cell)
                continue;
            shownCells_[path] = cell;
            styleCell(cell, path);
        }
        if (cell && isUnmeasured(path)) {
            unmeasured_[path.section][path.row] = 0;
            const int measured = cell->heightForWidth(viewportSize().width());
            // A negative measurement keeps the estimate. A row is measured only once until a
            // rebuild marks it unmeasured again.
            if (measured >= 0 && measured != geometry_.rowHeight(path)) {
                geometry_.setRowHeight(path, measured);
                heightsChanged = true;
            }
        }
        // willDisplayCell is sent only for cells requested in this pass, not for rows that stayed
        // shown.
        if (!shown && delegate_)
            delegate_->willDisplayCell(*this, *cell, path);
    }
    // While the delete button shows, the swiped row slides left by the button's width to make
    // room.
    const int shift = deleteButton_->isVisible() ? deleteButton_->width() : 0;
    for (auto& [path, cell] : shownCells_) {
        if (!cell)
            continue;
        QRect rect = viewportRect(geometry_.rowTop(path), geometry_.rowHeight(path));
        if (swipedRow_ == path)
            rect.translate(-shift, 0);
        cell->setGeometry(rect);
        // A placed cell is no longer aside, so contentPositionOf reads its real geometry.
        asideTops_.remove(cell);
    }
    return heightsChanged;
}

// Both the header and the footer are wanted for each section that meets the band. Views that leave
// the band get the delegate's end callback and are recycled.
void TableView::placeSupplementaryViews(double top, double bottom) {
    std::set<SupplementaryKey> wanted;
    for (int s : geometry_.sectionsIn(top, bottom)) {
        wanted.insert({s, false});
        wanted.insert({s, true});
    }
    for (auto it = shownViews_.begin(); it != shownViews_.end();) {
        if (wanted.count(it->first)) {
            ++it;
            continue;
        }
        if (QWidget* view = it->second) {
            if (delegate_) {
                if (it->first.footer)
                    delegate_->didEndDisplayingFooterView(*this, *view, it->first.section);
                else
                    delegate_->didEndDisplayingHeaderView(*this, *view, it->first.section);
            }
            recycleView(view);
        }
        it = shownViews_.erase(it);
    }
    for (const SupplementaryKey& key : wanted) {
        if (shownViews_.count(key))
            continue;
        QWidget* view = nullptr;
        if (delegate_)
            view = key.footer ? delegate_->viewForFooter(*this, key.section)
                              : delegate_->viewForHeader(*this, key.section);
        // One view stands in one place only: the first place that shows it keeps it.
        for (const auto& [other, shown] : shownViews_)
            if (view && shown == view)
                view = nullptr;
        // A null answer is stored as well, so the delegate is not asked again while the section
        // stays in the band.
        shownViews_[key] = view;
        if (!view)
            continue;
        noteHanded(view);
        adopt(view);
        if (delegate_) {
            if (key.footer)
                delegate_->willDisplayFooterView(*this, *view, key.section);
            else
                delegate_->willDisplayHeaderView(*this, *view, key.section);
        }
    }
    // The visible band leaves out the insets and, while refreshing, the control's height.
    const double visibleTop = offsetY_ + topInset();
    const double visibleBottom = offsetY_ + viewportSize().height() - adjustedContentInset().bottom();
    for (auto& [key, view] : shownViews_) {
        if (!view)
            continue;
        const int s = key.section;
        const double rowsTop = geometry_.sectionTop(s) + geometry_.headerHeight(s);
        const double rowsBottom = geometry_.footerTop(s);
        double y = key.footer ? rowsBottom : geometry_.sectionTop(s);
        const double height = key.footer ? geometry_.footerHeight(s) : geometry_.headerHeight(s);
        // Example for a header: section top 100, height 30, visibleTop 150 and rows ending at 400
        // give y = min(max(100, 150), 370) = 150. Past 370 the header leaves with its section. A
        // footer is held against the visible bottom but never above its rows' top.
        if (style_ == Style::Plain && height > 0) {
            // Plain tables keep the current section's header and footer in view.
            if (key.footer)
                y = std::max(std::min(y, visibleBottom - height), rowsTop);
            else
                y = std::min(std::max(y, visibleTop), rowsBottom - height);
        }
        view->setGeometry(viewportRect(y, height));
        asideTops_.remove(view);
        // Raising keeps the pinned headers and footers above the rows scrolling under them.
        if (style_ == Style::Plain)
            view->raise();
    }
}

// The table header sits at content 0 and the table footer at the end of the sections. The refresh
// control sits just above content 0 and learns how far the offset is pulled past minOffset. The
// delete button sits against the right edge, level with the swiped row. The index bar runs down
// the right side between the top and bottom insets.
void TableView::layoutOverlays() {
    const int width = viewportSize().width();
    if (tableHeader_)
        tableHeader_->setGeometry(viewportRect(0, geometry_.tableHeaderHeight()));
    if (tableFooter_)
        tableFooter_->setGeometry(viewportRect(geometry_.tableFooterTop(), tableFooter_->height()));
    if (refreshControl_) {
        refreshControl_->setGeometry(viewportRect(-RefreshControl::kHeight, RefreshControl::kHeight));
        refreshControl_->setPullDistance(minOffset() - offsetY_);
    }
    if (swipedRow_ && geometry_.contains(*swipedRow_)) {
        const QRect row = viewportRect(geometry_.rowTop(*swipedRow_), geometry_.rowHeight(*swipedRow_));
        deleteButton_->setGeometry(width - deleteButton_->width(), row.top(), deleteButton_->width(),
                                   row.height());
        deleteButton_->raise();
    }
    const QRect area = contentsRect();
    const QMarginsF inset = adjustedContentInset();
    const int indexTop = area.top() + int(inset.top());
    indexBar_->setGeometry(area.right() + 1 - SectionIndexBar::kWidth, indexTop, SectionIndexBar::kWidth,
                           area.height() - int(inset.top() + inset.bottom()));
    indexBar_->raise();
}

// The highlight is cleared first so that it does not stay on a row whose cell is gone. Cells the
// table owns go to the pool unless they are pinned, and the rest are parked.
void TableView::endDisplaying(const IndexPath& path, TableViewCell* cell) {
    if (highlighted_ == path)
        highlighted_.reset();
    if (delegate_)
        delegate_->didEndDisplayingCell(*this, *cell, path);
    if (cell->ownedByTable_ && !cell->pinned_)
        recycle(cell);
    else
        putAside(cell);
}

void TableView::putAside(QWidget* view) {
    // The content top is recorded from the placed position before parking moves the widget.
    asideTops_[view] = view->y() + placedOffset_;
    parkOutOfView(view);
}

// The cell is hidden and pooled under its identifier, and keeps its aside top until it is dequeued
// and placed again.
void TableView::recycle(TableViewCell* cell) {
    // Until it is given another row, the cell (and a control in it that had the focus) stands
    // where its row was.
    if (!asideTops_.contains(cell))
        asideTops_[cell] = cell->y() + placedOffset_;
    cell->setHighlighted(false);
    cell->hide();
    cellPool_[cell->reuseIdentifier()].push_back(cell);
}

void TableView::recycleView(QWidget* view) {
    // Views the table made go back to their pool. The caller's views are only parked.
    if (view->property(kTableOwned).toBool()) {
        view->hide();
        viewPool_[view->property(kReuseIdentifier).toString()].push_back(view);
    } else {
        putAside(view);
    }
}

void TableView::endAllDisplaying() {
    // The maps are moved out before iterating, so delegate callbacks that touch them cannot
    // invalidate the loop.
    auto cells = std::move(shownCells_);
    shownCells_.clear();
    for (auto& [path, cell] : cells)
        if (cell)
            endDisplaying(path, cell);
    auto views = std::move(shownViews_);
    shownViews_.clear();
    for (auto& [key, view] : views) {
        if (!view)
            continue;
        if (delegate_) {
            if (key.footer)
                delegate_->didEndDisplayingFooterView(*this, *view, key.section);
            else
                delegate_->didEndDisplayingHeaderView(*this, *view, key.section);
        }
        recycleView(view);
    }
}

// ---- reloads and batches ----

void TableView::reloadData() {
    hideDeleteConfirmation();
    endAllDisplaying();
    selected_.reset();
    highlighted_.reset();
    pressedRow_.reset();
    geometryValid_ = false;
    reloadKeepsHeights_ = true;
    reloadSectionIndex();
    layoutContent();
}

// Only the listed sections' cells and views are ended, and the selection is kept. The whole
// geometry is still rebuilt.
void TableView::reloadSections(const QList<int>& sections, RowAnimation) {
    hideDeleteConfirmation();
    const std::set<int> reloaded(sections.begin(), sections.end());
    for (auto it = shownCells_.begin(); it != shownCells_.end();) {
        if (reloaded.count(it->first.section) && it->second) {
            endDisplaying(it->first, it->second);
            it = shownCells_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = shownViews_.begin(); it != shownViews_.end();) {
        if (reloaded.count(it->first.section)) {
            if (it->second)
                recycleView(it->second);
            it = shownViews_.erase(it);
        } else {
            ++it;
        }
    }
    geometryValid_ = false;
    reloadKeepsHeights_ = true;
    layoutContent();
}

void TableView::reloadRows(const QList<IndexPath>& rows, RowAnimation) {
    // Rows that are not on screen need no work beyond the geometry rebuild.
    for (const IndexPath& path : rows) {
        auto it = shownCells_.find(path);
        if (it == shownCells_.end())
            continue;
        if (it->second)
            endDisplaying(path, it->second);
        shownCells_.erase(it);
    }
    geometryValid_ = false;
    reloadKeepsHeights_ = true;
    layoutContent();
}

void TableView::beginUpdates() {
    // Nested calls only count up. The outermost call starts an empty batch.
    if (batchDepth_++ == 0)
        batch_ = Batch{};
}

void TableView::endUpdates() {
    // An endUpdates without a matching begin is ignored. Only the outermost one applies the batch.
    if (batchDepth_ == 0 || --batchDepth_ > 0)
        return;
    const Batch batch = *batch_;
    batch_.reset();
    applyBatch(batch);
}

void TableView::performBatchUpdates(const std::function<void()>& updates) {
    beginUpdates();
    if (updates)
        updates();
    endUpdates();
}

void TableView::insertSections(const QList<int>& sections, RowAnimation) {
    // A lone call is its own batch. Inside an open batch it only adds to that batch, because
    // performBatchUpdates nests.
    performBatchUpdates([&] { batch_->insertedSections.insert(sections.begin(), sections.end()); });
}

void TableView::deleteSections(const QList<int>& sections, RowAnimation) {
    performBatchUpdates([&] { batch_->deletedSections.insert(sections.begin(), sections.end()); });
}

void TableView::insertRows(const QList<IndexPath>& rows, RowAnimation) {
    performBatchUpdates([&] { batch_->insertedRows.insert(rows.begin(), rows.end()); });
}

void TableView::deleteRows(const QList<IndexPath>& rows, RowAnimation) {
    performBatchUpdates([&] { batch_->deletedRows.insert(rows.begin(), rows.end()); });
}

// Deleted sections are old indexes and inserted sections are new ones. Example: delete {1} and
// insert {0} take old section 3 to 2, then back to 3.
std::optional<int> TableView::mapSectionThroughBatch(const Batch& batch, int section) const {
    if (batch.deletedSections.count(section))
        return std::nullopt;
    int mapped = section;
    for (int deleted : batch.deletedSections)
        if (deleted < section)
            --mapped;
    for (int inserted : batch.insertedSections) // ascending
        if (inserted <= mapped)
            ++mapped;
    return mapped;
}

// Deleted rows count against the old section and inserted rows against the new one. Example:
// deleted {0,1} and inserted {0,0} take row {0,3} to row 2, then to {0,3}.
std::optional<IndexPath> TableView::mapThroughBatch(const Batch& batch, const IndexPath& path) const {
    const auto section = mapSectionThroughBatch(batch, path.section);
    if (!section || batch.deletedRows.count(path))
        return std::nullopt;
    int row = path.row;
    for (const IndexPath& deleted : batch.deletedRows)
        if (deleted.section == path.section && deleted.row < path.row)
            --row;
    for (const IndexPath& inserted : batch.insertedRows) // ascending
        if (inserted.section == *section && inserted.row <= row)
            ++row;
    return IndexPath{*section, row};
}

void TableView::applyBatch(const Batch& batch) {
    hideDeleteConfirmation();
    setHighlightedRow({});
    ensureGeometry();
    // What the data source must answer now, from the counts before the batch.
    const int oldSections = geometry_.sectionCount();
    std::map<int, int> expectedRows;
    int expectedSections = oldSections;
    for (int s = 0; s < oldSections; ++s) {
        const auto mapped = mapSectionThroughBatch(batch, s);
        if (!mapped) {
            --expectedSections;
            continue;
        }
        int rows = geometry_.rowCount(s);
        for (const IndexPath& p : batch.deletedRows)
            rows -= p.section == s && p.row < geometry_.rowCount(s);
        expectedRows[*mapped] = rows;
    }
    expectedSections += int(batch.insertedSections.size());
    // Rows inserted into newly inserted sections are not counted, so those sections' counts go
    // unchecked.
    for (const IndexPath& p : batch.insertedRows)
        if (expectedRows.count(p.section))
            ++expectedRows[p.section];

    // Cells of rows that survive move to their new paths. placeCells then treats them as shown and
    // does not ask the data source for them again.
    std::map<IndexPath, QPointer<TableViewCell>> remapped;
    for (auto& [path, cell] : shownCells_) {
        const auto mapped = mapThroughBatch(batch, path);
        if (mapped && cell)
            remapped[*mapped] = cell;
        else if (cell)
            endDisplaying(path, cell);
    }
    shownCells_ = std::move(remapped);
    std::map<SupplementaryKey, QPointer<QWidget>> remappedViews;
    for (auto& [key, view] : shownViews_) {
        const auto mapped = mapSectionThroughBatch(batch, key.section);
        if (mapped)
            remappedViews[{*mapped, key.footer}] = view;
        else if (view)
            recycleView(view);
    }
    shownViews_ = std::move(remappedViews);
    // A selected row that was deleted leaves no selection.
    if (selected_)
        selected_ = mapThroughBatch(batch, *selected_);

    rebuildGeometry();
    bool consistent = geometry_.sectionCount() == expectedSections;
    for (const auto& [s, rows] : expectedRows)
        consistent = consistent && geometry_.rowCount(s) == rows;
    // When the counts disagree, the update is dropped with a warning and the table reloads fully.
    if (!consistent) {
        qWarning("TableView: row counts after the update do not match the inserts and deletes; reloading");
        reloadData();
        return;
    }
    layoutContent();
}

// ---- selection ----

void TableView::selectRow(const std::optional<IndexPath>& path, bool animated, ScrollPosition position) {
    // This selects in code without selection callbacks to the delegate. An invalid or empty path
    // clears the selection. With ScrollPosition::None it does not scroll at all.
    ensureGeometry();
    if (selected_ && selected_ != path)
        if (TableViewCell* old = cellForRow(*selected_))
            old->setSelected(false, animated);
    if (!path || !geometry_.contains(*path)) {
        selected_.reset();
        return;
    }
    selected_ = path;
    if (TableViewCell* cell = cellForRow(*path))
        cell->setSelected(true, animated);
    if (position != ScrollPosition::None)
        scrollToRow(*path, position, animated);
}

void TableView::deselectRow(const IndexPath& path, bool animated) {
    if (selected_ == path)
        selected_.reset();
    if (TableViewCell* cell = cellForRow(path))
        cell->setSelected(false, animated);
}

// The cell must be on screen, selection must be allowed and the delegate must allow a highlight
// before the full selection with callbacks runs.
void TableView::selectAsTapped(TableViewCell* cell) {
    const auto path = indexPathForCell(cell);
    if (!path || !allowsSelection_ || !cell->isUserInteractionEnabled())
        return;
    if (delegate_ && !delegate_->shouldHighlightRow(*this, *path))
        return;
    userSelect(*path);
}

void TableView::setHighlightedRow(const std::optional<IndexPath>& path) {
    if (highlighted_ == path)
        return;
    // Delegate callbacks may delete the table, so the guard is checked before touching members
    // again.
    QPointer<TableView> self(this);
    if (highlighted_) {
        const IndexPath old = *highlighted_;
        highlighted_.reset();
        if (TableViewCell* cell = cellForRow(old))
            cell->setHighlighted(false);
        if (delegate_)
            delegate_->didUnhighlightRow(*this, old);
    }
    if (!self || !path)
        return;
    highlighted_ = path;
    if (TableViewCell* cell = cellForRow(*path))
        cell->setHighlighted(true);
    if (delegate_)
        delegate_->didHighlightRow(*this, *path);
}

// willSelectRow may redirect or cancel the selection. willDeselectRow may redirect or suppress the
// deselect callback, while the old cell loses its mark either way. The geometry is checked again
// because the callbacks may have changed the data.
void TableView::userSelect(const IndexPath& path) {
    QPointer<TableView> self(this);
    std::optional<IndexPath> target = path;
    if (delegate_)
        target = delegate_->willSelectRow(*this, path);
    if (!self || !target || !geometry_.contains(*target))
        return;
    if (selected_ && *selected_ != *target) {
        const IndexPath old = *selected_;
        std::optional<IndexPath> deselected = old;
        if (delegate_)
            deselected = delegate_->willDeselectRow(*this, old);
        if (!self)
            return;
        if (TableViewCell* cell = cellForRow(old))
            cell->setSelected(false);
        selected_.reset();
        if (deselected) {
            if (TableViewCell* cell = cellForRow(*deselected))
                cell->setSelected(false);
            if (delegate_)
                delegate_->didDeselectRow(*this, *deselected);
            if (!self)
                return;
        }
    }
    ensureGeometry();
    if (!geometry_.contains(*target))
        return;
    selected_ = target;
    if (TableViewCell* cell = cellForRow(*target))
        cell->setSelected(true);
    if (delegate_)
        delegate_->didSelectRow(*this, *target);
}

// ---- lookup ----

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell* cell) const {
    // This is a linear search over the cells now shown.
    for (const auto& [path, shown] : shownCells_)
        if (shown == cell)
            return path;
    return std::nullopt;
}

std::optional<IndexPath> TableView::indexPathForRowAt(const QPoint& viewportPoint) {
    ensureGeometry();
    // The viewport's y is turned into content y by adding the offset.
    return geometry_.rowAt(viewportPoint.y() + offsetY_);
}

TableViewCell* TableView::cellForRow(const IndexPath& path) const {
    auto it = shownCells_.find(path);
    return it == shownCells_.end() ? nullptr : it->second.data();
}

QList<TableViewCell*> TableView::visibleCells() const {
    QList<TableViewCell*> cells;
    for (const IndexPath& path : indexPathsForVisibleRows())
        cells.append(cellForRow(path));
    return cells;
}

// shownCells_ also holds rows in the preload margin, so only cells overlapping the viewport
// vertically are returned.
QList<IndexPath> TableView::indexPathsForVisibleRows() const {
    QList<IndexPath> paths;
    const int height = viewportSize().height();
    for (const auto& [path, cell] : shownCells_) {
        if (cell && cell->geometry().bottom() >= 0 && cell->geometry().top() < height)
            paths.append(path);
    }
    return paths;
}

QWidget* TableView::headerView(int section) const {
    auto it = shownViews_.find({section, false});
    return it == shownViews_.end() ? nullptr : it->second.data();
}

QWidget* TableView::footerView(int section) const {
    auto it = shownViews_.find({section, true});
    return it == shownViews_.end() ? nullptr : it->second.data();
}

// ---- keyboard order ----

void TableView::noteKind(QHash<QString, bool>& kinds, const QString& identifier, const QWidget* view) {
    // Once any view of an identifier can hold a stop, the identifier stays marked.
    bool& holds = kinds[identifier];
    holds = holds || canHoldTabStop(view);
}

// Views the caller keeps, unlike the pooled kinds, cannot be looked at in advance, so handing one
// in makes rowsCanHoldTabStops answer true from then on.
void TableView::noteHanded(const QWidget* view) {
    if (const auto* cell = qobject_cast<const TableViewCell*>(view); cell && cell->ownedByTable_)
        noteKind(cellKinds_, cell->reuseIdentifier(), cell);
    else if (!cell && view->property(kTableOwned).toBool())
        noteKind(viewKinds_, view->property(kReuseIdentifier).toString(), view);
    else
        keptViewHanded_ = true;
}

bool TableView::rowsCanHoldTabStops() {
    if (keptViewHanded_)
        return true;
    // A kind not made yet is made once to be looked at; the pool keeps the cell for a later row.
    for (auto it = cellFactories_.cbegin(); it != cellFactories_.cend(); ++it)
        if (!cellKinds_.contains(it.key()))
            recycle(dequeueReusableCell(it.key()));
    for (auto it = viewFactories_.cbegin(); it != viewFactories_.cend(); ++it)
        if (!viewKinds_.contains(it.key()))
            recycleView(dequeueReusableHeaderFooterView(it.key()));
    const auto anyHolds = [](const QHash<QString, bool>& kinds) {
        return std::any_of(kinds.cbegin(), kinds.cend(), [](bool holds) { return holds; });
    };
    return anyHolds(cellKinds_) || anyHolds(viewKinds_);
}

// This is the content span covered by the cells on screen. With none, it is an empty span at the
// current offset.
TableView::ContentSpan TableView::placedSpan() {
    ensureGeometry();
    std::optional<ContentSpan> placed;
    for (const auto& [path, cell] : shownCells_) {
        if (!cell || !geometry_.contains(path))
            continue;
        const double top = geometry_.rowTop(path);
        const double bottom = top + geometry_.rowHeight(path);
        placed = placed ? ContentSpan{std::min(placed->top, top), std::max(placed->bottom, bottom)}
                        : ContentSpan{top, bottom};
    }
    return placed.value_or(ContentSpan{offsetY_, offsetY_});
}

// The sections run from the end of the table header to the start of the table footer.
TableView::ContentSpan TableView::sectionsSpan() {
    ensureGeometry();
    return {geometry_.tableHeaderHeight(), geometry_.tableFooterTop()};
}

bool TableView::hasRowsIn(ContentSpan span) {
    ensureGeometry();
    return geometry_.rowAt(span.top) || !geometry_.rowsIn(span.top, span.bottom).empty();
}

// Bottom puts y at the bottom of the visible area, and any other position puts it at the top.
// Example: a visible height of 500 and Bottom with y 900 give an offset of 400 - topInset, then
// clamped.
void TableView::scrollToContent(double y, ScrollPosition position) {
    const double visibleHeight = viewportSize().height() - topInset() - adjustedContentInset().bottom();
    const double top = position == ScrollPosition::Bottom ? y - visibleHeight : y;
    setContentOffset({0, clampedOffset(top - topInset())});
}

const QWidget* TableView::itemHolding(const QWidget* descendant) const {
    // This walks up to the viewport's direct child. It gives null when the widget is not in the
    // viewport.
    const QWidget* item = descendant;
    while (item && item->parentWidget() != viewport())
        item = item->parentWidget();
    return item;
}

bool TableView::isPlaced(const QWidget* descendant) const {
    return !asideTops_.contains(itemHolding(descendant));
}

// Parked items report their recorded top. Section views report their section's place, not the
// pinned position on screen. Other items report their widget's y plus the offset.
QPointF TableView::contentPositionOf(const QWidget* descendant) {
    const QWidget* item = itemHolding(descendant);
    if (!item)
        return {};
    const QPoint inItem = descendant->mapTo(item, QPoint(0, 0));
    if (const auto aside = asideTops_.constFind(item); aside != asideTops_.cend())
        return {double(inItem.x()), *aside + inItem.y()};
    double top = item->y() + offsetY_;
    ensureGeometry();
    for (const auto& [key, view] : shownViews_)
        if (view == item)
            top = key.footer ? geometry_.footerTop(key.section) : geometry_.sectionTop(key.section);
    return {double(item->x() + inItem.x()), top + inItem.y()};
}

TableView::ContentSpan TableView::contentSpanOf(const QWidget* descendant) {
    const QWidget* item = itemHolding(descendant);
    if (!item)
        return {};
    const double top = contentPositionOf(item).y();
    return {top, top + item->height()};
}

// ---- scrolling ----

void TableView::tellDelegate(ScrollEvent event, bool willDecelerate) {
    forward(delegate_, *this, event, willDecelerate);
}

// None scrolls only as far as needed. Example: a visible top of 0 and height of 500, with a row at
// 520 and 44 high, choose Bottom, so y = 564 - 500 = 64 when topInset is 0.
void TableView::scrollToRow(const IndexPath& path, ScrollPosition position, bool animated) {
    ensureGeometry();
    if (!geometry_.contains(path))
        return;
    const double top = geometry_.rowTop(path);
    const double height = geometry_.rowHeight(path);
    const double visibleTop = offsetY_ + topInset();
    const double visibleHeight = viewportSize().height() - topInset() - adjustedContentInset().bottom();
    if (position == ScrollPosition::None) {
        if (top < visibleTop)
            position = ScrollPosition::Top;
        else if (top + height > visibleTop + visibleHeight)
            position = ScrollPosition::Bottom;
        else
            return;
    }
    double y = 0;
    switch (position) {
    case ScrollPosition::Top:
        y = top - topInset();
        break;
    case ScrollPosition::Middle:
        y = top + height / 2 - topInset() - visibleHeight / 2;
        break;
    case ScrollPosition::Bottom:
    case ScrollPosition::None:
        y = top + height - topInset() - visibleHeight;
        break;
    }
    setContentOffset({0, clampedOffset(y)}, animated);
}

void TableView::scrollToSection(int section, bool animated) {
    ensureGeometry();
    if (section < 0 || section >= geometry_.sectionCount())
        return;
    setContentOffset({0, clampedOffset(geometry_.sectionTop(section) - topInset())}, animated);
}

// ---- touch ----

void TableView::pressed(const QPoint& pos) {
    if (swipedRow_) {
        // A touch anywhere but the delete button only puts the button away.
        hideDeleteConfirmation();
        pressing_ = false;
        return;
    }
    // A press stops any running offset animation and records where the finger and the offset were.
    // The row under the finger is highlighted if selection and the delegate allow it.
    stopOffsetAnimation();
    pressing_ = true;
    dragging_ = false;
    swiping_ = false;
    tapCancelled_ = false;
    pressPos_ = pos;
    pressOffset_ = offsetY_;
    pressedRow_ = indexPathForRowAt(pos);
    if (!pressedRow_ || !allowsSelection_)
        return;
    TableViewCell* cell = cellForRow(*pressedRow_);
    if (!cell || !cell->isUserInteractionEnabled())
        return;
    if (!delegate_ || delegate_->shouldHighlightRow(*this, *pressedRow_))
        setHighlightedRow(pressedRow_);
}

void TableView::moved(const QPoint& pos) {
    if (!pressing_)
        return;
    const QPoint delta = pos - pressPos_;
    if (!dragging_ && !swiping_ && !tapCancelled_) {
        if (std::abs(delta.x()) <= kTouchSlop && std::abs(delta.y()) <= kTouchSlop)
            return;
        // Any movement past the slop ends the tap: a swipe to the left on an editable row,
        // otherwise a drag of the list.
        tapCancelled_ = true;
        setHighlightedRow({});
        // The swipe counts only when it is more sideways than vertical.
        const bool leftward = delta.x() < 0 && std::abs(delta.x()) > std::abs(delta.y());
        if (leftward && pressedRow_ && canSwipe(*pressedRow_)) {
            swiping_ = true;
        } else if (isScrollEnabled()) {
            beginDragging();
        }
    }
    if (dragging_)
        dragFrom(pressOffset_, delta.y(), refreshControl_ != nullptr);
}

void TableView::released(const QPoint& pos) {
    if (!pressing_)
        return;
    pressing_ = false;
    if (dragging_) {
        // The list keeps moving after release when the pull starts a refresh or the offset lies
        // outside its bounds.
        const bool refreshes = pullStartsRefresh();
        const bool willDecelerate = refreshes || clampedOffset(offsetY_) != offsetY_;
        if (endDragging(willDecelerate) && willDecelerate)
            finishPull(refreshes);
        return;
    }
    if (swiping_) {
        swiping_ = false;
        // The swipe shows the delete button only when the release is at least kSwipeDistance left
        // of the press and the row still exists.
        if (pos.x() - pressPos_.x() <= -kSwipeDistance && pressedRow_ && geometry_.contains(*pressedRow_))
            showDeleteConfirmation(*pressedRow_);
        return;
    }
    // The tap is on the row it was pressed on, though the rows may have moved under the finger since.
    const auto row = highlighted_;
    setHighlightedRow({});
    if (row && !tapCancelled_ && withinTouchSlop(pos - pressPos_)) {
        takeFocusForTap(*row);
        userSelect(*row);
    }
}

// A row that takes the keyboard takes the focus from a tap too, as a button does (no mark shows):
// once the wheel, sheet or screen it opens closes, the focus is back on it and Tab goes on from it.
void TableView::takeFocusForTap(const IndexPath& row) {
    TableViewCell* cell = cellForRow(row);
    if (cell && cell->isSelectableByKeyboard() && cell->isEnabled())
        cell->setFocus(Qt::MouseFocusReason);
}

// A refresh starts only when none is running and the offset is pulled at least kTriggerDistance
// past minOffset.
bool TableView::pullStartsRefresh() const {
    return refreshControl_ && !refreshControl_->isRefreshing() &&
           minOffset() - offsetY_ >= RefreshControl::kTriggerDistance;
}

void TableView::finishPull(bool refreshes) {
    if (!refreshes) {
        decelerateTo(clampedOffset(offsetY_));
        return;
    }
    // The glide into the refreshing position is this release's deceleration.
    decelerating_ = true;
    QPointer<TableView> alive(this);
    send(ScrollEvent::WillBeginDecelerating);
    if (!alive)
        return;
    refreshControl_->beginRefreshing(); // moves the offset through refreshStateChanged
    // When beginRefreshing started no offset animation, the deceleration ends here, so
    // WillBeginDecelerating is always followed by DidEndDecelerating.
    if (alive && decelerating_ && !offsetAnimation_) {
        decelerating_ = false;
        send(ScrollEvent::DidEndDecelerating);
    }
}

void TableView::refreshStateChanged() {
    // During a drag nothing moves here. The release decides the offset through finishPull.
    if (dragging_)
        return;
    // Show the refreshing control at the top, or put it away once refreshing ends. A list that
    // loads fast ends the refresh while the control is still sliding in: that slide is turned back.
    // A list the person left scrolled down stays where it is: the control waits above its top.
    const bool slidingAboveTop = offsetAnimation_ && offsetAnimationTarget_ < minOffset();
    const bool scrolledDown = !decelerating_ && offsetY_ > -adjustedContentInset().top();
    if ((refreshControl_->isRefreshing() && !scrolledDown) || offsetY_ < minOffset() || slidingAboveTop) {
        if (decelerating_)
            decelerateTo(minOffset());
        else
            setContentOffset({0, minOffset()}, true);
    } else {
        layoutContent();
    }
}

void TableView::resizeEvent(QResizeEvent* event) {
    ScrollView::resizeEvent(event);
    // Self-sizing heights depend on the width, so only a width change rebuilds the geometry. A
    // height change only lays out again.
    if (event->oldSize().width() != event->size().width())
        geometryValid_ = false;
    for (auto& [path, cell] : shownCells_)
        if (cell)
            cell->resize(viewportSize().width(), cell->height());
    layoutContent();
}

// ---- swipe to delete ----

bool TableView::canSwipe(const IndexPath& path) {
    if (!dataSource_ || !dataSource_->canEditRow(*this, path))
        return false;
    // With no delegate, an editable row is taken to delete.
    return !delegate_ || delegate_->editingStyleForRow(*this, path) == EditingStyle::Delete;
}

void TableView::showDeleteConfirmation(const IndexPath& path) {
    const QString title =
        delegate_ ? delegate_->titleForDeleteConfirmation(*this, path) : QStringLiteral("删除");
    deleteButton_->setText(title);
    const int width =
        std::max(kDeleteButtonMinWidth, QFontMetrics(deleteButton_->font()).horizontalAdvance(title) + 30);
    deleteButton_->resize(width, deleteButton_->height());
    swipedRow_ = path;
    deleteButton_->show();
    layoutContent();
}

void TableView::hideDeleteConfirmation() {
    if (!swipedRow_)
        return;
    swipedRow_.reset();
    deleteButton_->hide();
    layoutContent();
}

// ---- section index ----

void TableView::reloadSectionIndex() {
    // The index bar shows only when there are titles and it is not hidden.
    const QStringList titles = dataSource_ ? dataSource_->sectionIndexTitles(*this) : QStringList();
    indexBar_->setTitles(titles);
    indexBar_->setVisible(!titles.isEmpty() && !indexHidden_);
    layoutOverlays();
}

} // namespace ui
