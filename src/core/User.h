#pragma once

#include <QString>

#include <optional>

// The signed-in user. One shared instance, restored from the stores on first use; every write
// is persisted at once: `token` and `password` to the secure store, the other fields to the
// preferences under their own names (`level` as an integer). Writing an absent value removes the
// stored entry. Main thread only.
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

    void setMobile(const std::optional<QString>& value);
    void setUsername(const std::optional<QString>& value);
    void setJobnumber(const std::optional<QString>& value);
    void setLevel(std::optional<qint64> value);
    void setOu1(const std::optional<QString>& value);
    void setOu2(const std::optional<QString>& value);
    void setToken(const std::optional<QString>& value);
    void setIslogin(const std::optional<QString>& value);
    void setAsn(const std::optional<QString>& value);
    void setLoginout(const std::optional<QString>& value);
    void setDept(const std::optional<QString>& value);
    void setPassword(const std::optional<QString>& value);
    void setPositiongrade(const std::optional<QString>& value);
    void setPosition(const std::optional<QString>& value);
    void setVerson(const std::optional<QString>& value);

private:
    void storeProperty(const QString& name, std::optional<QString>& field,
                       const std::optional<QString>& value);
    void storeSecret(const QString& name, std::optional<QString>& field, const std::optional<QString>& value);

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
