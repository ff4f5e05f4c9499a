#pragma once

#include "app/workbench/BookPreview.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

#include <QList>

#include <functional>
#include <optional>

// The workbench ("工作台"): four fixed groups of module icons. A tapped icon's code is looked up in
// the one routing table and the module's entry screen is pushed.
class GongzuoViewController : public ui::ViewController,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit GongzuoViewController(QWidget* parent = nullptr);

    static QList<BookPreview> menu();

    const QList<BookPreview>& books() const { return books_; }
    ui::TableView* tableView() const { return tableView_; }

    // Empty, non-numeric and unknown codes toast "此功能暂未开通"; the blank icons do nothing.
    void openModule(const QString& code);

    int numberOfRows(ui::TableView&, int) override { return int(books_.size()); }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath& path) override;
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 0.0; }

protected:
    void viewDidLoad() override;

private:
    const QList<BookPreview> books_;
    ui::TableView* tableView_;
};
