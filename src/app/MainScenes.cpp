#include "app/MainScenes.h"

#include "app/BDMobilePhone.h"
#include "app/ForgetPasswordViewController.h"
#include "app/GongzuoViewController.h"
#include "app/HomeVIPController.h"
#include "app/LoginViewController.h"
#include "app/ModifyPasswordViewController.h"
#include "app/MyCodeViewController.h"
#include "app/MyInfoViewController.h"
#include "app/SettingTableViewController.h"
#include "app/UnlockAppViewController.h"
#include "app/UnlockNotesViewController.h"
#include "approvers/ChangyongagentViewController.h"
#include "approvers/ChangyongfuheViewController.h"
#include "approvers/ContactViewController.h"
#include "approvers/NotesagentViewController.h"
#include "hr/KaoqingViewController.h"
#include "hr/SalaryInfoViewController.h"
#include "hr/SalaryViewController.h"
#include "hr/ScheduleViewController.h"
#include "hr/TrainingViewController.h"
#include "info/GongaoViewController.h"
#include "info/QuestionViewController.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/Storyboard.h"
#include "ui/TabBarController.h"

namespace {

// The signed-in app: the home screen, the workbench and the settings ("我的", where the user signs
// out), each in its own navigation stack.
ui::ViewController* makeTabbar() {
    auto* tabs = new ui::TabBarController;
    tabs->setObjectName(QStringLiteral("TabbarViewController"));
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

// The entry screens that other screens take from the storyboard by identifier.
void registerEntryScenes(ui::Storyboard& storyboard) {
    storyboard.add<GongaoViewController>(QStringLiteral("GongaoViewController"));
    storyboard.add<QuestionViewController>(QStringLiteral("QuestionViewController"));
    storyboard.add<ContactViewController>(QStringLiteral("ContactViewController"));
    storyboard.add<SalaryInfoViewController>(QStringLiteral("SalaryInfoViewController"));
    storyboard.add<SalaryViewController>(QStringLiteral("SalaryViewController"));
    storyboard.add<KaoqingViewController>(QStringLiteral("KaoqingViewController"));
    storyboard.add<ScheduleViewController>(QStringLiteral("ScheduleViewController"));
    storyboard.add<TrainingViewController>(QStringLiteral("TrainingViewController"));
    storyboard.add<ChangyongfuheViewController>(QStringLiteral("ChangyongfuheViewController"));
    storyboard.add<ChangyongagentViewController>(QStringLiteral("ChangyongagentViewController"));
    storyboard.add<NotesagentViewController>(QStringLiteral("NotesagentViewController"));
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
    storyboard.add(QStringLiteral("TabbarViewController"), makeTabbar);
    registerEntryScenes(storyboard);
}
