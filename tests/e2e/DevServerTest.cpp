#include "Accounts.h"
#include "DemoServer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <httplib.h>

#include <thread>

using devserver::DemoServer;

namespace {

// Status 0 and an empty object stand for a request that got no answer.
struct Answer {
    int status = 0;
    QJsonObject json;
};

} // namespace

// The stand-in server with its committed demo data, on a free loopback port in this process.
class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Port 0 lets the system pick a free port, and bind returns the one it took.
        port = server.bind(0);
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.run(); });
        // Waits for the listener, so the first request does not arrive before the server is
        // serving.
        while (!server.isRunning())
            std::this_thread::yield();
    }
    void TearDown() override {
        // stop makes run return on the other thread, so join does not wait forever.
        server.stop();
        thread.join();
    }

    Answer post(const std::string& path, const QByteArray& body,
                const char* contentType = "application/x-www-form-urlencoded") {
        // A new client for each call, so no connection is shared between requests.
        httplib::Client client("127.0.0.1", port);
        auto result = client.Post(path.c_str(), body.toStdString(), contentType);
        if (!result)
            return {};
        return {result->status, QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object()};
    }

    // Declared before port and thread, so it exists before SetUp starts the thread that uses it.
    DemoServer server{BRISVANE_SOURCE_DIR "/devserver/data"};
    int port = 0;
    std::thread thread;
};

TEST_F(DevServerTest, UnknownPathsAnswerThatTheInterfaceDoesNotExist) {
    // Paths that only resemble the API prefix, or stop at it, get the same answer as unknown ones.
    for (const char* path : {"/NotesAPI/main/Nothing", "/NotesAPI", "/lockserver/lock/nothing",
                             "/other/main/QueryVersion", "/NotesAPImain/QueryVersion"}) {
        SCOPED_TRACE(path);
        const auto answer = post(path, "a=1");
        // The answer is status 200 with code 0, not an HTTP error.
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.json, QJsonObject({{"code", 0}, {"msg", "接口不存在"}}));
    }
}

