#pragma once

#include "power/QiesongdianModel.h"

#include <QString>
#include <QStringList>

#include <optional>

// Reading the per-device fields of a work order: entries joined by "&#", entry i of every list
// belonging to device i. An absent field is the empty text: one empty entry.
namespace orderdevices {

inline const QString separator = QStringLiteral("&#");

QStringList entries(const std::optional<QString>& field);
// Entry `index`, or the empty text when the list is shorter.
QString entryAt(const QStringList& list, qsizetype index);
QString entryAt(const std::optional<QString>& field, qsizetype index);

// The number of devices to show: `rowcount` as a decimal whole number, 0 when absent, negative or
// unreadable, and never more than the longest per-device list of the order.
int shownDeviceCount(const QiesongdianData& order);

// A scanned device of an order, with the entries the handling form gets.
struct MatchedDevice {
    int position = 0; // zero-based index in the order's lists
    QString number;   // position + 1, decimal
    bool islastsb = false;
    QString pdsname;
    QString pname;
    QString sbname;
    QString sbno;
    QString beizhu;
    QString lockout;
};

enum class MatchFailure { NotInOrder, Incomplete, Completed };

struct MatchResult {
    std::optional<MatchedDevice> device;
    MatchFailure failure = MatchFailure::NotInOrder; // when there is no device
};

// Finds the device whose `scankey` entry equals `key` exactly (the first one) and checks the
// order's lists line up there and the device is not completed ("operate" "1").
MatchResult matchDevice(const QiesongdianData& order, const QString& key);

// The alert text of a failed match.
QString failureMessage(MatchFailure failure);

} // namespace orderdevices
