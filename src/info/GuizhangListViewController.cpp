/*
 * Shows the rules of one key: viewDidLoad builds a divider and the table and starts the refresh
 * header, whose action is loadRules. loadRules fetches the rules for the user's company,
 * department and job number, sorts them by date text, descending, for Order::LatestFirst, and
 * stores them in data_ for cellForRow and didSelectRow.
 */
#include "info/GuizhangListViewController.h"

#include "core/SharedScreens.h"
#include "core/User.h"
#include "core/WebPages.h"
#include "info/GuizhangCell.h"
#include "ui/NavigationController.h"
#include "ui/RefreshControl.h"
#include "ui/Style.h"

#include <algorithm>

GuizhangListViewController::GuizhangListViewController(const QString& key, Order order, QWidget* parent)
    : ui::ViewController(parent), key_(key), order_(order), navyh_(ui::Style::navyh()) {}

void GuizhangListViewController::viewDidLoad() {
    view1_ = new QWidget(this);
    view1_->setAttribute(Qt::WA_StyledBackground);
    view1_->setStyleSheet(QStringLiteral("background: gray;"));
    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setBackgroundColor(Qt::white);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->setRowHeight(rowHeight);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->registerCell(CellID, [] { return new GuizhangCell; });
    auto* refresh = new ui::RefreshControl;
    refresh->setAction(this, [this] { loadRules(); });
    tableView_->setRefreshControl(refresh);
    view1_->show();
    tableView_->show();
    // Places the divider and table at once; with no event the base handler is skipped.
    resizeEvent(nullptr);
    refresh->beginRefreshing();
}

void GuizhangListViewController::resizeEvent(QResizeEvent* event) {
    if (event)
        ui::ViewController::resizeEvent(event);
    if (!tableView_)
        return;
    // A one-pixel line at y 1, the table from y 2: a 600-pixel page gives a 598-pixel table.
    view1_->setGeometry(0, 1, width(), 1);
    // The page takes whatever room its container gives it below the title bar.
    tableView_->setGeometry(0, 2, width(), qMax(0, height() - 2));
}

void GuizhangListViewController::loadRules() {
    const User& user = User::shared();
    // Any earlier request held in request_ is cancelled before the new handle replaces it.
    request_.cancel();
    request_ = fetchGzZhiduList(
        notices::rulesDatabase, user.ou1().value_or(QString()), user.dept().value_or(QString()),
        user.jobnumber().value_or(QString()), key_, notices::documentServer(),
        [this](const QList<GzZhidu>& list) {
            QList<GzZhidu> rules = list;
            // Descending on the date text; stable_sort keeps reply order for equal dates, and a
            // missing date compares as empty and sorts last.
            if (order_ == Order::LatestFirst)
                std::stable_sort(rules.begin(), rules.end(), [](const GzZhidu& a, const GzZhidu& b) {
                    return a.composedateforapp.value_or(QString()) > b.composedateforapp.value_or(QString());
                });
            data_ = rules;
            tableView_->refreshControl()->endRefreshing();
            tableView_->reloadData();
        },
        [this](qint64 code, const QString& message) {
            // data_ keeps the last successful list, so the rows shown stay as they were.
            tableView_->refreshControl()->endRefreshing();
            showReplyFailure(this, code, message);
        },
        this);
}

ui::TableViewCell* GuizhangListViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    auto* cell = static_cast<GuizhangCell*>(table.dequeueReusableCell(CellID));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    cell->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    // A row past the end gets a default rule, which has no subject and so shows blank labels.
    cell->setModel(data_ ? std::optional<GzZhidu>(data_->value(path.row)) : std::nullopt);
    return cell;
}

void GuizhangListViewController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    ui::NavigationController* stack = navigationController();
    if (!stack || !data_ || path.row >= data_->size())
        return;
    // A rule without a url passes an empty address; a null page from makeWebPage pushes nothing.
    if (ui::ViewController* page = makeWebPage(data_->at(path.row).url.value_or(QString())))
        stack->push(page, true);
}
