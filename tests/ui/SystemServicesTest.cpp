#include "FakeSecretService.h"
#include "support/FakeServer.h"
#include "support/StandInOpener.h"
#include "support/TestHome.h"
#include "ui/Device.h"
#include "ui/Files.h"
#include "ui/KeyedArchive.h"
#include "ui/NotificationCenter.h"
#include "ui/Preferences.h"
#include "ui/ProgramEnvironment.h"
#include "ui/RunLoop.h"
#include "ui/SecureStore.h"
#include "ui/Style.h"
#include "ui/UrlOpener.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <QCborMap>
#include <QCborValue>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <utility>

using ui::Files;
using ui::NotificationCenter;
using ui::Preferences;
using ui::SecretRead;
using ui::SecureStore;
using ui::UrlOpener;

class StoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::setLocation(home.preferencesFile());
        SecureStore::useMemoryBackend();
        Files::setDocumentsPath(home.documentsDir());
    }
    void TearDown() override {
        Preferences::setLocation({});
        Files::setDocumentsPath({});
    }
    test::TestHome home;
};

TEST_F(StoresTest, PreferencesKeepEachKindAcrossReopeningAndWrongKindReadsAbsent) {
    Preferences::setText("mobile", "13800000000");
    Preferences::setText("islogin", "@true"); // a text that looks like a marker stays text
    Preferences::setInteger("level", 5);
    Preferences::setText("asn", "");
    ASSERT_TRUE(Preferences::flush());

    Preferences::setLocation(home.preferencesFile()); // read back from the file
    EXPECT_EQ(Preferences::text("mobile"), "13800000000");
    EXPECT_EQ(Preferences::text("islogin"), "@true");
    EXPECT_EQ(Preferences::integer("level"), 5);
    EXPECT_EQ(Preferences::text("asn"), "");
    EXPECT_EQ(Preferences::text("level"), std::nullopt);
    EXPECT_EQ(Preferences::integer("mobile"), std::nullopt);
    EXPECT_EQ(Preferences::text("missing"), std::nullopt);

    Preferences::remove("mobile");
    EXPECT_FALSE(Preferences::contains("mobile"));
}

TEST_F(StoresTest, PreferencesValueOfAnotherKindWrittenByHandReadsAbsent) {
    {
        QSettings file(home.preferencesFile(), QSettings::IniFormat);
        file.setValue("islogin", QStringList{"a", "b"});
        file.setValue("level", "five");
    }
    Preferences::setLocation(home.preferencesFile());
    EXPECT_EQ(Preferences::text("islogin"), std::nullopt);
    EXPECT_EQ(Preferences::integer("level"), std::nullopt);
}

TEST_F(StoresTest, SecureStoreAddUpdateDeleteRoundTrip) {
    EXPECT_FALSE(SecureStore::update("token", "t0")); // nothing to update yet
    EXPECT_TRUE(SecureStore::add("token", "t1"));
    EXPECT_FALSE(SecureStore::add("token", "t2")); // already there
    EXPECT_EQ(SecureStore::read("token").secret, "t1");
    EXPECT_TRUE(SecureStore::update("token", "t3"));
    EXPECT_TRUE(SecureStore::set("password", "p"));
    EXPECT_EQ(SecureStore::read("token").secret, "t3");
    EXPECT_TRUE(SecureStore::remove("token"));
    EXPECT_TRUE(SecureStore::read("token").isAbsent());
    EXPECT_EQ(SecureStore::read("password").secret, "p");
    EXPECT_TRUE(SecureStore::isUsingMemory());
}