TEST_F(DevServerTest, MalformedBodiesGetAJsonErrorAndTheServerKeepsAnswering) {
    const struct {
        QByteArray body;
        const char* contentType;
    } cases[] = {
        {"{\"mobile\":", "application/json"},
        {"[1,2]", "application/json"},
        {"mobile=%zz&password=1", "application/x-www-form-urlencoded"},
        {"mobile=%E5%BC", "application/x-www-form-urlencoded"}, // cut inside a UTF-8 sequence
        {"mobile=1%", "application/x-www-form-urlencoded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        const auto answer = post("/NotesAPI/main/NotesLogin", c.body, c.contentType);
        EXPECT_EQ(answer.status, 400);
        // toInt(-1) keeps a missing code from being mistaken for 0.
        EXPECT_EQ(answer.json.value("code").toInt(-1), 0);
        EXPECT_EQ(answer.json.value("msg").toString(), "请求数据格式错误");
    }
    // The server still answers normally after the bad requests.
    EXPECT_EQ(post("/NotesAPI/main/QueryVersion", "edition=ios").json.value("code").toInt(), 1);
}

TEST_F(DevServerTest, VersionReplySaysTheRunningBuildIsCurrent) {
    const auto answer = post("/NotesAPI/main/QueryVersion", "edition=ios");
    EXPECT_EQ(answer.json.value("code").toInt(), 1);
    const auto version = answer.json.value("version").toObject();
    EXPECT_TRUE(version.value("v_number").isDouble());
    // A version number of at most 1 is what lets the running build count as current.
    EXPECT_LE(version.value("v_number").toInt(), 1);
    EXPECT_TRUE(version.value("v_address").toString().startsWith("http"));
    EXPECT_TRUE(version.contains("v_meno"));
}

TEST_F(DevServerTest, DemoAccountsSignInAndTheirTokensAreKnown) {
    const struct {
        std::string path;
        QByteArray body;
        const char* contentType;
        QString username;
    } cases[] = {
        {"/NotesAPI/main/NotesLogin", "mobile=zhangwei&password=Demo%402026",
         "application/x-www-form-urlencoded", "张伟"},
        {"/NotesAPI/main/MobileLogin", R"({"mobile":"13900139002","password":"Demo@2026"})",
         "application/json", "李娜"},
    };
    QStringList tokens;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The cases cover both sign-in paths and both body formats.
        const auto answer = post(c.path, c.body, c.contentType);
        ASSERT_EQ(answer.json.value("code").toInt(), 1);
        const auto userinfo = answer.json.value("userinfo").toObject();
        EXPECT_EQ(userinfo.value("username").toString(), c.username);
        EXPECT_TRUE(userinfo.value("level").isDouble());
        EXPECT_EQ(userinfo.value("password").toString(), "Demo@2026");
        const auto token = userinfo.value("token").toString();
        ASSERT_FALSE(token.isEmpty());
        tokens << token;

        devserver::ApiRequest later;
        later.params.insert("token", token);
        // signedIn, called on the server object directly, finds the account from the token
        // parameter alone.
        const auto account = devserver::accounts::signedIn(server, later);
        ASSERT_TRUE(account);
        EXPECT_EQ(account->value("userinfo").toObject().value("username").toString(), c.username);
    }
    // Each sign-in issues its own token.
    EXPECT_NE(tokens[0], tokens[1]);

    devserver::ApiRequest forged;
    forged.params.insert("token", "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(devserver::accounts::signedIn(server, forged));
    // A token never issued, and a request with no token at all, both find no account.
    EXPECT_FALSE(devserver::accounts::signedIn(server, devserver::ApiRequest{}));
}

TEST_F(DevServerTest, RefusedAccountsAnswerTheirCodeOnlyWithTheRightPassword) {
    const struct {
        std::string path;
        QByteArray account;
        int code;
    } cases[] = {
        {"/NotesAPI/main/NotesLogin", "wangfang", 2},
        {"/NotesAPI/main/MobileLogin", "13700137003", 3},
        {"/NotesAPI/main/NotesLogin", "liuyang", 4},
        {"/NotesAPI/main/MobileLogin", "13500135005", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account.toStdString());
        auto answer = post(c.path, "mobile=" + c.account + "&password=Demo%402026");
        // With the right password, each refused account gets its own code and a message, but no
        // user info.
        EXPECT_EQ(answer.json.value("code").toInt(), c.code);
        EXPECT_FALSE(answer.json.value("msg").toString().isEmpty());
        EXPECT_FALSE(answer.json.contains("userinfo"));
        answer = post(c.path, "mobile=" + c.account + "&password=wrong");
        // A wrong password gets the plain code 0 instead of the account's own code.
        EXPECT_EQ(answer.json.value("code").toInt(), 0);
    }
}

TEST_F(DevServerTest, WrongCredentialsAndTheWrongPathAreRefused) {
    // Each case gets status 200 and code 0 with no user info: a wrong or missing password, a
    // mobile number sent to the name-based path, a name sent to the number-based path, and an
    // empty body.
    for (const auto& [path, body] : std::initializer_list<std::pair<std::string, QByteArray>>{
             {"/NotesAPI/main/NotesLogin", "mobile=zhangwei&password=wrong"},
             {"/NotesAPI/main/NotesLogin", "mobile=zhangwei"},
             {"/NotesAPI/main/NotesLogin",
              "mobile=13900139002&password=Demo%402026"}, // a number is no Notes name
             {"/NotesAPI/main/MobileLogin", "mobile=zhangwei&password=Demo%402026"},
             {"/NotesAPI/main/MobileLogin", ""},
         }) {
        SCOPED_TRACE(body.toStdString());
        const auto answer = post(path, body);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.json.value("code").toInt(), 0);
        EXPECT_FALSE(answer.json.contains("userinfo"));
    }
}

