#include "core/User.h"

#include "ui/Preferences.h"
#include "ui/RunLoop.h"
#include "ui/SecureStore.h"

#include <QDebug>

#include <memory>

namespace {

std::unique_ptr<User>& sharedSlot() {
    static std::unique_ptr<User> user;
    return user;
}

// Counts the shared instances made; a store's answer for an earlier one is dropped.
quint64& sharedGeneration() {
    static quint64 generation = 0;
    return generation;
}

// A secret from the secure store. One left in the preferences by an earlier installation is moved
// into the secure store; the preferences never keep it. A read that failed leaves everything where
// it is: the secret may well be stored, so nothing is deleted, migrated or written over.
ui::SecretRead restoreSecret(const QString& name) {
    const ui::SecretRead secret = ui::SecureStore::read(name);
    if (secret.isFailed() || !ui::Preferences::contains(name))
        return secret;
    const auto legacy = ui::Preferences::text(name);
    if (secret.isAbsent() && legacy) {
        // Left where it is until the secure store has taken it.
        ui::SecureStore::store(name, *legacy, [name](bool stored) {
            if (!stored)
                return;
            ui::Preferences::remove(name);
            ui::Preferences::flush();
        });
        return ui::SecretRead::found(*legacy);
    }
    ui::Preferences::remove(name);
    ui::Preferences::flush();
    return secret;
}

std::optional<QString> valueOf(const ui::SecretRead& secret) {
    return secret.isFound() ? std::optional<QString>(secret.secret) : std::nullopt;
}

} // namespace

User& User::shared() {
    auto& slot = sharedSlot();
    if (!slot) {
        ++sharedGeneration();
        slot = std::make_unique<User>(loadFromDefaults());
    }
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
    // Secrets are taken as read, not written back: the store already holds them as they are.
    user.token_ = valueOf(restoreSecret("token"));
    user.setIslogin(Preferences::text("islogin"));
    user.setAsn(Preferences::text("asn"));
    user.setLoginout(Preferences::text("loginout"));
    user.setJobnumber(Preferences::text("jobnumber"));
    user.setLevel(Preferences::integer("level"));
    user.setOu1(Preferences::text("ou1"));
    user.setOu2(Preferences::text("ou2"));
    user.setDept(Preferences::text("dept"));
    user.password_ = valueOf(restoreSecret("password"));
    user.setPositiongrade(Preferences::text("positiongrade"));
    user.setPosition(Preferences::text("position"));
    user.setVerson(Preferences::text("verson"));
    return user;
}

bool User::storeProperty(const QString& name, std::optional<QString>& field,
                         const std::optional<QString>& value) {
    field = value;
    if (value)
        ui::Preferences::setText(name, *value);
    else
        ui::Preferences::remove(name);
    return flushPreferences();
}

bool User::flushPreferences() {
    preferencesSaved_ = ui::Preferences::flush();
    if (!preferencesSaved_)
        qWarning() << "User: the preferences could not be saved";
    return preferencesSaved_;
}

// The secure store answers later; an answer for a user that is no longer the shared one (tests that
// restore it again) is dropped.
bool User::storeSecret(const QString& name, std::optional<QString>& field,
                       const std::optional<QString>& value, std::function<void(bool)> done) {
    field = value;
    if (sharedSlot().get() != this) {
        // A user apart from the shared one (tests): its write is not followed.
        ui::SecureStore::store(name, value);
        return true;
    }
    ++pendingSecretWrites_;
    ui::SecureStore::store(name, value, [generation = sharedGeneration(), name, done](bool stored) {
        if (generation != sharedGeneration() || !sharedSlot())
            return;
        User& user = *sharedSlot();
        if (name == QLatin1String("token"))
            user.tokenSaved_ = stored;
        if (done)
            done(stored);
        user.secretSettled();
    });
    return true;
}

void User::secretSettled() {
    if (--pendingSecretWrites_ > 0)
        return;
    auto waiting = std::move(whenSettled_);
    whenSettled_.clear();
    for (auto& then : waiting)
        then();
}

void User::whenSecretsSettled(std::function<void()> then) {
    if (pendingSecretWrites_ > 0)
        whenSettled_.push_back(std::move(then));
    else
        ui::RunLoop::postDetached(std::move(then));
}

void User::clearToken(std::function<void(bool removed)> done) {
    const std::optional<QString> previous = token_;
    storeSecret("token", token_, std::nullopt, [previous, done](bool removed) {
        User& user = *sharedSlot();
        if (!removed && !user.token_)
            user.token_ = previous;
        if (done)
            done(removed);
    });
}

bool User::takeSignInNotKeptNotice() {
    if (signInNotKeptTold_ || signInOutlivesThisRun())
        return false;
    signInNotKeptTold_ = true;
    return true;
}

bool User::signInOutlivesThisRun() const {
    return tokenSaved_ && preferencesSaved_ && !ui::SecureStore::isUsingMemory();
}

bool User::setMobile(const std::optional<QString>& value) {
    return storeProperty("mobile", mobile_, value);
}
bool User::setUsername(const std::optional<QString>& value) {
    return storeProperty("username", username_, value);
}
bool User::setJobnumber(const std::optional<QString>& value) {
    return storeProperty("jobnumber", jobnumber_, value);
}
bool User::setOu1(const std::optional<QString>& value) {
    return storeProperty("ou1", ou1_, value);
}
bool User::setOu2(const std::optional<QString>& value) {
    return storeProperty("ou2", ou2_, value);
}
bool User::setToken(const std::optional<QString>& value) {
    return storeSecret("token", token_, value);
}
bool User::setIslogin(const std::optional<QString>& value) {
    return storeProperty("islogin", islogin_, value);
}
bool User::setAsn(const std::optional<QString>& value) {
    return storeProperty("asn", asn_, value);
}
bool User::setLoginout(const std::optional<QString>& value) {
    return storeProperty("loginout", loginout_, value);
}
bool User::setDept(const std::optional<QString>& value) {
    return storeProperty("dept", dept_, value);
}
bool User::setPassword(const std::optional<QString>& value) {
    return storeSecret("password", password_, value);
}
bool User::setPositiongrade(const std::optional<QString>& value) {
    return storeProperty("positiongrade", positiongrade_, value);
}
bool User::setPosition(const std::optional<QString>& value) {
    return storeProperty("position", position_, value);
}
bool User::setVerson(const std::optional<QString>& value) {
    return storeProperty("verson", verson_, value);
}

bool User::setLevel(std::optional<qint64> value) {
    level_ = value;
    if (value)
        ui::Preferences::setInteger("level", *value);
    else
        ui::Preferences::remove("level");
    return flushPreferences();
}
