/*
 * Splits the "&#"-joined per-device fields of a work order into lists and reads them by position.
 * The same index in each list describes the same device. shownDeviceCount limits the order's row
 * count to the longest list. matchDevice finds a scanned key in `scankey`, checks the other lists
 * are long enough at that index and the device is not yet done, then copies out its entries.
 * failureMessage turns each failure case into its alert text.
 */
#include "power/OrderDevices.h"

#include <algorithm>

namespace orderdevices {

QStringList entries(const std::optional<QString>& field) {
    // For example, "A&#B" gives ["A","B"] and an absent field gives [""], so an absent field still
    // counts as one entry.
    return field.value_or(QString()).split(separator);
}

QString entryAt(const QStringList& list, qsizetype index) {
    // A negative or too-large index gives the empty text instead of an out-of-range read.
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

QString entryAt(const std::optional<QString>& field, qsizetype index) {
    return entryAt(entries(field), index);
}

int shownDeviceCount(const QiesongdianData& order) {
    bool ok = false;
    // A missing rowcount reads as "0". Text that is not a whole number, such as "3a", fails
    // toLongLong and also gives 0.
    const qlonglong count = order.rowcount.value_or(QStringLiteral("0")).toLongLong(&ok);
    if (!ok || count <= 0)
        return 0;
    qsizetype longest = 0;
    // Ten fields are compared. With rowcount "5" and a longest list of 3 entries, 3 devices are
    // shown. If every field is absent, each still has one entry, so rowcount "5" shows 1.
    for (const auto* field : {&order.pno, &order.sbno, &order.sbname, &order.beizhu, &order.description,
                              &order.mage, &order.operate, &order.pdsname, &order.scankey, &order.lockout})
        longest = std::max(longest, entries(*field).size());
    return int(std::min<qlonglong>(count, longest));
}

MatchResult matchDevice(const QiesongdianData& order, const QString& key) {
    // indexOf gives the first exact, case-sensitive match. Only the index is used, so the length
    // of scankey is not compared with the other lists.
    const int position = int(entries(order.scankey).indexOf(key));
    if (position < 0)
        return {std::nullopt, MatchFailure::NotInOrder};
    const QStringList pdsname = entries(order.pdsname);
    const QStringList sbname = entries(order.sbname);
    const QStringList beizhu = entries(order.beizhu);
    const QStringList operate = entries(order.operate);
    const QStringList pno = entries(order.pno);
    const QStringList sbno = entries(order.sbno);
    const QStringList lockout = entries(order.lockout);
    const qsizetype count = pdsname.size();
    // Six lists must all have exactly as many entries as pdsname. lockout only needs an entry at
    // the matched position.
    const bool aligned = sbname.size() == count && beizhu.size() == count && operate.size() == count &&
                         pno.size() == count && sbno.size() == count;
    if (!aligned || position >= count || position >= lockout.size())
        return {std::nullopt, MatchFailure::Incomplete};
    if (operate.at(position) == QStringLiteral("1"))
        return {std::nullopt, MatchFailure::Completed};

    MatchedDevice device;
    device.position = position;
    device.number = QString::number(position + 1);
    int openOthers = 0;
    // This counts the other devices not yet marked "1". For example, with operate "1&#0&#1" and
    // position 1, no other device is open, so islastsb is true.
    for (qsizetype i = 0; i < operate.size(); ++i)
        if (i != position && operate.at(i) != QStringLiteral("1"))
            ++openOthers;
    device.islastsb = openOthers == 0;
    device.pdsname = pdsname.at(position);
    device.pname = pno.at(position);
    device.sbname = sbname.at(position);
    device.sbno = sbno.at(position);
    device.beizhu = beizhu.at(position);
    device.lockout = lockout.at(position);
    // When a device is returned, the failure field holds its default value and callers read the
    // device.
    return {device, MatchFailure::NotInOrder};
}

QString failureMessage(MatchFailure failure) {
    switch (failure) {
    case MatchFailure::NotInOrder:
        return QStringLiteral("此设备信息不存在于此表单内，请扫描正确的设备");
    case MatchFailure::Incomplete:
        return QStringLiteral("此表单内信息数据不完整");
    case MatchFailure::Completed:
        return QStringLiteral("此设备已完成，不可继续处理，请更换设备扫码操作");
    }
    // Reached only for a value outside the three cases, which gets the empty text.
    return {};
}

} // namespace orderdevices
