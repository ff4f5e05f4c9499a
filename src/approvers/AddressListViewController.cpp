/*
 * Implements the shared staff-list screen. It posts to its path, turns the checkitems array into
 * Person rows, and indexes them by pinyin, so the table shows one section per initial, or a single
 * flat section of hits while searching. personAt maps an index path to a position in
 * addressSource_ through either the search hits or the index group, so both modes read one source
 * list. In picking mode a tap toggles the person in the parallel selectednumbers and
 * selectedempnos lists, refreshes the banner and tells subclasses through pickedAdded or
 * pickedRemoved. The update button reloads with the cache bypassed.
 */
#include "approvers/AddressListViewController.h"

#include "approvers/AddressTableViewCell.h"
#include "approvers/PersonDetail.h"
#include "core/ModelReply.h"
#include "core/SharedScreens.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "ui/Alert.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/SearchBar.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/TextView.h"

#include <QScrollBar>

namespace {

constexpr double kPersonRowHeight = 70;
constexpr double kHeaderHeight = 28;
constexpr int kSearchBarHeight = 60;
// One more than the search bar's height, leaving a 1-point gap before the banner or, without one,
// the table.
constexpr int kBelowSearchBar = 61;
constexpr int kBannerHeight = 45;
constexpr int kAddressBarButtonHeight = 30;
constexpr int kPickButtonSpace = 25;
const QString kHeaderIdentifier = QStringLiteral("AddressSectionHeader");
const QString kHeaderLabelName = QStringLiteral("sectionTitleLabel");

ui::Button* makeBarButton(const QString& objectName) {
    auto* button = new ui::Button;
    button->setObjectName(objectName);
    button->setFont(ui::Style::systemFont(16));
    button->setTitleColor(ui::Style::systemBlue());
    return button;
}

// The width follows the title's size hint but is never less than the height, so a short title
// still gets a square button.
void fitBarButton(ui::Button* button, const QString& title) {
    button->setTitle(title);
    button->resize(std::max(kAddressBarButtonHeight, button->sizeHint().width()), kAddressBarButtonHeight);
}

// viewForHeader finds the label by kHeaderLabelName, so the object name set here and that lookup
// must stay identical.
QWidget* makeSectionHeader() {
    auto* header = new QWidget;
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, ui::Style::groupedBackground());
    header->setPalette(palette);
    auto* label = new ui::Label(header);
    label->setObjectName(kHeaderLabelName);
    label->setFont(ui::Style::systemFont(15));
    label->setTextColor(ui::Style::named(QStringLiteral("#000000"), Qt::black));
    label->setGeometry(20, 0, 200, int(kHeaderHeight));
    return header;
}

} // namespace

AddressListViewController::AddressListViewController(QString path, double timeoutSeconds, QWidget* parent)
    : ui::ViewController(parent), path_(std::move(path)), timeoutSeconds_(timeoutSeconds) {}

AddressListViewController::~AddressListViewController() {
    // Cancelling first keeps a late reply from reaching the screen while it is being torn down.
    pendingLoad_.cancel();
    delete tableView_; // the table lets go of its cells before the screen goes
}

void AddressListViewController::showEmptyListAlert(ui::ViewController* screen) {
    auto* alert = new ui::Alert(QStringLiteral("提示"), QStringLiteral("数据源不能为空"));
    alert->addAction(QStringLiteral("确定"));
    alert->present(screen);
}

ui::Button* AddressListViewController::rightBarButton() {
    // Created lazily, so viewDidLoad and any subclass share one button, whose click goes to the
    // virtual rightBarButtonClick.
    if (!rightBarButton_) {
        rightBarButton_ = makeBarButton(QStringLiteral("rightBarButton"));
        rightBarButton_->addTarget(this, &AddressListViewController::rightBarButtonClick);
    }
    return rightBarButton_;
}

ui::Button* AddressListViewController::rightBarButtonr() {
    if (!rightBarButtonr_) {
        rightBarButtonr_ = makeBarButton(QStringLiteral("rightBarButtonr"));
        rightBarButtonr_->addTarget(this, &AddressListViewController::rightBarButtonClickr);
    }
    return rightBarButtonr_;
}

