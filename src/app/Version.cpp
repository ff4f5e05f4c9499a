/*
 * Asks the server for the latest version of edition "ios" and stores the reply's fields in one
 * shared Version. When the running build number is lower than v_number, it shows an update alert
 * whose confirm button opens v_address. parseVersionReply overwrites the shared record on each
 * call and returns a copy of it. checkVersion passes that copy to keep before applyVersionRule
 * decides whether to show the alert.
 */
#include "app/Version.h"

#include "core/ApiRequest.h"
#include "core/JsonModel.h"
#include "core/ToastHelpers.h"
#include "ui/Alert.h"
#include "ui/Device.h"
#include "ui/UrlOpener.h"
#include "ui/ViewController.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

namespace {

// Only JSON strings count; a number or null gives nullopt rather than its text form.
std::optional<QString> textOf(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// Whatever jsonmodel::decodeInteger rejects becomes nullopt.
std::optional<qint64> integerOf(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    qint64 number = 0;
    if (!jsonmodel::decodeInteger(value, number))
        return std::nullopt;
    return number;
}

} // namespace

Version& latestVersion() {
    // Fields that parseVersionReply does not set keep these starting values, including the last
    // one, "ios".
    static Version version{
        QString(), 0, QString(), std::nullopt, QString(), QString(), QStringLiteral("ios")};
    return version;
}

std::optional<Version> parseVersionReply(const QJsonObject& reply) {
    const QJsonValue payload = reply.value(QLatin1String("version"));
    if (!payload.isObject())
        return std::nullopt;
    const QJsonObject object = payload.toObject();
    Version& latest = latestVersion();
    latest.v_address = textOf(object, "v_address");
    latest.v_title = textOf(object, "v_title");
    latest.v_number = integerOf(object, "v_number");
    latest.v_memo = textOf(object, "v_meno");
    return latest;
}

void checkVersion(ui::ViewController* screen, std::function<void(const Version&)> keep,
                  std::function<void()> alertClosed) {
    QPointer<ui::ViewController> guard(screen);
    sendApiRequest(
        QStringLiteral("/main/QueryVersion"), {{QStringLiteral("edition"), QStringLiteral("ios")}},
        [guard, keep, alertClosed](const AppResponse& reply) {
            const std::optional<Version> version = parseVersionReply(reply.json);
            // A reply without a "version" object is only logged: keep is not called and no alert
            // appears.
            if (!version) {
                qCDebug(lcApiData) << "version check:" << QStringLiteral("数据错误!!!");
                return;
            }
            // Checked after parsing, so the shared record is updated even when the screen is
            // already gone.
            if (!guard)
                return;
            if (keep)
                keep(*version);
            applyVersionRule(*version, guard, alertClosed);
        },
        [](qint64 code, const QString& message) {
            qCDebug(lcApiData) << "version check failed:" << code << message;
        },
        screen);
}

void applyVersionRule(const Version& version, ui::ViewController* screen, std::function<void()> alertClosed) {
    bool readable = false;
    const qint64 build = ui::Device::buildNumber().toLongLong(&readable);
    // An unreadable build number never shows the alert, and a missing v_number counts as 0. Build
    // 41 against v_number 42 shows the alert; 42 against 42 does not.
    if (!readable || build >= version.v_number.value_or(0))
        return;
    auto* alert =
        new ui::Alert(QStringLiteral("更新提示"), version.v_memo.value_or(QStringLiteral("请更新到新版本")));
    const QString address = version.v_address.value_or(QString());
    QPointer<ui::ViewController> guard(screen);
    alert->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default, [address, guard] {
        const QUrl url(address, QUrl::StrictMode);
        // Strict parsing plus a required scheme mean a malformed or relative address opens
        // nothing, and the button does nothing further.
        if (!url.isValid() || url.scheme().isEmpty())
            return;
        ui::ViewController* shown = guard.data();
        // shown may be null once the screen is gone; the fallback toast receives the same pointer.
        ui::UrlOpener::open(url, shown, [shown, url] {
            showToast(shown, QStringLiteral("无法打开浏览器，请访问 ") + url.toDisplayString());
        });
    });
    if (alertClosed)
        QObject::connect(alert, &ui::Alert::closed, screen, std::move(alertClosed));
    alert->present(screen);
}
