#pragma once

#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

#include <functional>

namespace ui {
class TableView;
class TableViewCell;
} // namespace ui

// A list from which a form picks one row: white, a grey line under the navigation bar, 44-point
// rows with a disclosure indicator, loaded each time it comes into view and when pulled down. Only
// the reply to the latest load applies; a failed load empties the rows and shows its message (code
// 9: the signed-in-elsewhere alert). A tap hands the row on and closes the picker. Each picker
// keeps its own records, sends its own request and says what a row shows and hands on.
class PickerListViewController : public ui::ViewController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate {
    Q_OBJECT
public:
    ui::TableView* tableView() const { return tableView_; }

protected:
    PickerListViewController(const QString& cellIdentifier, std::function<ui::TableViewCell*()> makeCell,
                             QWidget* parent);

    // Starts a load: `requestList` with the load's number.
    void load();
    // Sends the request; its reply comes back through `listLoaded` or `listFailed`.
    virtual void requestList(int load) = 0;
    bool isLatest(int load) const { return load == latestLoad_; }
    // After the records of the latest load are kept: the rows show them.
    void listLoaded();
    // A failure of load `load` (ignored unless it is the latest).
    void listFailed(int load, qint64 code, const QString& message);

    virtual int rowCount() const = 0;
    // A present list becomes empty; an absent one stays absent.
    virtual void clearRows() = 0;
    virtual void showRow(ui::TableViewCell* cell, int row) = 0;
    // Hands the tapped row to the opener (when there is one).
    virtual void pickRow(int row) = 0;

    void viewDidLoad() override;
    void viewDidAppear() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfRows(ui::TableView&, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView&, const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override;

    QString cellIdentifier_;
    std::function<ui::TableViewCell*()> makeCell_;
    ui::TableView* tableView_ = nullptr;
    QWidget* view1_ = nullptr;
    int latestLoad_ = 0;
};
