#include "app/MainScenes.h"

#include "app/BDMobilePhone.h"
#include "app/ForgetPasswordViewController.h"
#include "app/LoginViewController.h"
#include "app/ModifyPasswordViewController.h"
#include "app/MyCodeViewController.h"
#include "app/MyInfoViewController.h"
#include "app/SettingTableViewController.h"
#include "app/UnlockAppViewController.h"
#include "app/UnlockNotesViewController.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Storyboard.h"
#include "ui/TabBarController.h"

#include <QVBoxLayout>

namespace {

// Stands in for a tab until its screen exists.
ui::ViewController *placeholderTab(const QString &title) {
  auto *screen = new ui::ViewController;
  screen->setTitle(title);
  auto *label = new ui::Label(title, screen);
  label->setAlignment(Qt::AlignHCenter);
  auto *layout = new QVBoxLayout(screen);
  layout->addWidget(label);
  return new ui::NavigationController(screen);
}

ui::ViewController *makeTabbar() {
  auto *tabs = new ui::TabBarController;
  tabs->setObjectName(QStringLiteral("TabbarViewController"));
  tabs->addTab(placeholderTab(QStringLiteral("首页")), QStringLiteral("首页"));
  tabs->addTab(placeholderTab(QStringLiteral("工作台")),
               QStringLiteral("工作台"));
  return tabs;
}

} // namespace

void registerMainScenes(ui::Storyboard &storyboard) {
  storyboard.add<LoginViewController>(QStringLiteral("LoginViewController"));
  storyboard.add<UnlockAppViewController>(
      QStringLiteral("UnlockAppViewController"));
  storyboard.add<ForgetPasswordViewController>(
      QStringLiteral("ForgetPasswordViewController"));
  storyboard.add<BDMobilePhone>(QStringLiteral("BDMobilePhone"));
  storyboard.add<UnlockNotesViewController>(
      QStringLiteral("UnlockNotesViewController"));
  storyboard.add<ModifyPasswordViewController>(
      QStringLiteral("ModifyPasswordViewController"));
  storyboard.add<SettingTableViewController>(
      QStringLiteral("SettingTableViewController"));
  storyboard.add<MyInfoViewController>(QStringLiteral("MyInfoViewController"));
  storyboard.add<MyCodeViewController>(QStringLiteral("MyCodeViewController"));
  storyboard.add(QStringLiteral("TabbarViewController"), makeTabbar);
}
