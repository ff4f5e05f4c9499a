/*
 * Runs a frequently used list screen. The file holder is reread whenever the table should change,
 * and every row is a reused person cell. In picking mode a tap goes to the subclass's `pickRow`
 * and the right button to `handBack`. In managing mode a tap opens the person's details, a swipe
 * deletes after a confirmation, and the right button pushes an address book loaded with the stored
 * names and job numbers. A delete saves at once and puts the row back if the save fails; additions
 * come back through `didPickContacts`, which rereads the file.
 */
#include "approvers/ChangyongListViewController.h"

#include "approvers/AddressTableViewCell.h"
#include "approvers/ContactViewController.h"
#include "approvers/PersonDetail.h"
#include "core/AppConstants.h"
#include "core/ToastHelpers.h"
#include "ui/Alert.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Storyboard.h"
#include "ui/Style.h"
#include "ui/TableView.h"

#include <algorithm>

namespace {

constexpr double kListRowHeight = 70;
constexpr int kListBarButtonHeight = 30;
constexpr double kEmptyHintFontSize = 15;

} // namespace

ChangyongListViewController::ChangyongListViewController(const QString& title,
                                                         std::unique_ptr<ChangyongList> dataModel,
                                                         QWidget* parent)
    : ui::ViewController(parent), title_(title), dataModel_(std::move(dataModel)) {}

ChangyongListViewController::~ChangyongListViewController() {
    delete tableView_; // the table lets go of its cells before the screen goes
}

ui::Button* ChangyongListViewController::rightBarButton() {
    // The button is built on first use, so callers can reach it before viewDidLoad gives it its
    // title.
    if (!rightBarButton_) {
        rightBarButton_ = new ui::Button;
        rightBarButton_->setObjectName(QStringLiteral("rightBarButton"));
        rightBarButton_->setFont(ui::Style::systemFont(16));
        rightBarButton_->setTitleColor(ui::Style::systemBlue());
        rightBarButton_->addTarget(this, &ChangyongListViewController::rightBarButtonClick);
    }
    return rightBarButton_;
}

void ChangyongListViewController::viewDidLoad() {
    setTitle(title_);
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    // In picking mode the subclass supplies the title, and an empty title hides the button, as the
    // agents screen does.
    const QString buttonTitle = isPicking() ? pickButtonTitle() : QStringLiteral("新增");
    ui::Button* button = rightBarButton();
    button->setTitle(buttonTitle);
    // The button is at least as wide as it is tall (30 points), so a short title still gives a
    // usable tap area.
    button->resize(std::max(kListBarButtonHeight, button->sizeHint().width()), kListBarButtonHeight);
    auto* item = ui::BarButtonItem::custom(button);
    item->setHidden(buttonTitle.isEmpty());
    navigationItem()->setRightItem(item);
    setupTableView();
    reloadList();
}

void ChangyongListViewController::setupTableView() {
    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setSeparatorInset(QMarginsF(20, 0, 20, 0));
    tableView_->setSectionHeaderHeight(0);
    tableView_->setSectionFooterHeight(0);
    tableView_->setBackgroundColor(ui::Style::groupedBackground());
    tableView_->setRowHeight(kListRowHeight);
    // Every row comes from this registration, which the static_cast in cellForRow relies on.
    tableView_->registerCell(AddressTableViewCell::reuseIdentifier, [] { return new AddressTableViewCell; });
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    // Clear of the bars and down to the bottom of the safe area, so the last rows can be reached.
    fillSafeArea(tableView_);

    // An empty pick list has nothing to tap and no "新增": it says where people are added.
    emptyHint_ = new ui::Label(QStringLiteral("请在 我的 → ") + title_ + QStringLiteral(" 中新增人员"), this);
    emptyHint_->setObjectName(QStringLiteral("emptyHint"));
    emptyHint_->setFont(ui::Style::systemFont(kEmptyHintFontSize));
    emptyHint_->setTextColor(ui::Style::systemGray());
    emptyHint_->setAlignment(Qt::AlignCenter);
    // The hint passes touches through to the table beneath it.
    emptyHint_->setUserInteractionEnabled(false);
    emptyHint_->hide();
    placeEmptyHint();
}

void ChangyongListViewController::placeEmptyHint() {
    // Guarded because resize and safe-area changes can arrive before setupTableView has made the
    // hint.
    if (emptyHint_)
        emptyHint_->setGeometry(contentsRect());
}

void ChangyongListViewController::resizeEvent(QResizeEvent* event) {
    ui::ViewController::resizeEvent(event);
    placeEmptyHint();
}

void ChangyongListViewController::safeAreaInsetsDidChange() {
    placeEmptyHint();
}

void ChangyongListViewController::reloadList() {
    // The file is reread before the table reloads, so a change another screen saved shows up here.
    // This needs setupTableView to have run, since the table and hint are used unchecked.
    dataModel_->load();
    tableView_->reloadData();
    emptyHint_->setVisible(isPicking() && dataModel_->changyongList.isEmpty());
    // The hint is raised so the table does not cover it.
    emptyHint_->raise();
}