TEST_F(DevServerTest, AccountScreensLetTheirAccountInOnlyWithTheRightDetails) {
    auto code = [this](const std::string& path, const QByteArray& body) {
        return post("/NotesAPI/main/" + path, body).json.value("code").toInt();
    };
    // Binding: the account's own password, a number nobody else has, the SMS code.
    EXPECT_EQ(code("NotesTellNo", "username=wangfang&password=wrong&mobile=13300133002&code=123456"), 0);
    EXPECT_EQ(code("NotesTellNo", "username=wangfang&password=Demo%402026&mobile=13800138001&code=123456"),
              0);
    EXPECT_EQ(code("NotesTellNo", "username=wangfang&password=Demo%402026&mobile=13300133002&code=1"), 0);
    EXPECT_EQ(code("NotesLogin", "mobile=wangfang&password=Demo%402026"), 2);
    EXPECT_EQ(code("NotesTellNo", "username=wangfang&password=Demo%402026&mobile=13300133002&code=123456"),
              1);
    const auto signedIn = post("/NotesAPI/main/NotesLogin", "mobile=wangfang&password=Demo%402026").json;
    EXPECT_EQ(signedIn.value("code").toInt(), 1);
    EXPECT_EQ(signedIn.value("userinfo").toObject().value("mobile").toString(), "13300133002");

    // A password reset replaces the password.
    EXPECT_EQ(code("NotesChangePassword", "mobile=13600136004&repassword=Liu%402027&code=123456"), 1);
    // The old password no longer signs in, and the new one does.
    EXPECT_EQ(code("NotesLogin", "mobile=liuyang&password=Demo%402026"), 0);
    EXPECT_EQ(code("NotesLogin", "mobile=liuyang&password=Liu%402027"), 1);

    // An app unlock lifts the lock of that number's account only.
    EXPECT_EQ(code("NotesAppUnlock", "mobile=13700137003&code=123456"), 1);
    EXPECT_EQ(code("MobileLogin", "mobile=13700137003&password=Demo%402026"), 1);
    // The other locked number keeps its code 5.
    EXPECT_EQ(code("MobileLogin", "mobile=13500135005&password=Demo%402026"), 5);
}

TEST_F(DevServerTest, UploadsAnswerWithTheServersOwnAddressWhateverHostWasNamed) {
    httplib::Client client("127.0.0.1", port);
    const httplib::Headers forged{{"Host", "evil.example:80"}};
    const httplib::MultipartFormDataItems parts{{"file", "\xff\xd8 demo photo", "image.jpg", "image/jpeg"}};
    const auto result = client.Post("/NotesAPI/main/upload", forged, parts);
    ASSERT_TRUE(result);
    const auto answer = QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
    // Here the code is a string, not a number.
    ASSERT_EQ(answer.value("code").toString(), "1") << result->body;
    const QString own = QString("http://127.0.0.1:%1/NotesAPI/main/uploadedImage?name=").arg(port);
    EXPECT_TRUE(answer.value("httpurl").toString().startsWith(own))
        << answer.value("httpurl").toString().toStdString();

    const auto image =
        client.Get(answer.value("httpurl").toString().mid(own.indexOf("/NotesAPI")).toStdString());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->body, "\xff\xd8 demo photo");
}

TEST_F(DevServerTest, OversizedBodiesAreRefusedAndTheServerKeepsAnswering) {
    // One byte over the limit.
    const QByteArray huge(qsizetype(DemoServer::maxBodyBytes) + 1, 'a');
    for (const char* contentType : {"application/x-www-form-urlencoded", "multipart/form-data; boundary=b"}) {
        SCOPED_TRACE(contentType);
        httplib::Client client("127.0.0.1", port);
        // The body goes out straight from `huge`, with no copy made after connecting: on a busy
        // machine such a copy takes seconds, and the server waits only five for a request to begin.
        const auto result = client.Post(
            "/NotesAPI/main/upload", size_t(huge.size()),
            [&](size_t offset, size_t length, httplib::DataSink& sink) {
                return sink.write(huge.constData() + offset, length);
            },
            contentType);
        ASSERT_TRUE(result) << result.error();
        // Both a form body and a multipart body are refused with 413 and a JSON code of 0.
        EXPECT_EQ(result->status, 413);
        EXPECT_EQ(
            QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object().value("code").toInt(-1),
            0)
            << result->body.substr(0, 200);
    }
    // Answering normally afterwards shows the refusal did not stop the server.
    EXPECT_EQ(post("/NotesAPI/main/QueryVersion", "edition=ios").json.value("code").toInt(), 1);
}

