/*
 * Acts as both data source and delegate for one table, built from a list of section makers that
 * hold row makers and optional header and footer makers. Cells and header and footer views come
 * from those makers, each refreshed by update before it is returned, and heights come from the
 * makers too. The selection is remembered both as a path and as the row itself, so list changes
 * can find its new path. Closures set through the builder methods run on the matching delegate
 * events, and keyboard notifications change the table's bottom inset so the edited cell stays
 * visible.
 */
#include "formkit/FormMaker.h"

#include "formkit/BaseCell.h"
#include "formkit/RowMaker.h"
#include "formkit/ViewMaker.h"
#include "ui/Keyboard.h"
#include "ui/RunLoop.h"
#include "ui/ViewController.h"

#include <QApplication>

namespace formkit {

namespace {

// The control being edited inside `root`, or none.
QWidget* findFirstResponder(QWidget* root) {
    if (!root)
        return nullptr;
    // The keyboard's responder for the window is tried first and the application's focus widget
    // second. Either one counts only when it lies inside root, so editing elsewhere in the window
    // is ignored.
    QWidget* editing = ui::Keyboard::firstResponder(root->window());
    if (!editing)
        editing = QApplication::focusWidget();
    return editing && (root == editing || root->isAncestorOf(editing)) ? editing : nullptr;
}

// The rows of a table go with its screen, and the keyboard hides when the row being edited goes:
// the keyboard's frames stop reaching the table as the screen begins to go.
QObject* screenLifelineOf(QWidget* table) {
    auto* screen = ui::Keyboard::enclosing<ui::ViewController>(table);
    // With no enclosing screen controller, no lifeline is returned.
    return screen ? screen->lifeline() : nullptr;
}

ui::TableViewCell* enclosingTableCell(QWidget* view) {
    // Starts at the view itself, so a cell passed in comes back as it is; returns null when no
    // ancestor is a cell.
    for (QWidget* w = view; w; w = w->parentWidget())
        if (auto* cell = qobject_cast<ui::TableViewCell*>(w))
            return cell;
    return nullptr;
}

} // namespace

FormMaker::FormMaker(ui::TableView* tableView, QObject* parent)
    : QObject(parent), table_(tableView), keyboardLine_(screenLifelineOf(tableView)) {
    Q_ASSERT(tableView);
    table_->setDataSource(this);
    table_->setDelegate(this);
    // With a context object, Qt drops the connection when that object is destroyed, so these
    // handlers, which capture this, stop with the lifeline that keyboardLine_ holds.
    connect(ui::Keyboard::instance(), &ui::Keyboard::willShow, keyboardLine_.context(),
            [this](const QRectF& endFrame, double duration) { keyboardWillAppear(endFrame, duration); });
    connect(ui::Keyboard::instance(), &ui::Keyboard::willHide, keyboardLine_.context(),
            [this](const QRectF&, double duration) { keyboardWillDisappear(duration); });
}

FormMaker::~FormMaker() {
    if (table_) {
        // The hooks are cleared only if the table still points at this form, so another form
        // installed on the same table later keeps them.
        if (table_->dataSource() == this)
            table_->setDataSource(nullptr);
        if (table_->delegate() == this)
            table_->setDelegate(nullptr);
    }
}

// Event builders

FormMaker& FormMaker::onCellSelected(PathClosure closure) {
    // Each builder replaces the earlier closure and returns the form for chaining; an empty
    // closure turns the event off, since every call site tests it first.
    onCellSelected_ = std::move(closure);
    return *this;
}
FormMaker& FormMaker::onScroll(ScrollClosure closure) {
    onScroll_ = std::move(closure);
    return *this;
}
FormMaker& FormMaker::onBeginDragging(ScrollClosure closure) {
    onBeginDragging_ = std::move(closure);
    return *this;
}
FormMaker& FormMaker::willDeselectCell(DeselectClosure closure) {
    willDeselectCell_ = std::move(closure);
    return *this;
}
FormMaker& FormMaker::willDisplayCell(PathClosure closure) {
    willDisplayCell_ = std::move(closure);
    return *this;
}
FormMaker& FormMaker::willDisplayHeader(SectionClosure closure) {
    willDisplayHeader_ = std::move(closure);
    return *this;
}
FormMaker& FormMaker::willDisplayFooter(SectionClosure closure) {
    willDisplayFooter_ = std::move(closure);
    return *this;
}
FormMaker& FormMaker::didDeselectCell(PathClosure closure) {
    didDeselectCell_ = std::move(closure);
    return *this;
}
FormMaker& FormMaker::didEndDisplayingCell(PathClosure closure) {
    didEndDisplayingCell_ = std::move(closure);
    return *this;
}
FormMaker& FormMaker::didEndDisplayingHeader(SectionClosure closure) {
    didEndDisplayingHeader_ = std::move(closure);
    return *this;
}
FormMaker& FormMaker::didEndDisplayingFooter(SectionClosure closure) {
    didEndDisplayingFooter_ = std::move(closure);
    return *this;
}
FormMaker& FormMaker::didHighlightCell(PathClosure closure) {
    didHighlightCell_ = std::move(closure);
    return *this;
}
FormMaker& FormMaker::didUnHighlightCell(PathClosure closure) {
    didUnHighlightCell_ = std::move(closure);
    return *this;
}

// Operations the rows call

FormMaker& FormMaker::deselectSelectedRow(bool animated) {
    // A remembered path that list changes have left out of range is not passed to the table.
    if (selectedIndexPath && table_ && isValid(*selectedIndexPath))
        table_->deselectRow(*selectedIndexPath, animated);
    return *this;
}

FormMaker& FormMaker::endRowEditing() {
    if (table_)
        ui::Keyboard::endEditing(table_, true);
    return *this;
}

std::optional<ui::IndexPath> FormMaker::nextCandidate() const {
    // With nothing selected, both directions start at path 0/0; canStartEditing rejects it when
    // the form has no rows.
    if (!selectedIndexPath)
        return IndexPath{0, 0};
    const IndexPath start = *selectedIndexPath;
    if (start.section < 0 || start.section >= sectionCount())
        return std::nullopt;
    // Tries the next row in the same section, else row 0 of the next section. From 1/2 in a 3-row
    // section, the next is 2/0. An empty next section gives a path with no row, which
    // canStartEditing rejects instead of skipping ahead.
    if (start.row + 1 < sectionMakers.at(start.section)->numberOfRows())
        return IndexPath{start.section, start.row + 1};
    if (start.section + 1 < sectionCount())
        return IndexPath{start.section + 1, 0};
    return std::nullopt;
}

std::optional<ui::IndexPath> FormMaker::previousCandidate() const {
    if (!selectedIndexPath)
        return IndexPath{0, 0};
    const IndexPath start = *selectedIndexPath;
    if (start.section < 0 || start.section >= sectionCount())
        return std::nullopt;
    // Tries the row above, else the last row of the previous section; from 2/0 that is 1/(its rows
    // - 1). An empty previous section gives row -1, which canStartEditing rejects.
    if (start.row - 1 >= 0)
        return IndexPath{start.section, start.row - 1};
    if (start.section == 0)
        return std::nullopt;
    return IndexPath{start.section - 1, sectionMakers.at(start.section - 1)->numberOfRows() - 1};
}

bool FormMaker::canStartEditing(const std::optional<IndexPath>& candidate) const {
    if (!candidate)
        return false;
    const RowMakerPtr row = rowMaker(*candidate);
    // A path with no row, or a row that refuses, cannot be edited.
    return row && row->canStartEditing();
}

bool FormMaker::canEditNextRow() const {
    return canStartEditing(nextCandidate());
}

bool FormMaker::canEditPreviousRow() const {
    return canStartEditing(previousCandidate());
}

void FormMaker::editCandidate(const std::optional<IndexPath>& candidate) {
    if (!table_ || !canStartEditing(candidate))
        return;
    // Goes through selectRow so the row's selection rule runs as it would on a tap; the row is
    // then scrolled into view without animation.
    selectRow(*candidate, false, ui::TableView::ScrollPosition::None);
    // table_ is checked again because selectRow runs row and form closures in between.
    if (table_)
        table_->scrollToRow(*candidate, ui::TableView::ScrollPosition::None, false);
}

FormMaker& FormMaker::editNextRow() {
    editCandidate(nextCandidate());
    return *this;
}

FormMaker& FormMaker::editPreviousRow() {
    editCandidate(previousCandidate());
    return *this;
}

FormMaker& FormMaker::selectRow(const IndexPath& indexPath, bool animated,
                                ui::TableView::ScrollPosition position) {
    if (!table_ || !isValid(indexPath))
        return *this;
    // The table selects first. Editing then ends, the previously stored path is deselected, and
    // the new path and row are stored, all before the rule runs, so the rule sees the new
    // selection.
    table_->selectRow(indexPath, animated, position);
    endRowEditing();
    deselectSelectedRow(false);
    selectedIndexPath = indexPath;
    selectedRow_ = rowMaker(indexPath);
    runSelectionRule(indexPath);
    return *this;
}

FormMaker& FormMaker::selectRow(const RowMakerPtr& row, bool animated,
                                ui::TableView::ScrollPosition position) {
    if (const auto path = indexPathOf(row.get()))
        selectRow(*path, animated, position);
    return *this;
}

void FormMaker::runSelectionRule(const IndexPath& indexPath) {
    const RowMakerPtr row = rowMaker(indexPath);
    // Paths without a row and disabled rows run neither the row's rule nor onCellSelected.
    if (!row || !row->enabled())
        return;
    row->rowSelected(indexPath);
    if (onCellSelected_)
        onCellSelected_(indexPath);
}

// Queries

bool FormMaker::isValid(const IndexPath& indexPath) const {
    return indexPath.section >= 0 && indexPath.section < sectionCount() && indexPath.row >= 0 &&
           indexPath.row < sectionMakers.at(indexPath.section)->numberOfRows();
}

SectionMakerPtr FormMaker::section(int index) const {
    // Out-of-range indexes give null instead of failing in QList::at.
    return index >= 0 && index < sectionCount() ? sectionMakers.at(index) : nullptr;
}

QList<SectionMakerPtr> FormMaker::sections(int from, int to) const {
    // Both ends are clamped, so bounds beyond the list shrink to what exists: sections(-2, 10) on
    // 4 sections gives all 4, and a to below from gives none.
    from = std::clamp(from, 0, sectionCount());
    to = std::clamp(to, from, sectionCount());
    return sectionMakers.mid(from, to - from);
}

RowMakerPtr FormMaker::rowMaker(const IndexPath& indexPath) const {
    const SectionMakerPtr s = section(indexPath.section);
    return s ? s->rowMaker(indexPath.row) : nullptr;
}

QList<RowMakerPtr> FormMaker::allRowMakers() const {
    QList<RowMakerPtr> rows;
    for (const auto& s : sectionMakers)
        rows.append(s->rowMakers());
    return rows;
}

int FormMaker::rowCount() const {
    int count = 0;
    for (const auto& s : sectionMakers)
        count += s->numberOfRows();
    return count;
}

SectionMakerPtr FormMaker::firstSection() const {
    return sectionMakers.isEmpty() ? nullptr : sectionMakers.first();
}

SectionMakerPtr FormMaker::lastSection() const {
    return sectionMakers.isEmpty() ? nullptr : sectionMakers.last();
}

RowMakerPtr FormMaker::firstRow() const {
    // Empty sections at the front are skipped.
    for (const auto& s : sectionMakers)
        if (s->numberOfRows() > 0)
            return s->firstRowMaker();
    return nullptr;
}

RowMakerPtr FormMaker::lastRow() const {
    // Scans from the last section, skipping empty ones.
    for (auto it = sectionMakers.crbegin(); it != sectionMakers.crend(); ++it)
        if ((*it)->numberOfRows() > 0)
            return (*it)->lastRowMaker();
    return nullptr;
}

std::optional<ui::IndexPath> FormMaker::indexPathOf(const RowMaker* row) const {
    for (int s = 0; s < sectionCount(); ++s) {
        // The row is matched by address in each section in turn; a null or absent row gives no
        // path.
        const int r = sectionMakers.at(s)->indexOf(row);
        if (r >= 0)
            return IndexPath{s, r};
    }
    return std::nullopt;
}

int FormMaker::indexOf(const SectionMaker* section) const {
    for (int s = 0; s < sectionCount(); ++s)
        if (sectionMakers.at(s).get() == section)
            return s;
    return -1;
}

// List changes

void FormMaker::rememberSelectionAfterChange() {
    // Finds the selected row's new path after a change; if the row is gone, both the path and the
    // row are dropped. With no row remembered, the stored path is left as it is.
    if (!selectedRow_)
        return;
    const auto path = indexPathOf(selectedRow_.get());
    selectedIndexPath = path;
    if (!path)
        selectedRow_.reset();
}

FormMaker& FormMaker::appendSections(const QList<SectionMakerPtr>& sections) {
    // New sections go after all existing ones, so no existing path moves and the selection needs
    // no update.
    sectionMakers.append(sections);
    return *this;
}

FormMaker& FormMaker::insertSections(const QList<SectionMakerPtr>& sections, int index) {
    if (index >= sectionCount())
        return appendSections(sections);
    // Negative positions insert at the front, and the inserted sections keep their order.
    index = std::max(index, 0);
    for (int i = 0; i < sections.size(); ++i)
        sectionMakers.insert(index + i, sections.at(i));
    rememberSelectionAfterChange();
    return *this;
}

FormMaker& FormMaker::insertSections(const QList<SectionMakerPtr>& sections, const SectionMakerPtr& above) {
    // An unknown or null anchor appends at the end.
    const int index = indexOf(above.get());
    return index < 0 ? appendSections(sections) : insertSections(sections, index);
}

FormMaker& FormMaker::insertSectionsBelow(const QList<SectionMakerPtr>& sections,
                                          const SectionMakerPtr& below) {
    const int index = indexOf(below.get());
    return index < 0 ? appendSections(sections) : insertSections(sections, index + 1);
}

FormMaker& FormMaker::insertRows(const QList<RowMakerPtr>& rows, const IndexPath& at) {
    if (const SectionMakerPtr s = section(at.section)) {
        // An unknown section changes nothing; the row position is passed to the section as given.
        s->insertRows(rows, at.row);
        rememberSelectionAfterChange();
    }
    return *this;
}

FormMaker& FormMaker::insertRows(const QList<RowMakerPtr>& rows, const RowMakerPtr& above) {
    if (const auto path = indexPathOf(above.get()))
        insertRows(rows, *path);
    return *this;
}

FormMaker& FormMaker::insertRowsBelow(const QList<RowMakerPtr>& rows, const RowMakerPtr& below) {
    if (const auto path = indexPathOf(below.get()))
        insertRows(rows, IndexPath{path->section, path->row + 1});
    return *this;
}

FormMaker& FormMaker::removeAllSections() {
    sectionMakers.clear();
    rememberSelectionAfterChange();
    return *this;
}

FormMaker& FormMaker::removeSection(int index) {
    if (index >= 0 && index < sectionCount()) {
        sectionMakers.removeAt(index);
        rememberSelectionAfterChange();
    }
    return *this;
}

QList<int> FormMaker::removeSections(const QList<SectionMakerPtr>& sections) {
    QList<int> removed;
    int original = 0;
    // Walks the list once and records each removed section at its position from before any
    // removal, which is the numbering the table's delete call needs. i moves on only past a kept
    // section, because a removal shifts the next section into i. Removing B and D from A, B, C, D
    // gives [1, 3]. The walk stops once as many sections have gone as were asked for.
    for (int i = 0; i < sectionMakers.size() && removed.size() < sections.size(); ++original) {
        if (sections.contains(sectionMakers.at(i))) {
            sectionMakers.removeAt(i);
            removed.append(original);
        } else {
            ++i;
        }
    }
    rememberSelectionAfterChange();
    return removed;
}

QList<ui::IndexPath> FormMaker::removeRows(const QList<RowMakerPtr>& rows) {
    QList<IndexPath> removed;
    for (int s = 0; s < sectionCount() && removed.size() < rows.size(); ++s) {
        const SectionMakerPtr& sec = sectionMakers.at(s);
        int original = 0;
        // Numbers rows within each section as they stood before removal: removing rows 0 and 2 of
        // a 3-row section 1 gives 1/0 and 1/2.
        for (int r = 0; r < sec->numberOfRows() && removed.size() < rows.size(); ++original) {
            const RowMakerPtr row = sec->rowMaker(r);
            if (rows.contains(row)) {
                sec->remove(r);
                removed.append(IndexPath{s, original});
            } else {
                ++r;
            }
        }
    }
    rememberSelectionAfterChange();
    return removed;
}

// Animated list changes

FormMaker& FormMaker::insertSectionsAnimated(const QList<SectionMakerPtr>& sections, int index,
                                             Animation animation) {
    // The model change and the table's insert sit inside one begin and end update pair, so the
    // table sees counts that match. The index is clamped here so the reported section numbers are
    // the ones insertSections used.
    if (sections.isEmpty())
        return *this;
    const int at = std::clamp(index, 0, sectionCount());
    if (table_)
        table_->beginUpdates();
    insertSections(sections, at);
    if (table_) {
        QList<int> inserted;
        for (int i = 0; i < sections.size(); ++i)
            inserted.append(at + i);
        table_->insertSections(inserted, animation);
        table_->endUpdates();
    }
    return *this;
}

FormMaker& FormMaker::insertSectionsAnimated(const QList<SectionMakerPtr>& sections,
                                             const SectionMakerPtr& above, Animation animation) {
    const int index = indexOf(above.get());
    // Unlike the plain insert, an unknown anchor inserts nothing instead of appending.
    return index < 0 ? *this : insertSectionsAnimated(sections, index, animation);
}

FormMaker& FormMaker::insertSectionsAnimatedBelow(const QList<SectionMakerPtr>& sections,
                                                  const SectionMakerPtr& below, Animation animation) {
    const int index = indexOf(below.get());
    return index < 0 ? *this : insertSectionsAnimated(sections, index + 1, animation);
}

FormMaker& FormMaker::insertRowsAnimated(const QList<RowMakerPtr>& rows, const IndexPath& at,
                                         Animation animation) {
    const SectionMakerPtr s = section(at.section);
    if (rows.isEmpty() || !s)
        return *this;
    // Clamped before inserting, so the paths reported to the table match the positions handed to
    // the section.
    const int first = std::clamp(at.row, 0, s->numberOfRows());
    if (table_)
        table_->beginUpdates();
    insertRows(rows, IndexPath{at.section, first});
    if (table_) {
        QList<IndexPath> paths;
        for (int i = 0; i < rows.size(); ++i)
            paths.append(IndexPath{at.section, first + i});
        table_->insertRows(paths, animation);
        table_->endUpdates();
    }
    return *this;
}

FormMaker& FormMaker::insertRowsAnimated(const QList<RowMakerPtr>& rows, const RowMakerPtr& above,
                                         Animation animation) {
    if (const auto path = indexPathOf(above.get()))
        insertRowsAnimated(rows, *path, animation);
    return *this;
}

FormMaker& FormMaker::insertRowsAnimatedBelow(const QList<RowMakerPtr>& rows, const RowMakerPtr& below,
                                              Animation animation) {
    if (const auto path = indexPathOf(below.get()))
        insertRowsAnimated(rows, IndexPath{path->section, path->row + 1}, animation);
    return *this;
}

FormMaker& FormMaker::removeAllSectionsAnimated(Animation animation) {
    // The count is taken before removal because the table needs the old section numbers.
    const int count = sectionCount();
    if (table_)
        table_->beginUpdates();
    removeAllSections();
    if (table_) {
        // With no sections there is nothing to delete, and only the empty update pair runs.
        if (count > 0) {
            QList<int> all;
            for (int i = 0; i < count; ++i)
                all.append(i);
            table_->deleteSections(all, animation);
        }
        table_->endUpdates();
    }
    return *this;
}

FormMaker& FormMaker::removeSectionsAnimated(const QList<SectionMakerPtr>& sections, Animation animation) {
    if (sections.isEmpty())
        return *this;
    if (table_)
        table_->beginUpdates();
    const QList<int> removed = removeSections(sections);
    if (table_) {
        if (!removed.isEmpty())
            table_->deleteSections(removed, animation);
        table_->endUpdates();
    }
    return *this;
}

FormMaker& FormMaker::removeRowsAnimated(const QList<RowMakerPtr>& rows, Animation animation) {
    if (rows.isEmpty())
        return *this;
    if (table_)
        table_->beginUpdates();
    const QList<IndexPath> removed = removeRows(rows);
    if (table_) {
        // The paths are the pre-removal ones that removeRows returned, as the table's delete call
        // expects.
        table_->deleteRows(removed, animation);
        table_->endUpdates();
    }
    return *this;
}

// Reloads

FormMaker& FormMaker::reloadAll() {
    // Reloads only ask the table to reload; the makers refresh when the table asks for cells and
    // views again.
    if (table_)
        table_->reloadData();
    return *this;
}

FormMaker& FormMaker::reloadSections(const QList<int>& sections, Animation animation) {
    if (table_)
        table_->reloadSections(sections, animation);
    return *this;
}

FormMaker& FormMaker::reloadSection(const SectionMakerPtr& section, Animation animation) {
    const int index = indexOf(section.get());
    // An unknown section reloads nothing.
    return index < 0 ? *this : reloadSections({index}, animation);
}

FormMaker& FormMaker::reloadRows(const QList<IndexPath>& rows, Animation animation) {
    if (table_)
        table_->reloadRows(rows, animation);
    return *this;
}

FormMaker& FormMaker::reloadRow(const RowMakerPtr& row, Animation animation) {
    if (const auto path = indexPathOf(row.get()))
        reloadRows({*path}, animation);
    return *this;
}

// Data source

int FormMaker::numberOfSections(ui::TableView&) {
    return sectionCount();
}

int FormMaker::numberOfRows(ui::TableView&, int sectionIndex) {
    const SectionMakerPtr s = section(sectionIndex);
    return s ? s->numberOfRows() : 0;
}

ui::TableViewCell* FormMaker::cellForRow(ui::TableView&, const IndexPath& indexPath) {
    const RowMakerPtr row = rowMaker(indexPath);
    if (!row)
        return nullptr;
    // A row learns its form the first time its cell is requested; a form already set is kept.
    if (!row->maker)
        row->maker = this;
    // update fills the cell from the row, and layoutContent then places it at once, even if its
    // size does not change.
    row->update();
    BaseCell* cell = row->cellInstance();
    cell->layoutContent();
    return cell;
}

// Delegate

std::optional<double> FormMaker::heightForRow(ui::TableView& table, const IndexPath& indexPath) {
    const RowMakerPtr row = rowMaker(indexPath);
    if (!row)
        return std::nullopt;
    return row->heightFor(&table, indexPath);
}

std::optional<double> FormMaker::estimatedHeightForRow(ui::TableView& table, const IndexPath& indexPath) {
    // The estimate is the real height, so the rows' own measuring runs for both.
    return heightForRow(table, indexPath);
}

ViewMakerPtr FormMaker::headerMaker(int sectionIndex) const {
    const SectionMakerPtr s = section(sectionIndex);
    return s ? s->headerViewMaker() : nullptr;
}

ViewMakerPtr FormMaker::footerMaker(int sectionIndex) const {
    const SectionMakerPtr s = section(sectionIndex);
    return s ? s->footerViewMaker() : nullptr;
}

std::optional<double> FormMaker::viewHeight(const ViewMakerPtr& maker, ui::TableView& table,
                                            int sectionIndex) const {
    // A section without a header or footer maker gets collapsedHeight.
    if (!maker)
        return collapsedHeight;
    return maker->heightFor(&table, sectionIndex);
}

std::optional<double> FormMaker::heightForHeader(ui::TableView& table, int sectionIndex) {
    return viewHeight(headerMaker(sectionIndex), table, sectionIndex);
}

std::optional<double> FormMaker::heightForFooter(ui::TableView& table, int sectionIndex) {
    return viewHeight(footerMaker(sectionIndex), table, sectionIndex);
}

QWidget* FormMaker::viewForHeader(ui::TableView&, int sectionIndex) {
    const ViewMakerPtr maker = headerMaker(sectionIndex);
    if (!maker)
        return nullptr;
    // The view is refreshed from its maker each time the table asks for it.
    maker->update();
    return maker->viewInstance();
}

QWidget* FormMaker::viewForFooter(ui::TableView&, int sectionIndex) {
    const ViewMakerPtr maker = footerMaker(sectionIndex);
    if (!maker)
        return nullptr;
    maker->update();
    return maker->viewInstance();
}

std::optional<ui::IndexPath> FormMaker::willSelectRow(ui::TableView&, const IndexPath& indexPath) {
    // The new path and row are stored before the table selects: editing ends and the old path is
    // deselected first. Every tap is accepted unchanged, and the selection rule runs later in
    // didSelectRow.
    endRowEditing();
    deselectSelectedRow(false);
    selectedIndexPath = indexPath;
    selectedRow_ = rowMaker(indexPath);
    return indexPath;
}

void FormMaker::didSelectRow(ui::TableView&, const IndexPath& indexPath) {
    runSelectionRule(indexPath);
}

std::optional<ui::IndexPath> FormMaker::willDeselectRow(ui::TableView&, const IndexPath& indexPath) {
    // A path returned by the closure is deselected in place of this one; no path keeps the table's
    // choice.
    if (willDeselectCell_)
        if (const auto replacement = willDeselectCell_(indexPath))
            return replacement;
    return indexPath;
}

void FormMaker::didDeselectRow(ui::TableView&, const IndexPath& indexPath) {
    if (didDeselectCell_)
        didDeselectCell_(indexPath);
}

void FormMaker::didHighlightRow(ui::TableView&, const IndexPath& indexPath) {
    if (didHighlightCell_)
        didHighlightCell_(indexPath);
}

void FormMaker::didUnhighlightRow(ui::TableView&, const IndexPath& indexPath) {
    if (didUnHighlightCell_)
        didUnHighlightCell_(indexPath);
}

void FormMaker::willDisplayCell(ui::TableView&, ui::TableViewCell&, const IndexPath& indexPath) {
    if (willDisplayCell_)
        willDisplayCell_(indexPath);
}

void FormMaker::didEndDisplayingCell(ui::TableView&, ui::TableViewCell&, const IndexPath& indexPath) {
    if (didEndDisplayingCell_)
        didEndDisplayingCell_(indexPath);
}

void FormMaker::willDisplayHeaderView(ui::TableView&, QWidget&, int sectionIndex) {
    if (willDisplayHeader_)
        willDisplayHeader_(sectionIndex);
}

void FormMaker::willDisplayFooterView(ui::TableView&, QWidget&, int sectionIndex) {
    if (willDisplayFooter_)
        willDisplayFooter_(sectionIndex);
}

void FormMaker::didEndDisplayingHeaderView(ui::TableView&, QWidget&, int sectionIndex) {
    if (didEndDisplayingHeader_)
        didEndDisplayingHeader_(sectionIndex);
}

void FormMaker::didEndDisplayingFooterView(ui::TableView&, QWidget&, int sectionIndex) {
    if (didEndDisplayingFooter_)
        didEndDisplayingFooter_(sectionIndex);
}

void FormMaker::didScroll(ui::TableView& table) {
    if (onScroll_)
        onScroll_(&table);
}

void FormMaker::willBeginDragging(ui::TableView& table) {
    // Starting a drag ends any editing before the drag closure runs.
    endRowEditing();
    if (onBeginDragging_)
        onBeginDragging_(&table);
}

// Keyboard

void FormMaker::keyboardWillAppear(const QRectF& endFrame, double duration) {
    if (!table_)
        return;
    // Acts only when the control being edited lies inside a cell of this table.
    ui::TableViewCell* cell = enclosingTableCell(findFirstResponder(table_));
    if (!cell)
        return;
    // The keyboard's frame comes in window coordinates; the table's frame is in its parent's.
    QWidget* frameParent = table_->parentWidget() ? table_->parentWidget() : table_.data();
    // With the table from y 0 to 600 in its parent and the keyboard top mapped to 400, the overlap
    // is 200; the inset grows to 200 so the bottom 200 points can scroll above the keyboard.
    const QPointF keyboardTop = frameParent->mapFrom(table_->window(), endFrame.topLeft().toPoint());
    const QRect frame = table_->parentWidget() ? table_->geometry() : table_->rect();
    const double overlap = frame.y() + frame.height() - keyboardTop.y();
    // A keyboard that stops below the table leaves the inset alone.
    if (overlap <= 0)
        return;
    const auto indexPath = table_->indexPathForCell(cell);
    if (!indexPath)
        return;
    // Only the inset from before the first show is stored; a second show while the keyboard is up
    // keeps it, so hiding brings back the original.
    if (!oldBottomContentInset)
        oldBottomContentInset = table_->contentInset().bottom();
    QPointer<ui::TableView> table = table_;
    const double startInset = table_->contentInset().bottom();
    const IndexPath path = *indexPath;
    ui::animate(
        duration,
        [table, startInset, overlap, path](double progress) {
            // The step holds a guarded pointer, so a table deleted during the animation stops the
            // steps. Each step moves from the start inset toward the overlap: at progress 0.5,
            // from 0 to 200, the inset is 100. It also keeps the edited row in view.
            if (!table)
                return;
            QMarginsF insets = table->contentInset();
            insets.setBottom(startInset + (overlap - startInset) * progress);
            table->setContentInset(insets);
            table->scrollToRow(path, ui::TableView::ScrollPosition::None, false);
        },
        {}, this);
}

void FormMaker::keyboardWillDisappear(double duration) {
    // Without a stored inset this form changed nothing, so there is nothing to bring back.
    if (!table_ || !oldBottomContentInset)
        return;
    const double target = *oldBottomContentInset;
    // Cleared before the animation, so the next show stores the inset it finds then.
    oldBottomContentInset.reset();
    QPointer<ui::TableView> table = table_;
    const double startInset = table_->contentInset().bottom();
    ui::animate(
        duration,
        [table, startInset, target](double progress) {
            if (!table)
                return;
            QMarginsF insets = table->contentInset();
            insets.setBottom(startInset + (target - startInset) * progress);
            table->setContentInset(insets);
        },
        {}, this);
}

} // namespace formkit
