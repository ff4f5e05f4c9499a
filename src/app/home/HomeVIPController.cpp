/*
 * Drives the home screen's grouped table. Section 0 is a single row holding the category tile
 * grid. Sections 1 to 3 each have listRows rows, filled from the view model's headquarters
 * announcements, company announcements and questionnaires. After each load the view model calls
 * updataBlock, which reloads the whole table. A header's refresh button reloads only its own
 * section through refreshSection, which keeps a per-section flag so repeated taps are ignored
 * while the header shows a spinner. Taps on entries and tiles end in push, which hands the new
 * screen to the navigation controller.
 */
#include "app/home/HomeVIPController.h"

#include "app/workbench/ModuleRoutes.h"

#include "app/home/HomeVIPCell.h"
#include "app/home/HomeVipHeaderView.h"
#include "app/web/WebViewController.h"
#include "core/ApiRequest.h"
#include "core/UrlHelpers.h"
#include "core/User.h"
#include "ui/NavigationController.h"
#include "ui/Storyboard.h"
#include "ui/Style.h"
#include "ui/Toast.h"

#include <QPointer>
#include <QUrl>

namespace {

// Set only on rows that have a record.
const QString kBullet = QStringLiteral("sanjiao.png");

struct SectionHeader {
    QString title;
    QString icon;
};

// Indexed by section number. Entry 0 is empty because section 0 has no header: viewForHeader
// returns null for it and its header height is 0.
const SectionHeader kHeaders[4] = {{},
                                   {QStringLiteral("总部公告"), QStringLiteral("gongao.png")},
                                   {QStringLiteral("公司公告"), QStringLiteral("gsgonggao.png")},
                                   {QStringLiteral("问卷调查"), QStringLiteral("wenjuan.png")}};

// Maps a list section to the view model's list. Section 0 and any number above 3 give none, which
// refreshSection treats as nothing to refresh.
std::optional<HomeVipViewModel::List> listOfSection(int section) {
    switch (section) {
    case 1:
        return HomeVipViewModel::List::Gongao;
    case 2:
        return HomeVipViewModel::List::GsGongao;
    case 3:
        return HomeVipViewModel::List::Question;
    default:
        return std::nullopt;
    }
}

// Gives none when the list hasn't loaded or the row is past its end. For example, a two-entry list
// asked for row 2 gives none.
template <class R> std::optional<R> itemAt(const std::optional<QList<R>>& list, int row) {
    if (!list || row < 0 || row >= list->size())
        return std::nullopt;
    return list->at(row);
}

} // namespace

// The factories are registered under the same IDs that cellForRow and viewForHeader dequeue with
// and then static_cast, so each ID must stay paired with its type.
HomeVIPController::HomeVIPController(QWidget* parent)
    : HomeBaseViewController(parent), tableView_(new ui::TableView(ui::TableView::Style::Grouped, this)),
      viewModel_(new HomeVipViewModel(this)) {
    tableView_->setObjectName(QStringLiteral("homeTable"));
    tableView_->setBackgroundColor(Qt::white);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->setShowsVerticalScrollIndicator(false);
    tableView_->registerHeaderFooterView(HomeVipHeaderViewID, [] { return new HomeVipHeaderView; });
    tableView_->registerCell(HomeVIPCellID, [] { return new HomeVIPCell(HomeVIPCellID); });
    tableView_->registerCell(HomeVipCategoriesCellID,
                             [] { return new HomeVipCategoriesCell(HomeVipCategoriesCellID); });
    // One hidden grey footer is made per section up front, so viewForFooter returns the same
    // widget for a section every time. footers_.value gives null for any other section.
    for (int section = 0; section < 4; ++section) {
        auto* footer = new QWidget(this);
        footer->setAutoFillBackground(true);
        QPalette palette = footer->palette();
        palette.setColor(QPalette::Window, ui::Style::backgroundGrayColor());
        footer->setPalette(palette);
        footer->hide();
        footers_.append(footer);
    }
}