void ChangyongListViewController::didPickContacts(const QStringList&) {
    reloadList();
}

int ChangyongListViewController::numberOfRows(ui::TableView&, int) {
    return int(dataModel_->changyongList.size());
}

ui::TableViewCell* ChangyongListViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    auto* cell =
        static_cast<AddressTableViewCell*>(table.dequeueReusableCell(AddressTableViewCell::reuseIdentifier));
    const ChangyongBook& person = dataModel_->changyongList.at(path.row);
    cell->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    cell->setBackgroundColor(Qt::white);
    cell->setChangyongContentsModel(person);
    // In managing mode the mark is empty, which clears any mark a reused cell still showed.
    const QString mark = isPicking() ? markFor(person) : QString();
    cell->changyongimageModel = mark;
    cell->setMark(mark);
    return cell;
}

std::optional<double> ChangyongListViewController::heightForRow(ui::TableView&, const ui::IndexPath&) {
    return kListRowHeight;
}

void ChangyongListViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& path) {
    // A row at or past the end of the list is ignored.
    if (path.row >= dataModel_->changyongList.size())
        return;
    if (isPicking()) {
        pickRow(path.row);
        return;
    }
    // Only managing mode deselects here; in picking mode the selection is left to pickRow.
    table.deselectRow(path, true);
    const ChangyongBook& person = dataModel_->changyongList.at(path.row);
    showPersonDetail(this, person.nameText(), person.companyText(), person.deptText(), person.numberText());
}

void ChangyongListViewController::rightBarButtonClick() {
    if (isPicking())
        handBack();
    else
        openAddressBook();
}

void ChangyongListViewController::openAddressBook() {
    ui::NavigationController* navigation = navigationController();
    auto* book = mainStoryboard().instantiateAs<ContactViewController>(addressBookIdentifier());
    // The book is created before the stack is checked, so it is deleted when there is no stack to
    // push it on.
    if (!book)
        return;
    if (!navigation) {
        delete book;
        return;
    }
    // Both lists are rebuilt from the holder, with each name and job number at the same index, so
    // the address book knows who is already on the list.
    changyongnumbers.clear();
    selectedempnos.clear();
    for (const ChangyongBook& person : dataModel_->changyongList) {
        changyongnumbers.append(person.nameText());
        selectedempnos.append(person.numberText());
    }
    book->selectednumbers = changyongnumbers;
    book->selectedempnos = selectedempnos;
    book->delegate = this;
    book->pageflagc = QStringLiteral("1");
    navigation->push(book, true);
}

bool ChangyongListViewController::canEditRow(ui::TableView&, const ui::IndexPath&) {
    // Swipe-to-delete is offered only in managing mode.
    return !isPicking();
}

QString ChangyongListViewController::titleForDeleteConfirmation(ui::TableView&, const ui::IndexPath&) {
    return QStringLiteral("左滑删除");
}

void ChangyongListViewController::commitDelete(ui::TableView&, const ui::IndexPath& path) {
    // The same mode rule as canEditRow, plus a bound on the row.
    if (isPicking() || path.row >= dataModel_->changyongList.size())
        return;
    // The person is copied for the alert text; only the row index goes into the action, and
    // deleteRow checks it again.
    const ChangyongBook person = dataModel_->changyongList.at(path.row);
    auto* alert = new ui::Alert(QStringLiteral("是否删除") + person.nameText());
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    // The QPointer makes "删除" do nothing if the screen is gone before the alert is answered.
    QPointer<ChangyongListViewController> self(this);
    const int row = path.row;
    alert->addAction(QStringLiteral("删除"), ui::Alert::ActionStyle::Default, [self, row] {
        if (self)
            self->deleteRow(row);
    });
    alert->present(this);
}

void ChangyongListViewController::deleteRow(int row) {
    // The row is checked again because the list may have been reloaded while the alert was open.
    if (row >= dataModel_->changyongList.size())
        return;
    // The person is taken out first so that save writes the list without them.
    const ChangyongBook removed = dataModel_->changyongList.takeAt(row);
    const ui::Files::WriteResult saved = dataModel_->save();
    if (!saved) {
        // The file still holds the person, so the list does too.
        dataModel_->changyongList.insert(row, removed);
        // On failure the table was never changed: the swipe confirmation is dismissed and a toast
        // gives the reason.
        tableView_->hideDeleteConfirmation();
        showToast(this, changyongSaveFailedMessage(saved));
        return;
    }
    // The table row is removed only after a successful save, so the table and the file agree.
    tableView_->deleteRows({ui::IndexPath{0, row}}, ui::TableView::RowAnimation::Fade);
}

void ChangyongListViewController::close() {
    closeScreen(true);
}
