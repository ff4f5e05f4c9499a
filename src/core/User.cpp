#include "core/User.h"

#include "ui/Preferences.h"
#include "ui/SecureStore.h"

#include <memory>

namespace {

std::unique_ptr<User>& sharedSlot() {
    static std::unique_ptr<User> user;
    return user;
}

// A secret from the secure store. One left in the preferences by an earlier installation is moved
// into the secure store; the preferences never keep it.
std::optional<QString> restoreSecret(const QString& name) {
    auto secret = ui::SecureStore::read(name);
    if (!ui::Preferences::contains(name))
        return secret;
    const auto legacy = ui::Preferences::text(name);
    if (!secret && legacy) {
        if (!ui::SecureStore::set(name, *legacy))
            return legacy; // left where it is until the secure store takes it
        secret = legacy;
    }
    ui::Preferences::remove(name);
    ui::Preferences::flush();
    return secret;
}

} // namespace

User& User::shared() {
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_unique<User>(loadFromDefaults());
    return *slot;
}

void User::resetShared() {
    sharedSlot().reset();
}

User User::loadFromDefaults() {
    User user;
    using ui::Preferences;
    user.setMobile(Preferences::text("mobile"));
    user.setUsername(Preferences::text("username"));
    user.setToken(restoreSecret("token"));
    user.setIslogin(Preferences::text("islogin"));
    user.setAsn(Preferences::text("asn"));
    user.setLoginout(Preferences::text("loginout"));
    user.setJobnumber(Preferences::text("jobnumber"));
    user.setLevel(Preferences::integer("level"));
    user.setOu1(Preferences::text("ou1"));
    user.setOu2(Preferences::text("ou2"));
    user.setDept(Preferences::text("dept"));
    user.setPassword(restoreSecret("password"));
    user.setPositiongrade(Preferences::text("positiongrade"));
    user.setPosition(Preferences::text("position"));
    user.setVerson(Preferences::text("verson"));
    return user;
}

void User::storeProperty(const QString& name, std::optional<QString>& field,
                         const std::optional<QString>& value) {
    field = value;
    if (value)
        ui::Preferences::setText(name, *value);
    else
        ui::Preferences::remove(name);
    ui::Preferences::flush();
}

void User::storeSecret(const QString& name, std::optional<QString>& field,
                       const std::optional<QString>& value) {
    field = value;
    if (value)
        ui::SecureStore::set(name, *value);
    else
        ui::SecureStore::remove(name);
}

void User::setMobile(const std::optional<QString>& value) {
    storeProperty("mobile", mobile_, value);
}
void User::setUsername(const std::optional<QString>& value) {
    storeProperty("username", username_, value);
}
void User::setJobnumber(const std::optional<QString>& value) {
    storeProperty("jobnumber", jobnumber_, value);
}
void User::setOu1(const std::optional<QString>& value) {
    storeProperty("ou1", ou1_, value);
}
void User::setOu2(const std::optional<QString>& value) {
    storeProperty("ou2", ou2_, value);
}
void User::setToken(const std::optional<QString>& value) {
    storeSecret("token", token_, value);
}
void User::setIslogin(const std::optional<QString>& value) {
    storeProperty("islogin", islogin_, value);
}
void User::setAsn(const std::optional<QString>& value) {
    storeProperty("asn", asn_, value);
}
void User::setLoginout(const std::optional<QString>& value) {
    storeProperty("loginout", loginout_, value);
}
void User::setDept(const std::optional<QString>& value) {
    storeProperty("dept", dept_, value);
}
void User::setPassword(const std::optional<QString>& value) {
    storeSecret("password", password_, value);
}
void User::setPositiongrade(const std::optional<QString>& value) {
    storeProperty("positiongrade", positiongrade_, value);
}
void User::setPosition(const std::optional<QString>& value) {
    storeProperty("position", position_, value);
}
void User::setVerson(const std::optional<QString>& value) {
    storeProperty("verson", verson_, value);
}

void User::setLevel(std::optional<qint64> value) {
    level_ = value;
    if (value)
        ui::Preferences::setInteger("level", *value);
    else
        ui::Preferences::remove("level");
    ui::Preferences::flush();
}
