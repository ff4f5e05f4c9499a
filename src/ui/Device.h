#pragma once

#include <QString>

namespace ui {

// What the app tells about the device and itself. On the desktop the model identifier defaults to
// "iPhone10,3" (a 375 x 812 phone, the window's size) so the server sees a known model; the app
// may set another from its settings. Tests set every value.
class Device {
public:
    struct Info {
        QString modelIdentifier;
        QString name;
        QString systemVersion;
        QString appVersion;  // short version, "1.0.0"
        QString buildNumber; // "1"
    };

    static QString modelIdentifier();
    static QString name();
    static QString systemVersion();
    static QString appVersion();
    static QString buildNumber();

    static Info info();
    static void setInfo(const Info& info);
    static void setModelIdentifier(const QString& identifier);
    // Back to the values of this machine.
    static void reset();
};

} // namespace ui
