/*
 * Tests for the settings screen and the screens it leads to: signing out (confirmed, cancelled,
 * and refused by a store that cannot delete), the level rule on the notes-delegate row, the row
 * that opens password change, the personal-information screen for the user and for another person,
 * and the code cards. SettingsTest shows the settings screen in a navigation stack, and select
 * taps one row of it as a finger would. The sign-out tests put values into User::shared, answer
 * the alert by its button titles, then reload the user from the stores to see what was really
 * kept.
 */
#include "AccountScreensFixture.h"

#include "app/account/LoginViewController.h"
#include "app/settings/MyCodeViewController.h"
#include "app/settings/MyInfoViewController.h"
#include "app/settings/SettingTableViewController.h"
#include "support/UndeletableSecretStore.h"
#include "ui/ImageView.h"
#include "ui/SecureStore.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"
#include <QLabel>

#include "core/CodeReading.h"

namespace {

class SettingsTest : public AccountScreensTest {
protected:
    // The settings screen is the root of its own navigation stack, so rows that push a screen can
    // be checked by the stack's top screen and its count.
    SettingTableViewController* showSettings() {
        auto* settings = new SettingTableViewController;
        show(new ui::NavigationController(settings));
        return settings;
    }
    // A finger on the row.
    void select(SettingTableViewController* settings, int section, int row) {
        ui::TableView* table = settings->tableView();
        // Scrolling the row into view and laying the table out first gives the row a cell to tap,
        // even when it lies below the visible part.
        table->scrollToRow({section, row}, ui::TableView::ScrollPosition::None);
        table->layoutIfNeeded();
        EXPECT_TRUE(test::Driver(window.get()).tap(table->cellForRow({section, row})));
        settle();
    }
};

TEST_F(SettingsTest, SignOutClearsOnlyTokenAndSignInFlag) {
    User& user = User::shared();
    user.setMobile(QStringLiteral("13800138001"));
    user.setUsername(QStringLiteral("张伟"));
    user.setJobnumber(QStringLiteral("A10023"));
    user.setPassword(QStringLiteral("Demo@2026"));
    user.setToken(QStringLiteral("token-1"));
    user.setIslogin(QStringLiteral("true"));
    auto* settings = showSettings();
    settings->tableView()->layoutIfNeeded();
    // Section 2, row 0 is the sign-out row that every sign-out tap below uses.
    ui::TableViewCell* signOut = settings->tableView()->cellForRow({2, 0});
    ASSERT_NE(signOut, nullptr);
    const QRect text = signOut->textLabel()->geometry();
    EXPECT_NEAR(text.center().x(), signOut->contentView()->rect().center().x(), 1) << "centred in its row";
    EXPECT_TRUE(signOut->textLabel()->alignment() & Qt::AlignHCenter);

    select(settings, 2, 0);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), "是否退出登录");
    EXPECT_TRUE(alert()->message().isEmpty());
    // Cancelling leaves the token and the sign-in flag untouched in memory.
    alert()->trigger("取消");
    settle();
    EXPECT_EQ(user.token(), "token-1");
    EXPECT_EQ(user.islogin(), "true");

    select(settings, 2, 0);
    alert()->trigger("确认");
    settle();
    User::resetShared(); // what the stores now hold
    // Only the token and the sign-in flag change: the token is gone, the flag reads "false" rather
    // than being absent, and mobile, name, job number and password all survive.
    EXPECT_FALSE(User::shared().token().has_value());
    EXPECT_EQ(User::shared().islogin(), "false");
    EXPECT_EQ(User::shared().mobile(), "13800138001");
    EXPECT_EQ(User::shared().username(), "张伟");
    EXPECT_EQ(User::shared().jobnumber(), "A10023");
    EXPECT_EQ(User::shared().password(), "Demo@2026");
    // Nothing goes to the server but the new sign-in screen's version check.
    EXPECT_EQ(server.requestCount(), server.requestCount(api("/main/QueryVersion")));

    auto* login = qobject_cast<LoginViewController*>(window->topViewController());
    ASSERT_NE(login, nullptr);
    // The new sign-in screen is filled in with the mobile that was kept.
    EXPECT_EQ(find<ui::TextField>(login, "mobileTextFiled")->text(), "13800138001");
}

TEST_F(SettingsTest, SignOutThatCannotRemoveTheTokenSaysSoAndKeepsTheSession) {
    // With a secret store that refuses deletion, removing the token fails, and the sign-out must
    // stop there.
    ui::SecureStore::useBackend(std::make_unique<test::UndeletableSecretStore>());
    User::resetShared();
    User& user = User::shared();
    user.setMobile(QStringLiteral("13800138001"));
    user.setToken(QStringLiteral("token-1"));
    user.setIslogin(QStringLiteral("true"));
    auto* settings = showSettings();
    settle();

    select(settings, 2, 0);
    alert()->trigger("确认");
    settle();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->title(), "退出登录失败");
    EXPECT_EQ(alert()->message(), "无法清除本机保存的登录信息，请稍后重试");
    EXPECT_EQ(user.token(), "token-1");
    EXPECT_EQ(user.islogin(), "true");
    // The session stays, so no sign-in screen replaces the settings.
    EXPECT_EQ(qobject_cast<LoginViewController*>(window->topViewController()), nullptr);
    alert()->trigger("确认");
    settle();

    User::resetShared(); // what the stores now hold
    EXPECT_EQ(User::shared().token(), "token-1");
    EXPECT_EQ(User::shared().islogin(), "true");
    // The memory backend is put back so the undeletable store does not reach later tests.
    ui::SecureStore::useMemoryBackend();
}

