#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ui {

// Our own keyed archive: under one root key, a list of records of one named type, each record a
// set of text fields (a field may be missing, stored as null). The bytes are CBOR:
//
//   {"$archiver": "BrisvaneKeyedArchive", "$version": 1,
//    "$top": {<root key>: {"$class": <record type>, "$objects": [{<field>: text or null, ...}, ...]}}}
//
// Reading is strict: anything but that shape, another root key or another record type, a field
// that is neither text nor null, or bytes that are cut short give no records at all.
class KeyedArchive {
public:
    using Record = QList<std::optional<QString>>; // one value per field key, in the keys' order

    static QByteArray encode(const QString& rootKey, const QString& recordType, const QStringList& fieldKeys,
                             const QList<Record>& records);

    // The records under `rootKey`; a field that is absent or null reads as missing. Nothing when the
    // bytes are not such an archive of `recordType` records under that key.
    static std::optional<QList<Record>> decode(const QByteArray& bytes, const QString& rootKey,
                                               const QString& recordType, const QStringList& fieldKeys);
};

} // namespace ui
