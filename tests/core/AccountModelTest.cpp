/*
 * Tests the account request functions against a fake server: which sign-in path an account takes,
 * how a sign-in reply is written into the shared User, when a stored token is sent, and what other
 * account requests send. SetUp answers both sign-in paths with a failure, so a test that needs
 * success overrides one of them. signIn wraps requestLogin with an Outcome that counts successes
 * and failures, then waits for it to settle.
 */
#include "CoreFixture.h"

#include "core/AccountModel.h"

using test::FakeReply;

class AccountModelTest : public CoreFixture {
protected:
    // The default replies mean tests that only inspect requests still get an answer, so waiting
    // ends.
    void SetUp() override {
        CoreFixture::SetUp();
        server.replyJson(api("/main/MobileLogin"), {{"code", 0}, {"msg", "x"}});
        server.replyJson(api("/main/NotesLogin"), {{"code", 0}, {"msg", "x"}});
    }
    // Signs in and waits; the outcome's failure side records a failed sign-in.
    void signIn(const QString& account, Outcome& outcome) {
        requestLogin(
            account, "pw", [&outcome](User&) { ++outcome.successes; }, outcome.failure(), &outcome.context);
        outcome.settle();
    }
    void signIn(const QString& account) {
        Outcome outcome;
        signIn(account, outcome);
    }
};

TEST_F(AccountModelTest, MobileNumbersAndNotesNamesGoToTheirOwnPaths) {
    // Only exactly eleven ASCII digits starting with 1 go to the mobile path. Ten or twelve
    // digits, a letter, a trailing newline, a leading 2 or full-width digits all go to the Notes
    // path. The account is sent unchanged as mobile either way.
    const std::pair<const char*, const char*> cases[] = {
        {"13800138001", "/main/MobileLogin"},  {"23800138001", "/main/NotesLogin"},
        {"1380013800", "/main/NotesLogin"},    {"138001380011", "/main/NotesLogin"},
        {"1380013800a", "/main/NotesLogin"},   {"zhangwei", "/main/NotesLogin"},
        {"13800138001\n", "/main/NotesLogin"}, {"１３８００１３８００１", "/main/NotesLogin"},
    };
    for (const auto& [account, path] : cases) {
        server.clearRequests();
        signIn(QString::fromUtf8(account));
        const auto request = server.lastRequest();
        ASSERT_TRUE(request) << account;
        EXPECT_EQ(request->path, api(path)) << account;
        EXPECT_EQ(request->param("mobile"), QString::fromUtf8(account));
        EXPECT_EQ(request->param("password"), "pw");
    }
}

// Only the token is required. Values of the wrong JSON type, such as a text level or a numeric
// ou2, are left unset, and earlier name and company values are cleared rather than kept. Sign-in
// also sets the login flags and the version, and stores no username preference.
TEST_F(AccountModelTest, SuccessfulSignInWritesEveryFieldAndOnlyTokenIsRequired) {
    User::shared().setUsername("old name");
    User::shared().setOu1("old company");
    server.replyJson(
        api("/main/MobileLogin"),
        {{"code", 1}, {"userinfo", QJsonObject{{"token", "new-tok"}, {"level", "3"}, {"ou2", 7}}}});
    Outcome outcome;
    signIn("13800138001", outcome);
    ASSERT_EQ(outcome.successes, 1);
    const User& user = User::shared();
    EXPECT_EQ(user.token(), "new-tok");
    EXPECT_EQ(user.islogin(), "true");
    EXPECT_EQ(user.loginout(), "false");
    EXPECT_EQ(user.verson(), "1.0.0");
    EXPECT_FALSE(user.username());
    EXPECT_FALSE(user.ou1());
    EXPECT_FALSE(user.ou2());   // wrong kind
    EXPECT_FALSE(user.level()); // a text is no level
    EXPECT_FALSE(ui::Preferences::contains("username"));
}

TEST_F(AccountModelTest, SignInWithoutUsableUserinfoFailsAndStoresNothing) {
    User::shared().setMobile("13800138001");
    // Each reply lacks an object userinfo with a string token. Each fails with code -1 and the
    // generic message, and leaves the stored mobile and login flag unchanged.
    const QJsonObject replies[] = {
        {{"code", 1}},
        {{"code", 1}, {"userinfo", "text"}},
        {{"code", 1}, {"userinfo", QJsonObject{{"mobile", "13900139002"}}}},
        {{"code", 1}, {"userinfo", QJsonObject{{"token", QJsonValue::Null}}}},
    };
    for (const auto& reply : replies) {
        server.replyJson(api("/main/MobileLogin"), reply);
        Outcome outcome;
        signIn("13900139002", outcome);
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.code, -1);
        EXPECT_EQ(outcome.message, "登录失败");
        EXPECT_EQ(User::shared().mobile(), "13800138001");
        EXPECT_FALSE(User::shared().islogin());
    }
}

// The stored token goes only when the account equals the stored mobile. A different account sends
// no token key at all.
TEST_F(AccountModelTest, StoredTokenGoesOnlyWithTheSameUsersSignIn) {
    User::shared().setMobile("13800138001");
    User::shared().setToken("old-tok");
    signIn("13800138001");
    EXPECT_EQ(server.lastRequest()->param("token"), "old-tok");
    signIn("13900139002");
    EXPECT_FALSE(server.lastRequest()->hasParam("token"));
}

// A code 1 reply without companyname still succeeds, with the name unset. A companyname of the
// wrong type fails with code -1 and the data-error message.
TEST_F(AccountModelTest, FormNameLookUpConvertsOrFailsWithDataError) {
    server.replyJson(api("/common/getfromName"), {{"code", 1}});
    Outcome empty;
    std::optional<CompanyFormNameModel> record;
    requestGetfromName(
        "A1", "C1", "OU", "QJ", [&](const CompanyFormNameModel& r) { record = r, ++empty.successes; },
        empty.failure(), &empty.context);
    ASSERT_TRUE(empty.settle());
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->companyname);
    const auto request = server.lastRequest(api("/common/getfromName"));
    EXPECT_EQ(request->param("empno"), "A1");
    EXPECT_EQ(request->param("costCenter"), "C1");
    EXPECT_EQ(request->param("OU1"), "OU");
    EXPECT_EQ(request->param("tableName"), "QJ");

    server.replyJson(api("/common/getfromName"), {{"code", 1}, {"companyname", 5}});
    Outcome bad;
    requestGetfromName(
        "A1", "C1", "OU", "QJ", [&](const CompanyFormNameModel&) { ++bad.successes; }, bad.failure(),
        &bad.context);
    ASSERT_TRUE(bad.settle());
    EXPECT_EQ(bad.failures, 1);
    EXPECT_EQ(bad.code, -1);
    EXPECT_EQ(bad.message, "数据错误!!!");
}

// Each argument goes out under its own key, with the new password under repassword.
TEST_F(AccountModelTest, AccountRequestsSendTheirKeys) {
    server.replyJson(api("/main/NotesChangePassword"), {{"code", 1}});
    Outcome outcome;
    requestNotesChangePassword("123456", "13800138001", "张伟", "New@1", outcome.success(), outcome.failure(),
                               &outcome.context);
    ASSERT_TRUE(outcome.settle());
    EXPECT_EQ(outcome.successes, 1);
    const auto request = server.lastRequest(api("/main/NotesChangePassword"));
    EXPECT_EQ(request->param("code"), "123456");
    EXPECT_EQ(request->param("mobile"), "13800138001");
    EXPECT_EQ(request->param("name"), "张伟");
    EXPECT_EQ(request->param("repassword"), "New@1");
}
