#include "forms/ticket/CostcenterViewController.h"

#include "core/SharedScreens.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "forms/ticket/CostcenterCell.h"
#include "ui/RefreshControl.h"
#include "ui/Style.h"
#include "ui/TableView.h"

CostcenterViewController::CostcenterViewController(QWidget* parent) : ui::ViewController(parent) {}

void CostcenterViewController::viewDidLoad() {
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
    tableView_->registerCell(CellID, [] { return new CostcenterCell; });
    auto* refresh = new ui::RefreshControl;
    refresh->setAction(this, [this] { loadCostcenters(); });
    tableView_->setRefreshControl(refresh);
    resizeEvent(nullptr);
    view1_->show();
    tableView_->show();
}

void CostcenterViewController::viewDidAppear() {
    if (tableView_)
        tableView_->refreshControl()->beginRefreshing();
}

void CostcenterViewController::resizeEvent(QResizeEvent* event) {
    if (event)
        ui::ViewController::resizeEvent(event);
    if (!tableView_)
        return;
    const QRect area = safeAreaRect();
    view1_->setGeometry(area.x(), area.y(), area.width(), 1);
    tableView_->setGeometry(area.adjusted(0, 1, 0, 0));
}

// Only the reply to the latest load applies.
void CostcenterViewController::loadCostcenters() {
    const int load = ++latestLoad_;
    const User& user = User::shared();
    QPointer<CostcenterViewController> guard(this);
    fetchCostcenterList(
        user.dept().value_or(QString()), user.ou1().value_or(QString()), user.jobnumber().value_or(QString()),
        [guard, load](const QList<costcenterData>& records) {
            if (!guard || load != guard->latestLoad_)
                return;
            guard->data = records;
            guard->tableView_->refreshControl()->endRefreshing();
            guard->tableView_->reloadData();
        },
        [guard, load](qint64 code, const QString& message) {
            if (guard && load == guard->latestLoad_)
                guard->costcentersFailed(code, message);
        },
        this);
}

void CostcenterViewController::costcentersFailed(qint64 code, const QString& message) {
    tableView_->refreshControl()->endRefreshing();
    if (data)
        data->clear();
    tableView_->reloadData();
    showReplyFailure(this, code, message);
}

int CostcenterViewController::numberOfRows(ui::TableView&, int) {
    return data ? int(data->size()) : 0;
}

ui::TableViewCell* CostcenterViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    auto* cell = static_cast<CostcenterCell*>(table.dequeueReusableCell(CellID));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::Default);
    cell->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    if (data && path.row < data->size())
        cell->setModel(data->at(path.row));
    return cell;
}

std::optional<double> CostcenterViewController::heightForRow(ui::TableView&, const ui::IndexPath&) {
    return 44;
}

void CostcenterViewController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    if (costcengterDelegate) {
        QString value;
        if (data && path.row < data->size())
            value = data->at(path.row).costcenter.value_or(QString());
        costcengterDelegate->didPickCostcenter(value, pageflag);
    }
    closeScreen(true);
}
