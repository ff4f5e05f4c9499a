#include "forms/tripext/CostcenterccyqViewController.h"

#include "core/ToastHelpers.h"
#include "forms/common/WorkflowAlerts.h"
#include "forms/tripext/CostcenterccyqCell.h"
#include "ui/NavigationController.h"
#include "ui/RefreshControl.h"
#include "ui/Style.h"
#include "ui/TableView.h"

#include <QPointer>

CostcenterccyqViewController::CostcenterccyqViewController(QWidget* parent) : ui::ViewController(parent) {}

void CostcenterccyqViewController::viewDidLoad() {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    view1_ = new QWidget(this);
    view1_->setAutoFillBackground(true);
    QPalette line = view1_->palette();
    line.setColor(QPalette::Window, ui::Style::systemGray());
    view1_->setPalette(line);
    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->setBackgroundColor(Qt::white);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->registerCell(QStringLiteral("CostcenterccyqCell"),
                             []() -> ui::TableViewCell* { return new CostcenterccyqCell; });
    auto* refresh = new ui::RefreshControl;
    refresh->setAction(this, [this] { loadList(); });
    tableView_->setRefreshControl(refresh);
    resizeEvent(nullptr);
    view1_->show();
    tableView_->show();
}

void CostcenterccyqViewController::viewDidAppear() {
    if (tableView_)
        tableView_->refreshControl()->beginRefreshing();
}

void CostcenterccyqViewController::resizeEvent(QResizeEvent* event) {
    if (event)
        ui::ViewController::resizeEvent(event);
    if (!tableView_)
        return;
    fillSafeArea(tableView_);
    view1_->setGeometry(tableView_->x(), tableView_->y(), tableView_->width(), 1);
}

// Only the reply to the latest load applies.
void CostcenterccyqViewController::loadList() {
    const int load = ++latestLoad_;
    QPointer<CostcenterccyqViewController> guard(this);
    auto failed = [guard, load](qint64 code, const QString& message) {
        if (guard && load == guard->latestLoad_)
            guard->listFailed(code, message);
    };
    sendApiRequest(
        kEarlierTripsPath, {},
        [guard, load, failed](const AppResponse& reply) {
            if (!guard || load != guard->latestLoad_)
                return;
            decodeCostcenterccyqListReply(
                reply,
                [guard](const QList<costcenterccyqData>& trips) {
                    guard->data = trips;
                    guard->tableView_->refreshControl()->endRefreshing();
                    guard->tableView_->reloadData();
                },
                failed);
        },
        failed, this);
}

void CostcenterccyqViewController::listFailed(qint64 code, const QString& message) {
    tableView_->refreshControl()->endRefreshing();
    if (data)
        data = QList<costcenterccyqData>();
    tableView_->reloadData();
    if (code == kSignedInElsewhereCode)
        workflowalerts::showSignedInElsewhere(this, workflowalerts::listSignedInElsewhere());
    else
        showToast(this, message);
}

int CostcenterccyqViewController::numberOfRows(ui::TableView&, int) {
    return data ? int(data->size()) : 0;
}

ui::TableViewCell* CostcenterccyqViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    auto* cell =
        static_cast<CostcenterccyqCell*>(table.dequeueReusableCell(QStringLiteral("CostcenterccyqCell")));
    cell->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    if (data && path.row < data->size())
        cell->setModel(data->at(path.row));
    return cell;
}

std::optional<double> CostcenterccyqViewController::heightForRow(ui::TableView&, const ui::IndexPath&) {
    return 44;
}

void CostcenterccyqViewController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    if (costcengterDelegate2 && data && path.row < data->size()) {
        const costcenterccyqData& trip = data->at(path.row);
        costcengterDelegate2->didPickCostcenterccyq(
            trip.ccyqfrmno.value_or(QString()), trip.ccyqtotaldays.value_or(QString()),
            trip.ccyqplace.value_or(QString()),
            trip.ccyqdate_3.value_or(QString()) + QLatin1Char('-') + trip.ccyqzdate.value_or(QString()));
    }
    if (ui::NavigationController* stack = navigationController())
        stack->pop(true);
}
