/*
 * Makes a TableView show parent rows from an ExpandableTableDelegate, with each open parent's
 * sub-row cells listed right under it. The Adaptor acts as the base table's data source and
 * delegate. It turns every shown index path into a Place through placeOf: the parent row, plus a
 * sub-row index that is -1 for the parent itself. open_ maps parent rows to OpenRow state: pinned
 * cells, heights, a progress value that scales sub-row heights, and a running animation handle.
 * Opening and closing insert or delete the shown sub-rows, set the parent's arrow and animate
 * progress. pruneOpenRows drops parents that no longer exist whenever the table asks for sections.
 */
#include "ui/ExpandableTableView.h"

#include "ui/ExpandableCell.h"
#include "ui/RunLoop.h"

namespace ui {

// Answers the plain table's questions from the parent rows and the open sub-rows.
class ExpandableTableView::Adaptor : public TableViewDataSource, public TableViewDelegate {
public:
    explicit Adaptor(ExpandableTableView& table) : table_(table) {}

    int numberOfSections(TableView&) override {
        // Stale open rows are dropped here, before any row count or place is worked out from them.
        table_.pruneOpenRows();
        return delegate() ? delegate()->numberOfSections(table_) : 0;
    }

    int numberOfRows(TableView&, int section) override {
        // Shown rows are the delegate's parent rows plus the cells of every open parent in this
        // section: 5 parents with one open holding 3 cells give 8.
        int rows = delegate()->numberOfRows(table_, section);
        for (const auto& [row, open] : table_.open_)
            if (row.section == section)
                rows += int(open.cells.size());
        return rows;
    }

    TableViewCell* cellForRow(TableView&, const IndexPath& shown) override {
        const Place place = table_.placeOf(shown);
        // Sub-row cells are the ones stored when the row opened; the delegate is not asked for
        // them again.
        if (place.subRow >= 0)
            return table_.open_.at(place.row).cells.value(place.subRow);
        TableViewCell* cell = delegate()->cellForRow(table_, place.row);
        // The arrow is set on every fetch because parent cells come fresh from the delegate.
        if (auto* expandable = qobject_cast<ExpandableCell*>(cell))
            expandable->setExpanded(table_.isOpen(place.row));
        return cell;
    }

    std::optional<double> heightForRow(TableView&, const IndexPath& shown) override {
        const Place place = table_.placeOf(shown);
        if (place.subRow < 0)
            return delegate()->heightForRow(table_, place.row);
        const OpenRow& open = table_.open_.at(place.row);
        // Sub-rows grow and shrink with the animation: a 44-high sub-row at progress 0.5 is 22
        // high.
        return table_.subRowHeight(open, place.subRow) * open.progress;
    }

    std::optional<double> heightForHeader(TableView&, int section) override {
        return delegate()->heightForHeader(table_, section);
    }

    QWidget* viewForHeader(TableView&, int section) override {
        return delegate()->viewForHeader(table_, section);
    }

    bool shouldHighlightRow(TableView&, const IndexPath& shown) override {
        const Place place = table_.placeOf(shown);
        return place.subRow < 0 ? delegate()->shouldHighlightRow(table_, place.row)
                                : delegate()->shouldHighlightExpandedRow(table_, place.row, place.subRow);
    }

    void didSelectRow(TableView&, const IndexPath& shown) override {
        const Place place = table_.placeOf(shown);
        // The selection is cleared at once. A parent tap toggles the row, and a sub-row tap goes
        // to the delegate.
        table_.deselectRow(shown);
        if (place.subRow < 0)
            table_.rowTapped(place.row);
        else
            delegate()->didSelectExpandedRow(table_, place.row, place.subRow);
    }

private:
    ExpandableTableDelegate* delegate() const { return table_.expandableDelegate_; }

