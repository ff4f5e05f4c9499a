/*
 * Runs the notice lists shared by the kinds: viewDidLoad builds the table and refresh header,
 * loadList asks the kind's sendRequest to send its request through sequence_, and the kind's reply
 * handlers call listArrived or listFailed. Rows are filled from entryAt and taps opened from
 * addressAt.
 */
#include "info/NoticeListViewController.h"

#include "core/SharedScreens.h"
#include "core/WebPages.h"
#include "info/NoticeCell.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/RefreshControl.h"

NoticeListViewController::NoticeListViewController(QWidget* parent) : ui::ViewController(parent) {}

void NoticeListViewController::viewDidLoad() {
    // The title is read once here, so a kind's title must be set before the view loads.
    setTitle(screenTitle());
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->setBackgroundColor(Qt::white);
    tableView_->setRowHeight(rowHeight);
    // NoticeCell is registered under the same "Cell" id that cellForRow dequeues.
    tableView_->registerCell(QStringLiteral("Cell"), [] { return new NoticeCell; });
    auto* refresh = new ui::RefreshControl;
    refresh->setAction(this, [this] { loadList(); });
    tableView_->setRefreshControl(refresh);
    fillSafeArea(tableView_);
    tableView_->show();
    refresh->beginRefreshing();
}

void NoticeListViewController::loadList() {
    if (!sendRequest(sequence_))
        tableView_->refreshControl()->endRefreshing();
}

void NoticeListViewController::listArrived() {
    tableView_->refreshControl()->endRefreshing();
    tableView_->reloadData();
}

void NoticeListViewController::listFailed(qint64 code, const QString& message) {
    tableView_->refreshControl()->endRefreshing();
    showReplyFailure(this, code, message);
}

ui::TableViewCell* NoticeListViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    ui::TableViewCell* cell = table.dequeueReusableCell(QStringLiteral("Cell"));
    const Entry entry = entryAt(path.row);
    // Labels are found by NoticeCell's tags; a missing field shows as empty text.
    if (auto* title = qobject_cast<ui::Label*>(cell->viewWithTag(NoticeCell::titleTag)))
        title->setText(entry.title.value_or(QString()));
    if (auto* date = qobject_cast<ui::Label*>(cell->viewWithTag(NoticeCell::dateTag)))
        date->setText(entry.date.value_or(QString()));
    return cell;
}

void NoticeListViewController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    ui::NavigationController* stack = navigationController();
    if (!stack)
        return;
    // A null page from makeWebPage pushes nothing.
    if (ui::ViewController* page = makeWebPage(addressAt(path.row)))
        stack->push(page, true);
}
