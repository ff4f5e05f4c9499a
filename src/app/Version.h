#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace ui {
class ViewController;
}

// The latest published build of the app, as "/main/QueryVersion" tells it.
struct Version {
    std::optional<QString> v_title;
    std::optional<qint64> v_number;
    std::optional<QString> v_address;
    std::optional<qint64> id;
    std::optional<QString> v_memo;
    std::optional<QString> v_connect;
    std::optional<QString> v_edition;
};

// The app-wide record of the last version reply; made on first use.
Version& latestVersion();

// Reads the reply's "version" object into latestVersion() and answers a copy; nothing when the
// reply has no "version" object. A missing key, or one of another JSON type, clears its field.
std::optional<Version> parseVersionReply(const QJsonObject& reply);

// Asks the server for the latest build and, when the running build is older, shows the update
// alert on `screen`. `keep` receives the record of a successful reply before the alert shows;
// `alertClosed` runs once the alert has closed, before its button's work. A failed request only
// logs its message.
void checkVersion(ui::ViewController* screen, std::function<void(const Version&)> keep = {},
                  std::function<void()> alertClosed = {});

// The version rule: the update alert when the running build number is below v_number.
void applyVersionRule(const Version& version, ui::ViewController* screen,
                      std::function<void()> alertClosed = {});
