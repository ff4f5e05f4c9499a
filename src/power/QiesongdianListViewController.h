#pragma once

#include "power/QiesongdianModel.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

#include <QList>

#include <optional>

namespace ui {
class TableView;
}

// The duty man's orders of one kind as cards, reloaded whenever the list is shown or pulled down.
// A tapped card offers to view the whole order (read and sign) or to handle it (device scan). A
// failed load empties the list and shows its message (code 9: the signed-in-elsewhere alert).
class QiesongdianListViewController : public ui::ViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate {
    Q_OBJECT
public:
    struct Kind {
        QString key;         // "1" cut orders, "2" restore orders; also the screens' `formmain`
        QString viewTitle;   // "查看切电单"
        QString handleTitle; // "编辑切电单"
    };

    const QString CellID = QStringLiteral("QiesongdianCell");

    ui::TableView* tableView() const { return tableView_; }
    const std::optional<QList<QiesongdianData>>& data() const { return data_; }
    const Kind& kind() const { return kind_; }

    void requestCheckQSDForDutyMan();

    // The screens a card opens.
    void openOrder(const QiesongdianData& record);
    void handleOrder(const QiesongdianData& record);

protected:
    QiesongdianListViewController(Kind kind, QWidget* parent);

    void viewDidLoad() override;
    void viewDidAppear() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfRows(ui::TableView&, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView&, const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override { return 120; }
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override;

    void showActionSheet(const QiesongdianData& record);
    void listLoaded(const QList<QiesongdianData>& list);
    void listFailed(qint64 code, const QString& message);

    Kind kind_;
    std::optional<QList<QiesongdianData>> data_;
    ui::TableView* tableView_ = nullptr;
    QWidget* view1_ = nullptr;
    int latestLoad_ = 0;
};