void AddressListViewController::viewDidLoad() {
    setTitle(QStringLiteral("通讯录"));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    // showsPickButton defaults to isPicking, but subclasses can override it to show only the
    // update button.
    if (showsPickButton()) {
        fitBarButton(rightBarButton(), QStringLiteral("选择"));
        fitBarButton(rightBarButtonr(), QStringLiteral("更新数据"));
        navigationItem()->setRightItems({ui::BarButtonItem::custom(rightBarButton()),
                                         ui::BarButtonItem::fixedSpace(kPickButtonSpace),
                                         ui::BarButtonItem::custom(rightBarButtonr())});
    } else {
        fitBarButton(rightBarButton(), QStringLiteral("更新数据"));
        navigationItem()->setRightItem(ui::BarButtonItem::custom(rightBarButton()));
    }
    // Views are built before the loads, since buildLists dereferences tableView_ and refillBanner
    // needs textview_; loadPickedStore runs before refillBanner so the banner shows the stored
    // picks.
    setupUI();
    loadAddressBook();
    loadPickedStore();
    refillBanner();
}

void AddressListViewController::setupUI() {
    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setObjectName(QStringLiteral("tableView"));
    tableView_->setSeparatorInset(QMarginsF(20, 0, 20, 0));
    tableView_->setSectionHeaderHeight(0);
    tableView_->setSectionFooterHeight(0);
    tableView_->setRowHeight(kPersonRowHeight);
    tableView_->setBackgroundColor(ui::Style::groupedBackground());
    tableView_->registerCell(AddressTableViewCell::reuseIdentifier, [] { return new AddressTableViewCell; });
    tableView_->registerHeaderFooterView(kHeaderIdentifier, makeSectionHeader);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);

    searchBar_ = new ui::SearchBar(this);
    searchBar_->setObjectName(QStringLiteral("searchBar"));
    searchBar_->setPlaceholder(QStringLiteral("搜索"));
    searchBar_->setShowsCancelButton(false);
    // The cancel button appears only once editing begins, and cancelSearch hides it again.
    searchBar_->setOnBeginEditing([this] {
        searchBar_->setShowsCancelButton(true);
        searchBar_->setCancelButtonTitle(QStringLiteral(" 取 消 "));
    });
    searchBar_->setOnTextChanged([this](const QString& text) { searchTextChanged(text); });
    searchBar_->setOnCancel([this] { cancelSearch(); });

    // The banner exists only in picking mode; otherwise view1_ and textview_ stay null, which
    // layoutViews and refillBanner test for.
    if (isPicking()) {
        view1_ = new QWidget(this);
        view1_->setObjectName(QStringLiteral("view1"));
        view1_->setAutoFillBackground(true);
        QPalette palette = view1_->palette();
        palette.setColor(QPalette::Window, Qt::white);
        view1_->setPalette(palette);
        auto* line = new QWidget(view1_);
        line->setObjectName(QStringLiteral("bannerLine"));
        line->setAutoFillBackground(true);
        palette.setColor(QPalette::Window, ui::Style::lightGray());
        line->setPalette(palette);
        textview_ = new ui::TextView(view1_);
        textview_->setObjectName(QStringLiteral("textview"));
        textview_->setEditable(false);
        textview_->setTextInteractionFlags(Qt::NoTextInteraction);
        textview_->setFont(ui::Style::systemFont(16));
        textview_->setScrollEnabled(true);
        textview_->setBackgroundColor(Qt::white);
        // Scrolling the banner ends search editing, just as scrolling the table does in didScroll.
        connect(textview_->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this] { searchBar_->endEditing(); });
        // The band offers the keyboard nothing but scrolling: Tab stops there only while the names
        // run past it. A tap on it otherwise falls to the screen, which ends the editing.
        textview_->setFocusPolicy(Qt::NoFocus);
        connect(textview_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int most) {
            // The scroll range's maximum is above 0 only when the picked names overflow the
            // banner, so focus is offered only when there is something to scroll.
            textview_->setFocusPolicy(most > 0 ? Qt::StrongFocus : Qt::NoFocus);
        });
    }
    layoutViews();
}

void AddressListViewController::resizeEvent(QResizeEvent* event) {
    ui::ViewController::resizeEvent(event);
    layoutViews();
}

void AddressListViewController::safeAreaInsetsDidChange() {
    layoutViews();
}

void AddressListViewController::layoutViews() {
    // Resize and safe-area events can arrive before setupUI has created the views.
    if (!tableView_)
        return;
    const QRect area = safeAreaRect();
    const int w = width();
    const int top = area.top();
    // E.g. with a safe-area top of 20 in picking mode, the search bar spans 20–80, the banner
    // starts at 81 and the table at 20 + 61 + 45 = 126; without a banner the table starts at 81.
    const int extra = view1_ ? kBannerHeight : 0;
    searchBar_->setGeometry(0, top, w, kSearchBarHeight);
    if (view1_) {
        view1_->setGeometry(0, top + kBelowSearchBar, w, kBannerHeight);
        view1_->findChild<QWidget*>(QStringLiteral("bannerLine"))->setGeometry(0, kBannerHeight - 1, w, 1);
        textview_->setGeometry(16, 0, std::max(0, w - 32), kBannerHeight - 1);
    }
    const int tableTop = top + kBelowSearchBar + extra;
    // QRect's bottom is inclusive, hence the +1 to reach the safe area's last row; the height is
    // clamped at 0 when the window is too short.
    tableView_->setGeometry(0, tableTop, w, std::max(0, area.bottom() + 1 - tableTop));
}

