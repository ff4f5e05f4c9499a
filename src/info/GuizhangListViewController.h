#pragma once

#include "info/NoticeModel.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

#include <optional>

// One page of the rules screen: the rules of one `key`, refreshed by pulling the list down; a tap
// opens the rule's web page. The headquarters and company pages differ only in key and order.
class GuizhangListViewController : public ui::ViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr double rowHeight = 60;
    static inline const QString CellID = QStringLiteral("GuizhangCell");

    enum class Order { AsReplied, LatestFirst };
    GuizhangListViewController(const QString& key, Order order, QWidget* parent = nullptr);

    // The rules of the last successful reply, in the order the page shows them.
    const std::optional<QList<GzZhidu>>& data() const { return data_; }
    ui::TableView* tableView() const { return tableView_; }
    void loadRules();

    int numberOfRows(ui::TableView&, int) override { return data_ ? int(data_->size()) : 0; }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString key_;
    Order order_;
    double navyh_;
    std::optional<QList<GzZhidu>> data_;
    ui::TableView* tableView_ = nullptr;
    QWidget* view1_ = nullptr;
    ui::HttpHandle request_;
};
