#include "app/AppDelegate.h"

#include "core/ApiRequest.h"
#include "core/AppConstants.h"
#include "core/UrlHelpers.h"
#include "core/User.h"
#include "ui/Button.h"
#include "ui/Device.h"
#include "ui/Http.h"
#include "ui/Storyboard.h"
#include "ui/Style.h"
#include "ui/Window.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt's own texts (standard buttons, the album's file dialog) in Chinese, when the system has Qt's
// translations; once per run.
void installQtTranslations() {
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    installed = QCoreApplication::installTranslator(translator);
}

} // namespace

AppDelegate::AppDelegate(ui::Window* window, QObject* parent) : QObject(parent), window_(window) {}

void AppDelegate::willFinishLaunching() {
    ui::Style::applyAppFont();
    installQtTranslations();
}

bool AppDelegate::didFinishLaunching() {
    ui::Http::setupCache(cacheMemoryBytes, cacheDiskBytes);
    // From here on every button ignores repeat taps for 3 seconds. The radio buttons of the
    // option component and the camera's shutter button mark themselves exempt.
    ui::Button::setRepeatTapGuardEnabled(true);
    restoreSession();
    return true;
}

void AppDelegate::restoreSession() {
    const User& user = User::shared();
    if (user.islogin() != QStringLiteral("true") || !user.verson())
        return;
    // Without its token (kept in memory by an earlier run, or unreadable now) every request of a
    // resumed session would fail: the sign-in screen stays, with the mobile filled in.
    if (!user.token())
        return;
    const QString running = ui::Device::appVersion();
    if (running.isEmpty() || running != *user.verson())
        return;
    showTabbar();
}

void AppDelegate::showTabbar() {
    ui::ViewController* tabbar = mainStoryboard().instantiate(QStringLiteral("TabbarViewController"));
    if (!tabbar)
        return;
    if (window_)
        window_->setRootViewController(tabbar);
    else
        delete tabbar;
}

QString AppDelegate::rawHost(const QString& address) {
    const qsizetype schemeEnd = address.indexOf(QStringLiteral("://"));
    if (schemeEnd < 0)
        return {};
    const qsizetype start = schemeEnd + 3;
    qsizetype end = start;
    while (end < address.size() && !QStringView(u"/?#").contains(address.at(end)))
        ++end;
    QString authority = address.mid(start, end - start);
    authority = authority.mid(authority.lastIndexOf(u'@') + 1);
    if (!authority.startsWith(u'[')) {
        const qsizetype colon = authority.indexOf(u':');
        if (colon >= 0)
            authority.truncate(colon);
    }
    return authority;
}

bool AppDelegate::openURL(const QString& address) {
    const QString host = rawHost(address);
    if (host.isEmpty() || host != QStringLiteral("login"))
        return true;
    const QMap<QString, QString> query = parseURLQuery(QUrl(address));
    if (!query.contains(QStringLiteral("mobile")) || !query.contains(QStringLiteral("token")))
        return false;
    const QString mobile = query.value(QStringLiteral("mobile"));
    const QString token = query.value(QStringLiteral("token"));

    // The handed-over token is checked first; code 9 here must not end the current session. Only
    // the newest hand-over counts: an older one answered later changes nothing.
    const QJsonObject parameters =
        withCommonParameters({{"mobile", mobile}, {"token", token}, {"username", QString()}});
    const quint64 handOver = handOvers_.next();
    ui::Http::postForm(
        QUrl(baseURL() + QStringLiteral("/common/getDeptManager")), formFields(parameters),
        [this, mobile, token, handOver](const ui::HttpReply& reply) {
            if (!handOvers_.isLatest(handOver)) {
                emit handOverFinished(false);
                return;
            }
            dispatchReplyKeepingSession(
                reply, [this, mobile, token](const AppResponse&) { acceptHandOver(mobile, token); },
                [this](qint64, const QString&) { emit handOverFinished(false); });
        },
        {}, this);
    return true;
}

void AppDelegate::acceptHandOver(const QString& mobile, const QString& token) {
    User& user = User::shared();
    if (user.mobile() != mobile) {
        // Another person: nothing may be filed under the previous user's name, number or company.
        user.setUsername(std::nullopt);
        user.setJobnumber(std::nullopt);
        user.setLevel(std::nullopt);
        user.setOu1(std::nullopt);
        user.setOu2(std::nullopt);
        user.setDept(std::nullopt);
        user.setPassword(std::nullopt);
        user.setPositiongrade(std::nullopt);
        user.setPosition(std::nullopt);
    }
    user.setMobile(mobile);
    user.setToken(token);
    showTabbar();
    emit handOverFinished(true);
}
