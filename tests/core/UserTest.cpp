#include "CoreFixture.h"

#include <QSettings>

class UserTest : public CoreFixture {};

TEST_F(UserTest, FreshInstallationHasNoFieldsAndStoresNothing) {
    const User& user = User::shared();
    EXPECT_FALSE(user.mobile());
    EXPECT_FALSE(user.level());
    EXPECT_FALSE(user.token());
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
    EXPECT_EQ(ui::SecureStore::read("token"), "tok");
    EXPECT_FALSE(ui::Preferences::contains("token"));
    EXPECT_FALSE(ui::Preferences::contains("password"));
    QSettings onDisk(ui::Preferences::location(), QSettings::IniFormat);
    EXPECT_EQ(onDisk.value("mobile").toString(), "13800138001");

    User::shared().setToken(std::nullopt);
    EXPECT_FALSE(ui::SecureStore::read("token"));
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
    EXPECT_FALSE(user.islogin());
    EXPECT_FALSE(user.level());
    EXPECT_EQ(user.asn(), "a-1");
    EXPECT_EQ(user.loginout(), "false");
    EXPECT_EQ(user.password(), "legacy-pw");
    EXPECT_EQ(user.token(), "current-tok");
    EXPECT_EQ(ui::SecureStore::read("password"), "legacy-pw");
    EXPECT_FALSE(ui::Preferences::contains("password"));
    EXPECT_FALSE(ui::Preferences::contains("token"));
    EXPECT_FALSE(ui::Preferences::contains("islogin")); // absent is written back as absent
    EXPECT_EQ(ui::Preferences::text("asn"), "a-1");
}
