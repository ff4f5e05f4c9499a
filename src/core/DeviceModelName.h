#pragma once

#include <QString>

// The device's marketing name for a hardware identifier ("iPhone12,1" -> "iPhone 11"); an
// identifier the table does not know is returned as it is.
QString deviceModelName(const QString& machineIdentifier);

// The name of the running device, read anew on every call.
QString deviceModelName();
