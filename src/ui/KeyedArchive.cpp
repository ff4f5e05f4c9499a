/*
 * Writes lists of text records into a CBOR archive of a fixed shape and reads them back strictly.
 * encode builds the nested maps from the outside in; decode checks the archive header, the root
 * entry and its type, then decodes each record with the same field keys, and one failure at any
 * step gives nothing.
 */
#include "ui/KeyedArchive.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

namespace ui {
namespace {

const QString kKeyedArchiver = QStringLiteral("BrisvaneKeyedArchive");
constexpr int kKeyedArchiveVersion = 1;

// Each key gets the value at its index; keys past the record's end get null and record values past
// the last key are dropped, e.g. keys {a, b, c} with record {"x"} give {a: "x", b: null, c: null}.
QCborMap encodeArchivedRecord(const QStringList& fieldKeys, const KeyedArchive::Record& record) {
    QCborMap map;
    for (qsizetype i = 0; i < fieldKeys.size(); ++i) {
        const std::optional<QString> value = i < record.size() ? record[i] : std::nullopt;
        map.insert(fieldKeys[i], value ? QCborValue(*value) : QCborValue(QCborValue::Null));
    }
    return map;
}

// Reads fields in the keys' order, so the record lines up with fieldKeys; an absent key reads as
// undefined and becomes missing, while map entries under other keys are ignored.
std::optional<KeyedArchive::Record> decodeArchivedRecord(const QCborValue& value,
                                                         const QStringList& fieldKeys) {
    if (!value.isMap())
        return std::nullopt;
    const QCborMap map = value.toMap();
    KeyedArchive::Record record;
    for (const QString& key : fieldKeys) {
        const QCborValue field = map.value(key);
        if (field.isString())
            record.append(field.toString());
        else if (field.isNull() || field.isUndefined())
            record.append(std::nullopt);
        else
            return std::nullopt;
    }
    return record;
}

} // namespace

QByteArray KeyedArchive::encode(const QString& rootKey, const QString& recordType,
                                const QStringList& fieldKeys, const QList<Record>& records) {
    QCborArray objects;
    for (const Record& record : records)
        objects.append(encodeArchivedRecord(fieldKeys, record));
    QCborMap entry;
    entry.insert(QStringLiteral("$class"), recordType);
    entry.insert(QStringLiteral("$objects"), objects);
    QCborMap top;
    top.insert(rootKey, entry);
    QCborMap archive;
    archive.insert(QStringLiteral("$archiver"), kKeyedArchiver);
    archive.insert(QStringLiteral("$version"), kKeyedArchiveVersion);
    archive.insert(QStringLiteral("$top"), top);
    return QCborValue(archive).toCbor();
}

std::optional<QList<KeyedArchive::Record>> KeyedArchive::decode(const QByteArray& bytes,
                                                                const QString& rootKey,
                                                                const QString& recordType,
                                                                const QStringList& fieldKeys) {
    QCborParserError error;
    const QCborValue archive = QCborValue::fromCbor(bytes, &error);
    // Requiring the parse to stop at the last byte rejects trailing bytes after the archive as
    // well as a value cut short.
    if (error.error != QCborError::NoError || error.offset != bytes.size() || !archive.isMap())
        return std::nullopt;
    const QCborMap root = archive.toMap();
    // Only a whole number is a version: converting any other number (NaN, 1.5, 1e300) is no answer.
    const QCborValue version = root.value(QStringLiteral("$version"));
    // A missing archiver entry reads as an empty string and fails the comparison.
    if (root.value(QStringLiteral("$archiver")).toString() != kKeyedArchiver || !version.isInteger() ||
        version.toInteger() != kKeyedArchiveVersion)
        return std::nullopt;
    // A $top that is not a map converts to an empty map, so the lookup gives undefined and fails
    // the isMap check.
    const QCborValue entry = root.value(QStringLiteral("$top")).toMap().value(rootKey);
    if (!entry.isMap() || entry.toMap().value(QStringLiteral("$class")).toString() != recordType)
        return std::nullopt;
    const QCborValue objects = entry.toMap().value(QStringLiteral("$objects"));
    if (!objects.isArray())
        return std::nullopt;
    QList<Record> records;
    // One record of the wrong shape rejects the whole archive rather than skipping it.
    for (const QCborValue& object : objects.toArray()) {
        std::optional<Record> record = decodeArchivedRecord(object, fieldKeys);
        if (!record)
            return std::nullopt;
        records.append(std::move(*record));
    }
    return records;
}

} // namespace ui
