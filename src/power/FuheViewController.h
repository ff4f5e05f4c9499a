#pragma once

#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

#include <QPointer>
#include <QStringList>

#include <optional>

namespace ui {
class TableView;
}

// How the reviewer and guardian picker hands back its choice: the entry and "1" for a guardian,
// the empty text for a reviewer.
class fuheDelegate {
public:
    virtual ~fuheDelegate() = default;
    virtual void didPickFuhe(const QString& entry, const QString& flag) = 0;
};

// The one-choice list of the reviewer or guardian candidates an order carries. A tap hands the
// entry to the delegate and closes the picker; going back reports nothing.
class FuheViewController : public ui::ViewController,
                           public ui::TableViewDataSource,
                           public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit FuheViewController(QWidget* parent = nullptr);

    QString pageflag;
    std::optional<QStringList> fuhes = QStringList();
    bool setDuardian = false;
    const QString CellID = QStringLiteral("FuheCell");

    // The delegate must be a QObject; it is dropped when it is destroyed.
    void setFuheDelegate(fuheDelegate* delegate);
    fuheDelegate* delegate() const;

    ui::TableView* tableView() const { return tableView_; }

    // The candidates of an order field: split at ","; an absent field gives one empty entry.
    static QStringList candidates(const std::optional<QString>& field);

    void pickFuhe(int row);

protected:
    void viewDidLoad() override;

private:
    int numberOfRows(ui::TableView&, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView&, const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override { return 44; }
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override;

    fuheDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateObject_;
    ui::TableView* tableView_ = nullptr;
    QWidget* view1_ = nullptr;
};
