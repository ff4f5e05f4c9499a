/*
 * Signs in through the real login screen against a fake server whose replies carry a planted token
 * and password, then checks that neither value, in any of several encodings, appears in any file
 * under the test home or in any captured log line. A capture object swaps in its own message
 * handler for the length of the walk, and the fixture gives each test a fresh home, server,
 * in-memory secure store and window. The test first confirms the secrets were really received and
 * kept, so their absence from files and logs is meaningful.
 */
#include "app/AppDelegate.h"
#include "app/MainScenes.h"
#include "app/account/LoginViewController.h"
#include "core/ApiRequest.h"
#include "core/User.h"
#include "support/Driver.h"
#include "support/FakeServer.h"
#include "support/TestHome.h"
#include "ui/Button.h"
#include "ui/Http.h"
#include "ui/Preferences.h"
#include "ui/RunLoop.h"
#include "ui/SecureStore.h"
#include "ui/Storyboard.h"
#include "ui/TabBarController.h"
#include "ui/TextField.h"
#include "ui/Window.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutex>
#include <gtest/gtest.h>

namespace {

// Distinctive values that occur nowhere else, so any match in a file or log line can only come
// from the sign-in.
const QString kSecretToken = QStringLiteral("TKN8i5XgS9lFb5Et");
const QString kSecretPassword = QStringLiteral("Pw#Kq8&Lm3 Zr");

// Every message the app logs while it lives, at every level.
class CapturedLog {
public:
    // Clears lines left by an earlier capture and enables debug output for every category before
    // installing the handler, so the whole run is recorded.
    CapturedLog() {
        QMutexLocker lock(&mutex);
        lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        previous = qInstallMessageHandler(handler);
    }
    // Puts back the handler that was active before and drops the filter rules.
    ~CapturedLog() {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    QStringList captured() const {
        QMutexLocker lock(&mutex);
        return lines;
    }

private:
    // Static because the installed handler is a plain function pointer with no object; the mutex
    // guards the list against messages logged from other threads. Each line is the category, a
    // space and the message.
    static void handler(QtMsgType, const QMessageLogContext& context, const QString& message) {
        QMutexLocker lock(&mutex);
        lines.append(QString::fromLatin1(context.category ? context.category : "") + u' ' + message);
    }

    // Shared by all instances, so two live captures would see the same lines.
    static inline QMutex mutex;
    static inline QStringList lines;
    QtMessageHandler previous = nullptr;
};

// The forms a secret may take at rest: as typed, UTF-16, percent-encoded, Base64.
QList<QByteArray> secretForms(const QString& secret) {
    // UTF-16 bytes are taken in memory order. Base64 drops padding and the last two characters,
    // which carry the secret's final byte together with bits of whatever follows it; both secrets
    // leave one byte over a multiple of three (16 and 13 bytes), keeping 20 and 16 characters.
    const QByteArray utf8 = secret.toUtf8();
    return {utf8, QByteArray(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2),
            QUrl::toPercentEncoding(secret), utf8.toBase64(QByteArray::OmitTrailingEquals).chopped(2)};
}

class SecretsTest : public ::testing::Test {
protected:
    // Each test gets its own home, in-memory secure store and reset user, and the base URL sends
    // every request to this test's fake server.
    void SetUp() override {
        ui::Preferences::setLocation(home.preferencesFile());
        ui::SecureStore::useMemoryBackend();
        User::resetShared();
        registerMainScenes(ui::Storyboard::main());
        setBaseURL(server.baseUrl() + QStringLiteral("/NotesAPI"));
        window = std::make_unique<ui::Window>();
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        ui::Button::setRepeatTapGuardEnabled(false);
        User::resetShared();
    }

    // Ten rounds of event processing, each advancing the run loop by 0.1, giving queued work and
    // short timers about one second to run.
    static void settle() {
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
            ui::RunLoop::advance(0.1);
        }
    }

