/*
 * Registers the scenes of the main storyboard by identifier. Account and settings screens are
 * added by class, the signed-in tab bar through the makeTabbar factory, and the module screens
 * through ModuleRoutes. It also hands over a factory that wraps an address in a WebViewController.
 * Each storyboard.add ties one identifier to the type or function that makes its screen.
 */
#include "app/MainScenes.h"

#include "app/account/BDMobilePhone.h"
#include "app/account/ForgetPasswordViewController.h"
#include "app/account/LoginViewController.h"
#include "app/account/ModifyPasswordViewController.h"
#include "app/account/UnlockAppViewController.h"
#include "app/account/UnlockNotesViewController.h"
#include "app/home/HomeVIPController.h"
#include "app/settings/MyCodeViewController.h"
#include "app/settings/MyInfoViewController.h"
#include "app/settings/SettingTableViewController.h"
#include "app/web/WebViewController.h"
#include "app/workbench/GongzuoViewController.h"
#include "app/workbench/ModuleRoutes.h"
#include "core/WebPages.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/Storyboard.h"
#include "ui/Style.h"
#include "ui/TabBarController.h"

namespace {

// The signed-in app: the home screen, the workbench and the settings ("我的", where the user signs
// out), each in its own navigation stack.
ui::ViewController* makeTabbar() {
    auto* tabs = new ui::TabBarController;
    // The object name equals the identifier this factory is registered under.
    tabs->setObjectName(QStringLiteral("TabbarViewController"));
    tabs->setTintColor(ui::Style::accentColor()); // the colour of the tab images
    // Tabs come in the order home, workbench, mine, each wrapped in its own NavigationController
    // and given a normal and a selected icon.
    tabs->addTab(new ui::NavigationController(new HomeVIPController), QStringLiteral("首页"),
                 QIcon(ui::ImageView::imageNamed(QStringLiteral("tab_home"))),
                 QIcon(ui::ImageView::imageNamed(QStringLiteral("tab_home_selected"))));
    tabs->addTab(new ui::NavigationController(new GongzuoViewController), QStringLiteral("工作台"),
                 QIcon(ui::ImageView::imageNamed(QStringLiteral("tab_workbench"))),
                 QIcon(ui::ImageView::imageNamed(QStringLiteral("tab_workbench_selected"))));
    tabs->addTab(new ui::NavigationController(new SettingTableViewController), QStringLiteral("我的"),
                 QIcon(ui::ImageView::imageNamed(QStringLiteral("tab_mine"))),
                 QIcon(ui::ImageView::imageNamed(QStringLiteral("tab_mine_selected"))));
    return tabs;
}

} // namespace

void registerMainScenes(ui::Storyboard& storyboard) {
    storyboard.add<LoginViewController>(QStringLiteral("LoginViewController"));
    storyboard.add<UnlockAppViewController>(QStringLiteral("UnlockAppViewController"));
    storyboard.add<ForgetPasswordViewController>(QStringLiteral("ForgetPasswordViewController"));
    storyboard.add<BDMobilePhone>(QStringLiteral("BDMobilePhone"));
    storyboard.add<UnlockNotesViewController>(QStringLiteral("UnlockNotesViewController"));
    storyboard.add<ModifyPasswordViewController>(QStringLiteral("ModifyPasswordViewController"));
    storyboard.add<SettingTableViewController>(QStringLiteral("SettingTableViewController"));
    storyboard.add<MyInfoViewController>(QStringLiteral("MyInfoViewController"));
    storyboard.add<MyCodeViewController>(QStringLiteral("MyCodeViewController"));
    // Registered as a function rather than a type, because the tab bar is assembled from three
    // navigation stacks rather than being one class.
    storyboard.add(QStringLiteral("TabbarViewController"), makeTabbar);
    // Gives the web-page factory a function that turns an address into a WebViewController.
    setWebPageFactory([](const QString& address) { return new WebViewController(address); });
    // The workbench module scenes are added to the same storyboard.
    ModuleRoutes::registerScenes(storyboard);
}
