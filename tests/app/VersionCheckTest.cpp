/*
 * Drives the login screen's version check against a fake server, with the device build number held
 * at 12. An update alert must appear only when the published v_number is a number above that
 * build. Its text comes from v_meno or from a fixed fallback. Confirming opens v_address when one
 * is given, or shows a toast naming it when nothing can open it. The last test checks that
 * parseVersionReply builds each record from its own reply alone.
 */
#include "AccountScreensFixture.h"

#include "app/Version.h"
#include "app/account/LoginViewController.h"
#include "support/StandInOpener.h"
#include "ui/Device.h"
#include "ui/Toast.h"

namespace {

class VersionCheckTest : public AccountScreensTest {
protected:
    // Build 12 is the baseline the cases compare against: 11 and 12 show nothing, and 13 alerts.
    // TearDown resets the device info so that later tests do not inherit it.
    void SetUp() override {
        AccountScreensTest::SetUp();
        ui::Device::Info info = ui::Device::info();
        info.buildNumber = QStringLiteral("12");
        ui::Device::setInfo(info);
    }
    void TearDown() override {
        ui::Device::reset();
        AccountScreensTest::TearDown();
    }
    LoginViewController* loadWith(const QJsonObject& versionReply) {
        // The reply is queued before the screen is shown because the screen asks on load. Counting
        // earlier requests lets the wait stop at this screen's own query, not one left over from
        // an earlier case.
        const int sent = server.requestCount(api("/main/QueryVersion"));
        reply("/main/QueryVersion", versionReply);
        auto* login = show(new LoginViewController);
        waitFor("/main/QueryVersion", sent + 1);
        return login;
    }
    static QJsonObject published(const QJsonObject& version) { return ok({{"version", version}}); }
};

TEST_F(VersionCheckTest, AlertOnlyWhenThePublishedBuildIsNewer) {
    struct Case {
        const char* name;
        QJsonObject reply;
        QString alertMessage; // empty: no alert
    };
    // The text "13" shows no alert, so only a numeric v_number counts. A note under v_memo is not
    // read, and the fallback message is shown instead.
    const Case cases[] = {
        {"same build", published({{"v_number", 12}, {"v_meno", "新版本"}}), {}},
        {"older build", published({{"v_number", 11}}), {}},
        {"newer build", published({{"v_number", 13}, {"v_meno", "修复若干问题"}}), "修复若干问题"},
        {"no note", published({{"v_number", 13}}), "请更新到新版本"},
        {"note under v_memo", published({{"v_number", 13}, {"v_memo", "x"}}), "请更新到新版本"},
        {"number as text", published({{"v_number", "13"}}), {}},
        {"no number", published({{"v_meno", "x"}}), {}},
        {"no version object", ok(), {}},
        {"refused", refused(0, "no"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadWith(c.reply);
        if (c.alertMessage.isEmpty()) {
            EXPECT_EQ(alert(), nullptr);
            continue;
        }
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->title(), "更新提示");
        EXPECT_EQ(alert()->message(), c.alertMessage);
        EXPECT_EQ(alert()->actionTitles(), QStringList({"确认"}));
        // Each alert is answered and closed before the next case, so that case's alert() check
        // sees only its own alert.
        alert()->trigger("确认");
        settle();
    }
    EXPECT_EQ(server.lastRequest(api("/main/QueryVersion"))->param("edition"), "ios");
}

TEST_F(VersionCheckTest, ConfirmOpensTheUpdateAddressAndLeavesSignInUsable) {
    auto* login = loadWith(published({{"v_number", 13}, {"v_address", "https://example.com/app"}}));
    ASSERT_NE(alert(), nullptr);
    alert()->trigger("确认");
    settle();
    EXPECT_EQ(ui::UrlOpener::opened(), QList<QUrl>{QUrl("https://example.com/app")});
    ASSERT_TRUE(login->latestVersions().has_value());
    EXPECT_EQ(login->latestVersions()->first().v_number, 13);

    // Signing in after the alert still reaches the server and shows its refusal as a toast.
    reply("/main/NotesLogin", refused(0, "账号或密码错误"));
    type(login, "mobileTextFiled", "zhangwei");
    type(login, "passwordTextFiled", "pw");
    tap(login, "submitButton");
    waitFor("/main/NotesLogin");
    EXPECT_EQ(lastToast(), "账号或密码错误");
}

TEST_F(VersionCheckTest, AnUpdateAddressNothingOpensIsNamed) {
    loadWith(published({{"v_number", 13}, {"v_address", "https://example.com/app"}}));
    ASSERT_NE(alert(), nullptr);
    ui::UrlOpener::useSystemBackend();
    {
        test::StandInOpener failing(3);
        alert()->trigger("确认");
    }
    // The toast is awaited with a long limit rather than read at once after the trigger.
    ASSERT_TRUE(test::spinUntil([] { return !ui::Toast::history().isEmpty(); }, 60000));
    EXPECT_EQ(ui::Toast::history(), QStringList{"无法打开浏览器，请访问 https://example.com/app"});
}

TEST_F(VersionCheckTest, WithoutAddressConfirmOnlyCloses) {
    loadWith(published({{"v_number", 13}}));
    ASSERT_NE(alert(), nullptr);
    alert()->trigger("确认");
    settle();
    EXPECT_TRUE(ui::UrlOpener::opened().isEmpty());
    EXPECT_EQ(alert(), nullptr);
}

TEST(VersionReply, EachReplyOverwritesTheLatestRecord) {
    parseVersionReply({{"version", QJsonObject{{"v_number", 5}, {"v_title", "t"}, {"v_meno", "m"}}}});
    // Nothing from the first reply carries over. The second has no number or memo, a v_title that
    // is not text is dropped, and the edition is still "ios". A version value that is not an
    // object gives no record.
    const auto second = parseVersionReply({{"version", QJsonObject{{"v_title", 7}}}});
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(second->v_number.has_value());
    EXPECT_FALSE(second->v_title.has_value());
    EXPECT_FALSE(second->v_memo.has_value());
    EXPECT_EQ(second->v_edition, "ios");
    EXPECT_FALSE(parseVersionReply({{"version", "x"}}).has_value());
}

} // namespace
