#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The signed-in user. One shared instance, restored from the stores on first use; every write
// is persisted at once: `token` and `password` to the secure store, the other fields to the
// preferences under their own names (`level` as an integer). Writing an absent value removes the
// stored entry. Each setter of a preference answers whether the store took the value; the field is
// set in memory either way. `token` and `password` go to the secure store without waiting for it
// (their setters answer true; a refusal is known later, see `whenSecretsSettled`). A secret that
// could not be read at restore stays absent for this run and is left untouched in its store. Main
// thread only.
//
//   User::shared().mobile();            User::shared().setIslogin(QStringLiteral("false"));
class User {
public:
    static User& shared();

    // A user built from the stores, each value written back as it is read. Wrong-kind values
    // count as absent; a `token` or `password` still in the preferences moves to the secure store.
    static User loadFromDefaults();

    // Drops the shared instance so the next use restores it again (tests that swap the stores).
    static void resetShared();

    User() = default; // every field absent, nothing stored

    std::optional<QString> mobile() const { return mobile_; }
    std::optional<QString> username() const { return username_; }
    std::optional<QString> jobnumber() const { return jobnumber_; }
    std::optional<qint64> level() const { return level_; }
    std::optional<QString> ou1() const { return ou1_; }
    std::optional<QString> ou2() const { return ou2_; }
    std::optional<QString> token() const { return token_; }
    std::optional<QString> islogin() const { return islogin_; }
    std::optional<QString> asn() const { return asn_; }
    std::optional<QString> loginout() const { return loginout_; }
    std::optional<QString> dept() const { return dept_; }
    std::optional<QString> password() const { return password_; }
    std::optional<QString> positiongrade() const { return positiongrade_; }
    std::optional<QString> position() const { return position_; }
    std::optional<QString> verson() const { return verson_; }

    // Whether a sign-in made now is found again at the next start: the secure store keeps secrets
    // beyond this run, and the last token and preferences writes were taken.
    bool signInOutlivesThisRun() const;
    // True once per run, at the first sign-in that will not outlive the run: the moment to tell the
    // user that the next start asks for the sign-in again.
    bool takeSignInNotKeptNotice();
    // Runs `then` once every secret write made so far has been answered (on a later turn).
    void whenSecretsSettled(std::function<void()> then);
    // Removes the token from the secure store; `done` tells whether it is gone. When the store
    // refuses, the token is kept as it was, in memory too: the session has not ended.
    void clearToken(std::function<void(bool removed)> done);

    bool setMobile(const std::optional<QString>& value);
    bool setUsername(const std::optional<QString>& value);
    bool setJobnumber(const std::optional<QString>& value);
    bool setLevel(std::optional<qint64> value);
    bool setOu1(const std::optional<QString>& value);
    bool setOu2(const std::optional<QString>& value);
    bool setToken(const std::optional<QString>& value);
    bool setIslogin(const std::optional<QString>& value);
    bool setAsn(const std::optional<QString>& value);
    bool setLoginout(const std::optional<QString>& value);
    bool setDept(const std::optional<QString>& value);
    bool setPassword(const std::optional<QString>& value);
    bool setPositiongrade(const std::optional<QString>& value);
    bool setPosition(const std::optional<QString>& value);
    bool setVerson(const std::optional<QString>& value);

private:
    bool storeProperty(const QString& name, std::optional<QString>& field,
                       const std::optional<QString>& value);
    bool storeSecret(const QString& name, std::optional<QString>& field, const std::optional<QString>& value,
                     std::function<void(bool)> done = {});
    void secretSettled();
    bool flushPreferences();

    bool tokenSaved_ = true;
    bool signInNotKeptTold_ = false;
    bool preferencesSaved_ = true;
    int pendingSecretWrites_ = 0;
    std::vector<std::function<void()>> whenSettled_;

    std::optional<QString> mobile_;
    std::optional<QString> username_;
    std::optional<QString> jobnumber_;
    std::optional<qint64> level_;
    std::optional<QString> ou1_;
    std::optional<QString> ou2_;
    std::optional<QString> token_;
    std::optional<QString> islogin_;
    std::optional<QString> asn_;
    std::optional<QString> loginout_;
    std::optional<QString> dept_;
    std::optional<QString> password_;
    std::optional<QString> positiongrade_;
    std::optional<QString> position_;
    std::optional<QString> verson_;
};