void HomeVIPController::viewDidLoad() {
    HomeBaseViewController::viewDidLoad();
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    fillSafeArea(tableView_);
    tableView_->show();

    const QString title = homeTitle();
    if (!title.isEmpty())
        setTitle(title);
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    checkVersion();

    // The guarded pointer lets a load that finishes after this screen is gone do nothing, instead
    // of touching a deleted table.
    QPointer<HomeVIPController> self(this);
    viewModel_->updataBlock = [self] {
        if (self)
            self->tableView_->reloadData();
    };
    // updataBlock is set before loadData because loadData can apply the categories at once, and
    // that update must already reload the table.
    viewModel_->loadData();
}

// An unknown company gives an empty title, which viewDidLoad leaves unset. On the test server the
// title becomes just "(测试系统)".
QString HomeVIPController::homeTitle() {
    const std::optional<QString> company = User::shared().ou1();
    if (isTestServer())
        return company.value_or(QString()) + QStringLiteral("(测试系统)");
    return company.value_or(QString());
}

ui::TableViewCell* HomeVIPController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    if (path.section == 0) {
        auto* cell = static_cast<HomeVipCategoriesCell*>(table.dequeueReusableCell(HomeVipCategoriesCellID));
        // The tile list is set only once it has loaded; until then the dequeued cell keeps
        // whatever list it already held.
        if (viewModel_->categorys)
            cell->setCategoryBtnList(viewModel_->categorys);
        cell->setDelegate(this);
        cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
        return cell;
    }
    auto* cell = static_cast<HomeVIPCell*>(table.dequeueReusableCell(HomeVIPCellID));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    bool filled = false;
    switch (path.section) {
    case 1: {
        const auto item = itemAt(viewModel_->gongaos, path.row);
        cell->setCategoryContentsModel(item);
        filled = item.has_value();
        break;
    }
    case 2: {
        const auto item = itemAt(viewModel_->gsgongaos, path.row);
        cell->setGsgonggaoContentsModel(item);
        filled = item.has_value();
        break;
    }
    // Covers section 3, the only section left after 0, 1 and 2.
    default: {
        const auto item = itemAt(viewModel_->questions, path.row);
        cell->setQuestionContentsModel(item);
        filled = item.has_value();
        break;
    }
    }
    // A row past the end of a short or unloaded list stays blank, with no lone bullet.
    cell->setImgStr(filled ? std::optional<QString>(kBullet) : std::nullopt);
    return cell;
}

// The tiles are a quarter of the width square, two to a column.
std::optional<double> HomeVIPController::heightForRow(ui::TableView& table, const ui::IndexPath& path) {
    // Example: a 400-wide viewport gives 100-point tiles and a 200-high grid row. List rows are
    // fixed at 30.
    return path.section == 0 ? table.viewport()->width() * 0.5 : 30.0;
}

std::optional<double> HomeVIPController::heightForHeader(ui::TableView&, int section) {
    return section == 0 ? 0.0 : 30.0;
}

std::optional<double> HomeVIPController::heightForFooter(ui::TableView&, int section) {
    // The last section's footer is 20 points high; the others are 10.
    return section == 3 ? 20.0 : 10.0;
}

QWidget* HomeVIPController::viewForHeader(ui::TableView& table, int section) {
    if (section < 1 || section > 3)
        return nullptr;
    auto* header =
        static_cast<HomeVipHeaderView*>(table.dequeueReusableHeaderFooterView(HomeVipHeaderViewID));
    header->setTitle(kHeaders[section].title);
    header->setImage(kHeaders[section].icon);
    // Headers are dequeued and reused, so the spinner state is restored from refreshing_ each time
    // one is handed out. A header scrolled back into view mid-refresh therefore still shows its
    // spinner.
    header->setRefreshing(refreshing_[section]);
    QPointer<HomeVIPController> self(this);
    // The closure is replaced on every call, so a reused header refreshes the section it now
    // shows.
    header->headerMoreBtnClick = [self, section] {
        if (self)
            self->refreshSection(section);
    };
    return header;
}

