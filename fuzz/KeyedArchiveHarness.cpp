/*
 * Decodes the input as both the reviewer and agent lists (root keys changyongList and
 * changyongagentList) with four fields per record. Each decoded record must have exactly four
 * fields. Encoding the records and decoding them again must give the same records.
 */
#include "FuzzHarnesses.h"

#include "ui/KeyedArchive.h"

namespace fuzzharness {

// What decodes, encodes back to the same records.
QString keyedArchive(const QByteArray& bytes) {
    const QStringList fieldKeys = {QStringLiteral("Name"), QStringLiteral("Company"),
                                   QStringLiteral("Number"), QStringLiteral("Dept")};
    const QString recordType = QStringLiteral("ChangyongBook");
    for (const QString& rootKey : {QStringLiteral("changyongList"), QStringLiteral("changyongagentList")}) {
        const auto records = ui::KeyedArchive::decode(bytes, rootKey, recordType, fieldKeys);
        // Input that does not decode under a root key is no failure; the harness only checks what
        // decodes.
        if (!records)
            continue;
        for (const auto& record : *records)
            if (record.size() != fieldKeys.size())
                return QStringLiteral("a record of %1 fields").arg(record.size());
        const QByteArray again = ui::KeyedArchive::encode(rootKey, recordType, fieldKeys, *records);
        // Comparing the optional results also fails when the re-encoded bytes do not decode at
        // all.
        if (ui::KeyedArchive::decode(again, rootKey, recordType, fieldKeys) != records)
            return QStringLiteral("decoded records do not survive encoding");
    }
    return {};
}

} // namespace fuzzharness
