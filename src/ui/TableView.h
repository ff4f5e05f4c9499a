#pragma once

// A scrolling list of rows in sections, virtualised so that only the rows in view (plus a small
// margin) have widgets on screen.
//
// Two ways to hand out cells from `TableViewDataSource::cellForRow`:
//  (a) the caller keeps one cell per row and returns it on every request (refreshing it first);
//      the table parents it into its viewport while it uses it, never deletes it, and gives it
//      back (no parent) when the table is destroyed;
//  (b) the caller registers a factory per identifier and returns `dequeueReusableCell(id)`,
//      configured for the row on every request; the table owns these cells and reuses the ones
//      that scrolled out of view (`TableViewCell::prepareForReuse` runs before each reuse).
// Header and footer views follow the same two ways (`viewForHeader` returning a kept view, or
// `registerHeaderFooterView` + `dequeueReusableHeaderFooterView`). A view of the first kind
// that the caller does not keep is leaked when the table lets it go, so keep it.
//
//     ui::TableView table(ui::TableView::Style::Plain);
//     table.registerCell("Person", [] { return new PersonCell; });
//     table.setDataSource(&screen);   // numberOfRows, cellForRow
//     table.setDelegate(&screen);     // heights, selection, display events
//     table.reloadData();
//
// Heights: the delegate's answer, else the table's `rowHeight` (44); `automaticDimension`
// measures the cell when it comes into view (its heightForWidth or size hint), estimated until
// then. Header and footer heights default to 0; 0 and the least positive double both mean the
// view is there but takes no room.
//
// Selection by touch runs willSelectRow, willDeselectRow / didDeselectRow (of the row selected
// before), didSelectRow. `selectRow` and `deselectRow` from code send no events.
// Changes of rows and sections go through `performBatchUpdates` (or begin/endUpdates): deletes
// name rows as they were before the batch, inserts as they are after it; the data source must
// already answer the new counts. An empty batch recomputes every height.

#include "ui/IndexPath.h"
#include "ui/ScrollView.h"
#include "ui/TableGeometry.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

#include <QHash>
#include <QMarginsF>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>
#include <set>

class QPushButton;

namespace ui {

class RefreshControl;
class SectionIndexBar;

class TableView : public ScrollView {
    Q_OBJECT
public:
    enum class Style { Plain, Grouped };
    enum class ScrollPosition { None, Top, Middle, Bottom };
    enum class RowAnimation { None, Automatic, Fade, Top, Bottom, Left, Right, Middle };
    enum class SeparatorStyle { None, SingleLine };
    static constexpr double automaticDimension = -1;
    // Extra band above and below the view in which cells are kept ready.
    static constexpr double kPreloadMargin = 60;

    explicit TableView(Style style = Style::Plain, QWidget* parent = nullptr);
    ~TableView() override;

    Style style() const { return style_; }
    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    TableViewDataSource* dataSource() const { return dataSource_; }
    TableViewDelegate* delegate() const { return delegate_; }

    // Heights
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    double estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(double height);
    void setSectionHeaderHeight(double height);
    void setSectionFooterHeight(double height);

    // Cells and header/footer views
    using CellFactory = std::function<TableViewCell*()>;
    using ViewFactory = std::function<QWidget*()>;
    void registerCell(const QString& identifier, CellFactory factory);
    TableViewCell* dequeueReusableCell(const QString& identifier);
    void registerHeaderFooterView(const QString& identifier, ViewFactory factory);
    QWidget* dequeueReusableHeaderFooterView(const QString& identifier);

    // Data
    void reloadData();
    void reloadSections(const QList<int>& sections, RowAnimation animation = RowAnimation::Automatic);
    void reloadRows(const QList<IndexPath>& rows, RowAnimation animation = RowAnimation::Automatic);
    void beginUpdates();
    void endUpdates();
    void performBatchUpdates(const std::function<void()>& updates);
    void insertSections(const QList<int>& sections, RowAnimation animation = RowAnimation::Automatic);
    void deleteSections(const QList<int>& sections, RowAnimation animation = RowAnimation::Automatic);
    void insertRows(const QList<IndexPath>& rows, RowAnimation animation = RowAnimation::Automatic);
    void deleteRows(const QList<IndexPath>& rows, RowAnimation animation = RowAnimation::Automatic);
    int numberOfSections();
    int numberOfRows(int section);

    // Selection
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
    std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }
    void selectRow(const std::optional<IndexPath>& path, bool animated = false,
                   ScrollPosition position = ScrollPosition::None);
    void deselectRow(const IndexPath& path, bool animated = false);
    // Selects the cell's row with the events of a tap on it, when a tap there would select it
    // (Return or Space on a row that takes the keyboard focus).
    void selectAsTapped(TableViewCell* cell);

