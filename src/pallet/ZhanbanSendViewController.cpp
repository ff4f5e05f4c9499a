/*
 * Implements the pallet list screen. viewDidLoad builds a table whose pull-to-refresh action is
 * reloadRecords and starts the refresh at once. reloadRecords cancels any earlier request, then
 * either stores the records in data_ and redraws the table, or empties the list and reports the
 * failure. Tapping a row pushes the form screen in detail mode with a copy of that record. The
 * "填单" button pushes the form in create mode and hands it a recordFiled callback that loads the
 * list again after a successful create.
 */
#include "pallet/ZhanbanSendViewController.h"

#include "core/SharedScreens.h"
#include "pallet/ZhanbanCell.h"
#include "pallet/ZhanbanShenqingViewController.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/RefreshControl.h"
#include "ui/Style.h"

ZhanbanSendViewController::ZhanbanSendViewController(QWidget* parent) : ui::ViewController(parent) {}

void ZhanbanSendViewController::viewDidLoad() {
    setTitle(QStringLiteral("栈板管理"));
    navigationItem()->setBackTitle(QStringLiteral("返回"));

    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->setBackgroundColor(Qt::white);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    // cellForRow casts the dequeued cell to ZhanbanCell, which holds because CellID is registered
    // with this factory.
    tableView_->registerCell(CellID, [] { return new ZhanbanCell(CellID); });
    auto* refresh = new ui::RefreshControl;
    refresh->setAction(this, [this] { reloadRecords(); });
    tableView_->setRefreshControl(refresh);
    fillSafeArea(tableView_);
    tableView_->show();
    // The grey line along the top edge of the list.
    view1 = new QWidget(this);
    view1->setAutoFillBackground(true);
    QPalette palette = view1->palette();
    palette.setColor(QPalette::Window, ui::Style::lightGray());
    view1->setPalette(palette);
    // Placed once now and again in resizeEvent, since the safe area moves when the window is
    // resized.
    placeTopLine();
    view1->show();

    rightBarButton_ = new ui::Button;
    rightBarButton_->setTitle(QStringLiteral("填单"));
    rightBarButton_->setTitleColor(ui::Style::systemBlue());
    rightBarButton_->resize(50, 30);
    rightBarButton_->addTarget(this, &ZhanbanSendViewController::rightBarButtonClick);
    navigationItem()->setRightItem(ui::BarButtonItem::custom(rightBarButton_));

    // Starts the first load here, so the list fills without a pull.
    refresh->beginRefreshing();
}

void ZhanbanSendViewController::resizeEvent(QResizeEvent* event) {
    ui::ViewController::resizeEvent(event);
    placeTopLine();
}

void ZhanbanSendViewController::placeTopLine() {
    if (!view1)
        return;
    const QRect area = safeAreaRect();
    // The line is one pixel high across the full width of the safe area. raise keeps it above the
    // table, which fills the same area.
    view1->setGeometry(area.left(), area.top(), area.width(), 1);
    view1->raise();
}

void ZhanbanSendViewController::viewWillAppear() {
    // Refreshes only while nothing has loaded or the loaded list is empty, so coming back from a
    // record keeps the rows already shown. The tableView_ check covers a call made before
    // viewDidLoad has built the table.
    if (tableView_ && (!data_ || data_->isEmpty()))
        tableView_->refreshControl()->beginRefreshing();
}

// Only the reply to the latest request is shown.
void ZhanbanSendViewController::reloadRecords() {
    // The pending request is cancelled before the handle is replaced, so an earlier, slower reply
    // cannot overwrite a later one.
    request_.cancel();
    // Both callbacks do nothing once the screen is gone, because the QPointer then reads as null.
    QPointer<ZhanbanSendViewController> self(this);
    request_ = fetchPalletList(
        [self](const QList<ZhanbanData>& records) {
            if (self)
                self->showRecords(records);
        },
        [self](qint64 code, const QString& message) {
            if (!self)
                return;
            self->tableView_->refreshControl()->endRefreshing();
            // A list that was already loaded is emptied rather than left stale. If nothing was
            // ever loaded, data_ stays unset, and both states show zero rows.
            if (self->data_)
                self->data_ = QList<ZhanbanData>();
            self->tableView_->reloadData();
            showReplyFailure(self, code, message);
        },
        this);
}

void ZhanbanSendViewController::showRecords(const QList<ZhanbanData>& records) {
    // data_ is set even when the list is empty. viewWillAppear treats an empty list the same as an
    // unloaded one and loads again.
    data_ = records;
    tableView_->refreshControl()->endRefreshing();
    tableView_->reloadData();
}

ui::TableViewCell* ZhanbanSendViewController::cellForRow(ui::TableView& table,
                                                         const ui::IndexPath& indexPath) {
    auto* cell = static_cast<ZhanbanCell*>(table.dequeueReusableCell(CellID));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    // If the row is outside data_, the reused cell keeps whatever model it last showed.
    if (data_ && indexPath.row < data_->size())
        cell->setModel(data_->at(indexPath.row));
    return cell;
}

void ZhanbanSendViewController::didSelectRow(ui::TableView&, const ui::IndexPath& indexPath) {
    ui::NavigationController* stack = navigationController();
    if (!stack || !data_ || indexPath.row >= data_->size())
        return;
    auto* form = new ZhanbanShenqingViewController;
    // Both values are set before the push because the form reads them in its viewDidLoad to choose
    // between detail and create mode.
    form->formType = ZhanbanShenqingViewController::FormType::detail;
    form->zhanbandetailmodel = data_->at(indexPath.row);
    stack->push(form, true);
}

void ZhanbanSendViewController::rightBarButtonClick() {
    ui::NavigationController* stack = navigationController();
    if (!stack)
        return;
    auto* form = new ZhanbanShenqingViewController;
    form->formType = ZhanbanShenqingViewController::FormType::create;
    // The list shows the new record as soon as it is filed.
    QPointer<ZhanbanSendViewController> self(this);
    // The form calls this after a create succeeds. The QPointer covers a list screen that has been
    // destroyed while the form was still open.
    form->recordFiled = [self] {
        if (!self || !self->tableView_)
            return;
        // A load already under way may have been answered without the new record: ask again.
        ui::RefreshControl* refresh = self->tableView_->refreshControl();
        if (refresh->isRefreshing())
            self->reloadRecords();
        else
            refresh->beginRefreshing();
    };
    stack->push(form, true);
}