namespace {

// A secret store whose calls fail, or whose background read never answers.
struct BrokenSecretStore : SecureStore::Backend {
    bool hangs = false;
    int calls = 0;
    ui::SecretRead read(const QString&) override {
        ++calls;
        return ui::SecretRead::failed();
    }
    bool write(const QString&, const QString&) override {
        ++calls;
        return false;
    }
    bool remove(const QString&) override {
        ++calls;
        return false;
    }
    bool keepsAcrossRuns() override { return true; }
    Cancel readAll(const QStringList& names, std::function<void(const QList<SecretRead>&)> done) override {
        if (!hangs)
            return Backend::readAll(names, std::move(done));
        return [this] { ++readsCutShort; };
    }
    int readsCutShort = 0;
};

// A store whose background writes answer only once they are cut short at their limit, with
// `answerWhenCut` (none: never).
struct SlowSecretStore : SecureStore::Backend {
    std::optional<bool> answerWhenCut;
    int cuts = 0;
    ui::SecretRead read(const QString&) override { return ui::SecretRead::absent(); }
    bool write(const QString&, const QString&) override { return true; }
    bool remove(const QString&) override { return true; }
    bool keepsAcrossRuns() override { return true; }
    Cancel store(const QString&, const std::optional<QString>&, std::function<void(bool)> done) override {
        return [this, done] {
            if (++cuts == 1 && answerWhenCut)
                done(*answerWhenCut);
        };
    }
};

} // namespace

TEST_F(StoresTest, SecureStoreTellsAFailedReadFromAnAbsentOneAndReportsFailedWrites) {
    auto broken = std::make_unique<BrokenSecretStore>();
    SecureStore::useBackend(std::move(broken));
    EXPECT_TRUE(SecureStore::read("token").isFailed());
    EXPECT_FALSE(SecureStore::add("token", "t")); // cannot tell whether one exists
    EXPECT_FALSE(SecureStore::update("token", "t"));
    EXPECT_FALSE(SecureStore::set("token", "t"));
    EXPECT_FALSE(SecureStore::remove("token"));
}

TEST_F(StoresTest, PreloadAnswersLaterWithoutBlockingAndGivesUpOnAStoreThatHangs) {
    SecureStore::set("token", "t1");
    bool loaded = false;
    SecureStore::preload({"token", "password"}, [&] { loaded = true; });
    EXPECT_FALSE(loaded) << "never inside the caller";
    ASSERT_TRUE(test::spinUntil([&] { return loaded; }));
    EXPECT_EQ(SecureStore::read("token").secret, "t1");
    EXPECT_TRUE(SecureStore::read("password").isAbsent());

    auto hanging = std::make_unique<BrokenSecretStore>();
    hanging->hangs = true;
    BrokenSecretStore* store = hanging.get();
    SecureStore::useBackend(std::move(hanging));
    loaded = false;
    SecureStore::preload({"token"}, [&] { loaded = true; });
    QCoreApplication::processEvents();
    EXPECT_FALSE(loaded);
    ui::RunLoop::advance(2);
    EXPECT_TRUE(loaded);
    const int calls = store->calls;
    EXPECT_EQ(store->readsCutShort, 1) << "the hung read does not hold the store for the rest of the run";
    EXPECT_TRUE(SecureStore::read("token").isFailed());
    EXPECT_EQ(store->calls, calls) << "a read that timed out at start is not waited for again";
}

// A write that passes its limit is cut short, and what the store answers then is the result: the
// app never takes a write as refused that the store carried out.
TEST_F(StoresTest, AWriteCutShortAtItsLimitReportsTheStoresOwnAnswer) {
    for (const std::optional<bool> answer :
         {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>()}) {
        auto slow = std::make_unique<SlowSecretStore>();
        slow->answerWhenCut = answer;
        SlowSecretStore* store = slow.get();
        SecureStore::useBackend(std::move(slow));
        std::optional<bool> reported;
        SecureStore::store("token", std::nullopt, [&](bool stored) { reported = stored; });
        ui::RunLoop::advance(4.9);
        QCoreApplication::processEvents();
        EXPECT_EQ(store->cuts, 0);
        EXPECT_FALSE(reported);

        ui::RunLoop::advance(0.2);
        QCoreApplication::processEvents();
        EXPECT_EQ(store->cuts, 1);
        EXPECT_EQ(reported, answer);
        if (answer)
            continue;
        // No answer even then: not taken, at a second limit that cuts the store short again.
        ui::RunLoop::advance(5);
        QCoreApplication::processEvents();
        EXPECT_EQ(store->cuts, 2);
        EXPECT_EQ(reported, false);
    }
}