    // Lookup
    std::optional<IndexPath> indexPathForCell(const TableViewCell* cell) const;
    std::optional<IndexPath> indexPathForRowAt(const QPoint& viewportPoint);
    // The cell on screen for the row, or null.
    TableViewCell* cellForRow(const IndexPath& path) const;
    QList<TableViewCell*> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    QRectF rectForRow(const IndexPath& path);
    QRectF rectForSection(int section);
    QWidget* headerView(int section) const;
    QWidget* footerView(int section) const;

    // Scrolling (the offset, insets and drag state come with ScrollView)
    void scrollToRow(const IndexPath& path, ScrollPosition position, bool animated = false);
    QSizeF contentSize() override;
    void setContentHeight(double height) override;

    // Looks
    void setSeparatorStyle(SeparatorStyle style);
    SeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorInset(const QMarginsF& inset);
    QMarginsF separatorInset() const { return separatorInset_; }
    void setSeparatorColor(const QColor& color);
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return background_; }
    // The table takes the view; its height is the view's height when set.
    void setTableHeaderView(QWidget* view);
    QWidget* tableHeaderView() const { return tableHeader_; }
    void setTableFooterView(QWidget* view);
    QWidget* tableFooterView() const { return tableFooter_; }

    // Section index along the right edge, titles from the data source.
    void setSectionIndexHidden(bool hidden);
    SectionIndexBar* sectionIndexBar() const { return indexBar_; }
    // Scrolls so the section's top (its header) is at the top of the view.
    void scrollToSection(int section, bool animated = false);

    // Swipe to delete
    std::optional<IndexPath> deleteConfirmationRow() const { return swipedRow_; }
    QPushButton* deleteConfirmationButton() const { return deleteButton_; }
    void hideDeleteConfirmation();

    // Pull to refresh; the table takes the control.
    void setRefreshControl(RefreshControl* control);
    RefreshControl* refreshControl() const { return refreshControl_; }

    // Lays out now instead of on the next turn.
    void layoutIfNeeded();

    // Whether a row, section header or footer can hold a control Tab stops at or take the keyboard
    // itself; Tab steps over a table whose rows can hold none as it is: it does not scroll it, ask
    // its data source for rows or make cells. The table answers from what it has been handed, never
    // asking for the rows out of view, and holds to a yes:
    //  - a cell or header/footer view the caller keeps can hold one (so can the caller's other rows);
    //  - a kind of reused cell or view (its identifier) can hold one once a cell or view of it did, as
    //    its factory made it or as it was configured for a row; a kind registered but not made yet
    //    is made once, when Tab asks, to be looked at, and waits in the pool for a row.
    // A widget counts when its focus policy takes Tab, and a control (a button, a field, a text
    // view, …) whatever its policy now, shown or not, enabled or not: a row may make it editable.
    // Only a cell that takes the keyboard itself is read as it is; so a kind whose rows do so in
    // some rows only (`TableViewCell::setSelectableByKeyboard`) makes its cells selectable by
    // keyboard in its factory, before the data source configures them for their rows.
    bool rowsCanHoldTabStops();

    // For the keyboard, which goes through the rows in their order.
    struct ContentSpan {
        double top = 0;
        double bottom = 0;
    };
    // The content from the top of the first row placed in the viewport now to the foot of the last.
    ContentSpan placedSpan();
    // The content that holds the sections: below the table header, above the table footer.
    ContentSpan sectionsSpan();
    // Whether any row lies in the span.
    bool hasRowsIn(ContentSpan span);
    // Scrolls, as far as the content goes, so that content height `y` shows at the top of the
    // visible area (`Bottom`: at its bottom).
    void scrollToContent(double y, ScrollPosition position);
    // Whether the row, header or footer that holds `descendant` is placed in the viewport, not put
    // aside out of view.
    bool isPlaced(const QWidget* descendant) const;
    // Where `descendant` stands in the content: a section's header or footer at its section's top
    // or foot even while it is kept in view, a row put aside where it stood last.
    QPointF contentPositionOf(const QWidget* descendant);
    // The content the row, header or footer that holds `descendant` takes, as it stands there.
    ContentSpan contentSpanOf(const QWidget* descendant);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void layoutForOffset() override { layoutContent(); }
    void tellDelegate(ScrollEvent event, bool willDecelerate) override;
    double topInset() const override;

    // For tables that keep some of their reusable cells out of the pool for a while.
    void setCellPinned(TableViewCell* cell, bool pinned);

