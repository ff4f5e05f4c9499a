/*
 * Exercises how User keeps its fields. Plain fields are written straight to the preferences file,
 * while token and password live in the secure store, whose answers come back through the run loop.
 * CoreFixture provides a private home, and tests replace the secure store's backend with fakes
 * that fail or never answer. They step the run loop with settle or RunLoop::advance so that late
 * answers and deadlines are reached. Storage is prepared before the first User::shared() call,
 * because that is when stored values are read in.
 */
#include "CoreFixture.h"

#include "ui/RunLoop.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

class UserTest : public CoreFixture {
protected:
    // Lets the secure store's answers arrive.
    static void settle() {
        // First handle pending events, then step the run loop's clock a little so that due timers
        // fire, then handle events again for whatever those timers posted.
        QCoreApplication::processEvents();
        ui::RunLoop::advance(0.1);
        QCoreApplication::processEvents();
    }
};

TEST_F(UserTest, FreshInstallationHasNoFieldsAndStoresNothing) {
    const User& user = User::shared();
    EXPECT_FALSE(user.mobile());
    EXPECT_FALSE(user.level());
    EXPECT_FALSE(user.token());
    // Reading the fields of a fresh installation writes none of these keys back.
    for (const char* key : {"mobile", "level", "islogin", "token", "password", "verson"})
        EXPECT_FALSE(ui::Preferences::contains(key)) << key;
}

TEST_F(UserTest, WritesPersistAtOnceAndSecretsStayOutOfThePreferences) {
    User::shared().setMobile("13800138001");
    User::shared().setLevel(3);
    User::shared().setToken("tok");
    User::shared().setPassword("pw");
    EXPECT_EQ(ui::Preferences::text("mobile"), "13800138001");
    EXPECT_EQ(ui::Preferences::integer("level"), 3);
    EXPECT_EQ(ui::SecureStore::read("token").secret, "tok");
    EXPECT_FALSE(ui::Preferences::contains("token"));
    EXPECT_FALSE(ui::Preferences::contains("password"));
    // A separate reader of the file shows that the value reached the disk, not only memory.
    QSettings onDisk(ui::Preferences::location(), QSettings::IniFormat);
    EXPECT_EQ(onDisk.value("mobile").toString(), "13800138001");

    User::shared().setToken(std::nullopt);
    EXPECT_TRUE(ui::SecureStore::read("token").isAbsent());
    // After a reset, the token read from the store is absent, while the level comes back from the
    // preferences.
    User::resetShared();
    EXPECT_FALSE(User::shared().token());
    EXPECT_EQ(User::shared().level(), 3);
}

TEST_F(UserTest, RestoreReadsWrongKindsAsAbsentAndMovesLegacySecrets) {
    ui::Preferences::setInteger("islogin", 1); // a number where text belongs
    ui::Preferences::setText("level", "3");    // text where a number belongs
    ui::Preferences::setText("asn", "a-1");
    ui::Preferences::setText("loginout", "false");
    ui::Preferences::setText("password", "legacy-pw"); // left by an earlier installation
    ui::Preferences::setText("token", "legacy-tok");
    ui::SecureStore::set("token", "current-tok"); // the secure store wins; the old entry still goes
    ui::Preferences::flush();

    const User& user = User::shared();
    // The secure store's reads answer through the run loop, so the fields are filled only after
    // this.
    settle();
    EXPECT_FALSE(user.islogin());
    EXPECT_FALSE(user.level());
    EXPECT_EQ(user.asn(), "a-1");
    EXPECT_EQ(user.loginout(), "false");
    EXPECT_EQ(user.password(), "legacy-pw");
    EXPECT_EQ(user.token(), "current-tok");
    EXPECT_EQ(ui::SecureStore::read("password").secret, "legacy-pw");
    // The legacy password is moved into the secure store, and the legacy token is dropped because
    // the store already held one.
    EXPECT_FALSE(ui::Preferences::contains("password"));
    EXPECT_FALSE(ui::Preferences::contains("token"));
    // A value of the wrong kind reads as absent and is written back that way, which removes the
    // key.
    EXPECT_FALSE(ui::Preferences::contains("islogin")); // absent is written back as absent
    EXPECT_EQ(ui::Preferences::text("asn"), "a-1");
}

