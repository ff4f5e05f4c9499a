/*
 * Declares the bookings screen as its own table data source and delegate: numberOfRows reads the
 * size of meetings_, which holds the latest reply or is empty after a failure, and tableView_
 * stays null until viewDidLoad.
 */
#pragma once

#include "info/MeetingModel.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

// "会议管理": the meeting-room bookings, refreshed by pulling the list down.
class MeetingManagerViewController : public ui::ViewController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
    Q_OBJECT
public:
    static inline const QString cellIdentifier = QStringLiteral("MeetingCell");

    explicit MeetingManagerViewController(QWidget* parent = nullptr);

    const QList<Meeting>& meetings() const { return meetings_; }
    ui::TableView* tableView() const { return tableView_; }
    void loadMeetings();

    int numberOfRows(ui::TableView&, int) override { return int(meetings_.size()); }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    QList<Meeting> meetings_;
    ui::TableView* tableView_ = nullptr;
    // The pending booking request, cancelled before each new one.
    ui::HttpHandle request_;
};
