/*
 * Turns a reply object into an AppResponse and renders it for logging. parse accepts the reply
 * only when its code reads as a 64-bit integer, given either as decimal text or as a whole JSON
 * number. It keeps msg only when msg is a string and stores the whole object. maskedDescription
 * prints that object after maskSecrets has replaced token and password values at any depth.
 */
#include "core/AppResponse.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

// Optional sign, then ASCII digits only, with no spaces. Example: 9223372036854775808 reaches the
// minimum and is refused on negation, while -9223372036854775808 is accepted. Empty text or a lone
// sign is refused.
std::optional<qint64> readDecimal(const QString& text) {
    qsizetype i = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        i = 1;
    if (i >= text.size())
        return std::nullopt;
    // Accumulate towards the negative side, whose range is one larger.
    qint64 value = 0;
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        if (value < (min + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == min)
        return std::nullopt;
    return -value;
}

// Integers that Qt holds exactly are returned as they are. Other numbers must be finite and whole,
// so 3.0 gives 3 and 3.5 gives nothing.
std::optional<qint64> readIntegralNumber(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    if (value.toVariant().typeId() == QMetaType::LongLong)
        return value.toInteger();
    const double d = value.toDouble();
    // 2^63 is the first double past the 64-bit range.
    if (!std::isfinite(d) || d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<qint64>(d);
}

} // namespace

std::optional<qint64> AppResponse::readCode(const QJsonValue& value) {
    // Text that fails as decimal falls through to the number reader, which refuses strings, so "
    // 1" or "abc" give no code.
    if (value.isString() && !value.toString().isEmpty()) {
        if (auto code = readDecimal(value.toString()))
            return code;
    }
    return readIntegralNumber(value);
}

std::optional<AppResponse> AppResponse::parse(const QJsonObject& reply) {
    const auto code = readCode(reply.value(QLatin1String("code")));
    if (!code)
        return std::nullopt;
    AppResponse response;
    response.code = *code;
    const QJsonValue msg = reply.value(QLatin1String("msg"));
    if (msg.isString())
        response.msg = msg.toString();
    response.json = reply;
    return response;
}

// Masks by key name in nested objects and arrays, whatever the type of the value under the key;
// scalars elsewhere pass through unchanged.
QJsonValue maskSecrets(const QJsonValue& value) {
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == QLatin1String("token") || it.key() == QLatin1String("password"))
                it.value() = QStringLiteral("******");
            else if (it.value().isObject() || it.value().isArray())
                it.value() = maskSecrets(it.value());
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it)
            *it = maskSecrets(*it);
        return array;
    }
    return value;
}

QString AppResponse::maskedDescription() const {
    const QString json =
        QString::fromUtf8(QJsonDocument(maskSecrets(this->json).toObject()).toJson(QJsonDocument::Compact));
    // One pass: a "%2" inside the server's message stays as it is.
    return QStringLiteral("AppResponse(msg: %1, code: %2, json: %3)")
        .arg(msg ? *msg : QStringLiteral("nil"), QString::number(code), json);
}
