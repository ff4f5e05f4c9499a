#pragma once

// Strict conversion of JSON reply payloads into records.
//
// A record is a plain struct with a static field table, one line per field:
//
//   struct CompanyFormNameModel {
//       std::optional<QString> company;
//       std::optional<QString> frmname;
//       static auto fields() {
//           return std::tuple{jsonField("company", &CompanyFormNameModel::company),
//                             jsonField("frmname", &CompanyFormNameModel::frmname)};
//       }
//   };
//
// The key is the JSON key (give another key name where the record maps one). Field rules:
//   - std::optional<T>: absent when the key is missing or null; otherwise must convert as T;
//   - any other type is required: a missing key or null fails the record;
//   - QString takes only a JSON string, bool only true/false, qint64/int only an integral number,
//     double any number, QStringList an array of strings, QList<R>/std::vector<R> an array of
//     records, a record type an object;
//   - keys the record does not declare are ignored; a list fails as a whole when one element fails.
// A field may bring its own reader: jsonField("code", &R::code, readReplyCode).
//
// Lenient mode (for replies to a request that has already taken effect, such as a create reply):
// an optional field whose value has the wrong type counts as absent instead of failing the record.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

enum class JsonMode { Strict, Lenient };

template <class R, class M> struct JsonField {
    QLatin1String key;
    M R::*member;
    bool (*reader)(const QJsonValue&, M&) = nullptr;
};

template <class R, class M> constexpr JsonField<R, M> jsonField(const char* key, M R::*member) {
    return {QLatin1String(key), member, nullptr};
}

template <class R, class M>
constexpr JsonField<R, M> jsonField(const char* key, M R::*member, bool (*reader)(const QJsonValue&, M&)) {
    return {QLatin1String(key), member, reader};
}

template <class T>
concept JsonRecord = requires {
    T::fields();
};

// "code" of a reply record, read exactly as the reply dispatcher reads it (decimal text or
// integral number), so one reply is never both success and failure.
bool readReplyCode(const QJsonValue& value, qint64& out);
bool readReplyCode(const QJsonValue& value, std::optional<qint64>& out);

namespace jsonmodel {

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T> struct IsRecordList : std::false_type {};
template <class T> struct IsRecordList<QList<T>> : std::bool_constant<JsonRecord<T>> {};
template <class T> struct IsRecordList<std::vector<T>> : std::bool_constant<JsonRecord<T>> {};

template <class T> bool decode(const QJsonValue& value, T& out, JsonMode mode);

template <JsonRecord R> bool decodeRecord(const QJsonObject& object, R& out, JsonMode mode);

inline bool decodeInteger(const QJsonValue& value, qint64& out) {
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    if (d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        return false;
    out = value.toInteger();
    return true;
}

template <class T> bool decode(const QJsonValue& value, T& out, JsonMode mode) {
    if constexpr (std::is_same_v<T, QString>) {
        if (!value.isString())
            return false;
        out = value.toString();
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.isBool())
            return false;
        out = value.toBool();
        return true;
    } else if constexpr (std::is_same_v<T, double>) {
        if (!value.isDouble())
            return false;
        out = value.toDouble();
        return true;
    } else if constexpr (std::is_same_v<T, qint64>) {
        return decodeInteger(value, out);
    } else if constexpr (std::is_same_v<T, int>) {
        qint64 wide = 0;
        if (!decodeInteger(value, wide) || wide < std::numeric_limits<int>::min() ||
            wide > std::numeric_limits<int>::max())
            return false;
        out = int(wide);
        return true;
    } else if constexpr (std::is_same_v<T, QStringList>) {
        if (!value.isArray())
            return false;
        const QJsonArray array = value.toArray();
        QStringList list;
        list.reserve(array.size());
        for (const QJsonValue& item : array) {
            if (!item.isString())
                return false;
            list.append(item.toString());
        }
        out = std::move(list);
        return true;
    } else if constexpr (IsRecordList<T>::value) {
        if (!value.isArray())
            return false;
        const QJsonArray array = value.toArray();
        T list;
        list.reserve(array.size());
        for (const QJsonValue& item : array) {
            typename T::value_type record{};
            if (!item.isObject() || !decodeRecord(item.toObject(), record, mode))
                return false;
            list.push_back(std::move(record));
        }
        out = std::move(list);
        return true;
    } else if constexpr (JsonRecord<T>) {
        return value.isObject() && decodeRecord(value.toObject(), out, mode);
    } else {
        static_assert(sizeof(T) == 0, "no JSON conversion for this field type");
    }
}

template <class R, class M>
bool decodeField(const QJsonObject& object, const JsonField<R, M>& field, R& record, JsonMode mode) {
    M& target = record.*(field.member);
    const auto it = object.constFind(field.key);
    const bool missing = it == object.constEnd() || it->isNull() || it->isUndefined();
    if (field.reader) {
        if constexpr (IsOptional<M>::value) {
            if (missing) {
                target.reset();
                return true;
            }
        }
        if (missing)
            return false;
        if (field.reader(*it, target))
            return true;
        if constexpr (IsOptional<M>::value) {
            if (mode == JsonMode::Lenient) {
                target.reset();
                return true;
            }
        }
        return false;
    }
    if constexpr (IsOptional<M>::value) {
        if (missing) {
            target.reset();
            return true;
        }
        typename M::value_type inner{};
        if (decode(*it, inner, mode)) {
            target = std::move(inner);
            return true;
        }
        if (mode == JsonMode::Lenient) {
            target.reset();
            return true;
        }
        return false;
    } else {
        return !missing && decode(*it, target, mode);
    }
}

template <JsonRecord R> bool decodeRecord(const QJsonObject& object, R& out, JsonMode mode) {
    return std::apply([&](const auto&... field) { return (decodeField(object, field, out, mode) && ...); },
                      R::fields());
}

} // namespace jsonmodel

// The record that `value` describes, or nothing when it does not convert.
template <JsonRecord R>
std::optional<R> convertJSONToModel(const QJsonValue& value, JsonMode mode = JsonMode::Strict) {
    R record{};
    if (!value.isObject() || !jsonmodel::decodeRecord(value.toObject(), record, mode))
        return std::nullopt;
    return record;
}

template <JsonRecord R>
std::optional<R> convertJSONToModel(const QJsonObject& object, JsonMode mode = JsonMode::Strict) {
    R record{};
    if (!jsonmodel::decodeRecord(object, record, mode))
        return std::nullopt;
    return record;
}

// The list of records that `value` (a JSON array) describes; an empty array gives an empty list.
template <JsonRecord R>
std::optional<QList<R>> convertJSONToModelArray(const QJsonValue& value, JsonMode mode = JsonMode::Strict) {
    QList<R> list;
    if (!jsonmodel::decode(value, list, mode))
        return std::nullopt;
    return list;
}
