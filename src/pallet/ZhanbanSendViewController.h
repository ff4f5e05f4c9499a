/*
 * Declares the pallet list screen, which serves as its own table data source and delegate. Loaded
 * records live in data_, and the handle of the latest list request lives in request_.
 */
#pragma once

#include "pallet/ZhanbanModel.h"
#include "ui/Button.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <optional>

// "栈板管理": the signed-in user's pallet records, reloaded by pulling the list down. A row opens
// its record read-only; "填单" opens a new record.
class ZhanbanSendViewController : public ui::ViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
    Q_OBJECT
public:
    // Every row gets this same height through heightForRow.
    static constexpr double rowHeight = 120;
    inline static const QString CellID = QStringLiteral("ZhanbanCell");

    explicit ZhanbanSendViewController(QWidget* parent = nullptr);

    const std::optional<QList<ZhanbanData>>& data() const { return data_; }
    ui::TableView* tableView() const { return tableView_; }
    ui::Button* rightBarButton() const { return rightBarButton_; }

    void reloadRecords();
    void rightBarButtonClick();

    int numberOfRows(ui::TableView&, int) override { return data_ ? int(data_->size()) : 0; }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override { return rowHeight; }
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showRecords(const QList<ZhanbanData>& records);
    void placeTopLine();

    // Unset until the first reply arrives. A failed load leaves it unset or turns it into an empty
    // list.
    std::optional<QList<ZhanbanData>> data_;
    ui::TableView* tableView_ = nullptr;
    // The one-pixel top line that placeTopLine sizes.
    QWidget* view1 = nullptr;
    QPointer<ui::Button> rightBarButton_;
    // The handle of the latest list request, which reloadRecords cancels before starting another.
    ui::HttpHandle request_;
};
