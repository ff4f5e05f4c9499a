#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace devserver {

// The session tokens this server has issued, each tied to the account that signed in.
class Sessions {
public:
    QString issue(const QString& account);
    std::optional<QString> accountFor(const QString& token) const;
    bool isIssued(const QString& token) const { return accountFor(token).has_value(); }
    void revoke(const QString& token);

private:
    QMap<QString, QString> accounts_;
};

} // namespace devserver
