#include "support/FakeServer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

#include <httplib.h>

namespace {

// Starting a program and answering over a socket are real work: a busy machine takes its time.
constexpr int kRealWorkMs = 60000;

// A private home, so the user's own settings and stores stay out of a binary it runs.
QProcessEnvironment environmentIn(const QTemporaryDir& home, const QString& config = {}) {
    auto env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the app run without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CACHE_HOME", home.filePath("cache"));
    // Drops the port and upload settings from the caller's shell so they cannot steer the child,
    // and puts the session state inside the home.
    env.remove("BRISVANE_DEVSERVER_PORT");
    env.remove("BRISVANE_DEVSERVER_UPLOADS");
    env.insert("BRISVANE_DEVSERVER_STATE", home.filePath("devserver-state/sessions.json"));
    if (!config.isEmpty())
        env.insert("BRISVANE_CONFIG", config);
    return env;
}

void start(QProcess& process, const QString& program, const QStringList& arguments, const QTemporaryDir& home,
           const QString& config = {}) {
    process.setProcessEnvironment(environmentIn(home, config));
    process.start(program, arguments);
}

int announcedPort(QProcess& server) {
    static const QRegularExpression address("http://127\\.0\\.0\\.1:(\\d+)");
    QByteArray out;
    test::spinUntil(
        [&] {
            out += server.readAllStandardOutput();
            // Stops as soon as the address shows or the server has exited. In the second case no
            // port is captured and toInt gives 0, which callers reject with ASSERT_GT.
            return address.match(QString::fromUtf8(out)).hasMatch() || server.state() == QProcess::NotRunning;
        },
        kRealWorkMs);
    return address.match(QString::fromUtf8(out)).captured(1).toInt();
}

QJsonObject post(const QString& url, const QByteArray& form) {
    QNetworkAccessManager nam;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    auto* reply = nam.post(request, form);
    test::spinUntil([&] { return reply->isFinished(); }, kRealWorkMs);
    // A reply that is not a JSON object gives an empty object, so a failed request shows up as
    // missing fields.
    const auto object = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return object;
}

void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    // Asks the process to end first, kills it only if it has not ended within five seconds, then
    // waits again so it is reaped.
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
}

} // namespace

TEST(AppSmoke, StandInServerStillKnowsItsTokensAfterARestart) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Posts to a path that needs a token. Its code is 1 for a token the server knows and, as the
    // end of the test shows, 9 for one it never issued.
    auto formName = [](int port, const QString& token) {
        return post(QString("http://127.0.0.1:%1/NotesAPI/common/getfromName").arg(port),
                    "tableName=QJ&token=" + token.toUtf8());
    };
    QString token;
    {
        QProcess server;
        start(server, BRISVANE_DEVSERVER_BIN, {"--port", "0"}, home);
        const int port = announcedPort(server);
        ASSERT_GT(port, 0) << server.readAllStandardError().toStdString();
        const auto signIn = post(QString("http://127.0.0.1:%1/NotesAPI/main/NotesLogin").arg(port),
                                 "mobile=zhangwei&password=Demo%402026");
        token = signIn.value("userinfo").toObject().value("token").toString();
        ASSERT_FALSE(token.isEmpty());
        EXPECT_EQ(formName(port, token).value("code").toInt(), 1);
        // The first server ends here, so the second one can learn the token only from the state
        // file.
        stop(server);
    }
    QFile state(home.filePath("devserver-state/sessions.json"));
    // The session file must not be readable by group or others.
    EXPECT_EQ(state.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    QProcess server;
    start(server, BRISVANE_DEVSERVER_BIN, {"--port", "0"}, home);
    const int port = announcedPort(server);
    ASSERT_GT(port, 0) << server.readAllStandardError().toStdString();
    EXPECT_EQ(formName(port, token).value("code").toInt(), 1) << "the token issued before the restart";
    EXPECT_EQ(formName(port, "0123456789abcdef0123456789abcdef").value("code").toInt(), 9);
    stop(server);
}

TEST(AppSmoke, StandInServerKeepsUploadsBesideItsStateFileOrWhereItsVariableSays) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const struct {
        const char* variable; // BRISVANE_DEVSERVER_UPLOADS below the home, or none
        const char* folder;
    } cases[] = {{nullptr, "devserver-state/uploads"}, {"photos", "photos"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        auto env = environmentIn(home);
        // With the variable set, uploads go to that folder; without it, they go beside the state
        // file in an uploads folder.
        if (c.variable)
            env.insert("BRISVANE_DEVSERVER_UPLOADS", home.filePath(c.variable));
        QProcess server;
        server.setProcessEnvironment(env);
        server.start(BRISVANE_DEVSERVER_BIN, {"--port", "0"});
        const int port = announcedPort(server);
        ASSERT_GT(port, 0) << server.readAllStandardError().toStdString();
        httplib::Client client("127.0.0.1", port);
        const auto result = client.Post(
            "/NotesAPI/main/upload",
            httplib::MultipartFormDataItems{{"file", "\xff\xd8 demo photo", "image.jpg", "image/jpeg"}});
        // The server is stopped before the ASSERTs, so one that fails and returns does not leave
        // it running.
        stop(server);
        ASSERT_TRUE(result);
        const auto name = QJsonDocument::fromJson(QByteArray::fromStdString(result->body))
                              .object()
                              .value("fileName")
                              .toString();
        ASSERT_FALSE(name.isEmpty()) << result->body;
        QFile kept(home.filePath(QString(c.folder) + "/" + name));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "\xff\xd8 demo photo");
    }
}

