#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The envelope of a main-server reply: its "code", its "msg" and the whole reply object.
struct AppResponse {
    std::optional<QString> msg; // "msg" when it is a JSON string
    qint64 code = 0;
    QJsonObject json; // the whole reply, payload included

    // No result when "code" is missing, null or unusable (see readCode).
    static std::optional<AppResponse> parse(const QJsonObject& reply);

    // A "code" value: a non-empty decimal text ("+"/"-" and digits only, 64-bit range) or an
    // integral JSON number. Anything else has no code.
    static std::optional<qint64> readCode(const QJsonValue& value);

    // The envelope as one text line, with every "token" and "password" value masked.
    QString maskedDescription() const;
};

// A copy of `value` in which the value of every "token" and "password" key, at any depth, is
// replaced by asterisks.
QJsonValue maskSecrets(const QJsonValue& value);
