#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace devserver {

// The session tokens this server has issued, each tied to the account that signed in. With a
// state file they outlive a restart: the file is read once and rewritten after every change.
class Sessions {
public:
    // Tokens beyond this many, oldest first, are forgotten (the file does not grow without end).
    static constexpr int kept = 1000;

    // Reads the tokens kept in `stateFile` (none when it is missing or unreadable, with one log
    // line for a broken one) and keeps every later change there.
    void keepIn(const QString& stateFile);

    QString issue(const QString& account);
    std::optional<QString> accountFor(const QString& token) const;
    bool isIssued(const QString& token) const { return accountFor(token).has_value(); }
    void revoke(const QString& token);

private:
    void load();
    void save() const;

    QMap<QString, QString> accounts_;
    QList<QString> issueOrder_;
    QString stateFile_;
};

} // namespace devserver
