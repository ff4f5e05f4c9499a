/*
 * Reads a scanned QR text as a form reference and builds web addresses. formPageAddress composes
 * an http address from the reference's server, database and form. scannedPageAddress accepts a
 * scanned http or https address. Both append the user's name and unit values as percent-encoded
 * query items.
 */
#include "scan/ScanResult.h"

#include "core/UrlHelpers.h"
#include "core/User.h"

#include <QJsonDocument>

namespace {

// Percent-encodes everything outside the unreserved characters, so "&" or "=" in a value cannot
// split the query; for example, "a&b" becomes "a%26b".
QString encoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString userQuery(const ScanUserParameters& user) {
    return QStringLiteral("username=") + encoded(user.username) + QStringLiteral("&ou1=") +
           encoded(user.ou1) + QStringLiteral("&ou2=") + encoded(user.ou2);
}

} // namespace

std::optional<ScanResult> ScanResult::fromScannedText(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return convertJSONToModel<ScanResult>(document.object());
}

ScanUserParameters ScanUserParameters::ofSignedInUser() {
    const User& user = User::shared();
    return {user.username().value_or(QString()), user.ou1().value_or(QString()),
            user.ou2().value_or(QString())};
}

std::optional<QUrl> formPageAddress(const ScanResult& code, const ScanUserParameters& user) {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // In StrictMode a malformed authority makes the address invalid, and the check below also
    // refuses user info, so a server such as "u@host" gives nothing.
    url.setAuthority(code.server, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return std::nullopt;
    url.setPath(QLatin1Char('/') + code.db + QLatin1Char('/') + code.form, QUrl::DecodedMode);
    url.setQuery(QStringLiteral("key=") + encoded(code.key) + QStringLiteral("&dyYN=") + encoded(code.dyYN) +
                     QLatin1Char('&') + userQuery(user),
                 QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QUrl> scannedPageAddress(const QString& text, const ScanUserParameters& user) {
    auto url = makeWebURL(text.trimmed());
    if (!url || !url->isValid())
        return std::nullopt;
    const QString scheme = url->scheme().toLower();
    if ((scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) || url->host().isEmpty())
        return std::nullopt;
    const QString query = url->query(QUrl::FullyEncoded);
    // An existing query is kept as it is and the user items are joined to it with "&"; when there
    // was no query, the user items form the whole query.
    url->setQuery(query.isEmpty() ? userQuery(user) : query + QLatin1Char('&') + userQuery(user),
                  QUrl::StrictMode);
    return url;
}