TEST(AppSmoke, AppStaysUpAgainstTheStandInServer) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());

    QProcess server;
    start(server, BRISVANE_DEVSERVER_BIN, {"--port", "0"}, home);
    const int port = announcedPort(server);
    ASSERT_GT(port, 0) << server.readAllStandardError().toStdString();
    const QString api = QString("http://127.0.0.1:%1/NotesAPI").arg(port);

    const auto config = home.filePath("brisvane.ini");
    {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString("[server]\nproduction = %1\ntest = %1\n").arg(api).toUtf8());
    }
    QProcess app;
    start(app, BRISVANE_APP_BIN, {}, home, config);
    ASSERT_TRUE(app.waitForStarted(kRealWorkMs));

    // The condition is never true, so this just keeps events flowing for two seconds, giving the
    // app time to exit if it is going to.
    test::spinUntil([] { return false; }, 2000);
    EXPECT_EQ(app.state(), QProcess::Running) << app.readAllStandardError().toStdString();

    const auto version = post(api + "/main/QueryVersion", "edition=ios");
    EXPECT_EQ(version.value("code").toInt(), 1);
    EXPECT_TRUE(version.value("version").isObject());
    EXPECT_EQ(post(api + "/main/NoSuchPath", "").value("msg").toString(), "接口不存在");

    stop(app);
    stop(server);
    const auto appLog = QString::fromUtf8(app.readAllStandardError());
    EXPECT_FALSE(appLog.contains("built-in defaults")) << appLog.toStdString(); // it read the given settings
}

// What only some screens need is loaded when first needed: the sign-in screen maps none of it.
TEST(AppSmoke, StartsWithoutTheFirstUseLibraries) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess app;
    start(app, BRISVANE_APP_BIN, {}, home);
    ASSERT_TRUE(app.waitForStarted(kRealWorkMs));
    // Linux's per-process list of mapped files, read while the app runs.
    QFile maps(QString("/proc/%1/maps").arg(app.processId()));
    QByteArray mapped;
    test::spinUntil(
        [&] {
            if (maps.open(QIODevice::ReadOnly)) {
                mapped = maps.readAll();
                maps.close();
            }
            // Seeing the widgets library mapped shows that start-up is under way. An exit also
            // ends the wait, and the checks below then fail.
            return mapped.contains("libQt6Widgets") || app.state() == QProcess::NotRunning;
        },
        kRealWorkMs);
    // One more second, so that anything loaded right after start-up would show.
    test::spinUntil([] { return false; }, 1000);
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("libQt6Widgets"));
    for (const char* library : {"libQt6WebEngine", "libQt6Quick", "libQt6Multimedia", "libZXing",
                                "libqrencode", "libsecret", "libcrypto", "imageformats/"})
        EXPECT_FALSE(mapped.contains(library)) << library;
    stop(app);
}

// Run as root, the app turns the web engine's sandbox off as it starts, before any page (and any
// thread), and says so once; a setting of the user's own is left as it is.
TEST(AppSmoke, RunAsRootTheSandboxIsTurnedOffAtStart) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a run as root turns the sandbox off";
    const QString line = QStringLiteral("Running as root: the web engine runs without its sandbox.");
    // Two runs: with nothing set, the app turns the sandbox off itself and logs the line once;
    // with the user's own setting of 1, it logs nothing.
    for (const char* setting : {static_cast<const char*>(nullptr), "1"}) {
        SCOPED_TRACE(setting ? setting : "nothing set");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        auto env = environmentIn(home);
        env.remove("QTWEBENGINE_DISABLE_SANDBOX");
        if (setting)
            env.insert("QTWEBENGINE_DISABLE_SANDBOX", setting);
        // Makes the app quit after its first paint, so waitForFinished can return.
        env.insert("BRISVANE_QUIT_AFTER_FIRST_PAINT", "1");
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(BRISVANE_APP_BIN, {});
        ASSERT_TRUE(app.waitForFinished(kRealWorkMs));
        const QString log = QString::fromUtf8(app.readAllStandardError());
        EXPECT_EQ(app.exitCode(), 0) << log.toStdString();
        EXPECT_EQ(log.count(line), setting ? 0 : 1) << log.toStdString();
    }
}