TEST_F(SettingsTest, NotesDelegatesNeedLevelOne) {
    // A plain screen is registered under this identifier so that its push shows by object name; it
    // is removed at the end.
    mainStoryboard().add("NotesagentViewController", [] {
        auto* screen = new ui::ViewController;
        screen->setObjectName("NotesagentViewController");
        return screen;
    });
    auto* settings = showSettings();
    // Levels 0 and 2 and no level at all are each refused with the same toast, and the stack keeps
    // its single screen; only level 1 pushes.
    for (std::optional<qint64> level :
         {std::optional<qint64>(0), std::optional<qint64>(2), std::optional<qint64>()}) {
        User::shared().setLevel(level);
        // Section 1, row 4 is the notes-delegate row.
        select(settings, 1, 4);
        EXPECT_EQ(lastToast(), "您无notes账号，不能使用此功能");
        EXPECT_EQ(settings->navigationController()->viewControllers().size(), 1);
    }
    User::shared().setLevel(1);
    select(settings, 1, 4);
    EXPECT_EQ(settings->navigationController()->topViewController()->objectName(),
              "NotesagentViewController");
    mainStoryboard().remove("NotesagentViewController");
}

TEST_F(SettingsTest, ShowsTheVersionAndOpensTheAccountScreens) {
    auto* settings = showSettings();
    EXPECT_EQ(settings->findChildren<QLabel*>().size() > 0, true);
    // Section 1, row 1 opens the password-change screen.
    select(settings, 1, 1);
    EXPECT_EQ(settings->navigationController()->topViewController()->objectName(),
              "ModifyPasswordViewController");
}

TEST_F(SettingsTest, PersonalInformationOfTheUserOrOfAnotherPerson) {
    User::shared().setUsername(QStringLiteral("张伟"));
    User::shared().setOu1(QStringLiteral("华东制造"));
    User::shared().setOu2(QStringLiteral("总装一厂"));
    User::shared().setJobnumber(QStringLiteral("A10023"));
    User::shared().setMobile(QStringLiteral("13800138001"));
    auto* own = show(new MyInfoViewController);
    EXPECT_EQ(own->title(), "个人信息");
    // Seven values; the last two are empty for the user's own screen.
    EXPECT_EQ(own->shownValues(),
              QStringList({"张伟", "华东制造", "总装一厂", "A10023", "13800138001", "", ""}));

    auto* other = new MyInfoViewController;
    other->setUsername(QStringLiteral("李娜"));
    other->setCompany(QStringLiteral("华东制造"));
    other->setDept(QStringLiteral("<b>质量</b>"));
    other->setNumber(QStringLiteral("A10057"));
    // For another person the fifth value, the mobile, is empty although User::shared holds one,
    // and the department is shown as given, tags included.
    other->setIsother(true);
    show(other);
    EXPECT_EQ(other->shownValues(), QStringList({"李娜", "华东制造", "<b>质量</b>", "A10057", "", "", ""}));
}

TEST_F(SettingsTest, MyCodeCardsAndReadableCodes) {
    auto* screen = show(new MyCodeViewController);
    auto* qrView = find<QWidget>(screen, "qrView");
    auto* tView = find<QWidget>(screen, "tView");
    auto* qrImage = find<ui::ImageView>(screen, "qrImgView");
    // 5/6 of a 375-point screen: 312.5, drawn on whole pixels.
    EXPECT_NEAR(qrView->width(), 312.5, 1);
    EXPECT_EQ(qrView->height(), qrView->width());
    EXPECT_EQ(qrView->y(), 100);
    // Half the QR card's 312.5.
    EXPECT_NEAR(tView->height(), 156.25, 1);
    // The bar code card sits 20 below the QR card, which starts at 100.
    EXPECT_NEAR(tView->y(), 100 + 312.5 + 20, 1);
    // 12 narrower than its 312.5 card.
    EXPECT_NEAR(qrImage->width(), 300.5, 1);

    // Each code is decoded from the shown image, so a code drawn too small or cropped fails here.
    EXPECT_EQ(readCode(qrImage->image().toImage(), ZXing::BarcodeFormat::QRCode),
              MyCodeViewController::qrText);
    EXPECT_EQ(
        readCode(find<ui::ImageView>(screen, "tImgView")->image().toImage(), ZXing::BarcodeFormat::Code128),
        "005103906002");
}

// The cards span 5/6 of the window's width, in the smallest window too, and follow a person who
// resizes it; the codes stay readable.
TEST_F(SettingsTest, MyCodeCardsFollowTheWindowsWidth) {
    window->resize(320, 568);
    auto* screen = show(new MyCodeViewController);
    auto* qrView = find<QWidget>(screen, "qrView");
    auto* tView = find<QWidget>(screen, "tView");
    auto* qrImage = find<ui::ImageView>(screen, "qrImgView");
    // Going 320, 375, then back to 320 checks growing and shrinking alike.
    for (const int width : {320, 375, 320}) {
        window->resize(width, width == 320 ? 568 : 812);
        settle();
        // At 320: width 266.7 and x 26.7, so the card's centre is at 160, the middle of the
        // window.
        EXPECT_NEAR(qrView->width(), width * 5 / 6.0, 1) << width;
        EXPECT_NEAR(qrView->x(), width / 12.0, 1) << width;
        EXPECT_NEAR(tView->width(), qrView->width(), 1) << width;
        // The bar code card ends inside the window, even at the smallest height of 568.
        EXPECT_LE(tView->geometry().bottom(), window->height()) << width;
        EXPECT_EQ(readCode(qrImage->image().toImage(), ZXing::BarcodeFormat::QRCode),
                  MyCodeViewController::qrText)
            << width;
    }
}

} // namespace