private:
    friend class RefreshControl;

    struct Batch {
        std::set<int> deletedSections;
        std::set<int> insertedSections;
        std::set<IndexPath> deletedRows;
        std::set<IndexPath> insertedRows;
    };
    struct SupplementaryKey {
        int section;
        bool footer;
        friend bool operator<(const SupplementaryKey& a, const SupplementaryKey& b) {
            return a.section != b.section ? a.section < b.section : a.footer < b.footer;
        }
    };

    // Geometry
    void rebuildGeometry();
    void ensureGeometry();
    // `measuredBefore`: the height the row had before a reload, its estimate while unmeasured.
    double heightOfRow(const IndexPath& path, std::optional<double> measuredBefore);
    std::optional<double> measuredHeight(const IndexPath& path) const;

    // Layout
    void scheduleLayout();
    void layoutContent();
    bool placeCells(double top, double bottom);
    void placeSupplementaryViews(double top, double bottom);
    QRect viewportRect(double contentTop, double height) const;
    void adopt(QWidget* view);
    TableViewCell* requestCell(const IndexPath& path);
    // Keeps a view the table is not showing out of the visible area, with where it stood.
    void putAside(QWidget* view);
    // The view of the viewport that holds `descendant`: a cell, a header or footer, or another view.
    const QWidget* itemHolding(const QWidget* descendant) const;
    void endDisplaying(const IndexPath& path, TableViewCell* cell);
    void recycle(TableViewCell* cell);
    void recycleView(QWidget* view);
    void endAllDisplaying();
    void styleCell(TableViewCell* cell, const IndexPath& path);
    // What the table has been handed, for rowsCanHoldTabStops.
    void noteKind(QHash<QString, bool>& kinds, const QString& identifier, const QWidget* view);
    void noteHanded(const QWidget* view);

    // Batches
    void applyBatch(const Batch& batch);
    std::optional<IndexPath> mapThroughBatch(const Batch& batch, const IndexPath& path) const;
    std::optional<int> mapSectionThroughBatch(const Batch& batch, int section) const;

    // Touch
    void pressed(const QPoint& pos) override;
    void moved(const QPoint& pos) override;
    void released(const QPoint& pos) override;
    void setHighlightedRow(const std::optional<IndexPath>& path);
    void userSelect(const IndexPath& path);
    void takeFocusForTap(const IndexPath& row);
    bool canSwipe(const IndexPath& path);
    void showDeleteConfirmation(const IndexPath& path);
    bool pullStartsRefresh() const;
    void finishPull(bool refreshes);

    // Section index and refresh control
    void reloadSectionIndex();
    void layoutOverlays();
    QSize viewportSize() const { return contentsRect().size(); }
    bool isUnmeasured(const IndexPath& path) const;
    void refreshStateChanged();

    Style style_;
    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    double rowHeight_ = 44;
    double estimatedRowHeight_ = 44;
    double sectionHeaderHeight_ = 0;
    double sectionFooterHeight_ = 0;

    TableGeometry geometry_;
    bool geometryValid_ = false;
    std::vector<std::vector<char>> unmeasured_; // per row: automatic height not measured yet
    bool reloadKeepsHeights_ = false;
    bool layoutScheduled_ = false;
    bool inLayout_ = false;

    QHash<QString, CellFactory> cellFactories_;
    QHash<QString, std::vector<QPointer<TableViewCell>>> cellPool_;
    QHash<QString, ViewFactory> viewFactories_;
    QHash<QString, std::vector<QPointer<QWidget>>> viewPool_;
    std::map<IndexPath, QPointer<TableViewCell>> shownCells_;
    std::map<SupplementaryKey, QPointer<QWidget>> shownViews_;
    // Per kind of reused cell and of header/footer view made: whether one could hold a Tab stop.
    QHash<QString, bool> cellKinds_;
    QHash<QString, bool> viewKinds_;
    // Whether a cell or view the caller keeps was handed to the table.
    bool keptViewHanded_ = false;
    // Views put aside out of view, with the content height where each stood.
    QHash<const QWidget*, double> asideTops_;
    // The content offset the views were last placed for.
    double placedOffset_ = 0;
    // Each view shown in the viewport and who held it before: a view made with a parent goes back
    // to that parent with the table, one made without goes back to the caller that keeps it.
    struct Adopted {
        QPointer<QWidget> view;
        QPointer<QWidget> formerParent;
        bool hadParent = false;
    };
    std::vector<Adopted> adopted_;
    QPointer<QWidget> tableHeader_;
    QPointer<QWidget> tableFooter_;

    std::optional<IndexPath> selected_;
    std::optional<IndexPath> highlighted_;
    bool allowsSelection_ = true;

    std::optional<Batch> batch_;
    int batchDepth_ = 0;

    double minimumContentHeight_ = 0;

    SeparatorStyle separatorStyle_ = SeparatorStyle::SingleLine;
    QMarginsF separatorInset_{15, 0, 0, 0};
    QColor separatorColor_{200, 199, 204};
    QColor background_;

    // Touch state
    bool pressing_ = false;
    bool swiping_ = false;
    bool tapCancelled_ = false;
    QPoint pressPos_;
    double pressOffset_ = 0;
    std::optional<IndexPath> pressedRow_;
    std::optional<IndexPath> swipedRow_;
    QPushButton* deleteButton_ = nullptr;

    SectionIndexBar* indexBar_ = nullptr;
    bool indexHidden_ = false;
    RefreshControl* refreshControl_ = nullptr;
};

} // namespace ui