// The keyring reached through stand-ins for libsecret's calls, whose time limits the tests drive.
class KeyringLimitsTest : public StoresTest {
protected:
    using Cut = test::FakeSecretService::WhenCut;
    using Report = std::shared_ptr<std::optional<bool>>;

    void SetUp() override {
        StoresTest::SetUp();
        useFreshKeyring();
    }
    void useFreshKeyring() {
        keyring = &test::FakeSecretService::fresh();
        SecureStore::useSecretService(test::FakeSecretService::calls());
    }
    // Writes (removes, without a secret) in the background; the report lands in what it answers.
    static Report store(const QString& name, const std::optional<QString>& secret) {
        auto report = std::make_shared<std::optional<bool>>();
        SecureStore::store(name, secret, [report](bool stored) { *report = stored; });
        return report;
    }
    static bool reported(const Report& report) {
        return test::spinUntil([&] { return report->has_value(); });
    }

    test::FakeSecretService* keyring = nullptr;
};

// A write or removal that the keyring holds past its limit is cut short, and may have been carried
// out all the same: the item is read back, and only what that read finds in time counts. At the
// second limit the read-back is cut short too, as the keyring answers and the worker moves on to
// the next call: the worker's answer stands (a removal that went through is never reported failed).
TEST_F(KeyringLimitsTest, AWriteCutShortCountsAsDoneOnlyWhenItsReadBackFindsIt) {
    struct Case {
        const char* what;
        std::optional<QString> secret;
        Cut write;
        std::optional<Cut> readBack;
        bool done;
    };
    const QString t1 = QStringLiteral("t1");
    for (const Case& c :
         {Case{"write carried out, read back at once", t1, Cut::FailsButCarriesOut, {}, true},
          Case{"write not carried out", t1, Cut::Fails, {}, false},
          Case{"write carried out, read-back cut short", t1, Cut::FailsButCarriesOut, Cut::Fails, false},
          Case{"removal carried out, read back as it is cut",
               {},
               Cut::FailsButCarriesOut,
               Cut::Answers,
               true}}) {
        SCOPED_TRACE(c.what);
        useFreshKeyring();
        keyring->setItem("token", "t0");
        const QString write = c.secret ? QStringLiteral("store token") : QStringLiteral("clear token");
        keyring->hold(write, c.write);
        if (c.readBack)
            keyring->hold("lookup token", *c.readBack);
        const Report report = store("token", c.secret);
        ASSERT_TRUE(keyring->waitForCall(write));
        ui::RunLoop::advance(4.9);
        EXPECT_FALSE(report->has_value());
        ui::RunLoop::advance(0.1);
        ASSERT_TRUE(keyring->waitForCall("lookup token"));
        ui::RunLoop::advance(1);
        const Report next = store("password", QStringLiteral("p1")); // runs once the worker is free
        keyring->whileCancelling = [this] { EXPECT_TRUE(keyring->waitForCall("store password")); };
        ui::RunLoop::advance(4);
        keyring->whileCancelling = {};
        ASSERT_TRUE(reported(report));
        ASSERT_TRUE(reported(next));
        EXPECT_EQ(**report, c.done);
        EXPECT_EQ(keyring->callsMade(), QStringList({write, "lookup token", "store password"}));
        if (c.done) {
            EXPECT_EQ(SecureStore::read("token").isFound(), c.secret.has_value());
        }
    }
}