    // The screen on top of everything the window shows.
    ui::ViewController* topScreen() const {
        // Follows the chain of presented screens from the root; a tab bar controller on top marks
        // a finished sign-in.
        ui::ViewController* top = window->rootViewController();
        while (top && top->presentedViewController())
            top = top->presentedViewController();
        return top;
    }

    test::TestHome home;
    test::FakeServer server;
    std::unique_ptr<ui::Window> window;
};

TEST_F(SecretsTest, SignInLeavesTokenAndPasswordInNoFileAndNoLogLine) {
    const QJsonObject userinfo{{"token", kSecretToken},
                               {"password", kSecretPassword},
                               {"mobile", "13800138001"},
                               {"username", QStringLiteral("张伟")},
                               {"jobnumber", "A10023"},
                               {"ou1", QStringLiteral("华东制造")},
                               {"level", 3}};
    // The login reply carries both secrets; every other path gets the default reply, which also
    // carries the token, so requests after sign-in meet it too.
    server.replyJson(QStringLiteral("/NotesAPI/main/MobileLogin"),
                     {{"code", 1}, {"msg", QStringLiteral("登录成功")}, {"userinfo", userinfo}});
    server.setDefaultReply(test::FakeReply::json(QJsonObject{{"code", 1},
                                                             {"msg", QStringLiteral("成功")},
                                                             {"token", kSecretToken},
                                                             {"checkitems", QJsonArray()}}));

    // Created before launch so messages logged during start-up and sign-in are all recorded.
    const CapturedLog capture;
    AppDelegate delegate(window.get());
    delegate.didFinishLaunching();
    window->setRootViewController(ui::Storyboard::main().instantiate(QStringLiteral("LoginViewController")));
    settle();
    test::Driver driver(window.get());
    ASSERT_TRUE(driver.type(driver.byName<ui::TextField>(QStringLiteral("mobileTextFiled")),
                            QStringLiteral("13800138001")));
    ASSERT_TRUE(
        driver.type(driver.byName<ui::TextField>(QStringLiteral("passwordTextFiled")), kSecretPassword));
    ASSERT_TRUE(driver.tap(driver.byName(QStringLiteral("submitButton"))));
    ASSERT_TRUE(test::spinUntil([&] {
        ui::RunLoop::advance(0.05);
        return qobject_cast<ui::TabBarController*>(topScreen()) != nullptr;
    })) << test::Driver::toasts().join(u';').toStdString();
    // The home screen's own requests come and go.
    test::spinUntil(
        [] {
            ui::RunLoop::advance(0.05);
            return false;
        },
        500);
    // Waits until no HTTP transfer is open, then flushes preferences so the file on disk holds
    // everything the run stored.
    ASSERT_TRUE(test::spinUntil([] { return ui::Http::unsettledCount() == 0; }));
    settle();
    ui::Preferences::flush();
    const QStringList log = capture.captured();

    // The walk really signed in, with the secrets in the secure store.
    EXPECT_EQ(User::shared().token(), kSecretToken);
    // Proves the secrets were received and kept, so their absence from files is not because they
    // never arrived.
    EXPECT_EQ(User::shared().password(), kSecretPassword);
    // Without captured debug lines the log check at the end would pass having seen nothing.
    EXPECT_TRUE(log.join(u'\n').contains(QStringLiteral("data="))) << "debug lines were not captured";

    int filesRead = 0;
    // Covers hidden and system files in every subdirectory, and each file must open, so none
    // escapes the check.
    QDirIterator files(home.root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QByteArray content = file.readAll();
        ++filesRead;
        for (const QString& secret : {kSecretToken, kSecretPassword})
            for (const QByteArray& form : secretForms(secret))
                EXPECT_FALSE(content.contains(form))
                    << file.fileName().toStdString() << " holds " << form.toStdString();
    }
    // At least one file read and the preferences file present, so the scan covered the store that
    // was written.
    EXPECT_GT(filesRead, 0);
    EXPECT_TRUE(QFile::exists(home.preferencesFile()));
    // Log lines are checked only for the secrets as typed.
    for (const QString& line : log)
        for (const QString& secret : {kSecretToken, kSecretPassword})
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
}

} // namespace
