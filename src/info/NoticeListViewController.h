#pragma once

#include "ui/Http.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

// A list of notice entries, one row per entry with its title and date, refreshed by pulling it down;
// a tap opens the entry's web page. Each kind of list says how it loads and what its rows show.
class NoticeListViewController : public ui::ViewController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr double rowHeight = 60;

    explicit NoticeListViewController(QWidget* parent = nullptr);

    ui::TableView* tableView() const { return tableView_; }
    // The load that the refresh header runs.
    void loadList();

    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

protected:
    struct Entry {
        std::optional<QString> title;
        std::optional<QString> date;
    };

    void viewDidLoad() override;

    virtual QString screenTitle() const = 0;
    // Sends the list's request; false when there is nothing to load.
    virtual bool sendRequest(ui::HttpSequence& sequence) = 0;
    virtual Entry entryAt(int row) const = 0;
    virtual QString addressAt(int row) const = 0;

    // Reply handling shared by the kinds: end refreshing, then reload or report.
    void listArrived();
    void listFailed(qint64 code, const QString& message);

private:
    ui::TableView* tableView_ = nullptr;
    ui::HttpSequence sequence_;
};
