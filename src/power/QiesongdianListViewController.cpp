/*
 * Shows the orders of one kind, cut or restore as chosen by kind_.key, as a refreshable table of
 * QiesongdianCell cards. The refresh control's action calls requestCheckQSDForDutyMan, and
 * viewDidAppear begins refreshing every time the screen appears. Only the answer to the latest
 * request is applied. A tap opens an action sheet: its view action pushes the read screen in
 * detail mode, and its handle action pushes the scanner with the order's scan key. Both actions
 * pass on the tapped record and kind_.key as formmain.
 */
#include "power/QiesongdianListViewController.h"

#include "core/ToastHelpers.h"
#include "forms/common/WorkflowAlerts.h"
#include "power/QiesongdianCell.h"
#include "power/QiesongdianreadViewController.h"
#include "power/ScanqiesongViewController.h"
#include "ui/Alert.h"
#include "ui/NavigationController.h"
#include "ui/RefreshControl.h"
#include "ui/Style.h"
#include "ui/TableView.h"

QiesongdianListViewController::QiesongdianListViewController(Kind kind, QWidget* parent)
    : ui::ViewController(parent), kind_(std::move(kind)) {}

void QiesongdianListViewController::viewDidLoad() {
    view1_ = new QWidget(this);
    view1_->setAutoFillBackground(true);
    QPalette palette = view1_->palette();
    palette.setColor(QPalette::Window, ui::Style::systemGray());
    view1_->setPalette(palette);
    // A grey line one point high across the top of the screen; resizeEvent keeps it as wide as the
    // screen.
    view1_->setGeometry(0, 1, int(ui::Style::screenWidth(this)), 1);
    view1_->show();

    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->setBackgroundColor(Qt::white);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->setRowHeight(120);
    // Every cell under CellID is made by this factory, which is what lets cellForRow cast the
    // dequeued cell to QiesongdianCell.
    tableView_->registerCell(CellID, [this]() -> ui::TableViewCell* { return new QiesongdianCell(CellID); });
    auto* refresh = new ui::RefreshControl;
    refresh->setAction(this, [this] { requestCheckQSDForDutyMan(); });
    tableView_->setRefreshControl(refresh);
    fillSafeArea(tableView_);
    tableView_->show();
}

void QiesongdianListViewController::resizeEvent(QResizeEvent* event) {
    ui::ViewController::resizeEvent(event);
    if (view1_)
        view1_->resize(int(ui::Style::screenWidth(this)), 1);
}

void QiesongdianListViewController::viewDidAppear() {
    if (tableView_)
        tableView_->refreshControl()->beginRefreshing();
}

void QiesongdianListViewController::requestCheckQSDForDutyMan() {
    // Each request gets a new number, and an answer whose number is no longer latestLoad_ is
    // dropped. For example, if loads 1 and 2 overlap, only the reply to load 2 is applied,
    // whichever reply arrives first.
    const int load = ++latestLoad_;
    QPointer<QiesongdianListViewController> guard(this);
    ::requestCheckQSDForDutyMan(
        kind_.key,
        [guard, load](const QList<QiesongdianData>& list) {
            if (guard && load == guard->latestLoad_)
                guard->listLoaded(list);
        },
        [guard, load](qint64 code, const QString& message) {
            if (guard && load == guard->latestLoad_)
                guard->listFailed(code, message);
        },
        this);
}

void QiesongdianListViewController::listLoaded(const QList<QiesongdianData>& list) {
    // The list is replaced as a whole, and the refresh spinner stops before the table reloads.
    data_ = list;
    tableView_->refreshControl()->endRefreshing();
    tableView_->reloadData();
}

void QiesongdianListViewController::listFailed(qint64 code, const QString& message) {
    tableView_->refreshControl()->endRefreshing();
    // A failure empties an existing list instead of keeping the old rows. Before the first
    // successful load, data_ stays unset.
    if (data_)
        data_->clear();
    tableView_->reloadData();
    if (code == kSignedInElsewhereCode)
        workflowalerts::showSignedInElsewhere(this, workflowalerts::listSignedInElsewhere());
    else
        showToast(this, message);
}

int QiesongdianListViewController::numberOfRows(ui::TableView&, int) {
    // The table has no rows until a load has answered.
    return data_ ? int(data_->size()) : 0;
}

ui::TableViewCell* QiesongdianListViewController::cellForRow(ui::TableView& table,
                                                             const ui::IndexPath& path) {
    auto* cell = static_cast<QiesongdianCell*>(table.dequeueReusableCell(CellID));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    if (data_ && path.row < data_->size())
        cell->setModel(data_->at(path.row));
    return cell;
}

// The record is taken at the tap, so a reload while the sheet is open cannot swap it.
void QiesongdianListViewController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    // A tap on a row outside the current list does nothing.
    if (data_ && path.row >= 0 && path.row < data_->size())
        showActionSheet(data_->at(path.row));
}

void QiesongdianListViewController::showActionSheet(const QiesongdianData& record) {
    auto* sheet = new ui::Alert(QStringLiteral("请选择查看或者编辑"), {}, ui::Alert::Style::ActionSheet);
    QPointer<QiesongdianListViewController> guard(this);
    sheet->addAction(kind_.viewTitle, ui::Alert::ActionStyle::Default, [guard, record] {
        if (guard)
            guard->openOrder(record);
    });
    sheet->addAction(kind_.handleTitle, ui::Alert::ActionStyle::Default, [guard, record] {
        if (guard)
            guard->handleOrder(record);
    });
    // Cancel only closes the sheet.
    sheet->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    sheet->present(this);
}

void QiesongdianListViewController::openOrder(const QiesongdianData& record) {
    ui::NavigationController* stack = navigationController();
    if (!stack)
        return;
    auto* screen = new QiesongdianreadViewController;
    // The read screen opens in detail mode with the kind's key and the tapped record.
    screen->formType = QiesongdianreadViewController::FormType::detail;
    screen->formmain = kind_.key;
    screen->qiesongdiandetailmodel = record;
    stack->push(screen, true);
}

void QiesongdianListViewController::handleOrder(const QiesongdianData& record) {
    ui::NavigationController* stack = navigationController();
    if (!stack)
        return;
    auto* scanner = new ScanqiesongViewController;
    ui::ScanStyle style;
    style.animationImage = QStringLiteral("scan/qrcode_scan_light_green");
    scanner->setStyle(style);
    // A record without a scankey gives the scanner an empty key.
    scanner->keys = record.scankey.value_or(QString());
    scanner->formmain = kind_.key;
    scanner->qiesongdiandetailmodel = record;
    stack->push(scanner, true);
}
