#include "ui/UrlOpener.h"

#include "ui/ProgramEnvironment.h"
#include "ui/RunLoop.h"

#include <QPointer>
#include <QProcess>
#include <QRegularExpression>

namespace ui {
namespace {

struct UrlOpenerState {
    bool testBackend = false;
    bool failing = false;
    QList<QUrl> opened;
    QList<QUrl> refused;
};

UrlOpenerState& urlOpenerState() {
    static UrlOpenerState s;
    return s;
}

bool isWebPage(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

// "tel:123", "tel://123", "tel:+86 138-0000"; the number holds at least one digit.
bool isPhoneCall(const QUrl& url) {
    if (url.scheme().toLower() != QLatin1String("tel") || url.hasQuery() || url.hasFragment() ||
        !url.userInfo().isEmpty() || url.port() != -1)
        return false;
    const QString number = url.host(QUrl::FullyDecoded) + url.path(QUrl::FullyDecoded);
    static const QRegularExpression allowed(QStringLiteral("^[0-9+\\- ]*[0-9][0-9+\\- ]*$"));
    return allowed.match(number).hasMatch();
}

bool isSettings(const QUrl& url) {
    return url == UrlOpener::settingsUrl();
}

// Openers still running. They are never ended by the app: an opener may wait for the browser it
// started, which must outlive the app. Kept reachable here so that none counts as leaked at exit.
QObject& runningOpeners() {
    static QObject* const openers = new QObject;
    return *openers;
}

void reportNotOpened(QObject* context, std::function<void()> notOpened) {
    if (context && notOpened)
        RunLoop::post(std::move(notOpened), context);
}

// The desktop's opener, in the environment meant for the programs the app starts: the browser or
// phone program it hands the address to gets nothing the app set for itself alone. Its output
// goes where the app's goes, so a program it leaves running never writes into a closed pipe.
void openOnDesktop(const QUrl& url, QObject* context, std::function<void()> notOpened) {
    auto* opener = new QProcess(&runningOpeners());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({url.toString(QUrl::FullyEncoded)});
    opener->setProcessEnvironment(ProgramEnvironment::forPrograms());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    QPointer<QObject> caller(context);
    const auto ended = [opener, caller, notOpened](bool opened) {
        if (!opened)
            reportNotOpened(caller, notOpened);
        opener->deleteLater();
    };
    QObject::connect(opener, &QProcess::finished, opener, [ended](int exitCode, QProcess::ExitStatus status) {
        ended(status == QProcess::NormalExit && exitCode == 0);
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [ended](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended(false);
    });
    opener->start();
}

} // namespace

QUrl UrlOpener::settingsUrl() {
    return QUrl(QStringLiteral("app-settings:"));
}

bool UrlOpener::isAllowed(const QUrl& url) {
    return url.isValid() && (isWebPage(url) || isPhoneCall(url) || isSettings(url));
}

bool UrlOpener::canOpen(const QUrl& url) {
    if (!isAllowed(url))
        return false;
    // A desktop has no settings page for the app.
    return urlOpenerState().testBackend || !isSettings(url);
}

bool UrlOpener::open(const QUrl& url, QObject* context, std::function<void()> notOpened) {
    auto& s = urlOpenerState();
    if (!canOpen(url) || (s.testBackend && s.failing)) {
        if (s.testBackend)
            s.refused.append(url);
        reportNotOpened(context, std::move(notOpened));
        return false;
    }
    if (s.testBackend) {
        s.opened.append(url);
        return true;
    }
    openOnDesktop(url, context, std::move(notOpened));
    return true;
}

void UrlOpener::useTestBackend() {
    urlOpenerState().testBackend = true;
    urlOpenerState().failing = false;
    clearRecords();
}

void UrlOpener::setTestBackendFailing(bool failing) {
    urlOpenerState().failing = failing;
}

void UrlOpener::useSystemBackend() {
    urlOpenerState().testBackend = false;
    clearRecords();
}

QList<QUrl> UrlOpener::opened() {
    return urlOpenerState().opened;
}
QList<QUrl> UrlOpener::refused() {
    return urlOpenerState().refused;
}

void UrlOpener::clearRecords() {
    urlOpenerState().opened.clear();
    urlOpenerState().refused.clear();
}

} // namespace ui