QWidget* HomeVIPController::viewForFooter(ui::TableView&, int section) {
    return footers_.value(section);
}

void HomeVIPController::refreshSection(int section) {
    const auto list = listOfSection(section);
    // Section 0, an out-of-range section or a section already refreshing returns here, so repeated
    // taps start only one request.
    if (!list || refreshing_[section])
        return;
    refreshing_[section] = true;
    if (auto* header = qobject_cast<HomeVipHeaderView*>(tableView_->headerView(section)))
        header->setRefreshing(true);
    QPointer<HomeVIPController> self(this);
    // reloadList runs this callback on success and on failure. The header is looked up again
    // because the one shown when the refresh started may have been reused since.
    viewModel_->reloadList(*list, [self, section] {
        if (!self)
            return;
        self->refreshing_[section] = false;
        self->tableView_->reloadSections({section}, ui::TableView::RowAnimation::Left);
        if (auto* header = qobject_cast<HomeVipHeaderView*>(self->tableView_->headerView(section)))
            header->setRefreshing(false);
    });
}

QString HomeVIPController::questionnaireAddress(const QString& url1) {
    return addressWithUserValues(url1);
}

// Announcements open their url, or an empty address when the record has none. Questionnaires open
// url1 with the user's values added. A row without a record opens nothing.
void HomeVIPController::openListItem(const ui::IndexPath& path) {
    std::optional<QString> address;
    switch (path.section) {
    case 1:
        if (const auto item = itemAt(viewModel_->gongaos, path.row))
            address = item->url.value_or(QString());
        break;
    case 2:
        if (const auto item = itemAt(viewModel_->gsgongaos, path.row))
            address = item->url.value_or(QString());
        break;
    case 3:
        if (const auto item = itemAt(viewModel_->questions, path.row))
            address = questionnaireAddress(item->url1);
        break;
    default:
        break;
    }
    if (address)
        push(new WebViewController(*address));
}

void HomeVIPController::openCategory(int index, const QString& url, const QString& title) {
    // A tile with an address opens it as a web page titled with the tile's label. A tile without
    // one is mapped by its index to a module code.
    if (!url.isEmpty()) {
        auto* page = new WebViewController(url);
        page->setTitle(title);
        push(page);
        return;
    }
    // The tiles open the workbench's modules, in the order of "categorycy.json".
    static const int codes[] = {101, 207, 105, 203, 102, 204, 109, 201};
    // Example: index 2 looks up code 105. An index outside 0 to 7, a code with no route, or a
    // route with no factory shows "此功能暂未开通" instead.
    const std::optional<ModuleRoutes::Route> route =
        index >= 0 && index < int(std::size(codes)) ? ModuleRoutes::routeFor(codes[index]) : std::nullopt;
    if (!route || !route->make) {
        ui::Toast::show(this, QStringLiteral("此功能暂未开通"));
        return;
    }
    ui::ViewController* screen = route->make();
    // A factory that returns null opens nothing.
    if (!screen)
        return;
    if (!route->keepsTabBar)
        screen->setHidesBottomBarWhenPushed(true);
    push(screen);
}

void HomeVIPController::push(ui::ViewController* screen) {
    ui::NavigationController* navigation = navigationController();
    // Without a navigation controller the new screen is deleted here, because push was handed a
    // freshly created screen that nothing else owns.
    if (!navigation) {
        delete screen;
        return;
    }
    navigation->push(screen, true);
}

void HomeVIPController::checkVersion() {
    // Only the latest reported version is kept, as a one-element list.
    QPointer<HomeVIPController> self(this);
    ::checkVersion(this, [self](const Version& version) {
        if (self)
            self->versions_ = QList<Version>{version};
    });
}
