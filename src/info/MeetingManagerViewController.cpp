/*
 * Lists the user's meeting-room bookings: viewDidLoad builds a table with self-sizing
 * MeetingTableViewCell rows and starts the refresh header, whose action is loadMeetings.
 * loadMeetings asks for the bookings with the user's job number, department and company and the
 * fixed view and table names, then stores the list and reloads the table.
 */
#include "info/MeetingManagerViewController.h"

#include "core/SharedScreens.h"
#include "core/User.h"
#include "info/MeetingTableViewCell.h"
#include "ui/RefreshControl.h"
#include "ui/Style.h"

#include <QPointer>

MeetingManagerViewController::MeetingManagerViewController(QWidget* parent) : ui::ViewController(parent) {}

void MeetingManagerViewController::viewDidLoad() {
    setTitle(QStringLiteral("会议管理"));
    setStyleSheet(QStringLiteral("background: white;"));
    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->setBackgroundColor(Qt::white);
    // Rows size to their cells, so a time range that wraps makes its row taller.
    tableView_->setRowHeight(ui::TableView::automaticDimension);
    tableView_->registerCell(cellIdentifier, [] { return new MeetingTableViewCell(); });
    auto* refresh = new ui::RefreshControl;
    refresh->setAction(this, [this] { loadMeetings(); });
    tableView_->setRefreshControl(refresh);
    fillSafeArea(tableView_);
    tableView_->show();
    refresh->beginRefreshing();
}

void MeetingManagerViewController::loadMeetings() {
    const User& user = User::shared();
    QPointer<MeetingManagerViewController> self(this);
    const auto finish = [self](const QList<Meeting>& list) {
        self->meetings_ = list;
        self->tableView_->refreshControl()->endRefreshing();
        self->tableView_->reloadData();
    };
    request_.cancel();
    request_ = fetchMeetingList(
        user.jobnumber().value_or(QString()), meetings::bookingView, user.dept().value_or(QString()),
        meetings::bookingTable, user.ou1().value_or(QString()),
        [finish](const QList<Meeting>& list) { finish(list); },
        [self, finish](qint64 code, const QString& message) {
            // A failure empties meetings_ and reloads the table before reporting, so earlier
            // bookings are not left on screen.
            finish({});
            showReplyFailure(self, code, message);
        },
        this);
}

ui::TableViewCell* MeetingManagerViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    auto* cell = static_cast<MeetingTableViewCell*>(table.dequeueReusableCell(cellIdentifier));
    // QList::value gives an empty booking for a row past the end.
    cell->configure(meetings_.value(path.row));
    return cell;
}
