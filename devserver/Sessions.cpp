/*
 * Keeps issued session tokens in a map from token to account, plus a list of tokens in issue
 * order, and the two are trimmed together to the newest `kept`. keepIn sets the state file and
 * loads it; until that happens, save does nothing and sessions live only in memory. issue and
 * revoke save after each change, and accountFor only reads. The file is rewritten whole through
 * QSaveFile.
 */
#include "Sessions.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>

namespace devserver {

void Sessions::keepIn(const QString& stateFile) {
    stateFile_ = stateFile;
    // load adds to whatever is already in memory, skipping tokens it already holds, then trims to
    // `kept`.
    load();
}

QString Sessions::issue(const QString& account) {
    QString token;
    do {
        // Sixteen bytes are filled as four 32-bit words from the system generator, giving 32 hex
        // characters. The loop draws again on the unlikely clash with an existing token.
        QByteArray bytes(16, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), 4);
        token = QString::fromLatin1(bytes.toHex());
    } while (accounts_.contains(token));
    accounts_.insert(token, account);
    issueOrder_.append(token);
    // With 1000 tokens held, issuing another drops the oldest from both the list and the map.
    while (issueOrder_.size() > kept)
        accounts_.remove(issueOrder_.takeFirst());
    save();
    return token;
}

std::optional<QString> Sessions::accountFor(const QString& token) const {
    auto it = accounts_.constFind(token);
    // An empty token never resolves to an account, even if an empty key were somehow stored.
    if (token.isEmpty() || it == accounts_.constEnd())
        return std::nullopt;
    return *it;
}

void Sessions::revoke(const QString& token) {
    // Revoking an unknown token changes nothing and skips the save.
    if (accounts_.remove(token) == 0)
        return;
    issueOrder_.removeAll(token);
    save();
}

// The file: {"sessions":[{"token":…,"account":…}, …]}, oldest first.
void Sessions::load() {
    QFile file(stateFile_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject() || !document.object().value("sessions").isArray()) {
        qWarning().noquote() << "session state" << stateFile_ << "is not readable; starting without sessions";
        return;
    }
    for (const QJsonValue& entry : document.object().value("sessions").toArray()) {
        const QString token = entry.toObject().value("token").toString();
        const QString account = entry.toObject().value("account").toString();
        // Entries with an empty token or account, and repeated tokens, are skipped. Trimming
        // afterwards keeps the newest `kept` entries of the file.
        if (token.isEmpty() || account.isEmpty() || accounts_.contains(token))
            continue;
        accounts_.insert(token, account);
        issueOrder_.append(token);
    }
    while (issueOrder_.size() > kept)
        accounts_.remove(issueOrder_.takeFirst());
}

void Sessions::save() const {
    if (stateFile_.isEmpty())
        return;
    QJsonArray sessions;
    for (const QString& token : issueOrder_)
        sessions.append(QJsonObject{{"token", token}, {"account", accounts_.value(token)}});
    // The folder is created first. QSaveFile writes to a temporary file and replaces the state
    // file only on commit, and the && chain stops at the first failure, so a failed save leaves
    // the previous file in place.
    QDir().mkpath(QFileInfo(stateFile_).absolutePath());
    QSaveFile file(stateFile_);
    // Tokens are credentials: readable by their owner only.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                       file.write(QJsonDocument(QJsonObject{{"sessions", sessions}}).toJson()) >= 0 &&
                       file.commit();
    if (!saved)
        qWarning().noquote() << "session state" << stateFile_ << "could not be saved:" << file.errorString();
}

} // namespace devserver
