#include "FuzzHarnesses.h"
#include "RecordTypes.h"

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <typeinfo>

namespace fuzzharness {

namespace {

// A value that converts strictly converts leniently too.
template <JsonRecord R> QString convertEveryWay(const QJsonValue& value) {
    const bool strict = convertJSONToModel<R>(value, JsonMode::Strict).has_value();
    const bool lenient = convertJSONToModel<R>(value, JsonMode::Lenient).has_value();
    const bool strictList = convertJSONToModelArray<R>(value, JsonMode::Strict).has_value();
    const bool lenientList = convertJSONToModelArray<R>(value, JsonMode::Lenient).has_value();
    if ((strict && !lenient) || (strictList && !lenientList))
        return QStringLiteral("%1: strict conversion succeeded where lenient failed").arg(typeid(R).name());
    if (strict && !value.isObject())
        return QStringLiteral("%1: a record from a non-object").arg(typeid(R).name());
    return {};
}

template <class... Records> QString convertAll(const QJsonValue& value, RecordTypeList<Records...>) {
    QString broken;
    ((broken.isNull() ? (broken = convertEveryWay<Records>(value), 0) : 0), ...);
    return broken;
}

} // namespace

QString recordConversion(const QByteArray& body) {
    const std::optional<QJsonValue> value = parseJsonBody(body);
    if (!value)
        return {};
    if (QString broken = convertAll(*value, AllRecordTypes{}); !broken.isNull())
        return broken;
    // The lock server's look-up reply has a reader of its own; it must simply not break.
    if (value->isObject())
        convertJSONToLockResutdata(value->toObject());
    // Lists sit under "checkitems" or "details" of the reply object.
    if (value->isObject())
        for (const char* key : {"checkitems", "details"})
            if (QString broken = convertAll(value->toObject().value(QLatin1String(key)), AllRecordTypes{});
                !broken.isNull())
                return broken;
    return {};
}

} // namespace fuzzharness