void AddressListViewController::loadAddressBook() {
    loadData(path_, [this](const QList<AddressBook>& records) { buildLists(records); });
}

void AddressListViewController::loadData(const QString& path,
                                         std::function<void(const QList<AddressBook>&)> loaded) {
    // Each load sends verson "ios", plus mobile and token when the shared user has them.
    QJsonObject parameters{{"verson", "ios"}};
    const User& user = User::shared();
    if (user.mobile())
        parameters.insert("mobile", *user.mobile());
    if (user.token())
        parameters.insert("token", *user.token());
    ui::HttpOptions options;
    options.timeoutSeconds = timeoutSeconds_;
    // While isloadcached is true a kept reply may answer; confirmUpdate clears it so the next load
    // goes to the server.
    options.cache = isloadcached ? ui::CachePolicy::CachedIfPresent : ui::CachePolicy::IgnoreCache;

    showToastActivity(this);
    qCDebug(lcApiData).noquote() << QStringLiteral("config.url = ") + baseURL();
    // The previous request is cancelled and a new sequence token taken, so only the newest load's
    // reply is handled and an older one arriving late is dropped by isLatest.
    pendingLoad_.cancel();
    const quint64 token = loads_.next();
    QPointer<AddressListViewController> self(this);
    const auto failure = [self](qint64 code, const QString& message) {
        // The signed-in-elsewhere code also clears the stored token before the message is shown.
        if (code == kSignedInElsewhereCode)
            clearStoredToken(self);
        showToast(self, message);
    };
    const auto success = [loaded = std::move(loaded), failure](const AppResponse& reply) {
        const QJsonValue items = reply.json.value(QStringLiteral("checkitems"));
        // A missing checkitems key, or a record with a non-text value, is reported as a data error
        // and leaves the current lists untouched.
        const std::optional<QList<AddressBook>> records =
            items.isUndefined() ? std::nullopt : convertJSONToAddressBookArray(items);
        if (!records) {
            failure(kDataErrorCode, dataErrorMessage());
            return;
        }
        loaded(*records);
    };
    pendingLoad_ = ui::Http::postForm(
        QUrl(baseURL() + path), formFields(parameters),
        [self, token, success, failure](const ui::HttpReply& reply) {
            // A screen that has left its stack shows nothing more.
            if (!self || !self->loads_.isLatest(token) || !self->isInHierarchy())
                return;
            // dispatchApiReply calls success or failure; the activity indicator is hidden only
            // after that handling is done.
            dispatchApiReply(reply, success, failure);
            hideToastActivity(self);
        },
        options, this);
}

// addressSource_ and names are filled in the same order, so positions in the PinyinIndex are
// positions in addressSource_; a record without a name is indexed as an empty string.
void AddressListViewController::buildLists(const QList<AddressBook>& records) {
    addressSource_.clear();
    QStringList names;
    addressSource_.reserve(records.size());
    names.reserve(records.size());
    for (const AddressBook& record : records) {
        addressSource_.append(Person::from(record));
        names.append(record.name.value_or(QString()));
    }
    index_ = PinyinIndex(names);
    // An empty list still reloads the table after the alert, so rows from an earlier load are
    // cleared.
    if (addressSource_.isEmpty())
        showEmptyListAlert(this);
    tableView_->reloadData();
}

void AddressListViewController::refillBanner() {
    if (textview_)
        textview_->setText(selectednumbers.join(QLatin1Char(',')));
}

const Person* AddressListViewController::personAt(const ui::IndexPath& path) const {
    // While searching, the section is ignored and path.row indexes the hit list; otherwise it
    // indexes the group of path.section, and a row outside the list gives null.
    const QList<int>& rows = isSearch_ ? searchDataSource_ : index_.groupAt(path.section);
    if (path.row < 0 || path.row >= rows.size())
        return nullptr;
    return &addressSource_.at(rows.at(path.row));
}

int AddressListViewController::numberOfSections(ui::TableView&) {
    return isSearch_ ? 1 : int(index_.keys().size());
}

int AddressListViewController::numberOfRows(ui::TableView&, int section) {
    if (isSearch_)
        return int(searchDataSource_.size());
    return section < index_.keys().size() ? int(index_.groupAt(section).size()) : 0;
}