    ExpandableTableView& table_;
};

ExpandableTableView::ExpandableTableView(Style style, QWidget* parent)
    : TableView(style, parent), adaptor_(std::make_unique<Adaptor>(*this)) {
    setDataSource(adaptor_.get());
    setDelegate(adaptor_.get());
}

ExpandableTableView::~ExpandableTableView() {
    // The base table is detached from the adaptor before adaptor_ is destroyed with the members,
    // so it holds no pointer to it while it is torn down.
    setDataSource(nullptr);
    setDelegate(nullptr);
}

ExpandableTableView::Place ExpandableTableView::placeOf(const IndexPath& shown) const {
    // offset counts the sub-rows of open parents passed before the shown row. With parent 2 open
    // and holding 3 sub-rows, shown row 4 is sub-row 1 of parent 2 and shown row 6 is parent 3.
    int offset = 0;
    for (const auto& [row, open] : open_) {
        if (row.section != shown.section)
            continue;
        const int parentShown = row.row + offset;
        if (shown.row <= parentShown)
            break;
        const int subRows = int(open.cells.size());
        if (shown.row <= parentShown + subRows)
            return {row, shown.row - parentShown - 1};
        offset += subRows;
    }
    return {{shown.section, shown.row - offset}, -1};
}

int ExpandableTableView::openCountBefore(const IndexPath& row) const {
    int count = 0;
    for (const auto& [open, state] : open_)
        if (open.section == row.section && open.row < row.row)
            count += int(state.cells.size());
    return count;
}

IndexPath ExpandableTableView::shownPath(const IndexPath& row, int subRow) const {
    // With parent 2 open and holding 3 sub-rows, parent 5 is shown at 8, and its first sub-row,
    // when open, at 9.
    return {row.section, row.row + openCountBefore(row) + (subRow >= 0 ? subRow + 1 : 0)};
}

// Without delegate heights, sub-rows use the table's row height, or 44 when that is negative; a
// short list repeats its last height for the remaining sub-rows.
double ExpandableTableView::subRowHeight(const OpenRow& open, int subRow) const {
    if (open.heights.isEmpty())
        return rowHeight() >= 0 ? rowHeight() : 44;
    return open.heights.value(subRow, open.heights.last());
}

TableViewCell* ExpandableTableView::cellForParentRow(const IndexPath& row) const {
    return cellForRow(shownPath(row));
}

void ExpandableTableView::rowTapped(const IndexPath& row) {
    // The delegate's didSelectRow may destroy the table; the guarded pointer stops the toggle when
    // it does.
    QPointer<ExpandableTableView> self(this);
    if (expandableDelegate_)
        expandableDelegate_->didSelectRow(*this, row);
    if (!self)
        return;
    if (isOpen(row))
        closeRow(row);
    else
        openRow(row);
}

void ExpandableTableView::openRow(const IndexPath& row, bool animated) {
    if (!expandableDelegate_ || isOpen(row))
        return;
    // The delegate may decline by returning no list, and null cells in a list are skipped.
    const auto cells = expandableDelegate_->expandedCells(*this, row);
    if (!cells)
        return;
    OpenRow open;
    for (TableViewCell* cell : *cells) {
        if (!cell)
            continue;
        // Sub-row cells stay pinned while their row is open; removeOpenRow, closeAll and
        // pruneOpenRows unpin them.
        setCellPinned(cell, true);
        open.cells.append(cell);
    }
    open.heights = expandableDelegate_->heightsForExpandedRows(*this, row);
    const bool animate = animated && !open.cells.isEmpty();
    // A row with no cells, or one opened without animation, starts fully open at progress 1.
    open.progress = animate ? 0 : 1;
    const int parentShown = shownPath(row).row;
    QList<IndexPath> inserted;
    for (int i = 0; i < open.cells.size(); ++i)
        inserted.append({row.section, parentShown + 1 + i});
    // The state is stored before insertRows, so the adaptor's answers during the insert already
    // include the new sub-rows.
    open_[row] = open;
    insertRows(inserted);
    setArrow(row, true);
    if (animate)
        this->animate(row, 0, 1, {});
}

void ExpandableTableView::closeRow(const IndexPath& row, bool animated) {
    auto it = open_.find(row);
    // A row that is already closing ignores another close, so its removal runs once.
    if (it == open_.end() || it->second.closing)
        return;
    setArrow(row, false);
    if (!animated || it->second.cells.isEmpty()) {
        removeOpenRow(row, true);
        return;
    }
    it->second.closing = true;
    // The close animates from the current progress, so closing midway through opening shrinks from
    // that point; the rows are removed only when the animation ends.
    animate(row, it->second.progress, 0, [this, row] { removeOpenRow(row, true); });
}

void ExpandableTableView::closeAll() {
    if (open_.empty())
        return;
    QList<IndexPath> removed;
    QList<QPointer<TableViewCell>> cells;
    for (const auto& [row, open] : open_) {
        if (open.animation)
            RunLoop::cancel(open.animation);
        // Paths are gathered while open_ still holds every open row, so each parent's position
        // counts the sub-rows before it.
        const int parentShown = shownPath(row).row;
        for (int i = 0; i < open.cells.size(); ++i)
            removed.append({row.section, parentShown + 1 + i});
        cells += open.cells;
    }
    // open_ is copied so the arrows can be reset afterwards, and cleared before deleteRows so that
    // during the delete the adaptor answers with parent rows only.
    const auto rows = open_;
    open_.clear();
    deleteRows(removed);
    for (const auto& cell : cells)
        setCellPinned(cell, false);
    for (const auto& [row, open] : rows)
        setArrow(row, false);
}

void ExpandableTableView::removeOpenRow(const IndexPath& row, bool notify) {
    auto it = open_.find(row);
    if (it == open_.end())
        return;
    // The animation is cancelled before the state is erased so it cannot touch it. didCloseRow is
    // sent only after the rows are deleted and the arrow is reset.
    if (it->second.animation)
        RunLoop::cancel(it->second.animation);
    const int parentShown = shownPath(row).row;
    QList<IndexPath> removed;
    for (int i = 0; i < it->second.cells.size(); ++i)
        removed.append({row.section, parentShown + 1 + i});
    const auto cells = it->second.cells;
    open_.erase(it);
    deleteRows(removed);
    for (const auto& cell : cells)
        setCellPinned(cell, false);
    // Arrow reset on the parent cell; the delegate's close notice follows only when notify is set.
    setArrow(row, false);
    if (notify && expandableDelegate_)
        expandableDelegate_->didCloseRow(*this, row);
}

void ExpandableTableView::setArrow(const IndexPath& row, bool expanded) {
    if (auto* cell = qobject_cast<ExpandableCell*>(cellForParentRow(row)))
        cell->setExpanded(expanded);
}

void ExpandableTableView::animate(const IndexPath& row, double from, double to, std::function<void()> done) {
    auto it = open_.find(row);
    if (it == open_.end())
        return;
    if (it->second.animation)
        RunLoop::cancel(it->second.animation);
    // Each step sets progress between from and to and calls an empty performBatchUpdates, which
    // heightForRow then answers from the new progress. Both callbacks look the row up again
    // because it may have been removed in the meantime.
    it->second.animation = ui::animate(
        kAnimationSeconds,
        [this, row, from, to](double p) {
            auto open = open_.find(row);
            if (open == open_.end())
                return;
            open->second.progress = from + (to - from) * p;
            performBatchUpdates({});
        },
        [this, row, done = std::move(done)] {
            auto open = open_.find(row);
            // The handle is zeroed before done runs, so later cancels skip a finished animation.
            if (open != open_.end())
                open->second.animation = 0;
            if (done)
                done();
        },
        this);
}

void ExpandableTableView::pruneOpenRows() {
    // A row is gone when its section or row index is past what the delegate now reports, and with
    // no delegate every open row goes. Gone rows have their cells unpinned, but no rows are
    // deleted and didCloseRow is not sent.
    const int sections = expandableDelegate_ ? expandableDelegate_->numberOfSections(*this) : 0;
    for (auto it = open_.begin(); it != open_.end();) {
        const IndexPath row = it->first;
        const bool gone =
            row.section >= sections || row.row >= expandableDelegate_->numberOfRows(*this, row.section);
        if (!gone) {
            ++it;
            continue;
        }
        if (it->second.animation)
            RunLoop::cancel(it->second.animation);
        const auto cells = it->second.cells;
        it = open_.erase(it);
        for (const auto& cell : cells)
            setCellPinned(cell, false);
    }
}

} // namespace ui
