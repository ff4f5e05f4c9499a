/*
 * Reads and writes a frequently used list as a keyed archive of four-field person records: name,
 * company, number, then department. `load` records whether an existing file could not be read.
 * While that flag is set, `save` refuses to write, so a list built without the file's contents
 * never overwrites it.
 */
#include "approvers/ChangyongList.h"

#include "ui/KeyedArchive.h"

#include <QFileInfo>

namespace {

// The archive's field keys, in the order they are written.
const QStringList kFieldKeys = {QStringLiteral("Name"), QStringLiteral("Company"), QStringLiteral("Number"),
                                QStringLiteral("Dept")};

} // namespace

QString ChangyongList::filePath() const {
    return ui::Files::documentPath(fileName_);
}

ui::Files::WriteResult ChangyongList::save() {
    // The list in memory lacks whatever the unread file holds: writing it would lose those people.
    if (unreadable_)
        return {false, QStringLiteral("文件无法读取")};
    // Each record's fields follow kFieldKeys, the same order that load reads back as r[0] to r[3].
    QList<ui::KeyedArchive::Record> records;
    records.reserve(changyongList.size());
    for (const ChangyongBook& book : changyongList)
        records.append({book.name, book.company, book.number, book.dept});
    return ui::Files::write(filePath(),
                            ui::KeyedArchive::encode(archiveKey_, recordType(), kFieldKeys, records));
}

void ChangyongList::load() {
    const QString path = filePath();
    // The flag is reset at every load, so a file that becomes readable again allows saving once
    // more.
    unreadable_ = false;
    if (!QFileInfo::exists(path))
        return;
    const std::optional<QByteArray> bytes = ui::Files::read(path);
    if (!bytes) {
        unreadable_ = true;
        return;
    }
    // The list is cleared only after the bytes were read. An unreadable file keeps the list, while
    // a decode failure leaves it empty.
    changyongList.clear();
    const auto records = ui::KeyedArchive::decode(*bytes, archiveKey_, recordType(), kFieldKeys);
    if (!records)
        return;
    // r[0] to r[3] are name, company, number and dept, matching the ChangyongBook constructor's
    // parameter order.
    for (const ui::KeyedArchive::Record& r : *records)
        changyongList.append(ChangyongBook(r[0].value_or(QString()), r[1].value_or(QString()),
                                           r[2].value_or(QString()), r[3].value_or(QString())));
}

QString changyongSaveFailedMessage(const ui::Files::WriteResult& result) {
    return QStringLiteral("保存失败：") + result.error;
}
