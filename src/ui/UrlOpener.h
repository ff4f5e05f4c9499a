#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace ui {

// Opens addresses outside the app: web pages (http and https with a host), phone calls ("tel:"
// or "tel://" with digits, "+", "-" and spaces only) and the app's settings page. Anything else
// is refused. The desktop's opener runs in the background: whether it managed is known only once
// it has ended, so the answer comes later. The test backend records instead of opening.
class UrlOpener {
public:
    static QUrl settingsUrl(); // "app-settings:"

    // Whether the address is of a kind the app opens and something here can open it.
    static bool canOpen(const QUrl& url);
    // Hands the address on; answers false when it is refused at once. `notOpened` runs later, on
    // this thread and only while `context` lives, when the address was not opened: refused, no
    // opener on the system, or the opener failed.
    static bool open(const QUrl& url, QObject* context, std::function<void()> notOpened);
    static bool open(const QUrl& url) { return open(url, nullptr, {}); }
    static bool openSettings() { return open(settingsUrl()); }

    // Test backend: records opened and refused addresses.
    static void useTestBackend();
    // Test backend: opening fails as where nothing on the system takes the address (refused
    // addresses are recorded as such); `useTestBackend` opens again.
    static void setTestBackendFailing(bool failing);
    static void useSystemBackend();
    static QList<QUrl> opened();
    static QList<QUrl> refused();
    static void clearRecords();

private:
    static bool isAllowed(const QUrl& url);
};

} // namespace ui
