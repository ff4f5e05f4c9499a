/*
 * The shared body of the pick-one lists: it builds the table and the refresh control, numbers each
 * load so that only the latest one counts, and serves rows through the subclass's `rowCount`,
 * `showRow` and `pickRow`. A pull-down or an appearance starts `load`; the subclass's request ends
 * in `listLoaded` or `listFailed`.
 */
#include "forms/common/PickerListViewController.h"

#include "core/ApiRequest.h"
#include "forms/common/WorkflowAlerts.h"
#include "ui/RefreshControl.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include "ui/Toast.h"

namespace {

constexpr double kPickerRowHeight = 44;

void fillWith(QWidget* view, const QColor& color) {
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}

} // namespace

PickerListViewController::PickerListViewController(const QString& cellIdentifier,
                                                   std::function<ui::TableViewCell*()> makeCell,
                                                   QWidget* parent)
    : ui::ViewController(parent), cellIdentifier_(cellIdentifier), makeCell_(std::move(makeCell)) {}

// Builds the views here rather than in the constructor, because the table registers the subclass's
// cell factory.
void PickerListViewController::viewDidLoad() {
    fillWith(this, Qt::white);
    view1_ = new QWidget(this);
    fillWith(view1_, ui::Style::systemGray());
    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->setBackgroundColor(Qt::white);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->registerCell(cellIdentifier_, makeCell_);
    auto* refresh = new ui::RefreshControl;
    // The refresh control's action is the only place a load starts; `viewDidAppear` starts it by
    // beginning the refresh.
    refresh->setAction(this, [this] { load(); });
    tableView_->setRefreshControl(refresh);
    // Called with null so the views get their frames at once; the override skips the base handler
    // in that case.
    resizeEvent(nullptr);
    view1_->show();
    tableView_->show();
}

void PickerListViewController::viewDidAppear() {
    // Guarded because an appearance can come before the views exist.
    if (tableView_)
        tableView_->refreshControl()->beginRefreshing();
}

void PickerListViewController::resizeEvent(QResizeEvent* event) {
    if (event)
        ui::ViewController::resizeEvent(event);
    if (!tableView_)
        return;
    const QRect area = safeAreaRect();
    // A one-point grey line at the top of the safe area, with the table filling the rest beneath
    // it.
    view1_->setGeometry(area.x(), area.y(), area.width(), 1);
    tableView_->setGeometry(area.adjusted(0, 1, 0, 0));
}

void PickerListViewController::load() {
    // The incremented number makes any reply still under way stale for `isLatest`.
    requestList(++latestLoad_);
}

// Does no staleness check itself; the subclass calls it only after it has kept the latest load's
// records.
void PickerListViewController::listLoaded() {
    tableView_->refreshControl()->endRefreshing();
    tableView_->reloadData();
}

void PickerListViewController::listFailed(int load, qint64 code, const QString& message) {
    if (!isLatest(load))
        return;
    tableView_->refreshControl()->endRefreshing();
    // Empties the rows so that no earlier list stays on view after a failure.
    clearRows();
    tableView_->reloadData();
    if (code == kSignedInElsewhereCode)
        workflowalerts::showSignedInElsewhere(this, workflowalerts::listSignedInElsewhere());
    else
        ui::Toast::show(this, message);
}

int PickerListViewController::numberOfRows(ui::TableView&, int) {
    return rowCount();
}

ui::TableViewCell* PickerListViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    ui::TableViewCell* cell = table.dequeueReusableCell(cellIdentifier_);
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::Default);
    cell->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    // Rows past the present count keep the cell's reused contents without being filled.
    if (path.row < rowCount())
        showRow(cell, path.row);
    return cell;
}

std::optional<double> PickerListViewController::heightForRow(ui::TableView&, const ui::IndexPath&) {
    return kPickerRowHeight;
}

// The row is handed on first; the picker then closes, with or without an opener.
void PickerListViewController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    if (path.row < rowCount())
        pickRow(path.row);
    closeScreen(true);
}
