/*
 * Declares the settings screen, which is its own table data source and delegate. It keeps the
 * prebuilt cells grouped by section, along with the version row's detail label.
 */
#pragma once

#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

#include <QList>

class QLabel;
namespace ui {
class TableView;
class TableViewCell;
} // namespace ui

// "设置": personal information and the app's version; Notes unlock, password change, the
// frequently used reviewers and agents and the Notes delegates; sign-out.
class SettingTableViewController : public ui::ViewController, ui::TableViewDataSource, ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit SettingTableViewController(QWidget* parent = nullptr);
    ~SettingTableViewController() override;

    ui::TableView* tableView() const { return table; }

protected:
    void viewDidLoad() override;

private:
    int numberOfSections(ui::TableView&) override;
    int numberOfRows(ui::TableView&, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView&, const ui::IndexPath& path) override;
    std::optional<double> heightForHeader(ui::TableView&, int section) override;
    std::optional<double> heightForFooter(ui::TableView&, int section) override;
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override;

    void buildCells();
    // managingList sets the pageflag property on the pushed screen.
    void pushScene(const QString& identifier, bool managingList = false);
    void openNotesDelegates();
    void confirmSignOut();
    void signOut();

    ui::TableView* table = nullptr;
    // The outer list is sections and the inner lists are rows; the controller deletes these cells
    // after the table.
    QList<QList<ui::TableViewCell*>> sections;
    // Points into the version cell; set once buildCells has run.
    QLabel* versionLabel = nullptr;
};
