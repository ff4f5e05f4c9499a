/*
 * Keeps one process-wide copy of the device and app info and fills it lazily. The first read
 * builds it from this machine's host name and OS version and from the build's version macros.
 * setInfo and setModelIdentifier replace the copy until reset clears it, and the next read then
 * builds it again.
 */
#include "ui/Device.h"

#include <QSysInfo>

#include <optional>

#ifndef BRISVANE_VERSION
// Fallbacks used when the build defines no version or build number.
#define BRISVANE_VERSION "0.0.0"
#endif
#ifndef BRISVANE_BUILD
#define BRISVANE_BUILD "1"
#endif

namespace ui {
namespace {

Device::Info machineInfo() {
    Device::Info info;
    info.modelIdentifier = QStringLiteral("iPhone10,3");
    info.name = QSysInfo::machineHostName();
    info.systemVersion = QSysInfo::productVersion();
    info.appVersion = QStringLiteral(BRISVANE_VERSION);
    info.buildNumber = QStringLiteral(BRISVANE_BUILD);
    return info;
}

std::optional<Device::Info>& current() {
    static std::optional<Device::Info> info;
    return info;
}

} // namespace

Device::Info Device::info() {
    if (!current())
        current() = machineInfo();
    return *current();
}

void Device::setInfo(const Info& info) {
    current() = info;
}

void Device::setModelIdentifier(const QString& identifier) {
    // Reads through info() first, so an empty copy is built before the one field is changed.
    Info i = info();
    i.modelIdentifier = identifier;
    current() = i;
}

void Device::reset() {
    current().reset();
}

QString Device::modelIdentifier() {
    return info().modelIdentifier;
}
QString Device::name() {
    return info().name;
}
QString Device::systemVersion() {
    return info().systemVersion;
}
QString Device::appVersion() {
    return info().appVersion;
}
QString Device::buildNumber() {
    return info().buildNumber;
}

} // namespace ui