namespace {

// A secure store that holds secrets but cannot be read this time (a locked or slow keyring).
struct UnreadableStore : ui::SecureStore::Backend {
    // Lets the test show that no write or removal was tried.
    QStringList writes; // every write and removal, by name
    // A failed read, unlike an absent one, leaves it unknown what the store holds.
    ui::SecretRead read(const QString&) override { return ui::SecretRead::failed(); }
    bool write(const QString& name, const QString&) override {
        writes.append(name);
        return false;
    }
    bool remove(const QString& name) override {
        writes.append(name);
        return false;
    }
    bool keepsAcrossRuns() override { return true; }
};

} // namespace

TEST_F(UserTest, AFailedSecretReadAtRestoreLeavesTheStoredSecretsAlone) {
    ui::Preferences::setText("islogin", "true");
    ui::Preferences::setText("password", "legacy-pw"); // would be moved after an absent read
    ui::Preferences::flush();
    auto store = std::make_unique<UnreadableStore>();
    UnreadableStore* unreadable = store.get();
    ui::SecureStore::useBackend(std::move(store));

    const User& user = User::shared();
    // With the read failed, User cannot tell whether secrets are stored, so nothing is written,
    // removed or moved out of the preferences.
    EXPECT_FALSE(user.token());
    EXPECT_FALSE(user.password());
    EXPECT_EQ(user.islogin(), "true");
    EXPECT_TRUE(unreadable->writes.isEmpty()) << unreadable->writes.join(',').toStdString();
    EXPECT_EQ(ui::Preferences::text("password"), "legacy-pw");
}

TEST_F(UserTest, FailedWritesAreReportedAndTheSignInIsNotTakenAsKept) {
    ui::SecureStore::useBackend(std::make_unique<UnreadableStore>());
    User::shared().setToken("tok");
    settle();
    // The write fails, yet the token stays in memory; only the claim that the sign-in outlives
    // this run is refused.
    EXPECT_EQ(User::shared().token(), "tok"); // usable for this run
    EXPECT_FALSE(User::shared().signInOutlivesThisRun());

    ui::SecureStore::useMemoryBackend();
    User::shared().setToken("tok");
    settle();
    EXPECT_FALSE(User::shared().signInOutlivesThisRun()) << "memory lasts for this run only";

    // Preferences in a folder that cannot be made: the flush fails.
    QFile blocker(home.root() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ui::Preferences::setLocation(home.root() + "/blocker/prefs.ini");
    EXPECT_FALSE(User::shared().setIslogin("true"));
    ui::Preferences::setLocation(home.preferencesFile());
    EXPECT_TRUE(User::shared().setIslogin("true"));
}

namespace {

// A secure store whose writes never answer (a keyring waiting behind an unlock prompt).
struct HangingStore : ui::SecureStore::Backend {
    int stores = 0;
    ui::SecretRead read(const QString&) override { return ui::SecretRead::absent(); }
    bool write(const QString&, const QString&) override { return true; }
    bool remove(const QString&) override { return true; }
    bool keepsAcrossRuns() override { return true; }
    // Never calls the callback, so any answer for this write can only come from a deadline.
    Cancel store(const QString&, const std::optional<QString>&, std::function<void(bool)>) override {
        ++stores;
        return {}; // cannot be cut short either
    }
};

} // namespace

TEST_F(UserTest, SecretWritesDoNotWaitForTheStoreAndNoAnswerInTimeCountsAsFailed) {
    auto store = std::make_unique<HangingStore>();
    HangingStore* hanging = store.get();
    ui::SecureStore::useBackend(std::move(store));
    User& user = User::shared();
    bool settled = false;

    // setToken returns at once, before the store answers.
    EXPECT_TRUE(user.setToken("tok"));
    user.whenSecretsSettled([&] { settled = true; });
    EXPECT_EQ(hanging->stores, 1);
    EXPECT_EQ(ui::SecureStore::read("token").secret, "tok") << "the new value reads back at once";
    settle();
    EXPECT_FALSE(settled) << "still waiting for the store";
    EXPECT_TRUE(user.signInOutlivesThisRun()) << "not known to have failed yet";

    // Past the store's deadline, the write counts as failed and the settled callbacks run.
    ui::RunLoop::advance(5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(settled);
    EXPECT_FALSE(user.signInOutlivesThisRun());

    bool removed = true;
    user.clearToken([&](bool ok) { removed = ok; });
    EXPECT_FALSE(user.token()) << "gone from memory while the store works";
    ui::RunLoop::advance(5);
    QCoreApplication::processEvents();
    EXPECT_FALSE(removed);
    // The removal also times out, so the callback gets false and the token returns to memory.
    EXPECT_EQ(user.token(), "tok") << "a token the store may still hold is kept";
}