// The worker ends a job and gives its answer in one step: the last limit, passing just as the
// removal's read-back ends (as it answers, or once it has answered and lets go of its cancellable),
// finds the answer given and never reports the removal failed.
TEST_F(KeyringLimitsTest, TheLastLimitPassingAsAJobEndsFindsItsAnswer) {
    using End = test::FakeSecretService::JobEnd;
    for (const auto& [moment, held] :
         {std::pair{End::Answer, "answer lookup token"}, std::pair{End::Release, "release lookup token"}}) {
        SCOPED_TRACE(held);
        useFreshKeyring();
        keyring->setItem("token", "t0");
        keyring->hold("clear token", Cut::FailsButCarriesOut);
        keyring->holdJobEnd("lookup token", moment);
        const Report report = store("token", std::nullopt);
        ASSERT_TRUE(keyring->waitForCall("clear token"));
        ui::RunLoop::advance(5);                 // the first limit: the removal is cut short, then read back
        ASSERT_TRUE(keyring->waitForCall(held)); // the read-back is ending
        ui::RunLoop::advance(5);                 // the last limit
        keyring->letGoOfJobEnds();
        ASSERT_TRUE(reported(report));
        EXPECT_TRUE(**report);
        EXPECT_FALSE(keyring->item("token"));
        EXPECT_TRUE(SecureStore::read("token").isAbsent());
    }
}

TEST_F(KeyringLimitsTest, AJobStillQueuedAtItsLimitNeverRuns) {
    keyring->hold("store token", Cut::FailsButCarriesOut);
    keyring->hold("lookup token", Cut::Fails);
    const Report token = store("token", QStringLiteral("t1"));
    ASSERT_TRUE(keyring->waitForCall("store token"));
    ui::RunLoop::advance(3);
    const Report password = store("password", QStringLiteral("p1")); // waits behind the token
    ui::RunLoop::advance(2);
    ASSERT_TRUE(keyring->waitForCall("lookup token")); // the token's read-back now holds the worker
    // The password's limit passes at 8 s while it waits; the token's read-back is cut at 10 s.
    ui::RunLoop::advance(5);
    ASSERT_TRUE(reported(token));
    ASSERT_TRUE(reported(password));
    EXPECT_FALSE(**token);
    EXPECT_FALSE(**password);
    EXPECT_EQ(keyring->callsMade(), QStringList({"store token", "lookup token"}));
    EXPECT_FALSE(keyring->item("password"));
}