ui::TableViewCell* AddressListViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    auto* cell =
        static_cast<AddressTableViewCell*>(table.dequeueReusableCell(AddressTableViewCell::reuseIdentifier));
    cell->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    const Person* person = personAt(path);
    if (!person)
        return cell;
    cell->setAddressContentsModel(*person);
    QString mark;
    // The mark stays empty when browsing; in picking mode it depends on whether the job number is
    // in selectedempnos.
    if (isPicking())
        mark = selectedempnos.contains(person->numberText()) ? AddressTableViewCell::selectedImage
                                                             : AddressTableViewCell::unselectedImage;
    cell->addressimageModel = mark;
    cell->setMark(mark);
    return cell;
}

QStringList AddressListViewController::sectionIndexTitles(ui::TableView&) {
    return isSearch_ ? QStringList() : index_.keys();
}

std::optional<double> AddressListViewController::heightForRow(ui::TableView&, const ui::IndexPath&) {
    return kPersonRowHeight;
}

std::optional<double> AddressListViewController::heightForHeader(ui::TableView&, int) {
    // Headers collapse while searching, because the hits form one flat section without index
    // titles.
    return isSearch_ ? 0 : kHeaderHeight;
}

QWidget* AddressListViewController::viewForHeader(ui::TableView& table, int section) {
    // No header is made while searching, or for a section past the index keys.
    if (isSearch_ || section >= index_.keys().size())
        return nullptr;
    QWidget* header = table.dequeueReusableHeaderFooterView(kHeaderIdentifier);
    header->findChild<ui::Label*>(kHeaderLabelName)->setText(index_.keys().at(section));
    return header;
}

void AddressListViewController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    const Person* person = personAt(path);
    if (!person)
        return;
    if (isPicking()) {
        togglePick(*person, path);
        return;
    }
    // When browsing, a tap opens the person's detail with name, company, department and job
    // number.
    showPersonDetail(this, person->nameText(), person->companyText(), person->deptText(),
                     person->numberText());
}

void AddressListViewController::togglePick(const Person& person, const ui::IndexPath& path) {
    const QString key = person.numberText();
    if (key.isEmpty() || person.nameText().isEmpty())
        return; // such a person cannot be told apart from another one
    // The two picked lists share positions, so the index found in selectedempnos also removes that
    // person's name; e.g. with job numbers [1, 2], tapping the person with number 2 removes index
    // 1 from both lists and calls pickedRemoved(1).
    const qsizetype i = selectedempnos.indexOf(key);
    if (i < 0) {
        selectednumbers.append(person.nameText());
        selectedempnos.append(key);
        pickedAdded(person);
    } else {
        selectednumbers.removeAt(i);
        selectedempnos.removeAt(i);
        pickedRemoved(int(i));
    }
    refillBanner();
    // Only the tapped row reloads, enough to swap its selected or unselected mark.
    tableView_->reloadRows({path}, ui::TableView::RowAnimation::Automatic);
}

void AddressListViewController::didScroll(ui::TableView&) {
    searchBar_->endEditing();
}

void AddressListViewController::searchTextChanged(const QString& text) {
    searchDataSource_.clear();
    if (text.isEmpty()) {
        // Empty text returns to the sectioned list but leaves the cancel button showing.
        isSearch_ = false;
    } else {
        isSearch_ = true;
        if (addressSource_.isEmpty())
            showEmptyListAlert(this);
        // The hits are positions in addressSource_, which is how personAt reads them.
        searchDataSource_ = index_.search(text);
    }
    tableView_->reloadData();
}

void AddressListViewController::cancelSearch() {
    // Restores the sectioned list, clears the text and closes the keyboard, then reloads so the
    // index sections return.
    searchBar_->setShowsCancelButton(false);
    isSearch_ = false;
    searchBar_->setText(QString());
    searchBar_->endEditing();
    tableView_->reloadData();
}

void AddressListViewController::rightBarButtonClick() {
    confirmUpdate();
}

void AddressListViewController::rightBarButtonClickr() {
    confirmUpdate();
}

void AddressListViewController::confirmUpdate() {
    auto* alert = new ui::Alert(QString(), QStringLiteral("更新数据将会花费较长时间,是否进行更新?"));
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    QPointer<AddressListViewController> self(this);
    // The QPointer guard lets the confirm action do nothing if the screen has closed while the
    // alert was up; confirming reloads through the virtual loadAddressBook, so subclasses reload
    // their own list.
    alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default, [self] {
        if (!self)
            return;
        // isloadcached stays false afterwards, so every later load also bypasses the kept copy.
        self->isloadcached = false;
        self->loadAddressBook();
    });
    alert->present(this);
}