TEST_F(DevServerTest, SessionsWithAStateFileOutliveTheServer) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("state/sessions.json");
    QString token;
    {
        // Two tokens are issued into the file, and the block ends this instance before the next
        // one reads it.
        devserver::Sessions first;
        first.keepIn(file);
        token = first.issue("13800138001");
        first.issue("13900139002");
    }
    devserver::Sessions second;
    second.keepIn(file);
    EXPECT_EQ(second.accountFor(token), "13800138001");
    // The revocation is written to the file too, as the third instance shows.
    second.revoke(token);

    devserver::Sessions third;
    third.keepIn(file);
    EXPECT_FALSE(third.isIssued(token)) << "a revoked token stays revoked";

    devserver::Sessions withoutFile; // the test servers: nothing kept
    EXPECT_FALSE(withoutFile.isIssued(token));
    QFile broken(dir.filePath("broken.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"sessions\": 12");
    broken.close();
    devserver::Sessions fromBroken;
    fromBroken.keepIn(broken.fileName());
    // A file that is not valid JSON loads as no sessions, and issuing still works.
    EXPECT_FALSE(fromBroken.isIssued(token));
    EXPECT_FALSE(fromBroken.issue("13800138001").isEmpty());
}

namespace {

// Returns the tokens in the order the file lists them; an unreadable or missing file gives an
// empty list.
QStringList tokensInFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList tokens;
    for (const QJsonValue& entry :
         QJsonDocument::fromJson(file.readAll()).object().value("sessions").toArray())
        tokens << entry.toObject().value("token").toString();
    return tokens;
}

} // namespace

TEST(DevServerSessions, ASignInAfterARestartKeepsTheOtherAccountsSessionsInTheirOrder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("sessions.json");
    QString first;
    QString second;
    {
        devserver::Sessions before;
        before.keepIn(file);
        first = before.issue("zhangwei");
        second = before.issue("13900139002");
    }
    QString third;
    {
        devserver::Sessions afterRestart;
        afterRestart.keepIn(file);
        // The new instance loads both earlier sessions before issuing, so the rewritten file keeps
        // them, oldest first, with the new token last.
        third = afterRestart.issue("13800138001"); // rewrites the file
    }
    EXPECT_EQ(tokensInFile(file), QStringList({first, second, third}));
    devserver::Sessions afterAnotherRestart;
    afterAnotherRestart.keepIn(file);
    EXPECT_EQ(afterAnotherRestart.accountFor(first), "zhangwei");
    EXPECT_EQ(afterAnotherRestart.accountFor(second), "13900139002");
    EXPECT_EQ(afterAnotherRestart.accountFor(third), "13800138001");
}

TEST(DevServerSessions, BeyondTheKeptNumberTheOldestSessionsGoFirst) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("sessions.json");
    // One more than are kept (as a server that kept more left them), oldest first.
    QJsonArray sessions;
    // If kept were 3, for example, the file would hold token-0 to token-3, four entries.
    for (int i = 0; i <= devserver::Sessions::kept; ++i)
        sessions.append(QJsonObject{{"token", QString("token-%1").arg(i)}, {"account", "zhangwei"}});
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write(QJsonDocument(QJsonObject{{"sessions", sessions}}).toJson());
    written.close();

    devserver::Sessions loaded;
    loaded.keepIn(file);
    // Loading keeps only the newest kept entries, so token-0 is dropped and token-1 up to
    // token-kept remain.
    EXPECT_FALSE(loaded.isIssued("token-0"));
    EXPECT_TRUE(loaded.isIssued("token-1"));
    EXPECT_TRUE(loaded.isIssued(QString("token-%1").arg(devserver::Sessions::kept)));

    const QString newest = loaded.issue("13900139002");
    // Issuing one more pushes out the oldest one left, token-1, so the file then starts at token-2
    // and ends with the new token.
    EXPECT_FALSE(loaded.isIssued("token-1"));
    EXPECT_TRUE(loaded.isIssued("token-2"));
    EXPECT_TRUE(loaded.isIssued(QString("token-%1").arg(devserver::Sessions::kept)));
    const QStringList kept = tokensInFile(file);
    ASSERT_EQ(kept.size(), devserver::Sessions::kept);
    EXPECT_EQ(kept.first(), "token-2");
    EXPECT_EQ(kept.last(), newest);
}
