/*
 * Runs the settings screen: a grouped table of three sections built once from prebuilt cells.
 * Selecting a row pushes a storyboard screen, checks the user's Notes access or asks to sign out.
 * Sign-out clears the stored token asynchronously. Only after that succeeds does it mark the user
 * signed out and show the login screen. A QPointer covers the screen having closed in the
 * meantime.
 */
#include "app/settings/SettingTableViewController.h"

#include "app/account/AccountScreens.h"
#include "core/AppConstants.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "ui/Alert.h"
#include "ui/Device.h"
#include "ui/NavigationController.h"
#include "ui/Storyboard.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <QLabel>
#include <QPointer>

namespace {

ui::TableViewCell* rowCell(const QString& caption, bool opensScreen = true) {
    auto* cell = new ui::TableViewCell(ui::TableViewCell::Style::Value1);
    cell->textLabel()->setTextFormat(Qt::PlainText);
    cell->textLabel()->setText(caption);
    if (opensScreen)
        cell->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    return cell;
}

} // namespace

SettingTableViewController::SettingTableViewController(QWidget* parent) : ui::ViewController(parent) {
    setObjectName(QStringLiteral("SettingTableViewController"));
}

SettingTableViewController::~SettingTableViewController() {
    delete table; // gives the kept cells back first
    for (const auto& cells : sections)
        qDeleteAll(cells);
}

void SettingTableViewController::buildCells() {
    auto* version = rowCell(QStringLiteral("当前版本"), false);
    version->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    // Kept so viewDidLoad can put the app version into this row.
    versionLabel = version->detailTextLabel();
    versionLabel->setTextFormat(Qt::PlainText);

    // One label across the row, so the text sits in its middle.
    auto* signOut = new ui::TableViewCell(ui::TableViewCell::Style::Default);
    signOut->textLabel()->setTextFormat(Qt::PlainText);
    signOut->textLabel()->setText(QStringLiteral("退出登录"));
    signOut->textLabel()->setAlignment(Qt::AlignCenter);
    signOut->textLabel()->setStyleSheet(QStringLiteral("color: rgb(255, 59, 48);"));

    // These positions are what didSelectRow's section and row numbers refer to; reordering cells
    // means changing its branches as well.
    sections = {
        {rowCell(QStringLiteral("个人信息")), version},
        {rowCell(QStringLiteral("Notes账号解锁")), rowCell(QStringLiteral("修改密码")),
         rowCell(QStringLiteral("常用复核人员")), rowCell(QStringLiteral("常用代理人员")),
         rowCell(QStringLiteral("Notes代理人"))},
        {signOut},
    };
}

void SettingTableViewController::viewDidLoad() {
    setTitle(QStringLiteral("设置"));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    buildCells();
    versionLabel->setText(ui::Device::appVersion());

    table = new ui::TableView(ui::TableView::Style::Grouped, this);
    table->setRowHeight(50);
    table->setDataSource(this);
    table->setDelegate(this);
    fillSafeArea(table);
    table->reloadData();
}

int SettingTableViewController::numberOfSections(ui::TableView&) {
    return int(sections.size());
}

int SettingTableViewController::numberOfRows(ui::TableView&, int section) {
    // QList::value gives an empty list for an unknown section, so its row count is 0.
    return int(sections.value(section).size());
}

ui::TableViewCell* SettingTableViewController::cellForRow(ui::TableView&, const ui::IndexPath& path) {
    return sections.value(path.section).value(path.row);
}

std::optional<double> SettingTableViewController::heightForHeader(ui::TableView&, int) {
    // Every section gets a 0.5 header and a 12 footer, which space the groups apart.
    return 0.5;
}

std::optional<double> SettingTableViewController::heightForFooter(ui::TableView&, int) {
    return 12;
}

void SettingTableViewController::didSelectRow(ui::TableView& tableView, const ui::IndexPath& path) {
    // Deselecting at once, with animation, keeps the highlight from staying on a row that opened a
    // screen.
    tableView.deselectRow(path, true);
    // Section 0 row 1, the version, selects nothing.
    if (path.section == 0 && path.row == 0) {
        pushScene(QStringLiteral("MyInfoViewController"));
    } else if (path.section == 1) {
        switch (path.row) {
        case 0:
            pushScene(QStringLiteral("UnlockNotesViewController"));
            break;
        case 1:
            pushScene(QStringLiteral("ModifyPasswordViewController"));
            break;
        case 2:
            // Both frequently used lists open with managingList set.
            pushScene(QStringLiteral("ChangyongfuheViewController"), true);
            break;
        case 3:
            pushScene(QStringLiteral("ChangyongagentViewController"), true);
            break;
        case 4:
            openNotesDelegates();
            break;
        }
    } else if (path.section == 2) {
        confirmSignOut();
    }
}

void SettingTableViewController::pushScene(const QString& identifier, bool managingList) {
    ui::NavigationController* navigation = navigationController();
    ui::ViewController* scene = mainStoryboard().instantiate(identifier);
    // An unknown identifier gives null and nothing happens; a scene that cannot be pushed is
    // deleted here, since nothing else holds it.
    if (!scene)
        return;
    if (!navigation) {
        delete scene;
        return;
    }
    scene->setHidesBottomBarWhenPushed(true);
    if (managingList)
        scene->setProperty("pageflag", QStringLiteral("2")); // manage the list, not pick from it
    navigation->push(scene, true);
}

void SettingTableViewController::openNotesDelegates() {
    // Only users of level 1 may open this screen; any other level gets a toast instead.
    if (User::shared().level() != 1) {
        showToast(this, QStringLiteral("您无notes账号，不能使用此功能"));
        return;
    }
    pushScene(QStringLiteral("NotesagentViewController"));
}

void SettingTableViewController::confirmSignOut() {
    // Cancel only closes the alert; confirm starts signOut.
    auto* alert = new ui::Alert(QStringLiteral("是否退出登录"));
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default, [this] { signOut(); });
    alert->present(this);
}

// The session ends only once the token is gone from the secure store: a token left there would
// still be found by the next start.
void SettingTableViewController::signOut() {
    // The activity indicator stays until the token callback runs.
    showToastActivity(this);
    QPointer<SettingTableViewController> screen(this);
    User::shared().clearToken([screen](bool removed) {
        // On failure the signed-in state is left untouched and an alert is shown, if the screen
        // still exists.
        if (!removed) {
            if (screen) {
                hideToastActivity(screen);
                showSignInNotClearedAlert(screen);
            }
            return;
        }
        // The flag is cleared even if the screen has gone, so sign-out completes without it.
        User::shared().setIslogin(QStringLiteral("false"));
        if (!screen)
            return;
        hideToastActivity(screen);
        presentLoginScreen(screen);
    });
}