TEST_F(StoresTest, AtomicWriteSavesWholeFilesAndReportsFailures) {
    const QString path = Files::documentPath("lists/agents.archive");
    ASSERT_TRUE(Files::write(path, "first"));
    ASSERT_TRUE(Files::write(path, "second"));
    EXPECT_EQ(Files::read(path), QByteArray("second"));

    // A folder where the file should go.
    QDir(home.documentsDir()).mkpath("taken");
    const auto blocked = Files::write(Files::documentPath("taken"), "data");
    EXPECT_FALSE(blocked.ok);
    EXPECT_FALSE(blocked.error.isEmpty());

    // A file where a parent folder should go.
    const auto noFolder = Files::write(path + "/child", "data");
    EXPECT_FALSE(noFolder.ok);
    EXPECT_EQ(Files::read(path), QByteArray("second"));

    // A read-only folder: the old content stays.
    const QString locked = home.documentsDir() + "/locked";
    ASSERT_TRUE(Files::write(locked + "/a.txt", "old"));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    if (!QFileInfo(locked).isWritable()) { // not when running as root
        const auto denied = Files::write(locked + "/a.txt", "new");
        EXPECT_FALSE(denied.ok);
        EXPECT_EQ(Files::read(locked + "/a.txt"), QByteArray("old"));
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Only the whole number 1 is the archive's version; a number that merely converts to 1, or one
// beyond the integers (which has no integer value at all), refuses the file.
TEST(KeyedArchiveTest, VersionMustBeTheIntegerOne) {
    const QStringList keys = {"Name", "Number"};
    const QList<ui::KeyedArchive::Record> one = {{QString("王建国"), std::nullopt}};
    const QByteArray good = ui::KeyedArchive::encode("list", "Person", keys, one);
    const auto withVersion = [&](const QCborValue& version) {
        QCborMap archive = QCborValue::fromCbor(good).toMap();
        archive.insert(QStringLiteral("$version"), version);
        return QCborValue(archive).toCbor();
    };
    ASSERT_EQ(ui::KeyedArchive::decode(withVersion(1), "list", "Person", keys), one);
    const struct {
        const char* name;
        QCborValue version;
    } refused[] = {
        {"1.5", 1.5},
        {"1.0 as a float", 1.0},
        {"NaN", qQNaN()},
        {"infinity", qInf()},
        {"-infinity", -qInf()},
        {"1e300", 1e300},
        {"2^64", 18446744073709551616.0},
        {"2", 2},
        {"text 1", QStringLiteral("1")},
        {"missing", QCborValue(QCborValue::Undefined)},
    };
    for (const auto& c : refused)
        EXPECT_EQ(ui::KeyedArchive::decode(withVersion(c.version), "list", "Person", keys), std::nullopt)
            << c.name;
}

TEST(UrlOpenerTest, OpensOnlyWebPagesCleanPhoneNumbersAndSettings) {
    UrlOpener::useTestBackend();
    const QList<std::pair<QString, bool>> cases = {
        {"https://example.com/page?x=1", true},
        {"http://example.com", true},
        {"tel:13800000000", true},
        {"tel://13800000000", true},
        {"tel:+86 138-0000-0000", true},
        {"app-settings:", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"tel:138abc", false},
        {"tel:", false},
        {"https://", false},
        {"ftp://example.com", false},
    };
    for (const auto& [text, allowed] : cases) {
        const QUrl url(text);
        EXPECT_EQ(UrlOpener::canOpen(url), allowed) << text.toStdString();
        EXPECT_EQ(UrlOpener::open(url), allowed) << text.toStdString();
    }
    EXPECT_EQ(UrlOpener::opened().size(), 6);
    EXPECT_EQ(UrlOpener::refused().size(), 6);
    EXPECT_EQ(UrlOpener::refused().first(), QUrl("file:///etc/passwd"));
    UrlOpener::useSystemBackend();
}

// The desktop's opener gets the app's environment less what the app set for itself alone. A
// stand-in "xdg-open", first on the PATH, writes down what it was given.
TEST(UrlOpenerTest, TheProgramThatOpensAnAddressGetsNothingTheAppSetForItself) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString opener = bin.filePath("xdg-open");
    {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\n{ echo \"address=$1\"; env; } > \"$0.part\" && mv \"$0.part\" \"$0.given\"\n");
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);
    ui::ProgramEnvironment::setForThisProcessOnly("BRISVANE_TEST_OWN_SETTING", "1");
    UrlOpener::useSystemBackend();
    const bool opened = UrlOpener::open(QUrl("https://example.com/a b?x=1"));
    qputenv("PATH", path);
    qunsetenv("BRISVANE_TEST_OWN_SETTING");
    ASSERT_TRUE(opened);

    QFile given(opener + ".given");
    ASSERT_TRUE(test::spinUntil([&] { return given.exists(); }, 60000)) << "the opener ran";
    ASSERT_TRUE(given.open(QIODevice::ReadOnly));
    const QString environment = QString::fromUtf8(given.readAll());
    EXPECT_TRUE(environment.startsWith("address=https://example.com/a%20b?x=1\n"));
    EXPECT_TRUE(environment.contains("\nPATH=")) << "the rest of the app's environment";
    EXPECT_FALSE(environment.contains("BRISVANE_TEST_OWN_SETTING"));
}

// The desktop's opener runs in the background: `open` returns while it still runs, and whether it
// managed is told later, to a caller that is still there. A failing opener, or none, is told.
TEST(UrlOpenerTest, AnAddressNothingOpensIsToldLaterToACallerStillThere) {
    UrlOpener::useSystemBackend();
    const struct {
        const char* what;
        int status;
        bool installed;
        bool callerStays;
        bool told;
    } cases[] = {
        {"opened", 0, true, true, false},
        {"the opener fails", 3, true, true, true},
        {"no opener", 0, false, true, true},
        {"the caller went first", 3, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::StandInOpener opener(c.status, true, c.installed);
        auto caller = std::make_unique<QObject>();
        bool told = false;
        EXPECT_TRUE(UrlOpener::open(QUrl("tel:13800000000"), caller.get(), [&] { told = true; }));
        EXPECT_FALSE(told) << "never before the opener has ended";
        if (!c.callerStays)
            caller.reset();
        opener.release();
        if (c.told) {
            EXPECT_TRUE(test::spinUntil([&] { return told; }, 60000));
            continue;
        }
        ASSERT_TRUE(test::spinUntil([&] { return opener.ended(); }, 60000));
        test::spinUntil([] { return false; }, 1000);
        EXPECT_FALSE(told);
    }
    // A refused address is told too, after the call.
    QObject caller;
    bool told = false;
    EXPECT_FALSE(UrlOpener::open(QUrl("file:///etc/passwd"), &caller, [&] { told = true; }));
    EXPECT_FALSE(told);
    EXPECT_TRUE(test::spinUntil([&] { return told; }));
}

TEST(NotificationCenterTest, DeliversSynchronouslyBySenderAndForgetsDestroyedObservers) {
    NotificationCenter::startRecording();
    QObject picker;
    QObject otherPicker;
    QStringList heard;
    auto* anyObserver = new QObject;
    QObject oneObserver;
    NotificationCenter::observe(anyObserver, "CloseOpen", [&](const auto& n) { heard << "any:" + n.text; });
    NotificationCenter::observe(
        &oneObserver, "CloseOpen", [&](const auto& n) { heard << "one:" + n.text; }, &picker);

    NotificationCenter::post("CloseOpen", &picker, "a");
    NotificationCenter::post("CloseOpen", &otherPicker, "b");
    NotificationCenter::post("Other", &picker, "c");
    EXPECT_EQ(heard, QStringList({"any:a", "one:a", "any:b"}));

    delete anyObserver;
    NotificationCenter::remove(&oneObserver, "CloseOpen");
    NotificationCenter::post("CloseOpen", &picker, QMap<QString, QString>{{"plate", "沪A"}});
    EXPECT_EQ(heard.size(), 3);

    const auto recorded = NotificationCenter::recorded();
    ASSERT_EQ(recorded.size(), 4);
    EXPECT_EQ(recorded.last().info.value("plate"), "沪A");
    NotificationCenter::stopRecording();
}

// The screen a view is laid out for is the window that holds it, as a person sizes it; a view in no
// window yet is on the key window's screen.
TEST(StyleTest, LayoutValuesFollowTheWindowOfTheView) {
    if (!ui::Window::keyWindow()) {
        EXPECT_EQ(ui::Style::screenSize(), QSizeF(375, 812)) << "the phone's screen without a window";
    }
    ui::Window key(QSize(320, 568));
    key.makeKeyAndVisible();
    QWidget loose;
    EXPECT_EQ(ui::Style::screenSize(&loose), QSizeF(320, 568));
    EXPECT_EQ(ui::Style::navigationBarHeight(&loose), 64);
    for (auto [size, bar] :
         {std::pair{QSize(375, 812), 88.0}, {QSize(375, 667), 64.0}, {QSize(414, 896), 64.0}}) {
        ui::Window window(size);
        auto* view = new QWidget(&window);
        EXPECT_EQ(ui::Style::screenSize(view), QSizeF(size)) << size.height();
        EXPECT_EQ(ui::Style::navigationBarHeight(view), bar) << size.height();
    }
    key.resize(375, 812);
    EXPECT_EQ(ui::Style::screenSize(&loose), QSizeF(375, 812)) << "it follows a resize";
    EXPECT_EQ(ui::Style::statusBarHeight(&loose), 44);
    EXPECT_EQ(ui::Style::hex("#F24D33"), ui::Style::accentColor());
    EXPECT_EQ(ui::Style::named("no such colour", Qt::red), QColor(Qt::red));
}

TEST(DeviceTest, ValuesAreInjectableAndResettable) {
    ui::Device::setInfo({"iPhone12,1", "Test phone", "16.4", "2.0.0", "7"});
    EXPECT_EQ(ui::Device::modelIdentifier(), "iPhone12,1");
    EXPECT_EQ(ui::Device::buildNumber(), "7");
    ui::Device::reset();
    EXPECT_EQ(ui::Device::appVersion(), QString(BRISVANE_VERSION));
}
