#pragma once

#include "approvers/ChangyongList.h"
#include "approvers/PickerDelegates.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

#include <QStringList>

#include <memory>

namespace ui {
class Button;
class Label;
class TableView;
} // namespace ui

// What the frequently used reviewers and agents screens share: the list from the screen's own
// file holder in a table of person rows, two modes chosen by `pageflag` ("1" picks, any other value
// manages), and in managing mode the "新增" button that opens an address book to add people, swipe
// to delete after a confirmation, and a row tap that opens the person's details.
class ChangyongListViewController : public ui::ViewController,
                                    public myDelegate,
                                    protected ui::TableViewDataSource,
                                    protected ui::TableViewDelegate {
    Q_OBJECT
    Q_PROPERTY(QString pageflag MEMBER pageflag)
public:
    ~ChangyongListViewController() override;

    // The mode: "1" picks for the opener, any other value manages the list.
    QString pageflag = QStringLiteral("1");
    // Names and job numbers of the stored list, handed to the address book when adding people.
    QStringList changyongnumbers;
    QStringList selectedempnos;

    ui::TableView* tableView() const { return tableView_; }
    // The line an empty list shows in picking mode.
    ui::Label* emptyHint() const { return emptyHint_; }
    ui::Button* rightBarButton();
    ChangyongList& dataModel() const { return *dataModel_; }
    bool isPicking() const { return pageflag == QStringLiteral("1"); }

    // The address book saved the list: read it again.
    void didPickContacts(const QStringList& names) override;

protected:
    ChangyongListViewController(const QString& title, std::unique_ptr<ChangyongList> dataModel,
                                QWidget* parent);

    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    void safeAreaInsetsDidChange() override;

    // The right button: hand back in picking mode, add people in managing mode.
    virtual void rightBarButtonClick();
    virtual void setupTableView();
    virtual void reloadList();

    // Picking mode: a row tapped, and the right button's title there (none hides the button).
    virtual void pickRow(int row) = 0;
    virtual QString pickButtonTitle() const = 0;
    // The mark image of a row in picking mode; empty shows none.
    virtual QString markFor(const ChangyongBook&) const { return {}; }
    // The address-book scene ("ContactViewController", "AllhremployeeViewController") that adds people.
    virtual QString addressBookIdentifier() const = 0;
    virtual void handBack() {}

    int numberOfRows(ui::TableView&, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView&, const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override;
    bool canEditRow(ui::TableView&, const ui::IndexPath&) override;
    void commitDelete(ui::TableView&, const ui::IndexPath& path) override;
    QString titleForDeleteConfirmation(ui::TableView&, const ui::IndexPath&) override;

    // Pops this screen, animated, when it is on a stack.
    void close();

private:
    void openAddressBook();
    void deleteRow(int row);
    void placeEmptyHint();

    QString title_;
    std::unique_ptr<ChangyongList> dataModel_;
    ui::TableView* tableView_ = nullptr;
    ui::Button* rightBarButton_ = nullptr;
    ui::Label* emptyHint_ = nullptr;
};
