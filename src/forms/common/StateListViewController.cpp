/*
 * Runs a workflow's state list. `loadList` numbers each request, and only the reply of the latest
 * one reaches `listLoaded` or `listFailed`. Those call back into the subclass's record overrides
 * and reload the table. When `voidTargets` is set, a `ReturnedFormVoiding` fetches void targets
 * after replies and voids a row's form from its button, which then reloads the list.
 */
#include "forms/common/StateListViewController.h"

#include "approvers/ReturnedFormVoiding.h"
#include "core/ModelReply.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "forms/common/WorkflowAlerts.h"
#include "forms/common/WorkflowListCell.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/RefreshControl.h"
#include "ui/Style.h"
#include "ui/TableView.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

// Fields not passed here keep their defaults, `voidTargets`, `refreshOn`, `sendsMobile` and
// `preloadResource` among them.
StateListViewController::Config
StateListViewController::makeConfig(const QString& path, const QString& key, const QString& cellIdentifier,
                                    std::function<WorkflowListCell*()> makeCell, double rowHeight,
                                    OnFailure onFailure) {
    Config config;
    config.path = path;
    config.key = key;
    config.cellIdentifier = cellIdentifier;
    config.makeCell = std::move(makeCell);
    config.rowHeight = rowHeight;
    config.onFailure = onFailure;
    return config;
}

StateListViewController::StateListViewController(Config config, QWidget* parent)
    : ui::ViewController(parent), config_(std::move(config)) {
    // `voiding_` exists only in this case; every later use depends on checking `voidTargets` or
    // the null pointer first.
    if (config_.voidTargets != VoidTargets::None) {
        voiding_ = std::make_unique<ReturnedFormVoiding>(this, config_.path);
        voiding_->signedInElsewhereMessage = config_.voidSignedInElsewhere;
    }
}

StateListViewController::~StateListViewController() = default;

void StateListViewController::viewDidLoad() {
    view1_ = new QWidget(this);
    view1_->setAutoFillBackground(true);
    QPalette palette = view1_->palette();
    palette.setColor(QPalette::Window, ui::Style::systemGray());
    view1_->setPalette(palette);

    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->setBackgroundColor(Qt::white);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->setRowHeight(config_.rowHeight);
    tableView_->registerCell(config_.cellIdentifier,
                             [this]() -> ui::TableViewCell* { return config_.makeCell(); });
    auto* refresh = new ui::RefreshControl;
    refresh->setAction(this, [this] { loadList(); });
    tableView_->setRefreshControl(refresh);
    // Called with null for an immediate layout, without going through the base handler.
    resizeEvent(nullptr);
    view1_->show();
    tableView_->show();
    // Beginning the refresh runs its action, and with it `loadList`.
    if (config_.refreshOn == RefreshOn::ViewLoad)
        refresh->beginRefreshing();
}

void StateListViewController::viewDidAppear() {
    if (config_.refreshOn == RefreshOn::EveryAppearance && tableView_)
        tableView_->refreshControl()->beginRefreshing();
}

void StateListViewController::resizeEvent(QResizeEvent* event) {
    if (event)
        ui::ViewController::resizeEvent(event);
    if (!tableView_)
        return;
    view1_->setGeometry(0, 1, width(), 1);
    tableView_->setGeometry(0, 2, width(), std::max(0, height() - 2));
}

void StateListViewController::loadList(bool showRefreshing) {
    const int load = ++latestLoad_;
    // A quiet load stops a spinner already showing; it does not start one.
    if (!showRefreshing && tableView_ && tableView_->refreshControl()->isRefreshing())
        tableView_->refreshControl()->endRefreshing();
    QPointer<StateListViewController> guard(this);
    QJsonObject params{{QStringLiteral("key"), config_.key}};
    if (config_.sendsMobile)
        params.insert(QStringLiteral("mobile"), User::shared().mobile().value_or(QString()));
    sendApiRequest(
        config_.path, params,
        [guard, load](const AppResponse& reply) {
            // Stale replies and replies that arrive after the screen has gone are dropped.
            if (!guard || load != guard->latestLoad_)
                return;
            // A reply that cannot be read counts as a failure of this load.
            if (guard->takeRecords(reply))
                guard->listLoaded(load);
            else
                guard->listFailed(load, kDataErrorCode, dataErrorMessage());
        },
        [guard, load](qint64 code, const QString& message) {
            if (guard && load == guard->latestLoad_)
                guard->listFailed(load, code, message);
        },
        this);
    // Runs after the request is sent, so preloaded rows show while it is under way.
    if (!config_.preloadResource.isEmpty())
        preload();
}

// A missing or unreadable resource shows nothing; the reply decides the rows either way.
void StateListViewController::preload() {
    QFile file(config_.preloadResource);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray() || !takePreloaded(document.array()) || !tableView_)
        return;
    tableView_->refreshControl()->endRefreshing();
    tableView_->reloadData();
}

void StateListViewController::listLoaded(int) {
    tableView_->refreshControl()->endRefreshing();
    tableView_->reloadData();
    // Successful replies fetch the void target for both void settings.
    if (config_.voidTargets != VoidTargets::None)
        voiding_->fetchVoidTarget();
}

void StateListViewController::listFailed(int, qint64 code, const QString& message) {
    tableView_->refreshControl()->endRefreshing();
    // A list that never loaded stays absent; one that did becomes empty.
    if (config_.onFailure == OnFailure::EmptyRows && hasRecords())
        emptyRecords();
    tableView_->reloadData();
    // Failures fetch it only under `AfterEveryReply`.
    if (config_.voidTargets == VoidTargets::AfterEveryReply)
        voiding_->fetchVoidTarget();
    if (code == kSignedInElsewhereCode)
        workflowalerts::showSignedInElsewhere(this, workflowalerts::listSignedInElsewhere());
    else
        showToast(this, message);
}

void StateListViewController::zuofeibuttonWithSender(ui::Button* button) {
    if (!voiding_)
        return;
    // The button's tag is its row; a row with no `frmno` passes none.
    const QString frmno = frmnoAt(button->tag());
    QPointer<StateListViewController> guard(this);
    voiding_->confirmVoid(frmno.isEmpty() ? std::nullopt : std::optional<QString>(frmno), [guard] {
        if (guard)
            guard->loadList(false);
    });
}

int StateListViewController::numberOfRows(ui::TableView&, int) {
    return recordCount();
}

ui::TableViewCell* StateListViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    // Relies on `makeCell` building `WorkflowListCell`s.
    auto* cell = static_cast<WorkflowListCell*>(table.dequeueReusableCell(config_.cellIdentifier));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    configureCell(cell, path.row);
    // Only cells that have the return button get the void target.
    if (cell->bohuibutton) {
        cell->bohuibutton->setTag(path.row);
        cell->bohuibutton->addTarget(this, &StateListViewController::zuofeibuttonWithSender);
    }
    return cell;
}

std::optional<double> StateListViewController::heightForRow(ui::TableView&, const ui::IndexPath&) {
    return config_.rowHeight;
}

void StateListViewController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    ui::NavigationController* stack = navigationController();
    if (!stack)
        return;
    // A null detail screen pushes nothing.
    if (ui::ViewController* detail = detailScreen(path.row))
        stack->push(detail, true);
}
