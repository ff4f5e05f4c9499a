#include "Sessions.h"

#include <QRandomGenerator>

namespace devserver {

QString Sessions::issue(const QString& account) {
    QString token;
    do {
        QByteArray bytes(16, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), 4);
        token = QString::fromLatin1(bytes.toHex());
    } while (accounts_.contains(token));
    accounts_.insert(token, account);
    return token;
}

std::optional<QString> Sessions::accountFor(const QString& token) const {
    auto it = accounts_.constFind(token);
    if (token.isEmpty() || it == accounts_.constEnd())
        return std::nullopt;
    return *it;
}

void Sessions::revoke(const QString& token) {
    accounts_.remove(token);
}

} // namespace devserver
