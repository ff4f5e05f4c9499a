#pragma once

#include "approvers/Person.h"
#include "approvers/PinyinIndex.h"
#include "core/ApiRequest.h"
#include "ui/Http.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

#include <QList>
#include <QStringList>

namespace ui {
class Button;
class SearchBar;
class TableView;
class TextView;
} // namespace ui

// What the three staff-list screens ("通讯录": the company address book, the employee directory
// and the agent picker) share: the whole staff list from the server, grouped by pinyin initial
// with a section index, a search bar that searches by name, full pinyin or initials, and in
// picking mode (`pageflagc` "1") a banner of the picked names and rows toggled by job number.
// People without a name or a job number cannot be picked.
class AddressListViewController : public ui::ViewController,
                                  protected ui::TableViewDataSource,
                                  protected ui::TableViewDelegate {
    Q_OBJECT
    Q_PROPERTY(QString pageflagc MEMBER pageflagc)
public:
    ~AddressListViewController() override;

    // "1" picks (also when the opener sets nothing), any other value browses.
    QString pageflagc = QStringLiteral("1");
    // The picked people's names and job numbers, in pick order and in step with each other.
    QStringList selectednumbers;
    QStringList selectedempnos;

    bool isPicking() const { return pageflagc == QStringLiteral("1"); }
    // Whether the next load may be answered from a kept copy.
    bool isloadcached = true;

    const QList<Person>& addressSource() const { return addressSource_; }
    const PinyinIndex& pinyinIndex() const { return index_; }
    QStringList indexDataSource() const { return index_.keys(); }
    const QList<int>& searchDataSource() const { return searchDataSource_; }
    bool isSearch() const { return isSearch_; }

    ui::TableView* tableView() const { return tableView_; }
    ui::SearchBar* searchBar() const { return searchBar_; }
    ui::TextView* textview() const { return textview_; }
    ui::Button* rightBarButton();
    ui::Button* rightBarButtonr();

    // The alert of an empty staff list.
    static void showEmptyListAlert(ui::ViewController* screen);

protected:
    AddressListViewController(QString path, double timeoutSeconds, QWidget* parent);

    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    void safeAreaInsetsDidChange() override;

    // The first right button ("选择" in picking mode) and the update button ("更新数据").
    virtual void rightBarButtonClick();
    virtual void rightBarButtonClickr();
    // Whether the bar shows "选择" beside "更新数据"; otherwise only "更新数据".
    virtual bool showsPickButton() const { return isPicking(); }
    // Posts `path` with the staff lists' own parameters, time-out and reply handling; only the
    // newest load counts.
    void loadData(const QString& path, std::function<void(const QList<AddressBook>&)> loaded);
    // The opening load; the update loads again past every kept copy.
    virtual void loadAddressBook();
    // Reads what the opener's list store holds, before the banner shows the picked names.
    virtual void loadPickedStore() {}
    virtual void setupUI();
    // Replaces the lists with `records` and reloads the table.
    void buildLists(const QList<AddressBook>& records);

    // A person was added to or removed from (at `position`) the picked lists.
    virtual void pickedAdded(const Person&) {}
    virtual void pickedRemoved(int) {}
    QString path() const { return path_; }
    void refillBanner();

    int numberOfSections(ui::TableView&) override;
    int numberOfRows(ui::TableView&, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView&, const ui::IndexPath& path) override;
    QStringList sectionIndexTitles(ui::TableView&) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override;
    std::optional<double> heightForHeader(ui::TableView&, int section) override;
    QWidget* viewForHeader(ui::TableView&, int section) override;
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override;
    void didScroll(ui::TableView&) override;

private:
    const Person* personAt(const ui::IndexPath& path) const;
    void togglePick(const Person& person, const ui::IndexPath& path);
    void searchTextChanged(const QString& text);
    void cancelSearch();
    void confirmUpdate();
    void layoutViews();

    QString path_;
    double timeoutSeconds_;
    QList<Person> addressSource_;
    PinyinIndex index_;
    QList<int> searchDataSource_;
    bool isSearch_ = false;
    ui::TableView* tableView_ = nullptr;
    ui::SearchBar* searchBar_ = nullptr;
    QWidget* view1_ = nullptr;
    ui::TextView* textview_ = nullptr;
    ui::Button* rightBarButton_ = nullptr;
    ui::Button* rightBarButtonr_ = nullptr;
    ui::HttpSequence loads_;
    ui::HttpHandle pendingLoad_;
};
