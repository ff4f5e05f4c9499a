#pragma once

#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

#include <QStringList>

namespace ui {
class TableView;
}

// Hands a picked leave type (`pageflag` "1") or leave reason ("2") back to the leave form.
class typeDelegate {
public:
    virtual ~typeDelegate() = default;
    virtual void didPickType(const QString& value, const QString& pageflag) = 0;
};

// A plain list of the leave types or the leave reasons; a tapped row goes to `typeDelegate` and
// the list closes. The leave form offers the same choices through its own pickers.
class TypeViewController : public ui::ViewController,
                           public ui::TableViewDataSource,
                           public ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit TypeViewController(QWidget* parent = nullptr);

    QString pageflag = QStringLiteral("1");
    typeDelegate* typedelegate = nullptr;
    const QStringList QJtypes;
    const QStringList QJreasons;

    ui::TableView* tableView() const { return tableView_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QStringList rows() const;
    int numberOfRows(ui::TableView&, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override;

    ui::TableView* tableView_ = nullptr;
};
